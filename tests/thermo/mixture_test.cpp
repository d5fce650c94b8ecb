// R427A as a mixture: its dew line against the cycle tool's fixed dew table, its glide and its
// critical point.
#include "fluids/fluids.h"
#include "thermo/error.h"
#include "thermo/mixture.h"
#include "thermo/refrigerant.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const thermo::Mixture& r427a() {
    static const thermo::Mixture m =
        thermo::Mixture::load(std::string(SOURCE_DIR) + "/data/refprops", "R427A");
    return m;
}

// The cycle tool's table: the upper bound of absolute pressure of each dew temperature from
// -28 to 64 degC (65 has none).
const double kBounds[] = {1.48,  1.55,  1.62,  1.69,  1.77,  1.85,  1.93,  2.01,  2.09,  2.18,  2.21,  2.37,
                          2.46,  2.56,  2.67,  2.77,  2.88,  2.99,  3.11,  3.23,  3.35,  3.48,  3.61,  3.74,
                          3.88,  3.98,  4.17,  4.32,  4.47,  4.63,  4.79,  4.96,  5.13,  5.3,   5.48,  5.67,
                          5.86,  6.06,  6.25,  6.46,  6.66,  6.88,  7.1,   7.32,  7.55,  7.79,  8.03,  8.28,
                          8.53,  8.79,  9.05,  9.32,  9.6,   9.88,  10.17, 10.47, 10.77, 11.08, 11.39, 11.71,
                          12.04, 12.38, 12.72, 13.07, 13.43, 13.79, 14.17, 14.55, 14.93, 15.33, 15.77, 16.15,
                          16.57, 16.98, 17.43, 17.88, 18.33, 18.79, 19.26, 19.74, 20.23, 20.73, 21.24, 21.76,
                          22.29, 22.83, 23.38, 23.93, 24.5,  25.08, 25.67, 26.27, 26.88};

} // namespace

TEST(R427A, DewTemperaturesReproduceTheToolsTableToTheWholeDegree) {
    ASSERT_EQ(std::size(kBounds), 93u);
    for (std::size_t i = 0; i < std::size(kBounds); ++i) {
        const int tr = -28 + static_cast<int>(i);
        const double t = r427a().dewP(kBounds[i]).T - 273.15;
        if (tr == -18) {
            // The one bound off the physics: 2.21 bar is the dew pressure at -18.76 degC, not at
            // -18 (the table's uneven step 2.18, 2.21, 2.37). The tool keeps the table as given.
            EXPECT_NEAR(t, -18.76, 0.01);
            continue;
        }
        EXPECT_EQ(std::lround(t), tr) << kBounds[i] << " bar gives " << t << " °C";
    }
}

TEST(R427A, BubbleBelowDewWithTheBlendsGlide) {
    for (double c : {-30.0, 0.0, 40.0}) {
        SCOPED_TRACE(c);
        const auto bubble = r427a().bubbleT(c + 273.15), dew = r427a().dewT(c + 273.15);
        EXPECT_GT(bubble.p, dew.p); // at one temperature the liquid boils at the higher pressure
        // At one pressure the glide (dew minus bubble temperature) is a few kelvins.
        const double glide = r427a().dewP(dew.p).T - r427a().bubbleP(dew.p).T;
        EXPECT_GT(glide, 3.0);
        EXPECT_LT(glide, 9.0);
        // The first bubble of vapour is richer in the lighter R32 than the liquid.
        EXPECT_GT(bubble.incipient[0], r427a().composition()[0]);
    }
    // IIR reference on the blend's bubble point at 0 degC.
    EXPECT_NEAR(r427a().bubbleT(273.15).state.h, 200.0, 1e-6);
    EXPECT_NEAR(r427a().bubbleT(273.15).state.s, 1.0, 1e-9);
}

// The blend keeps two phases up to its critical point, near 85 degC and 43 to 44 bar (the
// manufacturers' data for R427A): its bubble and dew lines are followed to 85 degC, drawing
// together as they near the top (bubble pressure still above the dew pressure, the liquid ever
// thinner, the vapour ever denser), and the equation gives no two phases a kelvin above it.
TEST(R427A, TwoPhasesUpToTheCriticalPoint) {
    double gap = 1e9;
    for (double c : {80.0, 82.0, 84.0, 85.0}) {
        SCOPED_TRACE(c);
        const auto bubble = r427a().bubbleT(c + 273.15), dew = r427a().dewT(c + 273.15);
        EXPECT_GT(bubble.p, dew.p);
        EXPECT_GT(bubble.state.rho, dew.state.rho);
        EXPECT_LT(bubble.state.rho - dew.state.rho, gap);
        gap = bubble.state.rho - dew.state.rho;
        EXPECT_LT(bubble.state.h, dew.state.h);
    }
    const auto top = r427a().bubbleT(85 + 273.15), dew = r427a().dewT(85 + 273.15);
    EXPECT_GT(top.p, 43.0);
    EXPECT_LT(top.p, 44.5);
    EXPECT_GT(dew.p, 43.0);
    EXPECT_LT(dew.state.h - top.state.h, 40) << "the dome narrows to its top";
    EXPECT_THROW(r427a().bubbleT(86.5 + 273.15), thermo::Error);
    EXPECT_THROW(r427a().dewT(86.5 + 273.15), thermo::Error);
}

TEST(R427A, MissingPartsOfTheBlendAreRefusedNamingTheFile) {
    try {
        thermo::Mixture::load(std::string(SOURCE_DIR) + "/data/refprops", "R999X");
        ADD_FAILURE() << "an unknown blend was accepted";
    } catch (const thermo::Error& e) {
        EXPECT_NE(std::string(e.what()).find("predefined_R999X.json"), std::string::npos) << e.what();
    }
}

// A blend's critical point, which its equations stop short of, is its own row's of the catalogue
// (R427A's: where its lines meet, 85.5 degC and 44 bar, between the bubble and dew points at 85 degC
// above), never the code's: a second blend with another row gets its own, and a blend's row without
// one is refused, naming the fluid.
TEST(R427A, ItsCriticalPointIsItsCatalogueRows) {
    const std::string refprops = std::string(SOURCE_DIR) + "/data/refprops";
    fluids::FluidEntry row = fluids::fluid("R427A");
    const thermo::Refrigerant r427 = thermo::openRefrigerant(row, refprops);
    EXPECT_NEAR(r427.tCrit - 273.15, 85.5, 1e-9);
    EXPECT_NEAR(r427.pCrit, 44.0, 1e-9);
    row.name = "R999X";
    row.critical = {.celsius = 80, .bar = 40};
    const thermo::Refrigerant other = thermo::openRefrigerant(row, refprops);
    EXPECT_NEAR(other.tCrit - 273.15, 80, 1e-9);
    EXPECT_NEAR(other.pCrit, 40, 1e-9);
    row.critical = {};
    try {
        thermo::openRefrigerant(row, refprops);
        ADD_FAILURE() << "a blend without its critical point was opened";
    } catch (const thermo::Error& e) {
        EXPECT_NE(std::string(e.what()).find("R999X"), std::string::npos) << e.what();
    }
}
