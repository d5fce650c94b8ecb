// The thermometer's reading and the gauges, tick by tick: where the thermometer lies decides the
// temperature its reading creeps towards, at the rates of the place.
#include "basics/thermometre.h"

#include <gtest/gtest.h>

using namespace basics;

namespace {

// Builds a model that differs from a default ClimTemp only in its range; the comment above the
// case table lists what ranges 5 and 0 give at each place.
ClimTemp modele(int gamme) {
    ClimTemp m;
    m.Gamme = qint16(gamme);
    return m;
}

// Starts a thermometer whose shown degree agrees with its reading from the first tick; for
// example, 25.7 shows 25.
Thermometre depuis(float lecture) {
    Thermometre t;
    t.TemperatureLue = lecture;
    t.Affiche = int(std::floor(lecture));
    return t;
}

// One case: a label printed on failure, the model's range, the starting reading, the place where
// the thermometer lies, how many ticks run, and the whole degree expected on show after them.
struct Cas {
    const char* quoi;
    int gamme;
    float depart;
    double left, top;
    int ticks;
    int affiche;
};

// Gamme 5: room 25, blown 16, capillary 40, outdoor 35, condenser air 42. Gamme 0: outdoor 30,
// condenser air 40, discharge 99.
const Cas kCas[] = {
    {"room air from 0: 1.0 a tick below 13", 5, 0, 2000, 3000, 13, 13},
    {"room air from 0: then 0.1 a tick, stopping at 25", 5, 0, 2000, 3000, 300, 25},
    {"room air from above: 1.0 a tick above 30", 5, 40, 2000, 3000, 10, 30},
    {"room air from above: stops as soon as 25 shows", 5, 40, 2000, 3000, 300, 25},
    {"capillary inlet: the room air takes 1.0 off, the zone adds 1.1", 5, 31, 3500, 2400, 10, 32},
    {"capillary inlet: held at 40 by the snap", 5, 31, 3500, 2400, 300, 40},
    {"blown air", 5, 25, 2000, 1300, 300, 16},
    {"mixed room and blown air aims at 20, halves to even", 5, 20, 2700, 1800, 50, 20},
    {"mixed outdoor and condenser air aims at 38, halves to even", 5, 38, 9000, 4000, 50, 38},
    {"overlap of zones 10 and 11 from below settles at zone 11's target", 0, 30, 9000, 2050, 300, 37},
    {"discharge", 0, 30, 7900, 3450, 300, 99},
    {"discharge from far below: 1.1 a tick, less the outdoor air's 0.1 after the first", 0, 30, 7900, 3450,
     10, 40},
    {"outdoor air outside every zone: 0.1 a tick", 5, 30, 5000, 1000, 10, 31},
    {"outdoor air outside every zone: stops at the outdoor temperature", 5, 30, 5000, 1000, 300, 35},
    {"Left exactly 3700: nothing moves", 5, 30, 3700, 1200, 50, 30},
    {"Left 1190 is in neither zone 1 nor 2: room air only", 5, 25, 1190, 1300, 50, 25},
    {"Top 5400 is outside zone 13: outdoor air only", 0, 40, 9000, 5400, 30, 37},
    {"outdoor air zone from far below: 1.0 then 0.4", 0, 10, 9000, 5200, 100, 30},
    {"suction", 5, 30, 5900, 3050, 300, 11},
    {"condenser outlet", 5, 60, 7600, 4800, 300, 46},
    {"evaporator outlet", 5, 30, 3500, 1200, 300, 8},
};

} // namespace

// Each case starts a fresh thermometer, so no case depends on another. Only the shown degree is
// compared, and the reading is printed on failure to tell a near miss from a wrong target.
TEST(Thermometre, TheReadingCreepsTowardsThePlaceAtItsRates) {
    for (const Cas& c : kCas) {
        const ClimTemp m = modele(c.gamme);
        Thermometre t = depuis(c.depart);
        for (int i = 0; i < c.ticks; ++i)
            t.Pas(c.left, c.top, m);
        EXPECT_EQ(t.Affiche, c.affiche) << c.quoi << " (reading " << t.TemperatureLue << ")";
    }
}

// The shown degree reaches 25 while the reading is still above 25.5, so the creep stops on the
// display and not on the reading.
TEST(Thermometre, ComingDownInRoomAirTheReadingStopsJustUnderTheNextDegree) {
    const ClimTemp m = modele(5);
    Thermometre t = depuis(40);
    for (int i = 0; i < 300; ++i)
        t.Pas(2000, 3000, m);
    EXPECT_EQ(t.Affiche, 25);
    EXPECT_GT(t.TemperatureLue, 25.5f);
    EXPECT_LT(t.TemperatureLue, 26.0f);
}

