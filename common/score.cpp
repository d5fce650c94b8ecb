/*
 * Implements the score arithmetic. performance and shownPercent split on the same cases for each
 * rule, so the stored float and the integer percent agree; shownPercent falls back on flooring the
 * float only where the rule keeps the stored performance. Verdicts map a pair to a face and a
 * sound, and the saturating helpers keep sums inside 16-bit record fields.
 */
#include "common/score.h"

#include <algorithm>
#include <cmath>

namespace common {
namespace {

// Nothing possible or more points than possible, e.g. 0 of 0 or 12 of 10; negative points over a
// positive possible count as consistent.
bool inconsistent(ScorePair p) {
    return p.possible <= 0 || p.possible < p.points;
}

} // namespace

ScorePair flooredTotals(ScorePair sum) {
    return {std::max(0, sum.points), std::max(0, sum.possible)};
}

long long percentOf(long long points, long long possible) {
    const long long scaled = 100 * points;
    long long q = scaled / possible;
    // C++ division truncates toward zero, so a negative inexact quotient is stepped down to reach
    // the floor: -5 of 3 gives -500 / 3 = -166 with remainder -2, so q becomes -167.
    if (scaled % possible != 0 && scaled < 0) --q;
    return q;
}

float performance(ScorePair p, float stored, ScoreRule rule) {
    switch (rule) {
    case ScoreRule::Capped:
        if (p.points == 0) return 0.0f;
        if (p.possible <= 0) return std::min(stored, 1.0f);
        return std::min(1.0f, float(double(p.points) / double(p.possible)));
    case ScoreRule::ZeroWhenInconsistent:
        if (inconsistent(p)) return 0.0f;
        return std::min(1.0f, float(p.points) / float(p.possible));
    case ScoreRule::NeverNegative:
        // A stored performance that is no number stays so: it shows no percent.
        if (p.possible <= 0) return stored < 0.0f ? 0.0f : stored;
        return std::max(0.0f, float(double(p.points) / double(p.possible)));
    }
    return 0.0f;
}

std::optional<long long> shownPercent(ScorePair p, float stored, ScoreRule rule) {
    switch (rule) {
    case ScoreRule::Capped:
        if (p.points == 0) return 0;
        if (p.possible > 0) return std::min(percentOf(p.points, p.possible), 100LL);
        break;
    case ScoreRule::ZeroWhenInconsistent:
        if (inconsistent(p)) return 0;
        return percentOf(p.points, p.possible);
    case ScoreRule::NeverNegative:
        if (p.possible > 0) return std::max(0LL, percentOf(p.points, p.possible));
        break;
    }
    // Reached only for Capped with nonzero points and nothing possible, or NeverNegative with
    // nothing possible; ZeroWhenInconsistent always returns above.
    const double hundredths = std::floor(double(performance(p, stored, rule)) * 100.0);
    // A NaN or infinite stored value shows nothing, and the bound keeps the cast to long long
    // within range.
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > 1e15) return std::nullopt;
    return static_cast<long long>(hundredths);
}

Verdict verdict(int points, int possible) {
    if (points == possible) return Verdict::Full;
    if (points <= 0) return Verdict::Nothing;
    return Verdict::Partial;
}

QString verdictSound(Verdict v) {
    switch (v) {
    case Verdict::Full:
        return QStringLiteral("\\Son\\SonMM.wav");
    case Verdict::Nothing:
        return QStringLiteral("\\Son\\SonMCM.wav");
    case Verdict::Partial:
        break;
    }
    return {};
}

qint16 sat16(long long v) {
    return qint16(std::clamp<long long>(v, -32768, 32767));
}
qint16 add16(int a, int b) {
    return sat16(static_cast<long long>(a) + b);
}
qint16 sub16(int a, int b) {
    return sat16(static_cast<long long>(a) - b);
}

} // namespace common
