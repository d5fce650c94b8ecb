// The compressor's control schematic: symbols dragged into its empty places, judged by which
// symbol was dragged, right ones locked in line with the wires, wrong ones shown out of line.
#include "installation_fixture.h"

#include "forms/icon.h"
#include "forms/screen.h"
#include "installation/exercises/compschema.h"
#include "support/pixels.h"

using installation::CompSchéma;
using namespace Qt::StringLiterals;

namespace {

struct CompSchemaTest : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
    CompSchéma& w() { return forms::form<CompSchéma>(); }
    void ouvrirNeuf() {
        if (forms::exists<CompSchéma>() && w().Loaded()) ft::closeBox(w());
        forms::release<CompSchéma>();
        forms::form<installation::CompSchéma>().Show();
    }
    void exercice(const std::function<void()>& script) {
        run([&] {
            script();
            if (forms::exists<CompSchéma>() && w().Loaded()) ft::closeBox(w());
        });
    }
    forms::Image& nomme(const QString& n) {
        for (forms::Image* i : w().fentes())
            if (i->Name() == n) return *i;
        for (forms::Image* i : w().symboles())
            if (i->Name() == n) return *i;
        ADD_FAILURE() << n.toStdString();
        return w().Image1;
    }
};

// On a screen of 15 twips a pixel (Echelle 1) and of 12 (120 dots per inch, Echelle 0.8): the slots
// stand over a picture drawn in pixels, so their places follow it.
struct Ecran {
    double twipsParPixel, echelle;
};
struct CompSchemaEcran : CompSchemaTest, ::testing::WithParamInterface<Ecran> {
    void SetUp() override {
        CompSchemaTest::SetUp();
        forms::screen().setTwipsPerPixel(GetParam().twipsParPixel);
    }
    static double echelle() { return GetParam().echelle; }
};

// The slot's Left after a drop, in design twips (multiplied by Echelle on the screen).
struct Cas {
    const char* symbole;
    const char* fente;
    bool juste;
    double left;
};
const Cas kCas[] = {
    {"Image6", "Image9", true, 610},    {"Image1", "Image9", false, 660},
    {"Image8", "Image11", true, 640},   {"Image17", "Image11", false, 660},
    {"Image2", "Image12", true, 550},   {"Image5", "Image12", true, 550},
    {"Image7", "Image12", false, 580},  {"Image5", "Image13", true, 550},
    {"Image7", "Image14", true, 780},   {"Image6", "Image14", false, 780},
    {"Image4", "Image15", true, 2270},  {"Image18", "Image15", false, 2270},
    {"Image3", "Image16", true, 2280},  {"Image18", "Image16", true, 2310},
    {"Image4", "Image16", false, 2250}, {"Image3", "Image19", true, 2280},
    {"Image18", "Image19", true, 2310}, {"Image17", "Image19", false, 2200},
};

TEST_P(CompSchemaEcran, EachSlotJudgesTheSymbolDraggedAndPlacesIt) {
    exercice([&] {
        for (const Cas& c : kCas) {
            SCOPED_TRACE(std::string(c.symbole) + " -> " + c.fente);
            ouvrirNeuf();
            EXPECT_FALSE(main().Enabled());
            const qint16 points = e().PointsActuels;
            const int bips = ft::beeps();
            forms::Image& s = nomme(QString::fromUtf8(c.symbole));
            forms::Image& f = nomme(QString::fromUtf8(c.fente));
            bool rire = false, triste = false;
            ft::at(0.5, [&] {
                rire = main().ImRire.Visible();
                triste = main().ImTriste.Visible();
            });
            ft::drag(s, f);
            EXPECT_EQ(e().PointsActuels - points, c.juste ? 10 : -1);
            EXPECT_EQ(rire, c.juste);
            EXPECT_EQ(triste, !c.juste);
            EXPECT_EQ(ft::beeps() - bips, c.juste ? 0 : 1);
            EXPECT_NEAR(f.Left(), c.left * echelle(), 1e-3);
            EXPECT_EQ(f.Width(), s.Width());
            // The symbol stays in the pool for another drag.
            EXPECT_TRUE(s.Visible());
            EXPECT_EQ(w().NombreDepots, 1);
        }
    });
}

