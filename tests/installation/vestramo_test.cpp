// The installation main window: its prompt cycle, its hot spots, the cold-room front, the sound
// switch, the scale of the picture and the animation that stands still while a handler waits.
#include "installation_fixture.h"

#include "forms/screen.h"
#include "installation/exercises/compschema.h"
#include "installation/exercises/detendeurq.h"
#include "installation/questions/palucompresseur.h"
#include "installation/questions/palucondenseur.h"
#include "installation/questions/paluvem.h"
#include "installation/switches/cfpresecbp.h"
#include "installation/switches/presshp.h"

#include <QImage>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Main : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
    // The lamp is all that is drawn on the installation: its boxes drawn so far, each over the last.
    int lampBoxes() const { return int(forms::form<installation::Vestramo>().Picture1.drawings()); }
};

// The window loads at 0; its timer ticks every 5 s from then on.
TEST_F(Main, PromptCycleAlternatesSeriesCountAndInvitationWithTheNamesInTurn) {
    run([&] {
        auto& w = main();
        struct Tick {
            const char* prompt;
            forms::Color colour;
            const char* name; // nullptr: hidden
        };
        const Tick ticks[] = {
            {" Reste 10 séries ", forms::colors::Red, "Détendeur"},
            {" Cliquez sur un élément de l'installation. ", forms::colors::Black, nullptr},
            {" Reste 10 séries ", forms::colors::Red, "Vanne éléctromagnétique"},
        };
        int t = 5;
        for (const Tick& k : ticks) {
            ft::advance(t + 0.5 - forms::Monotonic());
            EXPECT_EQ(w.Label3.Caption(), QString::fromUtf8(k.prompt)) << t;
            EXPECT_EQ(w.Label3.ForeColor(), k.colour) << t;
            EXPECT_EQ(w.Label8.Visible(), k.name != nullptr) << t;
            if (k.name) {
                EXPECT_EQ(w.Label8.Caption(), QString::fromUtf8(k.name)) << t;
            }
            t += 5;
        }
        // After twenty ticks the names start again.
        ft::advance(105.5 - forms::Monotonic());
        EXPECT_EQ(w.Label8.Caption(), QStringLiteral("Détendeur"));
        EXPECT_TRUE(w.Label8.Visible());

        // A window open (the prompt hidden): the cycle waits where it stands.
        w.Label3.setVisible(false);
        ft::advance(20);
        EXPECT_FALSE(w.Label8.Visible());
        EXPECT_EQ(w.Label8.Caption(), QStringLiteral("Détendeur"));
        w.Label3.setVisible(true);

        // No series left: the end message, and the close button reads "&Suite".
        e().SeriesRestantes = 0;
        ft::advance(5);
        EXPECT_EQ(w.Label3.Caption(), QStringLiteral(" Vous avez terminé, merci et à bientôt ! "));
        EXPECT_EQ(w.Label3.ForeColor(), forms::RGB(0, 0, 128));
        EXPECT_EQ(w.B_Fermer.Caption(), QStringLiteral("&Suite"));
        ft::advance(5);
        EXPECT_EQ(w.Label3.Caption(), QStringLiteral(" Reste 0 séries "));
    });
}

// A window closed while the band invites to click shows the band as the cycle left it: the
// component's name comes only with the series count, and does not cover the invitation's end.
TEST_F(Main, AWindowClosedDuringTheInvitationLeavesItUncovered) {
    run([&] {
        auto& w = main();
        ft::advance(10.5 - forms::Monotonic());
        ASSERT_EQ(w.Label3.Caption(), QStringLiteral(" Cliquez sur un élément de l'installation. "));
        auto& s = forms::form<installation::CompSchéma>();
        s.Show();
        s.Unload();
        EXPECT_TRUE(w.Label3.Visible());
        EXPECT_FALSE(w.Label8.Visible());
        ft::advance(5);
        EXPECT_EQ(w.Label3.Caption(), QStringLiteral(" Reste 10 séries "));
        EXPECT_TRUE(w.Label8.Visible());
    });
}

