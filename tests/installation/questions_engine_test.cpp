// The engine of the question windows: box scoring, the rule for boxes ticked beyond the right
// ones, faces, sounds and the answer box; input during a step; the close; placements and growths.
#include "questions_fixture.h"

#include "installation/exercises/compschema.h"
#include "installation/exercises/prhuil2.h"
#include "installation/questions/palucompresseur.h"
#include "installation/questions/palucondenseur.h"
#include "installation/questions/paludeshydrateur.h"
#include "installation/questions/palupresshuil.h"
#include "installation/questions/paluvem.h"

#include <QFile>

using installation::PaluCompresseur;
using installation::PaluCondenseur;
using installation::PaluDeshydrateur;
using installation::PaluPressHuil;
using installation::PaluVem;
using installation::Texte;
using installation::Vestramo;

namespace {

struct Engine : QuestionsTest {};

// One answer on a question reached by answering the earlier ones with their right boxes.
struct Cas {
    const char* nom;
    forms::Image Vestramo::*pointChaud;
    installation::FormulaireQuestions& (*fenetre)();
    std::vector<std::vector<int>> avant; // right answers to the questions before
    std::vector<int> coches;             // boxes ticked (a box twice: ticked then unticked)
    int points;
    const char* face;
    bool boite;
    const char* son; // "MM", "MCM" or ""
};
template <class W> installation::FormulaireQuestions& de() {
    return forms::form<W>();
}

// All in the first variant. Solenoid valve question 1: the right box is 4. Condenser question 2:
// 2 and 3; question 3: 1 and 3. Compressor question 3: 1, 2 and 3.
const Cas kCas[] = {
    {"OneRightAlone", &Vestramo::ImClicVem, &de<PaluVem>, {}, {4}, 10, "rire", false, "MM"},
    {"AllFiveOnOneRight", &Vestramo::ImClicVem, &de<PaluVem>, {}, {1, 2, 3, 4, 5}, 1, "sourire", true, ""},
    {"ThreeWrongGiveZero", &Vestramo::ImClicVem, &de<PaluVem>, {}, {1, 2, 3}, 0, "triste", true, "MCM"},
    {"OneWrongAlone", &Vestramo::ImClicVem, &de<PaluVem>, {}, {1}, -1, "triste", true, "MCM"},
    {"FourWrong", &Vestramo::ImClicVem, &de<PaluVem>, {}, {1, 2, 3, 5}, -1, "triste", true, "MCM"},
    {"RightAndWrong", &Vestramo::ImClicVem, &de<PaluVem>, {}, {4, 1}, 2, "sourire", true, ""},
    {"TickedThenUnticked", &Vestramo::ImClicVem, &de<PaluVem>, {}, {4, 4}, 0, "triste", true, "MCM"},
    {"TwoRightBoth", &Vestramo::ImClicCond, &de<PaluCondenseur>, {{5}}, {2, 3}, 20, "rire", false, "MM"},
    {"TwoRightOne", &Vestramo::ImClicCond, &de<PaluCondenseur>, {{5}}, {2}, 10, "sourire", true, ""},
    {"TwoRightAllFive",
     &Vestramo::ImClicCond,
     &de<PaluCondenseur>,
     {{5}},
     {1, 2, 3, 4, 5},
     2,
     "sourire",
     true,
     ""},
    {"TwoRightAndOneWrong",
     &Vestramo::ImClicCond,
     &de<PaluCondenseur>,
     {{5}, {2, 3}},
     {1, 3, 2},
     4,
     "sourire",
     true,
     ""},
    {"ThreeRightAllFive",
     &Vestramo::ImCompresseur,
     &de<PaluCompresseur>,
     {{2}, {1}},
     {1, 2, 3, 4, 5},
     5,
     "sourire",
     true,
     ""},
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.nom;
}

struct Scoring : QuestionsTest, ::testing::WithParamInterface<Cas> {};

TEST_P(Scoring, DividesBeyondTheRightBoxesAndShowsTheVerdict) {
    const Cas& c = GetParam();
    ft::fixRandom(std::vector<double>(5, variante(1)));
    ouvrir(c.pointChaud, [&] {
        auto& w = c.fenetre();
        for (const auto& a : c.avant)
            repondre(w, a);
        const qint16 possible = e().Utilisateur.PossibleVestramo;
        const qint16 vaut = e().PointsPossibles;
        const Verdict v = repondre(w, c.coches);
        EXPECT_EQ(v.points, c.points);
        EXPECT_EQ(v.face, QString::fromUtf8(c.face));
        EXPECT_EQ(v.boite, c.boite);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, possible + vaut);
        const QString son = QString::fromUtf8(c.son);
        if (son.isEmpty())
            EXPECT_TRUE(v.sons.isEmpty());
        else
            EXPECT_EQ(v.sons, QStringList{path(QStringLiteral("Son/Son%1.wav").arg(son))});
        // The step ends with the faces hidden, the boxes unticked and nothing left over.
        EXPECT_FALSE(main().ImRire.Visible() || main().ImSourir.Visible() || main().ImTriste.Visible());
        for (auto* b : w.cases())
            EXPECT_EQ(b->Value(), 0);
        EXPECT_EQ(e().PointsGagnes, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, Scoring, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Engine, AnswerBoxShowsTheExpectedAnswerOfEachMember) {
    ft::fixRandom({variante(2), variante(2), variante(2), variante(2)});
    ouvrir(&Vestramo::ImClicVem, [&] {
        auto& w = forms::form<PaluVem>();
        EXPECT_EQ(repondre(w, {1}).texte, QStringLiteral("Vanne électromagnétique"));
        EXPECT_EQ(repondre(w, {1}).texte, Texte(68));
        EXPECT_EQ(repondre(w, {1}).texte, Texte(74));
        // Question 4 in its second variant: the answer is the caption of its right box.
        const Verdict v = repondre(w, {4});
        EXPECT_EQ(v.points, -1);
        EXPECT_EQ(v.texte, QStringLiteral("La BP et la HP vont chuter"));
    });
}

TEST_F(Engine, InputDuringAStepIsHeldOffAndTheCloseWaitsForItsEnd) {
    ft::fixRandom({variante(1), variante(1)});
    ouvrir(&Vestramo::ImClicVem, [&] {
        auto& w = forms::form<PaluVem>();
        ft::click(w.Check4);
        // During the step's first pause: a box, OK and the close box.
        ft::at(0.5, [&] {
            ft::click(w.Check1);
            EXPECT_EQ(w.Check1.Value(), 0); // springs back
            ft::click(w.B_OK);
            ft::closeBox(w);
            EXPECT_TRUE(w.Visible());
        });
        ft::click(w.B_OK);
        // The answer counted once, whole; then the deferred close gave the main window back.
        EXPECT_EQ(e().PointsActuels, 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 10);
        EXPECT_EQ(e().SeriesRestantes, 9);
        EXPECT_FALSE(w.Visible());
        EXPECT_EQ(e().PaluVemOuvert, 0);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_TRUE(main().Label3.Visible());
        // Done: the hot spot refuses it now.
        ft::click(main().ImClicVem);
        EXPECT_FALSE(w.Visible());
        EXPECT_EQ(e().SeriesRestantes, 9);
    });
}

TEST_F(Engine, ClosedBeforeAnyAnswerItOpensAgainAfresh) {
    ft::fixRandom({variante(1), variante(3)});
    ouvrir(&Vestramo::ImClicCond, [&] {
        auto* first = &forms::form<PaluCondenseur>();
        ft::click(first->Check5);
        ft::closeBox(*first);
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(e().SeriesRestantes, 10);
        ft::click(main().ImClicCond);
        auto& again = forms::form<PaluCondenseur>();
        EXPECT_TRUE(again.Visible());
        // The third variant: the right box is now the first; the old marker does not linger.
        const Verdict v = repondre(again, {5});
        EXPECT_EQ(v.points, -1);
    });
}

TEST_F(Engine, OilSwitchClosedAfterAnAnswerLeadsToItsWiringWithTheMainWindowHeld) {
    ft::fixRandom({variante(1), variante(1), 0.9});
    ouvrir(&Vestramo::Image11, [&] {
        auto& w = forms::form<PaluPressHuil>();
        EXPECT_EQ(repondre(w, {1}).texte, QStringLiteral("Pressostat différentiel huile"));
        ft::closeBox(w);
        EXPECT_TRUE(forms::form<installation::PrHuil2>().Visible());
        EXPECT_FALSE(main().Enabled());
        EXPECT_FALSE(main().B_Fermer.Enabled());
        EXPECT_EQ(e().PressHuilFait, -1);
        EXPECT_TRUE(e().TexteReponse.isEmpty());
        // The wiring closed gives the main window back.
        ft::closeBox(forms::form<installation::PrHuil2>());
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().Label3.Visible());
    });
}

TEST_F(Engine, CompressorFollowUpSetsTheCutAwayCompressorTurning) {
    ft::fixRandom({variante(3), variante(3), variante(3), variante(3)});
    ouvrir(&Vestramo::ImCompresseur, [&] {
        auto& w = forms::form<PaluCompresseur>();
        for (int b : {4, 2, 2, 4})
            repondre(w, {b});
        // Question 3 in its third variant is worth 10: the series is worth 40.
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 40);
        ft::click(w.B_Suite);
        EXPECT_FALSE(main().ImCompresseur.Visible());
        EXPECT_EQ(e().CompresseurTourne, -1);
        EXPECT_FALSE(main().ImComCou.Picture().isNull());
        // Its control schematic follows and holds the main window.
        EXPECT_TRUE(forms::form<installation::CompSchéma>().Visible());
        EXPECT_FALSE(main().Enabled());
    });
}

TEST_F(Engine, WindowsStandAtTheBottomRightOfTheMainWindowAndGrowInPlace) {
    ft::fixRandom({variante(1), variante(1), variante(1), variante(1)});
    ouvrir(&Vestramo::ImClicVem, [&] {
        auto& m = main();
        auto& w = forms::form<PaluVem>();
        const double bas = m.Top() + m.Height(), droite = m.Left() + m.Width();
        EXPECT_NEAR(w.Top() + w.Height(), bas - m.Shape1.Height() - 100, 1);
        EXPECT_NEAR(w.Left() + w.Width(), droite - 60, 1);
        const double hauteur = w.Height();
        for (int b : {4, 2, 3})
            repondre(w, {b});
        EXPECT_NEAR(w.Height(), hauteur + 400, 1);
        EXPECT_NEAR(w.Top(), bas - hauteur - 880, 1);
        EXPECT_NEAR(w.Check1.Top(), 1360 + 400, 1);
        EXPECT_NEAR(w.B_OK.Top(), w.B_Suite.Top(), 0.01);
        repondre(w, {4});
        EXPECT_FALSE(w.Check1.Visible());
        EXPECT_TRUE(w.Check2.Visible());
        EXPECT_FALSE(w.Check2.Enabled());
    });
}

TEST_F(Engine, DrierGrowsBeforeItsFourthQuestionAndShowsItsHelpWhereTheThirdVariantPutIt) {
    ft::fixRandom({variante(1), variante(1), variante(3), variante(1)});
    ouvrir(&Vestramo::ImClikDeshy, [&] {
        auto& m = main();
        auto& w = forms::form<PaluDeshydrateur>();
        for (const std::vector<int>& b : std::vector<std::vector<int>>{{4}, {5}, {2, 4}})
            repondre(w, b);
        EXPECT_NEAR(w.Height(), 7520, 1);
        EXPECT_NEAR(w.Top() + w.Height(), m.Top() + m.Height() - 560, 1);
        EXPECT_NEAR(w.Left() + w.Width(), m.Left() + m.Width() - 60, 1);
        EXPECT_NEAR(w.Check1.Top(), 2780 + 800 / 1.8, 0.01);
        repondre(w, {4, 5});
        EXPECT_TRUE(w.B_Aide.Visible());
        EXPECT_TRUE(w.B_Aide.Enabled());
        EXPECT_NEAR(w.B_Aide.Left(), 1820, 0.01);
        EXPECT_NEAR(w.B_Aide.Top(), 5200, 0.01);
        // Help closes the window, gives the main window back, then opens the notes pages.
        ft::click(w.B_Aide);
        EXPECT_FALSE(w.Visible());
        EXPECT_EQ(e().PaluDeshydrateurOuvert, 0);
    });
}

TEST_F(Engine, AMissingPictureLeavesTheWindowAnswerable) {
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Vem.bmp"))));
    ft::fixRandom({variante(1)});
    ouvrir(&Vestramo::ImClicVem, [&] {
        auto& w = forms::form<PaluVem>();
        EXPECT_TRUE(w.Visible());
        EXPECT_TRUE(w.ImVEM.Picture().isNull());
        EXPECT_EQ(repondre(w, {4}).points, 10);
    });
}

TEST_F(Engine, EachStepWaitsAsItsWindowSaysAlsoWithoutAnAnswerBox) {
    ft::fixRandom(std::vector<double>(4, variante(1)));
    ouvrir(&Vestramo::ImClicVem, [&] {
        auto& w = forms::form<PaluVem>();
        // 1 s, 1 s + 1 s, 2 s and 1 s, plus the score display's second each time.
        const double attentes[] = {2, 3, 3, 2};
        int k = 0;
        for (int b : {4, 2, 3, 4}) {
            const double t0 = forms::Monotonic();
            ft::click(*w.cases()[static_cast<std::size_t>(b - 1)]);
            ft::click(w.B_OK);
            EXPECT_DOUBLE_EQ(forms::Monotonic() - t0, attentes[k++]) << k;
        }
        EXPECT_EQ(e().PointsActuels, 40);
    });
}

TEST_F(Engine, OilSwitchFollowUpEnabledDuringTheLastWaitActsOnlyOnceTheStepHasEnded) {
    ft::fixRandom(std::vector<double>(5, variante(1)));
    ouvrir(&Vestramo::Image11, [&] {
        auto& w = forms::form<PaluPressHuil>();
        for (int b : {5, 3, 5, 1})
            repondre(w, {b});
        bool pendant = false;
        ft::at(0.5, [&] {
            EXPECT_TRUE(w.B_Suite.Enabled());
            ft::click(w.B_Suite);
            pendant = w.Visible();
        });
        repondre(w, {1, 3});
        EXPECT_TRUE(pendant);
        EXPECT_EQ(e().PointsActuels, 60);
        ft::click(w.B_Suite);
        EXPECT_FALSE(w.Visible());
        // Answered, the switch's wiring follows and keeps the main window.
        EXPECT_TRUE(forms::form<installation::PrHuil2>().Visible());
        EXPECT_FALSE(main().Enabled());
    });
}

TEST_F(Engine, TheModuleEndingDuringAStepKeepsTheAnswerItWasJudging) {
    handOver(1, 2);
    ft::fixRandom({variante(1)});
    run([&] {
        ft::click(main().ImClicVem);
        auto& w = forms::form<PaluVem>();
        ft::click(w.Check1);
        // While the answer box is up, the module is closed from outside.
        ft::at(3, [&] { main().Unload(); });
        ft::click(w.B_OK);
        EXPECT_TRUE(forms::Ended());
    });
    const auto fiche = record(QStringLiteral("DEMO.KM4"), 2);
    EXPECT_EQ(fiche.PointsVestramo, -1);
    EXPECT_EQ(fiche.PossibleVestramo, 10);
}

} // namespace
