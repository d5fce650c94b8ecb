// The air conditioner's model: every temperature of every range, rounded half to even, and the two
// gauge pressures read from their tables by the saturation temperatures.
#include "basics/climtemp.h"
#include "basics/etatsession.h"

#include <array>
#include <gtest/gtest.h>

using basics::ClimTemp;

namespace {

// One row of the expected-values table: a name for failure messages, a pointer to the const
// ClimTemp reader under test, and the reading expected for each Gamme from 0 to 9.
struct Ligne {
    const char* nom;
    qint16 (ClimTemp::*lire)() const;
    std::array<int, 10> valeurs; // Gamme 0 to 9
};

// Each row is read through its member pointer in the loop below, so covering another reader means
// adding one row here.
const Ligne kTable[] = {
    {"Exterieure", &ClimTemp::TemperatureExterieure, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
    {"Soufflage", &ClimTemp::TemperatureSoufflage, {12, 13, 13, 14, 15, 16, 16, 17, 18, 18}},
    {"Evaporation", &ClimTemp::TemperatureEvaporation, {3, 3, 4, 4, 5, 5, 5, 6, 6, 7}},
    {"SortieEvaporateur", &ClimTemp::TemperatureFluideSortieEvaporateur, {5, 6, 6, 7, 8, 8, 9, 10, 11, 11}},
    {"Aspiration", &ClimTemp::TemperatureFluideAspirationCompresseur, {9, 9, 10, 10, 11, 11, 11, 12, 12, 13}},
    {"Condensation", &ClimTemp::TemperatureCondensation, {46, 47, 48, 49, 50, 50, 51, 52, 53, 54}},
    {"Refoulement", &ClimTemp::TemperatureRefoulement, {99, 101, 104, 106, 109, 111, 113, 116, 118, 121}},
    {"SortieCondenseur",
     &ClimTemp::TemperatureLiquideSortieCondenseur,
     {40, 41, 42, 43, 44, 46, 47, 48, 49, 50}},
    {"EntreeCapillaire",
     &ClimTemp::TemperatureLiquideEntréeCapillaire,
     {35, 36, 37, 38, 39, 40, 41, 42, 43, 44}},
    {"AirSortieCondenseur",
     &ClimTemp::TemperatureAirSortieCondenseur,
     {40, 40, 41, 42, 42, 42, 43, 44, 44, 44}},
    {"AirLocal", &ClimTemp::TemperatureAirLocal, {23, 23, 24, 24, 25, 25, 25, 26, 26, 27}},
};

} // namespace

// Every reader is checked at every range, so one mismatch in the eleven rows shows up with its
// name and range.
TEST(ModeleClim, EveryTemperatureOfEveryRangeRoundsHalvesToEven) {
    ClimTemp m;
    for (const Ligne& l : kTable)
        for (int g = 0; g <= 9; ++g) {
            m.Gamme = qint16(g);
            // Calls the reader on m through the member pointer; the streamed name and range say
            // which of the 11 x 10 = 110 checks failed.
            EXPECT_EQ((m.*l.lire)(), l.valeurs[g]) << l.nom << " at range " << g;
        }
}

// Ranges that share a saturation temperature share a pressure: evaporation at 3 °C for ranges 0
// and 1 gives 4.479 twice, and condensation at 50 °C for ranges 4 and 5 gives 18.42 twice.
TEST(ModeleClim, PressuresComeFromTheSaturationTablesAsSinglePrecision) {
    const float aspiration[] = {4.479f, 4.479f, 4.656f, 4.656f, 4.836f,
                                4.836f, 4.836f, 5.021f, 5.021f, 5.211f};
    const float refoulement[] = {16.7f,  17.119f, 17.545f, 17.979f, 18.42f,
                                 18.42f, 18.869f, 19.326f, 19.79f,  20.262f};
    ClimTemp m;
    for (int g = 0; g <= 9; ++g) {
        m.Gamme = qint16(g);
        // EXPECT_EQ on floats is exact equality, so each pressure must match the single-precision
        // literal bit for bit.
        EXPECT_EQ(m.PressionAspiration(), aspiration[g]) << g;
        EXPECT_EQ(m.PressionRefoulement(), refoulement[g]) << g;
    }
}

TEST(ModeleClim, ARangeOffTheTablesGivesNoPressureAndTheModelStartsAtRangeZero) {
    // The shared session model starts at range 0, where condensation at 46 °C reads 16.7 from the
    // discharge table.
    EXPECT_EQ(basics::etat().ModeleClim.Gamme, 0);
    EXPECT_EQ(basics::etat().ModeleClim.PressionRefoulement(), 16.7f);
    ClimTemp m;
    // Range 10 gives evaporation at 7 °C, the last suction entry, so it reads the same 5.211 as
    // range 9.
    m.Gamme = 10;
    EXPECT_EQ(m.TemperatureEvaporation(), 7);
    EXPECT_EQ(m.PressionAspiration(), 5.211f);
    // At range 20 evaporation reaches 11 °C, beyond the suction table, and both pressures come
    // back as 0.
    m.Gamme = 20;
    EXPECT_EQ(m.TemperatureEvaporation(), 11);
    EXPECT_EQ(m.PressionAspiration(), 0.0f);
    EXPECT_EQ(m.PressionRefoulement(), 0.0f); // 64 °C
    m.Gamme = 2000;                           // wider than a 16-bit product: no overflow
    EXPECT_EQ(m.TemperatureRefoulement(), 4899);
}