TEST_F(Main, HotSpotOfADoneComponentIsRefusedAndTheAnimationStandsStillMeanwhile) {
    auto& w = main();
    forms::setMainForm(&w);
    int boxes = 0;
    ft::at(2, [&] {
        e().VemFait = -1;
        w.B_ArretSon.press(); // the refusal beeps even with the sound off
        const int beeps = ft::beeps();
        boxes = lampBoxes();
        const double before = forms::Monotonic();
        ft::at(0.5, [&] { EXPECT_FALSE(w.ImDejaFait.Picture().isNull()); });
        ft::click(w.ImClicVem);
        EXPECT_DOUBLE_EQ(forms::Monotonic() - before, 1.0);
        EXPECT_EQ(lampBoxes(), boxes); // nothing moved during the handler's pause
        EXPECT_EQ(ft::beeps(), beeps + 1);
        EXPECT_TRUE(w.ImClicVem.ToolTipText().isEmpty());
        EXPECT_TRUE(w.ImDejaFait.Picture().isNull()); // shown for the second, then cleared
        EXPECT_FALSE(forms::exists<installation::PaluVem>());
        EXPECT_TRUE(w.Enabled());
    });
    // About ten passes a second once nothing waits, the lamp changing colour at each.
    ft::at(4, [&] {
        EXPECT_EQ(lampBoxes(), boxes + 10);
        EXPECT_EQ(w.Picture1.items().size(), 1u) << "each lamp covers the last";
    });
    std::vector<std::pair<int, forms::Color>> seen; // drawn so far, and the lamp's colour
    for (int k = 1; k <= 15; ++k)
        ft::at(4 + 0.03 * k, [&] { seen.emplace_back(lampBoxes(), w.Picture1.items().back().color); });
    ft::at(4.5, [&] {
        int passes = 0;
        for (std::size_t i = 1; i < seen.size(); ++i)
            if (seen[i].first == seen[i - 1].first + 1) {
                ++passes;
                EXPECT_NE(seen[i].second, seen[i - 1].second) << "the lamp changes colour at each pass";
            }
        EXPECT_GE(passes, 3);
        ft::closeBox(w);
    });
    w.Show();
}

// Each hot spot reads its own component's done flag: that component alone done, its hot spot is
// refused (a beep, as the refusal gives).
TEST_F(Main, EachHotSpotReadsItsOwnDoneFlag) {
    using E = installation::EtatSession;
    using V = installation::Vestramo;
    const std::pair<forms::Image V::*, qint16 E::*> spots[] = {
        {&V::Image1, &E::VoyLiquideFait},
        {&V::Image11, &E::PressHuilFait},
        {&V::Image7, &E::BoutAntCoupFait},
        {&V::ImClicCond, &E::CondenseurFait},
        {&V::ImClicVem, &E::VemFait},
        {&V::ImClikDeshy, &E::DeshydrateurFait},
        {&V::ImCompresseur, &E::CompresseurFait},
        {&V::ImClikDet, &E::DétendeurFait},
        {&V::ImClikPrBPsec, &E::PressBPFait},
        {&V::ImClikPresHP, &E::PressHPFait},
    };
    run([&] {
        auto& w = main();
        w.ImClikDet.setEnabled(true); // as the cold room's front and the evaporator leave it
        for (const auto& [spot, flag] : spots) {
            e().*flag = -1;
            const int beeps = ft::beeps();
            ft::click(w.*spot);
            EXPECT_EQ(ft::beeps(), beeps + 1) << (w.*spot).Name().toStdString();
            e().*flag = 0;
        }
    });
}

// The lamp of the control panel, on the compressor's picture, blinks where the trainee sees it.
TEST_F(Main, TheControlPanelLampBlinksAboveTheCompressor) {
    auto& w = main();
    forms::setMainForm(&w);
    QSet<QRgb> seen;
    // Samples taken between the animation's passes, which run while nothing else waits.
    for (int i = 0; i < 6; ++i)
        ft::at(2 + 0.1 * i, [&] {
            ASSERT_FALSE(w.ImCompresseur.Picture().isNull());
            const QImage shown = forms::testing::clientArea(w.Picture1)->grab().toImage();
            seen << shown.pixel(int((1940 + 47) / 15), int((6260 + 7) / 15));
        });
    ft::at(3, [&] { ft::closeBox(w); });
    w.Show();
    QStringList colours;
    for (QRgb c : seen)
        colours << QColor(c).name();
    EXPECT_TRUE(seen.contains(qRgb(255, 255, 0))) << colours.join(u' ').toStdString();
    EXPECT_TRUE(seen.contains(qRgb(0, 128, 0))) << colours.join(u' ').toStdString();
}

