// The exercises' diagram scales and their inverses, checked on the values the exercises give.
#include "fluids/scale.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The exercises truncate their readings to a unit (0: the raw product).
double truncated(double v, double unit) {
    return unit > 0 ? std::floor(v / unit + 1e-9) * unit : v;
}

// Whether a band's own readings cover p (not in a gap between two bands' readings, nor in a band's
// first hundredth of a unit, drawn as its first reading).
bool readsDirectly(const fluids::DiagramScale& s, double p) {
    return std::any_of(s.bands.begin(), s.bands.end(), [&](const fluids::Band& b) {
        const double y = p / b.k;
        return b.holds(y) && y >= 0 && y <= s.hy && !(y < b.lower + 0.01) &&
               std::abs(s.pressureAt(y) - p) < 1e-9 * p;
    });
}

} // namespace

TEST(Scales, ReadingsAtTheExercisesOwnExamples) {
    const fluids::DiagramScale r134a = fluids::r134aScale(), r410a = fluids::r410aScale(),
                               r427a = fluids::r427aScale();
    struct Case {
        const fluids::DiagramScale* scale;
        double height, unit, reading;
    };
    const Case cases[] = {
        {&r134a, 129.4, 0.1, 2.0},        {&r134a, 276, 0.1, 12.4},     {&r134a, 276.7, 0.1, 13.9},
        {&r134a, 69.5, 0, 69.5 * 0.0141}, {&r134a, 69, 0, 69 * 0.0145}, {&r134a, 41.9, 0.1, 0.8},
        {&r134a, 42, 0.1, 0.7},           {&r410a, 400, 0.1, 2.3},      {&r410a, 401, 0.1, 1.9},
        {&r427a, 407, 0.01, 60},          {&r427a, 406, 0.01, 51.39},   {&r427a, 450, 0.01, 66.33},
        {&r427a, 70, 0.01, 0.29},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(truncated(c.scale->pressureAt(c.height), c.unit), c.reading, 1e-6) << c.height;
    EXPECT_NEAR(r410a.enthalpyAt(23 * 100), 216, 1e-9);
    EXPECT_NEAR(r427a.enthalpyAt(261), 200, 1e-9);
}

TEST(Scales, TheHeightDrawnForAPressureReadsThatPressureBack) {
    for (const fluids::DiagramScale& s : {fluids::r134aScale(), fluids::r410aScale(), fluids::r427aScale()}) {
        for (double p = 2.0; p < 40; p *= 1.07) {
            const double y = s.heightFor(p);
            ASSERT_GE(y, 0) << p;
            // In a gap between two bands' readings the nearest band limit is drawn: the widest
            // gap (R427A, 3.59 to 3.95 bar) leaves it within 12 %.
            EXPECT_NEAR(s.pressureAt(y), p, 0.12 * p) << p;
        }
    }
    EXPECT_LT(fluids::r410aScale().heightFor(1.0), 0); // below the readout's lowest band
}

// Beyond the readings of a scale nothing is drawn: a pressure below the R410A readout's lowest band
// (1.78 bar at 300 units) or above its top (81 bar) is not pinned to the nearest band limit, where
// the dome's foot would run flat along the bottom of the scale.
TEST(Scales, PressuresBeyondTheScalesReadingsAreNotDrawn) {
    const fluids::DiagramScale r410a = fluids::r410aScale();
    for (double p : {1.7, 1.5, 1.4, 82.0, 90.0})
        EXPECT_LT(r410a.heightFor(p), 0) << p;
    EXPECT_NEAR(r410a.heightFor(1.8), 1.8 * 168.5, 1e-9); // still drawn just above
}

// R134a's band over 276 first reads 276.01 x 0.0504 = 13.91 bar, which the readout shows as 13.9:
// 13.9 bar lies in the gap under it, and is drawn inside that band where the readout shows 13.9,
// over a pixel (1.2 units at 100 %) clear of the edge whose row under it reads 12.4. A pressure
// in the gap that no reading of the band shows (13.0, or 13.85, which the readout shows 13.8)
// keeps the nearest band limit.
TEST(Scales, APressureJustUnderABandsFirstReadingIsDrawnWhereTheReadoutShowsIt) {
    const fluids::DiagramScale r134a = fluids::r134aScale();
    const double y = r134a.heightFor(13.9);
    EXPECT_NEAR(truncated(r134a.pressureAt(y), 0.1), 13.9, 1e-9);
    EXPECT_GT(y, 276 + 0.6);
    EXPECT_LT(y, 14.0 / 0.0504 - 0.6);
    EXPECT_NEAR(truncated(r134a.pressureAt(y - 0.6), 0.1), 13.9, 1e-9);
    EXPECT_NEAR(truncated(r134a.pressureAt(y + 0.6), 0.1), 13.9, 1e-9);
    EXPECT_NEAR(r134a.heightFor(13.0), 276, 1e-9);
    EXPECT_NEAR(r134a.heightFor(13.85), 276.01, 1e-9);
}

// A greater pressure is never drawn lower, on any band of the three scales: the lines' cuts at the
// scale's edges and gaps rely on it. Each band's first and last readings, just either side, and a
// fine sweep between them, the gaps between two bands' readings included; where the readout shows
// a step, every height drawn for a pressure shows that pressure's step.
TEST(Scales, AGreaterPressureIsNeverDrawnLower) {
    const struct {
        const char* name;
        fluids::DiagramScale scale;
    } scales[] = {
        {"R134a", fluids::r134aScale()}, {"R410A", fluids::r410aScale()}, {"R427A", fluids::r427aScale()}};
    for (const auto& [name, s] : scales) {
        SCOPED_TRACE(name);
        std::vector<double> pressures;
        for (const fluids::Band& b : s.bands)
            for (double y : {b.lower + 0.01, b.upper})
                if (std::isfinite(y) && y > 0 && y <= s.hy)
                    for (double f : {1 - 1e-6, 1.0, 1 + 1e-6})
                        pressures.push_back(s.pressureAt(y) * f);
        for (double p = 0.1; p < 100; p *= 1.0002)
            pressures.push_back(p);
        std::sort(pressures.begin(), pressures.end());
        double lastP = 0, lastY = -1;
        for (double p : pressures) {
            const double y = s.heightFor(p);
            if (y < 0) continue;
            ASSERT_GE(y, lastY) << p << " bar is drawn under " << lastP << " bar";
            if (s.shown > 0 && readsDirectly(s, p)) { // not at the limit of a gap
                ASSERT_NEAR(truncated(s.pressureAt(y), s.shown), truncated(p, s.shown), 1e-9)
                    << p << " bar drawn at " << y;
            }
            lastP = p, lastY = y;
        }
    }
}
