// One score arithmetic for the four programs: a pair of points and possible points, the
// performance stored for it and the percent shown for it. The programs agree wherever the pair is
// sound; they differ only where it says nothing (nothing possible yet) or too much (more points
// than possible, or a negative total), and each names its rule below.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace common {

struct ScorePair {
    int points = 0;
    int possible = 0;

    friend ScorePair operator+(ScorePair a, ScorePair b) {
        return {a.points + b.points, a.possible + b.possible};
    }
    friend ScorePair operator-(ScorePair a, ScorePair b) {
        return {a.points - b.points, a.possible - b.possible};
    }
    friend bool operator==(ScorePair, ScorePair) = default;
};

// A trainee's totals from the sum of the modules' pairs: each floored at zero. A wrong answer may
// leave a module's own pair below zero, never a total, and the record, the results and every
// status band show the percent of this one pair.
ScorePair flooredTotals(ScorePair sum);

enum class ScoreRule {
    // A module's running score (the installation and basics modules) and a module's write-back:
    // no points is 0; nothing possible keeps the stored performance; never above 1 (100 %).
    Capped,
    // The refrigerants module: nothing possible, or more points than possible (totals that another
    // program left inconsistent), is 0; never above 1.
    ZeroWhenInconsistent,
    // The launcher's results: the pair as the modules' pairs sum it, above 1 as it is, never below 0
    // (a total never goes below zero, so the manager reads the percent the trainee was shown);
    // nothing possible shows the stored performance, never below 0 either.
    NeverNegative,
};

// The performance of pair under rule; stored is the performance on file, for the rules that keep it.
float performance(ScorePair pair, float stored, ScoreRule rule);

// The percent shown for pair under rule: floor(100 × points / possible) computed in integers, so
// that 7 of 10 shows 70 and not the 69 of a single-precision ratio. Where the rule falls back on
// the stored performance, floor(100 × it); nothing when that is no number.
std::optional<long long> shownPercent(ScorePair pair, float stored, ScoreRule rule);

// The largest integer not above 100 × points / possible, in integers; possible must be above 0.
long long percentOf(long long points, long long possible);

// How an answer is judged for the trainee, by its face and its sound: full marks, nothing (or less),
// or partly right. Every program shows it the same way from the same pair; each maps it to its own
// pictures in one place.
enum class Verdict { Full, Partial, Nothing };
// Full when points equal possible (also 0 of 0), else Nothing at 0 or below, else Partial.
Verdict verdict(int points, int possible);
// The sound file of a verdict, relative to the program folder; empty for a partly right answer,
// which plays nothing.
QString verdictSound(Verdict v);

// A sum kept in a 16-bit field stops at its limits instead of wrapping.
qint16 sat16(long long value);
qint16 add16(int a, int b);
qint16 sub16(int a, int b);

} // namespace common
