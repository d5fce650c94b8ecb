// The small windows: the about box, the splash picture, the diagram viewer and this module's
// calculator.
#include "forms/app.h"
#include "forms/testing.h"
#include "refrigerants/frame/accueil.h"
#include "refrigerants/frame/diagramme.h"
#include "refrigerants/frame/imageintro.h"
#include "refrigerants/frame/normes.h"
#include "refrigerants/grid/fluide.h"
#include "sharedwindows/calculator.h"
#include "windows_fixture.h"

#include <QImage>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

using SmallWindows = TavernoWindows;

// The address is the suite's setting `SiteWeb`, as in the launcher's box.
TEST_F(SmallWindows, TheAboutBoxShowsTheVersionAndAnyKeyClosesIt) {
    forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Accueil"),
                             QStringLiteral("SiteWeb"),
                             QStringLiteral("https://formation.example.org/froid"));
    start(groupBytes(0, 0), piloteBytes(1, 0));
    t::choose(main().Menu_apropos);
    Accueil& a = forms::form<Accueil>();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.lblVersion.Caption(), "Version 2.0.90");
    EXPECT_EQ(a.lblProductName.Caption(), "TAVERNO");
    EXPECT_EQ(etat().AccueilOuvert, Vrai);
    EXPECT_EQ(a.Label4.Caption(), QStringLiteral("https://formation.example.org/froid"));
    t::click(a.Label4);
    EXPECT_EQ(t::opened(), QStringList{QStringLiteral("https://formation.example.org/froid")});
    t::keyForm(a, 'X'); // the character x
    EXPECT_EQ(etat().AccueilOuvert, Faux);
    EXPECT_FALSE(forms::exists<Accueil>()) << "its instance is discarded";
}

// A long address (a hundred characters, no blank) goes on several lines, centred where a short one
// stands, above OK with the design's gap; OK and the notice move down and the box grows to hold
// them.
TEST_F(SmallWindows, TheAboutBoxGrowsToHoldALongAddress) {
    start(groupBytes(0, 0), piloteBytes(1, 0));
    double centre = 0, marge = 0;
    for (const QString& adresse :
         {QStringLiteral("https://formation.example.org/froid"),
          QStringLiteral("https://www.centre-de-formation-des-techniciens-du-froid.example.org/kormilan/"
                         "documentation/v5/index")}) {
        SCOPED_TRACE(adresse.size());
        forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Accueil"),
                                 QStringLiteral("SiteWeb"), adresse);
        t::choose(main().Menu_apropos);
        Accueil& a = forms::form<Accueil>();
        const bool longue = adresse.size() > 50;
        EXPECT_EQ(a.Label4.Caption().count(u'\n') > 0, longue);
        EXPECT_EQ(QString(a.Label4.Caption()).remove(u'\n'), adresse);
        const double milieu = a.Label4.Left() + a.Label4.Width() / 2;
        if (!longue) centre = milieu;
        EXPECT_NEAR(milieu, centre, 15) << "centred where the short address stands";
        EXPECT_GE(a.B_OK.Top() - (a.Label4.Top() + a.Label4.Height()), 60 - 1) << "OK under the address";
        EXPECT_LE(a.lblMentions.Top() + a.lblMentions.Height(), a.Frame1.Height());
        EXPECT_LE(a.B_OK.Top() + a.B_OK.Height(), a.Frame1.Height());
        // The box grows as its frame does: the margin under the frame is the design's.
        const double sous = a.ScaleHeight() - (a.Frame1.Top() + a.Frame1.Height());
        if (!longue) marge = sous;
        EXPECT_NEAR(sous, marge, 1) << "the frame's margin in the box";
        t::keyForm(a, 'X');
    }
}

TEST_F(SmallWindows, TheSplashFollowsTheScreensScale) {
    forms::screen().setTwipsPerPixel(12);
    start(groupBytes(0, 0), piloteBytes(1, 0));
    ImageIntro& s = forms::form<ImageIntro>();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FLOAT_EQ(etat().FacteurEcran, 0.8f);
    EXPECT_NEAR(s.Width(), 5865 * 0.8, 12);
    EXPECT_NEAR(s.Height(), 3165 * 0.8, 12);
}

TEST_F(SmallWindows, TheDiagramViewerShowsItsPictureOrNothing) {
    QDir(folder.path()).mkpath("ImTaverno");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("ImTaverno/DiagR22.JPG"), "JPG"));
    start(groupBytes(0, 0), piloteBytes(1, 0));
    t::choose(main().Menu_fluides);
    Fluide& grid = forms::form<Fluide>();
    t::click(grid.Entete(2));
    Diagramme& d = forms::form<Diagramme>();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Picture().widthPixels(), 40);
    // Back to the grid, then another fluid whose picture is missing: the same window, reloaded
    // empty, and no message.
    t::clickForm(grid, 100, 5000);
    t::click(grid.Entete(8));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Picture().isNull());
    t::choose(d.MenuDiagramme_Fermer);
    EXPECT_FALSE(d.Loaded());
    EXPECT_TRUE(grid.Loaded()) << "closing the diagram leaves the grid open";
}

