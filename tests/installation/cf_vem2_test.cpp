// The solenoid valve's control schematic: symbols dragged onto the red crosses, judged by which
// symbol was dragged, right ones moved into line and locked; the main window stays live, so the
// window scores from its own values; "&Suite" leads to the reference schematic.
#include "installation_fixture.h"

#include "forms/icon.h"
#include "forms/screen.h"
#include "installation/exercises/cf_vem2.h"
#include "installation/exercises/cf_vem3.h"
#include "support/pixels.h"

using installation::CF_VEM2;
using installation::CF_vem3;
using namespace Qt::StringLiterals;

namespace {

struct CfVem2Test : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
    CF_VEM2& w() { return forms::form<CF_VEM2>(); }
    void exercice(const std::function<void()>& script) {
        run([&] {
            script();
            for (forms::Form* f : forms::allForms())
                if (f != &main() && f->Loaded() && f->Visible() && !forms::Ended()) ft::closeBox(*f);
        });
    }
    void ouvrirNeuf() {
        if (forms::exists<CF_VEM2>() && w().Loaded()) ft::closeBox(w());
        forms::release<CF_VEM2>();
        forms::form<installation::CF_VEM2>().Show();
    }
    forms::Image& nomme(const char* n) {
        for (forms::Image* i : w().cibles())
            if (i->Name() == QString::fromUtf8(n)) return *i;
        for (forms::Image* i : w().symboles())
            if (i->Name() == QString::fromUtf8(n)) return *i;
        ADD_FAILURE() << n;
        return w().ImBP_f;
    }
};

// On a screen of 15 twips a pixel (Echelle 1) and of 12 (120 dots per inch, Echelle 0.8): the
// targets stand over a picture drawn in pixels, so their places and moves follow it.
struct Ecran {
    double twipsParPixel, echelle;
};
struct CfVem2Ecran : CfVem2Test, ::testing::WithParamInterface<Ecran> {
    void SetUp() override {
        CfVem2Test::SetUp();
        forms::screen().setTwipsPerPixel(GetParam().twipsParPixel);
    }
};

TEST_P(CfVem2Ecran, EachTargetTakesItsOneSymbolMovedIntoLineAndEveryOtherOneOutOfLine) {
    const double echelle = GetParam().echelle;
    // Target, its right symbol, the move (twips) that symbol makes; and a wrong symbol there.
    struct Cas {
        const char* cible;
        const char* juste;
        double dx, dy;
        const char* faux;
    };
    const Cas cas[] = {
        {"ImBPSrec", "ImBP_s", -300, 0, "ImBP_f"},     {"ImKM2rec", "ImKM2_f", 100, 0, "ImKM1_f"},
        {"ImKA1rec", "ImKA1_o", 130, 0, "ImKA1_f"},    {"ImS1rec", "ImS1", -1, 0, "ImTh_f"},
        {"ImY1rec", "ImVem_Y1", -30, -30, "ImKM3"},    {"ImRTHrec", "ImRth_o", -130, -110, "ImHP_s"},
        {"ImKA3rec", "ImKA3_f", 140, -20, "ImKA3_o"},  {"ImBPrec", "ImBP_f", -290, 0, "ImBP_s"},
        {"ImKM2Orec", "ImKM2_o", 160, 0, "ImKM2_f"},   {"ImKM3rec", "ImKM3", -60, -70, "ImH1"},
        {"ImPENrec", "ImPendule", -60, -200, "ImP_f"}, {"ImPrec", "ImP_f", -50, 0, "ImKA2_f"},
    };
    exercice([&] {
        ouvrirNeuf();
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_FALSE(main().Label3.Visible());
        qint16 points = 0;
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.cible);
            forms::Image& cible = nomme(c.cible);
            const double left = cible.Left(), top = cible.Top();
            int bips = ft::beeps();
            ft::drag(nomme(c.faux), cible);
            points = static_cast<qint16>(points - 1);
            EXPECT_EQ(e().PointsActuels, points);
            EXPECT_EQ(ft::beeps(), bips + 1);
            EXPECT_DOUBLE_EQ(cible.Left(), left);
            EXPECT_DOUBLE_EQ(cible.Top(), top);
            EXPECT_EQ(cible.Width(), nomme(c.faux).Width());
            bips = ft::beeps();
            ft::drag(nomme(c.juste), cible);
            points = static_cast<qint16>(points + 10);
            EXPECT_EQ(e().PointsActuels, points);
            EXPECT_EQ(ft::beeps(), bips);
            EXPECT_NEAR(cible.Left(), left + c.dx * echelle, 1e-3);
            EXPECT_NEAR(cible.Top(), top + c.dy * echelle, 1e-3);
            // Solved: nothing more is taken there.
            ft::drag(nomme(c.faux), cible);
            EXPECT_EQ(e().PointsActuels, points);
        }
        EXPECT_EQ(w().NombreDepots, 24);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 240);
        EXPECT_TRUE(w().B_Suite.Visible());
    });
}

