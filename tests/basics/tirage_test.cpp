// The label draws and the grid they fill.
#include "basics/tirage.h"

#include "forms/testing.h"

#include <gtest/gtest.h>

namespace {

// The grid has four columns and 440-high rows: labels 1 and 5 share Left 120, label 5 lies one row
// below label 1, and label 20 sits in the fourth column of the fifth row at Top 5560 + 4 × 440 =
// 7320.
TEST(Grille, CellsOfTheFirstFifthAndTwentiethLabels) {
    EXPECT_DOUBLE_EQ(basics::CaseGrille(1).Left, 120);
    EXPECT_DOUBLE_EQ(basics::CaseGrille(1).Top, 5560);
    EXPECT_DOUBLE_EQ(basics::CaseGrille(4).Left, 8610);
    EXPECT_DOUBLE_EQ(basics::CaseGrille(5).Left, 120);
    EXPECT_DOUBLE_EQ(basics::CaseGrille(5).Top, 6000);
    EXPECT_DOUBLE_EQ(basics::CaseGrille(20).Left, 8610);
    EXPECT_DOUBLE_EQ(basics::CaseGrille(20).Top, 7320);
}

// Draws are fixed: number = int(20 x value) + 1.
double tirer(int numero) {
    // Returns the middle of the number's twentieth; for example, 7 gives 6.5 / 20 = 0.325, and
    // int(20 × 0.325) + 1 = 7.
    return (numero - 1 + 0.5) / 20.0;
}

// The repeated 7 at tick 40 shows nothing and leaves the next cell free, so the 3 drawn at tick 60
// takes the second cell.
TEST(Tirage, OneDrawEveryTwentiethTickALostDrawMovesNoCell) {
    forms::testing::Session session;
    forms::testing::fixRandom({tirer(7), tirer(7), tirer(3)});
    basics::TirageEtiquettes t;
    for (int i = 1; i <= 19; ++i)
        EXPECT_FALSE(t.Pas()) << i;
    auto first = t.Pas(); // tick 20
    ASSERT_TRUE(first);
    EXPECT_EQ(first->numero, 7);
    EXPECT_DOUBLE_EQ(first->place.Left, 120);
    EXPECT_DOUBLE_EQ(first->place.Top, 5560);
    for (int i = 1; i <= 19; ++i)
        EXPECT_FALSE(t.Pas());
    EXPECT_FALSE(t.Pas()); // tick 40 draws 7 again: lost
    for (int i = 1; i <= 19; ++i)
        EXPECT_FALSE(t.Pas());
    auto second = t.Pas(); // tick 60
    ASSERT_TRUE(second);
    EXPECT_EQ(second->numero, 3);
    EXPECT_DOUBLE_EQ(second->place.Left, 2950); // the cell that was waiting
    EXPECT_EQ(t.NombreAffichees(), 2);
}

// Twenty distinct draws from 20 down to 1 fill cells 1 to 20 in turn, so the kth label shown is 21
// − k. The extra draw of 5 is a repeat and shows nothing, leaving k at 20.
TEST(Tirage, TwentyLabelsFillTheGridAndLaterDrawsChangeNothing) {
    forms::testing::Session session;
    std::vector<double> draws;
    for (int n = 20; n >= 1; --n)
        draws.push_back(tirer(n));
    draws.push_back(tirer(5));
    forms::testing::fixRandom(draws);
    basics::TirageEtiquettes t;
    int k = 0;
    for (int tick = 1; tick <= 21 * 20; ++tick) {
        if (auto p = t.Pas()) {
            ++k;
            EXPECT_EQ(p->numero, 21 - k);
            EXPECT_DOUBLE_EQ(p->place.Left, basics::CaseGrille(k).Left) << k;
            EXPECT_DOUBLE_EQ(p->place.Top, basics::CaseGrille(k).Top) << k;
        }
    }
    EXPECT_EQ(k, 20);
    EXPECT_EQ(t.NombreAffichees(), 20);
}

} // namespace