// The holder's bounds are strict: Left 149 with Top 5101 is inside, while Left 150 or Top 5100 is
// outside. Only inside the holder does one tick leave the reading exactly at 10.
TEST(Thermometre, InItsHolderTheReadingStandsStill) {
    const ClimTemp m = modele(5);
    struct {
        double left, top;
        bool range;
    } const places[] = {{80, 5120, true}, {149, 5101, true}, {150, 5120, false}, {80, 5100, false}};
    for (const auto& p : places) {
        Thermometre t = depuis(10);
        t.Pas(p.left, p.top, m);
        EXPECT_EQ(t.ThermometreRange, p.range) << p.left << "," << p.top;
        EXPECT_EQ(t.TemperatureLue == 10.0f, p.range) << p.left << "," << p.top;
    }
}

// The first tick adds 1.0 for the room air and 0.1 for the zone, giving 11.1. The second skips the
// room air and adds only 0.1, giving 11.2, and the thermometer stays marked as beside the blown
// air.
TEST(Thermometre, BesideTheBlownAirTheRoomAirIsSkippedEveryOtherTick) {
    const ClimTemp m = modele(5); // zone 2 aims at 19, the room is 25
    Thermometre t = depuis(10);
    t.Pas(800, 1300, m); // room air +1.0, zone +0.1
    EXPECT_FLOAT_EQ(t.TemperatureLue, 11.1f);
    EXPECT_TRUE(t.DansSoufflage);
    t.Pas(800, 1300, m); // room air skipped
    EXPECT_FLOAT_EQ(t.TemperatureLue, 11.2f);
    EXPECT_TRUE(t.DansSoufflage);
}

// Left 1190 is outside both zone 1 and zone 2, because their bounds exclude it from either side.
// At (9000, 2050) zone 10 wins over the overlapping zone 11 because it is tested first.
TEST(Thermometre, ZonesAreTestedInOrderWithStrictBounds) {
    EXPECT_EQ(ZoneThermometre(1191, 1300), 1);
    EXPECT_EQ(ZoneThermometre(1190, 1300), 0);
    EXPECT_EQ(ZoneThermometre(1189, 1300), 2);
    EXPECT_EQ(ZoneThermometre(9000, 2050), 10);
    EXPECT_EQ(ZoneThermometre(9000, 1700), 11);
    EXPECT_EQ(ZoneThermometre(9000, 5400), 0);
}

// After 265 ticks the high pressure is still climbing; by 275 it has come within 0.12 of the
// model. From then on every reading stays within its tolerance for 2000 ticks.
TEST(Manometres, TheGaugesClimbThenHoverAroundTheModelValuesInTheFrenchFormat) {
    const ClimTemp m = modele(5); // 5 °C / 4.836 bar, 50 °C / 18.42 bar
    Manometres g;
    for (int i = 0; i < 265; ++i)
        g.Pas(m);
    EXPECT_LT(g.ValHP, 18.42f);
    for (int i = 0; i < 10; ++i)
        g.Pas(m);
    EXPECT_GE(g.ValHP, 18.3f);
    for (int i = 0; i < 2000; ++i) {
        g.Pas(m);
        ASSERT_NEAR(g.ValHP, 18.42f, 0.1f);
        ASSERT_NEAR(g.ValBP, 4.836f, 0.06f);
        ASSERT_NEAR(g.ValTemCond, 50.0f, 0.25f);
        ASSERT_NEAR(g.ValTemEvap, 5.0f, 0.1f);
    }
    // Fixed values make the text checks independent of the hovering. Pressures show one decimal
    // with a comma, so 4.86 reads 4,9. Temperatures show whole degrees, so 49.5 reads 50 and 4.49
    // reads 4.
    g.ValHP = 18.42f;
    g.ValBP = 4.86f;
    g.ValTemCond = 49.5f;
    g.ValTemEvap = 4.49f;
    EXPECT_EQ(g.TexteHP(), QStringLiteral("18,4  B"));
    EXPECT_EQ(g.TexteBP(), QStringLiteral("4,9  B"));
    EXPECT_EQ(g.TexteTemCond(), QStringLiteral("50 °C"));
    EXPECT_EQ(g.TexteTemEvap(), QStringLiteral("4 °C"));
}

// Traced from range 0: the evaporation temperature, sitting at its value, drops by 0.004 to 2.996,
// and the low pressure rises from 0 to 0.049 in the same tick.
TEST(Manometres, AReadingAtItsValueSinksAndPushesItsPartnerUp) {
    const ClimTemp m = modele(0);
    Manometres g;
    g.ValTemEvap = 3;
    g.ValBP = 0;
    g.Pas(m);
    EXPECT_FLOAT_EQ(g.ValTemEvap, 2.996f);
    EXPECT_FLOAT_EQ(g.ValBP, 0.049f);
}