TEST_F(Main, HotSpotsOpenTheirComponentWindow) {
    run([&] {
        auto& w = main();
        ft::click(w.ImClicVem);
        EXPECT_TRUE(forms::form<installation::PaluVem>().Visible());
        EXPECT_FALSE(w.Enabled());
        forms::form<installation::PaluVem>().Unload();
        w.setEnabled(true);

        // The low-pressure switch also takes the close button and the prompt.
        ft::click(w.ImClikPrBPsec);
        EXPECT_TRUE(forms::form<installation::CfPreSecBP>().Visible());
        EXPECT_FALSE(w.Enabled());
        EXPECT_FALSE(w.B_Fermer.Enabled());
        EXPECT_FALSE(w.Label3.Visible());
        forms::form<installation::CfPreSecBP>().Unload();
        w.setEnabled(true);
        w.B_Fermer.setEnabled(true);

        // The high-pressure switch's test window holds the main window itself.
        ft::click(w.ImClikPresHP);
        EXPECT_TRUE(forms::form<installation::PressHP>().Visible());
        forms::form<installation::PressHP>().Unload();
    });
}

TEST_F(Main, TheExpansionValveOpensOnlyOnceTheFrontAndTheEvaporatorAreOpen) {
    auto& w = main();
    forms::setMainForm(&w);
    std::vector<qint64> frames;
    ft::at(2, [&] {
        ft::click(w.ImClikDet);
        EXPECT_FALSE(forms::exists<installation::DétendeurQ>());
        ft::click(w.Image8);
        EXPECT_FALSE(w.Image8.Visible());
        EXPECT_EQ(w.EtapeEvaporateur, 1);
        ft::click(w.ImClikDet);
        EXPECT_FALSE(forms::exists<installation::DétendeurQ>());
    });
    // The evaporator alternates its two pictures every half pass.
    for (int i = 0; i < 4; ++i)
        ft::at(2.525 + 0.05 * i,
               [&] { frames.push_back(forms::testing::image(w.Image6.Picture()).cacheKey()); });
    ft::at(3, [&] {
        ft::click(w.Image6);
        EXPECT_EQ(w.EtapeEvaporateur, 2);
        EXPECT_FALSE(w.Image6.Visible());
        EXPECT_FALSE(w.Image10.Picture().isNull());
        ft::click(w.ImClikDet);
        EXPECT_TRUE(forms::form<installation::DétendeurQ>().Visible());
        forms::form<installation::DétendeurQ>().Unload();
        w.setEnabled(true);
        ft::closeBox(w);
    });
    w.Show();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_EQ(frames[0], frames[2]);
    EXPECT_EQ(frames[1], frames[3]);
}

TEST_F(Main, SoundSwitchReceiverAndCloseButton) {
    run([&] {
        auto& w = main();
        EXPECT_EQ(w.B_ArretSon.Caption(), QStringLiteral("Couper le son"));
        ft::click(w.B_ArretSon);
        EXPECT_EQ(w.B_ArretSon.Caption(), QStringLiteral("Activer le son"));
        EXPECT_NE(e().SonCoupe, 0);
        // Activated again with the sound off: no beep.
        const int beeps = ft::beeps();
        w.Form_Activate();
        EXPECT_EQ(ft::beeps(), beeps);
        ft::click(w.B_ArretSon);
        EXPECT_EQ(w.B_ArretSon.Caption(), QStringLiteral("Couper le son"));
        EXPECT_EQ(e().SonCoupe, 0);

        ft::click(w.Image4);
        EXPECT_TRUE(w.Image4.Visible());
        e().PressHPFait = -1;
        ft::click(w.Image4);
        EXPECT_FALSE(w.Image4.Visible());
        EXPECT_FALSE(w.LabFluide.Visible());

        ft::click(w.B_Fermer);
        EXPECT_TRUE(ft::ended());
    });
}

