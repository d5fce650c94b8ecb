// The exercises' continuous pressure scales: calibrated where their first band tables read the
// charts' grid pressures (R427A: each band's c bar at its height b), strictly rising and smooth
// between, and their inverses.
#include "fluids/scale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Named {
    const char* name;
    fluids::DiagramScale scale;
};

std::vector<Named> scales() {
    return {
        {"R134a", fluids::r134aScale()}, {"R410A", fluids::r410aScale()}, {"R427A", fluids::r427aScale()}};
}

} // namespace

// Each grid pressure stands at the height where the band table reads it, worked out by hand from
// the tables: where a band reads it, that band's height (R134a 2 bar: 125 x 0.016; R410A 80 bar:
// 8880 / 111); where the table jumps over it, the height of the jump (R134a 15 bar: 14,46 to 15,90
// at 287; 25 bar: 23,70 to 26,83 at 332); where it reads it twice (R134a 1 bar at 68,97 x 0.0145
// and 70,92 x 0.0141; R410A 2 bar at 337 / 168.5 and 404,6 / 202.3), half-way. The readout shows the
// grid pressure there, not the step under it.
TEST(Scales, EachGridPressureStandsWhereTheBandTableReadsIt) {
    const fluids::DiagramScale r134a = fluids::r134aScale(), r410a = fluids::r410aScale(),
                               r427a = fluids::r427aScale();
    struct Case {
        const fluids::DiagramScale* scale;
        double pressure, height;
    };
    const Case cases[] = {
        {&r134a, 2, 125},
        {&r134a, 15, 287},
        {&r134a, 25, 332},
        {&r134a, 10, 10 / 0.039},
        {&r134a, 100, 100 / 0.2272},
        {&r134a, 1, (1 / 0.0145 + 1 / 0.0141) / 2},
        {&r134a, 0.2, 0.2 / 0.022},
        {&r410a, 80, 8880},
        {&r410a, 3, 1266},
        {&r410a, 40, 7292},
        {&r410a, 2, (2 * 168.5 + 2 * 202.3) / 2},
        {&r427a, 60, 407},
        {&r427a, 14, 312},
        {&r427a, 25, 350},
        {&r427a, 0.3, 71},
        {&r427a, 0.2, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressure << " bar");
        EXPECT_NEAR(c.scale->heightFor(c.pressure), c.height, 1e-6);
        EXPECT_NEAR(c.scale->pressureAt(c.height), c.pressure, 1e-9 * c.pressure);
        EXPECT_EQ(c.scale->stepsAt(c.height), std::lround(c.pressure / c.scale->shown));
    }
    EXPECT_NEAR(r410a.enthalpyAt(23 * 100), 216, 1e-9);
    EXPECT_LT(r410a.heightFor(r410a.pressureAt(299)), 0);
    EXPECT_NEAR(r427a.enthalpyAt(261), 200, 1e-9);
}

// The tables' own edge cases between two grid pressures read the continuous scale: R427A at 406,
// between 50 bar at 395 and 60 bar at 407, about 59 bar (its band read 51,39); R134a just under and
// at 42, where the foot fell from 0,8 to 0,7 bar, now the same 0,79; over 276, where it jumped from
// 12,4 to 13,9, 13,0 bar.
TEST(Scales, BetweenTheGridPressuresTheScaleRunsOn) {
    const fluids::DiagramScale r134a = fluids::r134aScale(), r427a = fluids::r427aScale();
    EXPECT_NEAR(r427a.pressureAt(406), 59, 0.5);
    EXPECT_NEAR(r134a.pressureAt(41.9), 0.79, 0.005);
    EXPECT_NEAR(r134a.pressureAt(42), 0.79, 0.005);
    EXPECT_NEAR(r134a.pressureAt(276.5), 13.0, 0.1);
}

// From the bottom edge to the top, every scale rises, and smoothly: over a hundredth of its height,
// the pressure's ratio changes by less than a tenth from one step to the next (the band tables
// changed it from 1 to 1.3 between two adjacent rows). Its inverse gives the height back, and no
// height at all beyond the edges (R410A's chart draws nothing under 300, where its table read
// nothing).
TEST(Scales, EveryScaleRisesSmoothlyFromItsBottomToItsTop) {
    for (const Named& n : scales()) {
        SCOPED_TRACE(n.name);
        const fluids::DiagramScale& s = n.scale;
        const int steps = 4000;
        double lastRatio = 0;
        for (int i = 1; i <= steps; ++i) {
            const double y0 = s.hy * (i - 1) / steps, y1 = s.hy * i / steps;
            const double ratio = s.pressureAt(y1) / s.pressureAt(y0);
            ASSERT_GT(ratio, 1) << y1;
            if (i > 1) {
                ASSERT_NEAR(std::log(ratio) / std::log(lastRatio), 1, 0.1) << y1;
            }
            lastRatio = ratio;
            if (y1 >= s.drawnFrom) {
                ASSERT_NEAR(s.heightFor(s.pressureAt(y1)), y1, 1e-9 * s.hy) << y1;
            }
        }
        EXPECT_LT(s.heightFor(s.pressureAt(s.drawnFrom) * 0.99), 0);
        EXPECT_LT(s.heightFor(s.pressureAt(s.hy) * 1.01), 0);
        EXPECT_LT(s.heightFor(0), 0);
    }
}

// A scale is built only through points that rise in both height and pressure.
TEST(Scales, ACalibrationThatDoesNotRiseIsRefused) {
    EXPECT_THROW(fluids::DiagramScale({{10, 1}}), std::invalid_argument);
    EXPECT_THROW(fluids::DiagramScale({{10, 1}, {20, 1}}), std::invalid_argument);
    EXPECT_THROW(fluids::DiagramScale({{10, 1}, {10, 2}}), std::invalid_argument);
    EXPECT_THROW(fluids::DiagramScale({{10, 2}, {20, 1}}), std::invalid_argument);
}

// Through a few points worked out by hand: two points give a straight scale in ln p (1 bar at 0,
// 10 bar at 100: 3,162 bar half-way); beyond its first and last points a scale runs straight on
// with its end secants (1, 10 and 100 bar at 0, 10 and 30: 0,1 bar at -10, 316,2 bar at 40); and
// where the slope changes sharply (ln p 0, 0,1 and 10 at 0, 1 and 2) it still rises at every step,
// never dipping under its first point nor overshooting its last.
TEST(Scales, AFewPointsGiveAStraightRisingScale) {
    const fluids::DiagramScale two({{0, 1}, {100, 10}});
    EXPECT_NEAR(two.pressureAt(50), std::sqrt(10.0), 1e-9);
    EXPECT_NEAR(two.pressureAt(25), std::pow(10.0, 0.25), 1e-9);
    const fluids::DiagramScale three({{0, 1}, {10, 10}, {30, 100}});
    EXPECT_NEAR(three.pressureAt(-10), 0.1, 1e-9);
    EXPECT_NEAR(three.pressureAt(40), 100 * std::sqrt(10.0), 1e-6);
    const fluids::DiagramScale sharp({{0, 1}, {1, std::exp(0.1)}, {2, std::exp(10.0)}});
    double last = 0;
    for (double y = 0; y <= 2; y += 0.01) {
        const double p = sharp.pressureAt(y);
        EXPECT_GT(p, last) << "at " << y;
        EXPECT_GE(p, 1 - 1e-12) << "at " << y;
        EXPECT_LE(p, std::exp(10.0) * (1 + 1e-12)) << "at " << y;
        last = p;
    }
}
