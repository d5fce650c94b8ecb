// The R427A cycle tool's fixed tables: dew temperature of a pressure, pressure at a height.
#include "refrigerants/diagrams/tables427a.h"

#include <gtest/gtest.h>

namespace {

using namespace refrigerants;

TEST(TemperatureRosee, FirstBoundAboveThePressure) {
    const std::pair<double, int> cas[] = {
        {1.47, -28}, {1.48, -27}, {2.18, -18}, {2.2, -18}, {2.21, -17}, {4.47, 1},
        {3.98, -2},  {26.87, 64}, {26.88, 65}, {40, 65},   {0.4, -28},
    };
    for (const auto& [p, tr] : cas)
        EXPECT_EQ(TemperatureRosee(p), tr) << p;
}

TEST(PressionCurseur, BandsAndTheirSinglePrecisionCut) {
    const std::pair<float, float> cas[] = {
        {407, 60},   {406, 51.39f}, {450, 66.33f}, {71, 0.3f},
        {70, 0.29f}, {0, 0},        {211, 2.8f}, // band 28 at its reference height: 2.8, not 2.79
    };
    for (const auto& [a, p] : cas)
        EXPECT_FLOAT_EQ(PressionCurseur(a), p) << a;
    // Band 13's reference height 312 lies below its threshold 313: a height of 313.5 reads more
    // than band 13's reference pressure.
    EXPECT_FLOAT_EQ(PressionCurseur(313.5f), 14.06f); // 313.5 x 14 / 312 = 14.0673
    EXPECT_FLOAT_EQ(PressionCurseur(313), 13.21f);    // band 14: 313 x 13 / 308 = 13.211
}

} // namespace
