// The small windows: the about box, the splash picture, the diagram viewer and this module's
// calculator.
#include "forms/testing.h"
#include "refrigerants/accueil.h"
#include "refrigerants/diagramme.h"
#include "refrigerants/fluide.h"
#include "refrigerants/imageintro.h"
#include "sharedwindows/calculator.h"
#include "windows_fixture.h"

#include <QImage>

using namespace refrigerants;
namespace t = forms::testing;

namespace {

using SmallWindows = TavernoWindows;

TEST_F(SmallWindows, TheAboutBoxShowsTheVersionAndAnyKeyClosesIt) {
    start(groupBytes(0, 0), piloteBytes(1, 0));
    t::choose(main().Menu_apropos);
    Accueil& a = forms::form<Accueil>();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.lblVersion.Caption(), "Version 2.0.90");
    EXPECT_EQ(a.lblProductName.Caption(), "TAVERNO");
    EXPECT_EQ(etat().AccueilOuvert, Vrai);
    t::click(a.Label4);
    EXPECT_EQ(t::opened(), QStringList{BoiteAPropos::kAdresseFabricant});
    t::keyForm(a, 'X'); // the character x
    EXPECT_EQ(etat().AccueilOuvert, Faux);
    EXPECT_FALSE(forms::exists<Accueil>()) << "its instance is discarded";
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
