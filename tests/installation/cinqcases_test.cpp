// The five-box question on a bare window: the boxes scored as they change, OK's rule for the boxes
// ticked beyond the right ones with its verdict, the variant drawn and the bottom row. The windows
// that hold it (the question windows, the high-pressure test) are driven in their own tests.
#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/questions/cinqcases.h"

#include <gtest/gtest.h>
#include <vector>

namespace ft = forms::testing;
using common::Verdict;
using installation::CinqCases;
using installation::Legende;
using installation::VarianteQuestion;

namespace {

struct Fenetre : forms::Form {
    forms::CheckBox Check1{this}, Check2{this}, Check3{this}, Check4{this}, Check5{this};
    forms::CommandButton B_Suite{this};
    forms::Label Label2{this};
    forms::CommandButton B_OK{this};
    CinqCases question{*this, {&Check1, &Check2, &Check3, &Check4, &Check5}, B_Suite, Label2, B_OK};
    Fenetre() {
        setClientSize(6915, 5000);
        for (int i = 0; i < 5; ++i)
            question.cases()[static_cast<std::size_t>(i)]->Move(150, 300 + 500 * i, 6600, 400);
        B_Suite.Move(30, 4425, 900, 495);
        Label2.Move(1200, 4485, 4590, 360);
        Label2.setFont({QStringLiteral("MS Sans Serif"), 12, true});
        Label2.setWordWrap(true);
        Label2.setAutoSize(true);
        Label2.setCaption(QStringLiteral("Cochez une ou plusieurs cases"));
        B_OK.Move(6000, 4425, 900, 495);
    }
};

VarianteQuestion variante(const std::vector<int>& justes) {
    const Legende l{0, "x"};
    VarianteQuestion v({l, l, l, l, l}, {});
    for (int n : justes)
        v.justes[static_cast<std::size_t>(n - 1)] = true;
    return v;
}

struct CinqCasesTest : ::testing::Test {
    void SetUp() override {
        installation::reinitialiserEtat();
        f.Show();
    }
    void TearDown() override { installation::reinitialiserEtat(); }
    installation::EtatSession& e() { return installation::etat(); }
    ft::Session session;
    Fenetre f;
};

// Boxes ticked in turn (a box twice: ticked, then unticked) on a question with its right boxes,
// then OK; what the answer earned, the extra boxes and the verdict.
struct Cas {
    const char* nom;
    std::vector<int> justes;
    std::vector<int> coches;
    int points, enTrop;
    Verdict verdict;
};
const Cas kCas[] = {
    {"OneRightAlone", {5}, {5}, 10, 0, Verdict::Full},
    {"OneWrongAlone", {5}, {2}, -1, 0, Verdict::Nothing},
    {"RightAndWrong", {5}, {5, 1}, 2, 1, Verdict::Partial},               // 9 / 5 = 1.8
    {"ThreeWrongHalfGoesToEven", {5}, {1, 2, 3}, 0, 2, Verdict::Nothing}, // -3 / 6 = -0.5
    {"AllFiveOnOneRight", {5}, {1, 2, 3, 4, 5}, 1, 4, Verdict::Partial},  // 6 / 8 = 0.75
    {"FourWrong", {5}, {1, 2, 3, 4}, -1, 3, Verdict::Nothing},            // -4 / 7
    {"TickedThenUnticked", {5}, {5, 5}, 0, -1, Verdict::Nothing},
    {"NothingTicked", {5}, {}, 0, -1, Verdict::Nothing},
    {"TwoRightBoth", {2, 3}, {2, 3}, 20, 0, Verdict::Full},
    {"TwoRightOne", {2, 3}, {2}, 10, -1, Verdict::Partial},
    {"TwoRightAndOneWrong", {2, 3}, {1, 3, 2}, 4, 1, Verdict::Partial},        // 19 / 5 = 3.8
    {"TwoRightAllFive", {2, 3}, {1, 2, 3, 4, 5}, 2, 3, Verdict::Partial},      // 17 / 7
    {"ThreeRightAllFive", {1, 2, 3}, {1, 2, 3, 4, 5}, 5, 2, Verdict::Partial}, // 28 / 6
};

struct Jugement : CinqCasesTest, ::testing::WithParamInterface<Cas> {};

TEST_P(Jugement, ScoresEachChangeAndDividesBeyondTheRightBoxes) {
    const Cas& c = GetParam();
    f.question.poser(variante(c.justes));
    f.B_OK.setEnabled(false);
    for (int n : c.coches)
        ft::click(*f.question.cases()[static_cast<std::size_t>(n - 1)]);
    // Any tick enables OK, and unticking never disables it.
    EXPECT_EQ(f.B_OK.Enabled(), !c.coches.empty());
    const int possibles = 10 * static_cast<int>(c.justes.size());
    EXPECT_EQ(f.question.juger(possibles), c.verdict);
    EXPECT_EQ(e().PointsGagnes, c.points);
    EXPECT_EQ(e().CasesEnTrop, c.enTrop);
    EXPECT_FALSE(f.B_OK.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, Jugement, ::testing::ValuesIn(kCas),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(CinqCasesTest, MarksTheRightBoxesOfTheVariantPutAndScoresChangesMadeByCode) {
    f.question.poser(variante({1, 4}));
    EXPECT_EQ(f.question.BonneCase, (std::array<qint16, 5>{1, 0, 0, 4, 0}));
    f.Check4.setValue(1);
    f.Check2.setValue(1);
    EXPECT_EQ(e().PointsGagnes, 9);
    f.Check2.setValue(0);
    EXPECT_EQ(e().PointsGagnes, 10);
    // A new variant clears the markers it does not set.
    f.question.poser(variante({2}));
    EXPECT_EQ(f.question.BonneCase, (std::array<qint16, 5>{0, 2, 0, 0, 0}));
}

TEST_F(CinqCasesTest, AChangeTheWindowHoldsOffScoresNothing) {
    f.question.poser(variante({1}));
    f.question.retenir = [](forms::CheckBox&) { return true; };
    f.B_OK.setEnabled(false);
    ft::click(f.Check1);
    EXPECT_EQ(e().PointsGagnes, 0);
    EXPECT_FALSE(f.B_OK.Enabled());
}

TEST_F(CinqCasesTest, DrawsEachVariantForItsThirdOfTheDraws) {
    const struct {
        double tirage;
        int n, variante;
    } cas[] = {{0.0, 3, 1},      {0.3333, 3, 1}, {0.3334, 3, 2}, {0.6667, 3, 3},
               {0.999999, 3, 3}, {0.49, 2, 1},   {0.5, 2, 2}};
    for (const auto& c : cas) {
        ft::fixRandom({c.tirage});
        EXPECT_EQ(CinqCases::tirerVariante(c.n), c.variante) << c.tirage << " of " << c.n;
    }
}

// The row: gap = (window width - (Label2 + B_OK + B_Suite widths)) / 4, B_Suite at one gap, each of
// the others a gap after the one before; on the reference's top line, both buttons Label2's height.
TEST_F(CinqCasesTest, LaysTheBottomRowOutWithEqualGapsOnTheReferenceLine) {
    for (const auto r : {CinqCases::Reference::Suite, CinqCases::Reference::Label2}) {
        f.B_Suite.Move(30, 4425, 900, 495);
        f.Label2.Move(1200, 4485, 4590, 360);
        f.B_OK.Move(6000, 4425, 900, 495);
        const double largeur = f.Width(), consigne = f.Label2.Width(), hauteur = f.Label2.Height();
        const double ecart = (largeur - (consigne + 900 + 900)) / 4;
        EXPECT_DOUBLE_EQ(f.question.rangerBoutons(r), ecart);
        EXPECT_DOUBLE_EQ(f.B_Suite.Left(), ecart);
        EXPECT_DOUBLE_EQ(f.Label2.Left(), 900 + 2 * ecart);
        EXPECT_DOUBLE_EQ(f.B_OK.Left(), 900 + consigne + 3 * ecart);
        const double top = r == CinqCases::Reference::Suite ? 4425 : 4485;
        for (const forms::Control* c :
             {static_cast<forms::Control*>(&f.B_Suite), static_cast<forms::Control*>(&f.Label2),
              static_cast<forms::Control*>(&f.B_OK)})
            EXPECT_DOUBLE_EQ(c->Top(), top);
        EXPECT_DOUBLE_EQ(f.B_Suite.Height(), hauteur);
        EXPECT_DOUBLE_EQ(f.B_OK.Height(), hauteur);
    }
}

} // namespace