// The boxes of the status band hold what is written over them, and stop short of the next box.
TEST_F(Main, StatusBandBoxesHoldTheNameAndThePoints) {
    run([&] {
        auto& w = main();
        auto right = [](const forms::Control& c) { return c.Left() + c.Width(); };
        EXPECT_EQ(w.Label2.Caption(), QStringLiteral("Entraînement"));
        EXPECT_GE(right(w.Label1), right(w.Label2));
        EXPECT_LT(right(w.Label1), w.Label4.Left());
        EXPECT_GE(right(w.Label4), right(w.Label5));
        EXPECT_LT(right(w.Label4), w.Label6.Left());
        EXPECT_EQ(w.Label4.Caption(), QStringLiteral(" Points :           "));
        // The widest performances stand before the "%" of their title, in dark red beside black.
        for (const QString& valeur : {QStringLiteral("100"), QStringLiteral("-10"), QStringLiteral("0")}) {
            w.Label7.setCaption(valeur);
            const QImage img = forms::testing::clientArea(w)->grab().toImage();
            const QRect titre(int(w.Label6.Left() / 15), int(w.Label6.Top() / 15), int(w.Label6.Width() / 15),
                              int(w.Label6.Height() / 15));
            auto rouge = [](QColor c) { return c.red() - c.green() > 40; };
            auto noir = [&](QColor c) { return !rouge(c) && std::max({c.red(), c.green(), c.blue()}) < 70; };
            int debutRouge = img.width(), finRouge = -1, debutNoir = img.width();
            for (int y = titre.top() + 2; y < titre.bottom() - 1; ++y)
                for (int x = titre.left() + 2; x < titre.right() - 1; ++x)
                    if (rouge(img.pixelColor(x, y)))
                        debutRouge = std::min(debutRouge, x), finRouge = std::max(finRouge, x);
            ASSERT_GE(finRouge, 0) << valeur.toStdString();
            for (int y = titre.top() + 2; y < titre.bottom() - 1; ++y)
                for (int x = debutRouge; x < titre.right() - 1; ++x)
                    if (noir(img.pixelColor(x, y))) debutNoir = std::min(debutNoir, x);
            EXPECT_GT(debutNoir, finRouge) << valeur.toStdString();
        }
    });
}

// At 120 dots per inch the installation is its "_125" drawing, one physical pixel a pixel, and
// fills the place the design's twips give it: the picture, the pictures laid over it (the cold
// room's front, the compressor, the receiver, the accumulator) and the hot spots stand where they
// stand at 100 %, a quarter larger; the other windows keep the scale of their own pictures.
TEST_F(Main, AtOneHundredAndTwentyFivePercentTheInstallationFillsItsPlace) {
    forms::screen().setTwipsPerPixel(12);
    run([&] {
        auto& w = main();
        EXPECT_FLOAT_EQ(e().Echelle, 0.8f);
        const QImage dessin(path(QStringLiteral("Installation_125.bmp")));
        ASSERT_EQ(dessin.size(), QSize(884, 574));
        EXPECT_NEAR(w.Picture1.Width(), 10665, 12);
        // Hot spots at their design places; sizes as designed.
        for (const auto& [image, left, top] : {std::tuple{&w.ImClicVem, 4139, 1304},
                                               {&w.Image1, 3735, 3390},
                                               {&w.ImClikPresHP, 1871, 4762},
                                               {&w.Image8, 4560, 285}}) {
            EXPECT_NEAR(image->Left(), left, 10);
            EXPECT_NEAR(image->Top(), top, 10);
        }
        EXPECT_DOUBLE_EQ(w.ImClicVem.Width(), 340);
        EXPECT_DOUBLE_EQ(w.B_ArretSon.Left(), 10780);

        // What the window shows is the drawing, the pictures laid over it where the drawing has
        // the same parts; only the cold room's front (closed over the room's inside) differs.
        const QImage vu = ft::clientArea(w.Picture1)->grab().toImage();
        const QRect facade(int(w.Image8.Left() / 12), int(w.Image8.Top() / 12), int(w.Image8.Width() / 12),
                           int(w.Image8.Height() / 12));
        int points = 0, pareils = 0;
        for (int y = 2; y < dessin.height(); y += 3)
            for (int x = 2; x < dessin.width(); x += 3) {
                if (facade.contains(x, y)) continue;
                ++points;
                if (x >= vu.width() || y >= vu.height()) continue;
                const QColor a = vu.pixelColor(x, y), b = dessin.pixelColor(x, y);
                pareils += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                               std::abs(a.blue() - b.blue()) <
                           60;
            }
        EXPECT_GT(pareils, points * 95 / 100) << pareils << " of " << points;
    });
}

} // namespace

