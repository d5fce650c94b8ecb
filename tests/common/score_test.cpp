// The score arithmetic that the four programs share: each program's rule where the pair is sound,
// says nothing, or says too much.
#include "common/score.h"

#include <gtest/gtest.h>
#include <limits>

using namespace common;

TEST(Score, SixteenBitSumsStopAtTheLimits) {
    EXPECT_EQ(add16(32000, 1000), 32767);
    EXPECT_EQ(add16(-32000, -1000), -32768);
    EXPECT_EQ(sub16(-32000, 1000), -32768);
    EXPECT_EQ(add16(100, -30), 70);
    EXPECT_EQ(sat16(1LL << 40), 32767);
}

TEST(Score, EachProgramsRuleAtTheEdges) {
    constexpr auto Capped = ScoreRule::Capped, Zero = ScoreRule::ZeroWhenInconsistent,
                   Results = ScoreRule::NeverNegative;
    const struct {
        ScoreRule rule;
        int points, possible;
        float stored, performance;
        long long percent;
    } cases[] = {
        // A sound pair: every program shows 70 for 7 of 10, from the integers.
        {Capped, 7, 10, 0.f, 0.7f, 70},
        {Zero, 7, 10, 0.f, 0.7f, 70},
        {Results, 7, 10, 0.f, 0.7f, 70},
        // Nothing possible: the modules keep the stored performance (at most 1), the refrigerants
        // module shows 0, the results view the stored one as it is.
        {Capped, 5, 0, 0.4f, 0.4f, 40},
        {Capped, 5, 0, 1.5f, 1.f, 100},
        {Zero, 5, 0, 0.4f, 0.f, 0},
        {Results, 5, 0, 1.5f, 1.5f, 150},
        // No points: 0 for the modules whatever is stored.
        {Capped, 0, 0, 0.4f, 0.f, 0},
        // Every point possible taken: 100 % under every rule, the refrigerants module's included.
        {Capped, 10, 10, 0.f, 1.f, 100},
        {Zero, 10, 10, 0.f, 1.f, 100},
        {Results, 10, 10, 0.f, 1.f, 100},
        // More points than possible: at most 100 % for the modules, 0 for the refrigerants module,
        // as it is for the results view.
        {Capped, 12, 10, 0.f, 1.f, 100},
        {Zero, 12, 10, 0.f, 0.f, 0},
        {Results, 12, 10, 0.f, 1.2f, 120},
        // Below zero: the results view shows none, as no total on file goes below zero.
        {Results, -1, 2, 0.f, 0.f, 0},
        {Results, -1, 3, 0.f, 0.f, 0},
        {Results, 0, 0, -0.5f, 0.f, 0},
    };
    for (const auto& c : cases) {
        const ScorePair pair{c.points, c.possible};
        EXPECT_FLOAT_EQ(performance(pair, c.stored, c.rule), c.performance)
            << int(c.rule) << ": " << c.points << "/" << c.possible;
        EXPECT_EQ(shownPercent(pair, c.stored, c.rule), c.percent)
            << int(c.rule) << ": " << c.points << "/" << c.possible;
    }
    // A stored performance that is no number shows no percent, never a garbage figure.
    EXPECT_FALSE(shownPercent({1, 0}, std::numeric_limits<float>::quiet_NaN(), Results).has_value());
}

// The verdict every program shows for an answer, and the sound it plays with it.
TEST(Score, AVerdictIsFullNothingOrPartlyRight) {
    const struct {
        int points, possible;
        Verdict verdict;
        const char* sound;
    } cases[] = {
        {10, 10, Verdict::Full, "\\Son\\SonMM.wav"},
        {20, 20, Verdict::Full, "\\Son\\SonMM.wav"},
        {0, 0, Verdict::Full, "\\Son\\SonMM.wav"},
        {0, 10, Verdict::Nothing, "\\Son\\SonMCM.wav"},
        {-2, 10, Verdict::Nothing, "\\Son\\SonMCM.wav"},
        {5, 10, Verdict::Partial, ""},
        {1, 10, Verdict::Partial, ""},
        {12, 10, Verdict::Partial, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verdict(c.points, c.possible), c.verdict) << c.points << "/" << c.possible;
        EXPECT_EQ(verdictSound(verdict(c.points, c.possible)), QString::fromUtf8(c.sound));
    }
}