TEST_F(SmallWindows, TheCalculatorIsCentredAndItsCloseDisarmsTheNextAnswer) {
    start(groupBytes(0, 0), piloteBytes(1, 0));
    t::choose(main().Menu_calculatrice);
    auto& c = forms::form<modules::CalculatorTV>();
    const forms::Screen& s = forms::screen();
    EXPECT_NEAR(c.Left(), (s.Width() - c.Width()) / 2, 15);
    EXPECT_NEAR(c.Top(), (s.Height() - c.Height()) / 2, 15);
    EXPECT_EQ(c.CancelEntry.Top(), 600);
    EXPECT_EQ(etat().CalculatorOuvert, Vrai);
    c.Move(0, 0);
    t::click(c.Cancel);
    EXPECT_NEAR(c.Left(), (s.Width() - c.Width()) / 2, 15) << "\"C\" centres it again";
    etat().NotationActive = Vrai;
    t::closeBox(c);
    EXPECT_EQ(etat().CalculatorOuvert, Faux);
    EXPECT_EQ(etat().NotationActive, Faux);
}

} // namespace

namespace {

TEST_F(SmallWindows, TheBookletViewerGoesByTopicAndByPageWithinItsBounds) {
    start(groupBytes(0, 0), piloteBytes(1, 0));
    Normes& n = forms::form<Normes>();
    n.Show();
    ASSERT_EQ(n.Combo1.ListCount(), 31);
    EXPECT_EQ(n.Combo1.Text(), "Fluides frigorigènes") << "page 0 selects its topic";
    for (int i = 0; i < n.Combo1.ListCount(); ++i)
        if (n.Combo1.List(i) == "Chaleur latente") n.Combo1.setListIndex(i);
    t::click(n.Combo1);
    EXPECT_EQ(n.Page, 103);
    for (int i = 0; i < 10; ++i)
        t::click(n.B_Pag_S);
    EXPECT_EQ(n.Page, 109);
    EXPECT_EQ(n.Label1.Caption(), "109");
    n.Page = 1;
    t::click(n.B_Pag_P);
    t::click(n.B_Pag_P);
    EXPECT_EQ(n.Page, 0);
    EXPECT_TRUE(t::msgBoxes().empty()) << "missing pages show nothing, and say nothing";
}

} // namespace

namespace {

// The booklet's pages as the build draws them: which page shows which picture, and where.
TEST_F(SmallWindows, TheBookletPagesFitTheViewersLayout) {
    QDir(folder.path()).mkpath(QStringLiteral("ImTaverno"));
    const QStringList names = {"Nor ChoFlu 6-0.JPG", "Nor ChoFlu 6-1.JPG", "Nor ChoFlu 6-2.JPG",
                               "KDT M026.JPG",       "KDT M037.JPG",       "KDT M054.JPG",
                               "KDT M055.JPG",       "KDT M056.JPG"};
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DIR "/ImTaverno/") + name, path("ImTaverno/" + name)))
            << name.toStdString();
    const auto image = [this](const char* name) { return QImage(path(QStringLiteral("ImTaverno/") + name)); };

    start(groupBytes(0, 0), piloteBytes(1, 0));
    Normes& n = forms::form<Normes>();
    n.Show();
    const double twips = forms::screen().TwipsPerPixelX();
    struct Case {
        int page;
        const char* frame;      // the page frame's picture after the page is shown
        const char* background; // the window's, nullptr: none yet
    };
    // Pages between the named ones change no picture: what the previous row left stays.
    const Case cases[] = {
        {0, "Nor ChoFlu 6-0.JPG", nullptr},         {1, "Nor ChoFlu 6-1.JPG", nullptr},
        {2, "Nor ChoFlu 6-2.JPG", nullptr},         {3, "Nor ChoFlu 6-2.JPG", nullptr},
        {26, "Nor ChoFlu 6-2.JPG", "KDT M026.JPG"}, {27, "Nor ChoFlu 6-2.JPG", "KDT M026.JPG"},
        {37, "Nor ChoFlu 6-2.JPG", "KDT M037.JPG"}, {54, "Nor ChoFlu 6-2.JPG", "KDT M054.JPG"},
        {55, "Nor ChoFlu 6-2.JPG", "KDT M055.JPG"}, {56, "Nor ChoFlu 6-2.JPG", "KDT M056.JPG"},
        {57, "Nor ChoFlu 6-2.JPG", "KDT M056.JPG"}, {0, "Nor ChoFlu 6-0.JPG", "KDT M056.JPG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        if (c.page > 0) {
            n.Page = c.page - 1;
            t::click(n.B_Pag_S);
        } else {
            n.Page = 1;
            t::click(n.B_Pag_P);
        }
        ASSERT_EQ(n.Label1.Caption(), QString::number(c.page));
        EXPECT_EQ(forms::testing::image(n.Picture1.Picture()), image(c.frame));
        if (c.background)
            EXPECT_EQ(forms::testing::image(n.Picture()), image(c.background));
        else
            EXPECT_TRUE(n.Picture().isNull());
    }
    // The frame's pages leave a column for the page buttons; the background fills the window.
    EXPECT_LE(n.Picture1.Top() + n.Picture1.Height(), n.Height());
    EXPECT_GE(n.B_Pag_P.Left(), n.Picture1.Left() + n.Picture1.Width());
    EXPECT_LE(n.B_Pag_S.Left() + n.B_Pag_S.Width(), n.Width());
    EXPECT_NEAR(n.Picture().widthPixels() * twips, n.Width(), twips);
    EXPECT_NEAR(n.Picture().heightPixels() * twips, n.Height(), twips);
    EXPECT_TRUE(t::msgBoxes().empty());
}

} // namespace
