// The R427A cycle tool's fixed tables: dew temperature of a pressure, pressure at a height.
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

// Every band of the diagram pressure scale, as the table of the R427A property tables gives it:
// (threshold, c, b), band 50 holding every height not above 70. Each band is read through the
// cursor readout at every half unit of its heights, so that a threshold, a reference pressure or
// a reference height changed by one unit changes some reading.
TEST(PressionCurseur, EveryBandOfTheTableReadsAtEveryHalfUnit) {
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
    float haut = 450;
    for (const Bande& bande : table) {
        for (float a = haut; a > bande.seuil && a >= 0; a -= 0.5f) {
            // The quotient in single precision, times 100 in single precision, cut to hundredths.
            const float p = static_cast<float>(static_cast<double>(a) * bande.c / bande.b);
            const float attendue = static_cast<float>(std::floor(p * 100.0f) / 100.0);
            ASSERT_FLOAT_EQ(PressionCurseur(a), attendue)
                << "height " << a << ", band of threshold " << bande.seuil;
        }
        haut = bande.seuil;
    }
}

} // namespace
