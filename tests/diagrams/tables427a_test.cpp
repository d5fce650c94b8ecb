// The R427A cycle tool's lookups: dew temperature of a pressure, pressure at a height.
#include "refrigerants/diagrams/tables427a.h"

#include <cmath>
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

// The cursor reads the chart's continuous scale, which keeps the table of bands' pairs: each band's
// reference height b reads its reference pressure c, to the hundredth, as the table gives them
// ((threshold, c, b), the last band holding every height not above 70). So a reference pressure or
// height changed by one unit changes its reading.
TEST(PressionCurseur, EveryBandsReferenceHeightReadsItsPressure) {
    struct Bande {
        float seuil, c, b;
    };
    const Bande table[] = {
        {406, 60, 407},  {394, 50, 395},  {379, 40, 380},  {370, 35, 370},  {362, 30, 364},  {350, 25, 350},
        {336, 20, 337},  {332, 19, 333},  {328, 18, 329},  {325, 17, 326},  {321, 16, 322},  {318, 15, 319},
        {313, 14, 312},  {308, 13, 308},  {303, 12, 303},  {298, 11, 298},  {291, 10, 293},  {285, 9, 285},
        {278, 8, 280},   {269, 7, 270},   {259, 6, 260},   {256, 5.5, 256}, {247, 5, 249},   {243, 4.5, 244},
        {233, 4, 236},   {227, 3.5, 227}, {215, 3, 216},   {210, 2.8, 211}, {205, 2.6, 206}, {200, 2.4, 201},
        {195, 2.2, 196}, {190, 2, 191},   {186, 1.9, 187}, {182, 1.8, 183}, {179, 1.7, 180}, {175, 1.6, 176},
        {172, 1.5, 173}, {166, 1.4, 167}, {161, 1.3, 162}, {156, 1.2, 157}, {151, 1.1, 152}, {146, 1, 147},
        {139, 0.9, 140}, {132, 0.8, 133}, {123, 0.7, 124}, {114, 0.6, 115}, {103, 0.5, 104}, {90, 0.4, 91},
        {70, 0.3, 71},   {-1, 0.2, 47},
    };
    for (const Bande& bande : table) {
        EXPECT_FLOAT_EQ(PressionCurseur(bande.b), bande.c) << "height " << bande.b;
        // Half a unit under, a little less, but never less than the next pair's pressure.
        EXPECT_LT(PressionCurseur(bande.b - 0.5f), bande.c) << "height " << bande.b;
    }
}

// Between two pairs the scale runs on where the bands jumped: 406 reads about 59 bar (its band read
// 51,39); 313, where a band's reading fell under its neighbour's (13,21), between 14 and 15 bar. Under the
// last pair and over the first it carries on: 70 reads 0,29, the bottom edge more than nothing, the
// top edge more than the 66,33 bar its band read.
TEST(PressionCurseur, BetweenThePairsTheScaleRunsOn) {
    EXPECT_NEAR(PressionCurseur(406), 59, 0.5);
    EXPECT_GT(PressionCurseur(313), 14.0f);
    EXPECT_LT(PressionCurseur(313), 15.0f);
    EXPECT_FLOAT_EQ(PressionCurseur(70), 0.29f);
    EXPECT_GT(PressionCurseur(0), 0);
    EXPECT_LT(PressionCurseur(0), 0.2f);
    EXPECT_GT(PressionCurseur(450), 66.33f);
}

} // namespace