TEST_F(CfVem2Test, AnOpenQuestionKeepsItsPointsAndSuiteLeadsToTheReferenceSchematic) {
    exercice([&] {
        ouvrirNeuf();
        EXPECT_EQ(e().CF_VEM2Ouvert, 1);
        // What a 20-point question open on the live main window holds meanwhile.
        e().PointsPossibles = 20;
        e().PointsGagnes = 9;
        e().TexteReponse = u"Réponse de la question"_s;
        // A drag tried during a drop's scoring counts nothing.
        ft::at(0.5, [&] { ft::drag(w().ImS1, w().ImS1rec); });
        ft::drag(w().ImBP_s, w().ImBPSrec);
        EXPECT_EQ(w().NombreDepots, 1);
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().PointsPossibles, 20);
        EXPECT_EQ(e().PointsGagnes, 9);
        // Dropped elsewhere: nothing.
        ft::drag(w().ImS1, w(), 6000, 1500);
        ft::drag(w().ImS1, w().Label1);
        EXPECT_EQ(w().NombreDepots, 1);
        // Eleven wrong drops more: "&Suite" shows with targets still open.
        for (int i = 0; i < 10; ++i)
            ft::drag(w().ImH1, w().ImS1rec);
        EXPECT_FALSE(w().B_Suite.Visible());
        ft::drag(w().ImH1, w().ImS1rec);
        EXPECT_TRUE(w().B_Suite.Visible());
        ft::drag(w().ImS1, w().ImS1rec);
        EXPECT_EQ(e().PointsActuels, 10 - 11 + 10);
        ft::click(w().B_Suite);
        EXPECT_FALSE(w().Loaded());
        EXPECT_EQ(e().CF_VEM2Ouvert, 0);
        EXPECT_EQ(e().TexteReponse, u"Réponse de la question"_s);
        auto& ref = forms::form<CF_vem3>();
        EXPECT_TRUE(ref.Visible());
        EXPECT_FALSE(forms::icon(ref).isNull());
        EXPECT_FALSE(ref.Picture().isNull());
        EXPECT_FALSE(main().Enabled());
        EXPECT_FALSE(main().B_Fermer.Enabled());
        ft::closeBox(ref);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_TRUE(main().Label3.Visible());
    });
}

TEST_F(CfVem2Test, InstructionsComeBackAtEachActivationAndTheWindowMovesUpOnce) {
    exercice([&] {
        ouvrirNeuf();
        const double top = w().Top();
        const QStringList lignes = w().printedTexts();
        EXPECT_TRUE(lignes.contains(u"Les croix rouges indiquent l'absence d'un symbole."_s));
        const std::size_t dessins = w().drawings();
        ft::clickForm(main());
        ft::clickForm(w());
        EXPECT_DOUBLE_EQ(w().Top(), top);
        // Their pale box painted again and every line printed over it, hiding the first ones.
        EXPECT_EQ(w().drawings(), dessins + 1 + std::size_t(lignes.size()));
        EXPECT_EQ(w().printedTexts(), lignes);
        // Closed by its close box: no reference schematic, the prompt given back.
        ft::closeBox(w());
        EXPECT_FALSE(forms::exists<CF_vem3>() && forms::form<CF_vem3>().Loaded());
        EXPECT_TRUE(main().Label3.Visible());
    });
}

TEST_F(CfVem2Test, TheReferenceSchematicMissingSaysSoAndStillGivesTheMainWindowBack) {
    QFile::remove(path(u"schéma4.bmp"_s));
    exercice([&] {
        main().setEnabled(false);
        forms::form<CF_vem3>().Show();
        EXPECT_TRUE(forms::form<CF_vem3>().printedTexts().join(u' ').contains(u"Fichier inexistant"_s));
        ft::closeBox(forms::form<CF_vem3>());
        EXPECT_TRUE(main().Enabled());
    });
}

// Every right symbol, once moved, has its two terminals on the schematic's wire: the wire's
// column is found on the drawing just above where the symbol lands, and the symbol's top and
// bottom rows are dark in that column, as is the drawing just below it.
TEST_P(CfVem2Ecran, EveryRightSymbolPutsItsTerminalsOnTheWires) {
    const std::pair<const char*, const char*> justes[] = {
        {"ImBP_s", "ImBPSrec"},   {"ImKM2_f", "ImKM2rec"}, {"ImKA1_o", "ImKA1rec"},   {"ImS1", "ImS1rec"},
        {"ImVem_Y1", "ImY1rec"},  {"ImRth_o", "ImRTHrec"}, {"ImKA3_f", "ImKA3rec"},   {"ImBP_f", "ImBPrec"},
        {"ImKM2_o", "ImKM2Orec"}, {"ImKM3", "ImKM3rec"},   {"ImPendule", "ImPENrec"}, {"ImP_f", "ImPrec"}};
    exercice([&] {
        ouvrirNeuf();
        const QImage vide = pixels::grab(w());
        for (const auto& [symbole, cible] : justes) {
            SCOPED_TRACE(cible);
            forms::Image& c = nomme(cible);
            ft::drag(nomme(symbole), c);
            const QImage img = pixels::grab(w());
            const QRect r = forms::testing::widget(c)->geometry();
            QList<int> colonnes;
            for (int x = r.left(); x <= r.right(); ++x)
                if (vide.pixelColor(x, r.top() - 1).lightness() < 100) colonnes << x;
            ASSERT_FALSE(colonnes.isEmpty());
            const int x = colonnes.front();
            EXPECT_LT(vide.pixelColor(x, r.bottom() + 1).lightness(), 100) << "wire below";
            EXPECT_LT(img.pixelColor(x, r.top()).lightness(), 100) << "top terminal at " << x;
            EXPECT_LT(img.pixelColor(x, r.bottom()).lightness(), 100) << "bottom terminal at " << x;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(TwipsParPixel, CfVem2Ecran, ::testing::Values(Ecran{15, 1.0}, Ecran{12, 0.8}),
                         [](const auto& i) {
                             return std::to_string(static_cast<int>(i.param.twipsParPixel));
                         });

} // namespace