namespace {

// Clicks land where the pointer is: the front of the cold room first, then the evaporator, then the
// expansion valve under them; the compressor and the condenser under their neighbours' pictures.
TEST_F(Main, ClicksReachTheFrontThenTheEvaporatorThenTheValve) {
    run([&] {
        auto& w = main();
        const double valveX = 5783 + 255, valveY = 1304 + 255;
        ft::clickPoint(w.Picture1, valveX, valveY);
        EXPECT_EQ(w.EtapeEvaporateur, 1);
        ft::clickPoint(w.Picture1, valveX, valveY);
        EXPECT_EQ(w.EtapeEvaporateur, 2);
        EXPECT_FALSE(forms::exists<installation::DétendeurQ>());
        ft::clickPoint(w.Picture1, valveX, valveY);
        ASSERT_TRUE(forms::exists<installation::DétendeurQ>());
        forms::form<installation::DétendeurQ>().Unload();
        w.setEnabled(true);

        // The cut-away compressor's image, empty until the compressor runs, lies under its hot spot.
        ft::clickPoint(w.Picture1, 686 + 300, 5280 + 1000);
        ASSERT_TRUE(forms::exists<installation::PaluCompresseur>());
        forms::form<installation::PaluCompresseur>().Unload();
        w.setEnabled(true);

        w.Image5.setVisible(true); // the condenser fan, flashing beside it
        ft::clickPoint(w.Picture1, 3000, 5800);
        EXPECT_TRUE(forms::exists<installation::PaluCondenseur>());
        forms::form<installation::PaluCondenseur>().Unload();
        w.setEnabled(true);
    });
}

} // namespace

namespace {

// Without its pictures the window still serves: an empty installation at its design scale, and an
// evaporator without its frames stops the animation but not the module.
TEST_F(Main, MissingPicturesLeaveAWindowInUse) {
    QFile::remove(path(QStringLiteral("Installation.bmp")));
    QFile::remove(path(QStringLiteral("evap_vb.bmp")));
    auto& w = main();
    forms::setMainForm(&w);
    ft::at(2, [&] { ft::click(w.Image8); });
    w.Show(); // returns once the animation has stopped
    EXPECT_FALSE(forms::Ended());
    EXPECT_FALSE(w.AnimationActive);
    EXPECT_FLOAT_EQ(e().Echelle, 1.0f);
    EXPECT_TRUE(w.Visible());
    ft::advance(5);
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral(" Reste 10 séries ")); // its timer still runs
    ft::click(w.B_Fermer);
    EXPECT_TRUE(ft::ended());
}

} // namespace

namespace {

// The trainee's name in the status band, from a short one to fifteen wide capitals: the boxes after
// it stay at their places while it fits there, and move right to clear it only as far as the
// band's end leaves the invitation and each component name beside the series left whole in the
// window.
struct BandName {
    const char* name;
    bool fitsInPlace;  // the band as designed holds it
    bool clearedWhole; // the room at the band's end is enough to clear it whole
    friend void PrintTo(const BandName& b, std::ostream* os) { *os << b.name; }
};

struct StatusBand : InstallationTest, ::testing::WithParamInterface<BandName> {};

TEST_P(StatusBand, MakesRoomForTheNameUpToTheBandsEnd) {
    const BandName& p = GetParam();
    common::FicheUtilisateur r = record(QStringLiteral("DEMO.KM4"), 1);
    r.NomUtilisateur = QString::fromUtf8(p.name).leftJustified(15, u' ', true);
    writeRecord(QStringLiteral("DEMO.KM4"), 1, r);
    handOver(1, 1);
    run([&] {
        auto& w = main();
        auto right = [](const forms::Control& c) { return c.Left() + c.Width(); };
        ASSERT_EQ(w.Label2.Caption().trimmed(), QString::fromUtf8(p.name));
        if (p.fitsInPlace) {
            EXPECT_EQ(w.Label4.Left(), 3510);
            EXPECT_EQ(w.Label6.Left(), 5025);
            EXPECT_EQ(w.Label3.Left(), 7610);
            EXPECT_EQ(w.Label8.Left(), 9465);
        } else {
            EXPECT_GT(w.Label4.Left(), 3510);
        }
        if (p.clearedWhole) {
            EXPECT_LE(right(w.Label2), w.Label4.Left());
        }
        // The points, the performance and the invitation keep their order along the band.
        EXPECT_LT(right(w.Label4), w.Label6.Left());
        EXPECT_LT(right(w.Label6), w.Label3.Left());
        // Through a whole turn of the prompt: the invitation, the series left and each component
        // name stand whole in the window.
        for (int tick = 1; tick <= 20; ++tick) {
            ft::advance(5);
            EXPECT_LE(right(w.Label3), w.ScaleWidth()) << tick << " " << w.Label3.Caption().toStdString();
            if (w.Label8.Visible()) {
                EXPECT_LE(right(w.Label8), w.ScaleWidth()) << w.Label8.Caption().toStdString();
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Names, StatusBand,
                         ::testing::Values(BandName{"Léa", true, true},
                                           BandName{"Mohammed Hamoud", false, true},
                                           BandName{"MMMMMMMMMMMMMMM", false, false}));

} // namespace