TEST_F(CompSchemaTest, ThePressureSwitchesFitEitherPlaceOnceAndSolvedSlotsTakeNothing) {
    exercice([&] {
        ouvrirNeuf();
        ft::drag(w().Image2, w().Image12);
        ft::drag(w().Image2, w().Image13);
        EXPECT_EQ(e().PointsActuels, 9);
        EXPECT_DOUBLE_EQ(w().Image13.Left(), 580);
        EXPECT_EQ(w().montre(3), &w().Image2);
        // The other switch there is right; the solved slot then takes no further drop.
        ft::drag(w().Image5, w().Image13);
        EXPECT_EQ(e().PointsActuels, 19);
        const int bips = ft::beeps();
        ft::drag(w().Image1, w().Image13);
        ft::drag(w().Image1, w().Image12);
        EXPECT_EQ(e().PointsActuels, 19);
        EXPECT_EQ(w().NombreDepots, 3);
        EXPECT_EQ(ft::beeps(), bips);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 30);
        // Dropped elsewhere (on the drawing, on a symbol): nothing.
        ft::drag(w().Image6, w(), 1500, 3300);
        ft::drag(w().Image6, w().Image7);
        EXPECT_EQ(w().NombreDepots, 3);
    });
}

TEST_F(CompSchemaTest, EightDropsClearTheInstructionsAndSuiteGivesTheMainWindowBack) {
    exercice([&] {
        ouvrirNeuf();
        EXPECT_FALSE(forms::icon(w()).isNull());
        EXPECT_TRUE(w().printedTexts().contains(u"Construisez le schéma de commande"_s))
            << w().printedTexts().join(u'|').toStdString();
        EXPECT_TRUE(w().printedTexts().contains(u"ci-dessus."_s));
        // A drag tried during a drop's scoring counts nothing.
        ft::at(0.5, [&] { ft::drag(w().Image6, w().Image9); });
        ft::drag(w().Image1, w().Image9);
        EXPECT_EQ(w().NombreDepots, 1);
        for (int i = 0; i < 6; ++i)
            ft::drag(w().Image1, w().Image9);
        EXPECT_FALSE(w().B_Suite.Visible());
        ft::drag(w().Image1, w().Image9);
        EXPECT_TRUE(w().B_Suite.Visible());
        EXPECT_TRUE(w().printedTexts().isEmpty());
        EXPECT_EQ(e().PointsActuels, -8);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 80);
        // Still judged after "&Suite" shows.
        ft::drag(w().Image6, w().Image9);
        EXPECT_EQ(e().PointsActuels, 2);
        ft::click(w().B_Suite);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_TRUE(main().Label3.Visible());
    });
}

// Every right symbol, once its slot has taken its Left, has its two terminals on the drawing's
// wire: the wire's column is found on the drawing just above and below the slot, and the
// symbol's top and bottom rows are dark in that column.
TEST_P(CompSchemaEcran, EveryRightSymbolPutsItsTerminalsOnTheWires) {
    const std::pair<const char*, const char*> justes[] = {
        {"Image6", "Image9"},   {"Image8", "Image11"}, {"Image2", "Image12"}, {"Image5", "Image13"},
        {"Image7", "Image14"},  {"Image4", "Image15"}, {"Image3", "Image16"}, {"Image18", "Image19"},
        {"Image18", "Image16"}, {"Image3", "Image19"}, {"Image5", "Image12"}, {"Image2", "Image13"}};
    exercice([&] {
        for (const auto& [symbole, fente] : justes) {
            SCOPED_TRACE(std::string(symbole) + " -> " + fente);
            ouvrirNeuf();
            forms::Image& f = nomme(QString::fromUtf8(fente));
            const QImage vide = pixels::grab(w());
            const QRect place = forms::testing::widget(f)->geometry();
            ft::drag(nomme(QString::fromUtf8(symbole)), f);
            const QImage img = pixels::grab(w());
            const QRect r = forms::testing::widget(f)->geometry();
            ASSERT_FALSE(r.isEmpty());
            // The wire's columns above the slot, on the drawing without the symbol.
            QList<int> colonnes;
            for (int x = place.left() - 6; x <= place.right() + 6; ++x)
                if (vide.pixelColor(x, place.top() - 1).lightness() < 100) colonnes << x;
            ASSERT_FALSE(colonnes.isEmpty());
            const int x = colonnes.front();
            EXPECT_LT(vide.pixelColor(x, r.bottom() + 1).lightness(), 100) << "wire below";
            EXPECT_LT(img.pixelColor(x, r.top()).lightness(), 100) << "top terminal at " << x;
            EXPECT_LT(img.pixelColor(x, r.bottom()).lightness(), 100) << "bottom terminal at " << x;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(TwipsParPixel, CompSchemaEcran, ::testing::Values(Ecran{15, 1.0}, Ecran{12, 0.8}),
                         [](const auto& i) {
                             return std::to_string(static_cast<int>(i.param.twipsParPixel));
                         });

} // namespace
