/*
 * Tests the generator: draws stay in [0, 1) and reach both ends, reseeding while the virtual clock
 * stands still still gives a new draw each time, and a test session can fix the next draws.
 */
#include "forms/random.h"
#include "forms/testing.h"

#include <gtest/gtest.h>
#include <set>

using namespace forms;

TEST(Random, DrawsStayInTheUnitInterval) {
    Randomize(12.5);
    double lo = 1, hi = 0;
    for (int i = 0; i < 10000; ++i) {
        const double u = Rnd();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        lo = std::min(lo, u), hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
}

TEST(Random, ReseedingInOneClockTickNeverRepeatsADraw) {
    forms::testing::Session session(8 * 3600.0); // the virtual clock stands still
    std::set<double> draws;
    for (int i = 0; i < 100; ++i) {
        Randomize();
        draws.insert(Rnd());
    }
    EXPECT_EQ(draws.size(), 100u);
    // The "draw a variant again until it differs" loop of the question windows ends.
    Randomize();
    // A draw in [0, 1) times 3, truncated, plus 1 gives a variant from 1 to 3; a draw of 0.5 gives
    // 2.
    const int first = int(Rnd() * 3) + 1;
    int again = first, tries = 0;
    // The try limit ends the loop even if reseeding kept repeating the same variant.
    while (again == first && tries < 1000) {
        Randomize();
        again = int(Rnd() * 3) + 1;
        ++tries;
    }
    EXPECT_NE(again, first);
}

TEST(Random, TestsFixTheDraws) {
    forms::testing::Session session;
    forms::testing::fixRandom({0.5, 0.99});
    Randomize();
    EXPECT_EQ(Rnd(), 0.5);
    EXPECT_EQ(Rnd(), 0.99);
    // Once the fixed values are used up, draws stay in [0, 1).
    const double next = Rnd();
    EXPECT_TRUE(next >= 0 && next < 1);
}
