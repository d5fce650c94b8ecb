// The expected answers against the physically right diagrams: each state computed from the
// refrigerant's equation, read as the window's readout reads the picture drawn from the same
// equation, is accepted, and a reading twice the tolerance away is refused.
#include "refrigerants/diagrams/lecture134a.h"
#include "refrigerants/diagrams/quiz410a.h"
#include "thermo/fluid.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace refrigerants;

thermo::Fluid fluide(const char* nom) {
    return thermo::Fluid::load(std::string(SOURCE_DIR) + "/data/refprops/" + nom + ".json");
}
constexpr double K = 273.15;

TEST(Physique, R134aScenariosReadOffTheDiagram) {
    const thermo::Fluid r134a = fluide("R134a");
    for (int n = 1; n <= 4; ++n) {
        const ScenarioR134a& s = scenarioR134a(n);
        const double h[4] = {
            r134a.atPT(s.aspirationRelative + 1.0, s.temperatureAspiration + K).h,
            r134a.atPT(s.refoulementRelative + 1.0, s.temperatureRefoulement + K).h,
            r134a.saturationT(s.temperatureLiquide + K).liquid.h,
            r134a.saturationT(s.temperatureLiquide + K).liquid.h,
        };
        const double y[4] = {s.y1, s.y2, s.y2, s.y1};
        const int tolerance[4] = {2, 2, 2, 1};
        for (int k = 1; k <= 4; ++k) {
            // The readout of the point where the picture shows the state.
            Lecture134a l = LireDiagramme(h[k - 1], y[k - 1]);
            EXPECT_EQ(JugerPoint(s, k, l).points, 10)
                << "scenario " << n << " point " << k << " h " << h[k - 1];
            l.enthalpie += 2 * (tolerance[k - 1] + 1);
            EXPECT_EQ(JugerPoint(s, k, l).points, 0) << "scenario " << n << " point " << k;
        }
    }
}

// The enthalpy a trainee reads at a state: the readout's whole number under the point.
int lue(double h) {
    return static_cast<int>(std::floor(h));
}

// Each answer as the trainee reads it: the readout's whole enthalpy at the state's point (the
// latent heat as the difference of two such readings) is accepted, and one twice the tolerance away
// (here 2 % of the answer) refused.
TEST(Physique, R410AAnswersReadOffTheDiagram) {
    const thermo::Fluid r410a = fluide("R410A");
    auto verifier = [](int q, int c, float lu) {
        EXPECT_TRUE(reponseJuste410A(q, c, lu)) << "Q" << q << " case " << c << " reads " << lu;
        const float loin = lu + 2 * (attendu410A(q, c).haute - attendu410A(q, c).attendu) + 1;
        EXPECT_FALSE(reponseJuste410A(q, c, loin)) << "Q" << q << " case " << c;
    };
    const double q1[] = {-20, -10, 0, 10, 20, 30};
    for (int c = 1; c <= 6; ++c) {
        const auto sat = r410a.saturationT(q1[c - 1] + K);
        verifier(1, c, lue(sat.liquid.h));
        verifier(2, c, lue(sat.vapour.h));
    }
    const double q4[][2] = {{10, -30}, {20, -20}, {30, -10}, {40, 0}, {50, 10}, {60, 20}, {70, 30}, {80, 40}};
    for (int c = 1; c <= 8; ++c) {
        const auto sat = r410a.saturationT(q4[c - 1][1] + K);
        const double x = q4[c - 1][0] / 100;
        verifier(4, c, lue(sat.liquid.h + x * (sat.vapour.h - sat.liquid.h)));
    }
    const double q5[] = {-30, -20, -10, 0, 10, 20, 30, 40};
    for (int c = 1; c <= 8; ++c) {
        const auto sat = r410a.saturationT(q5[c - 1] + K);
        verifier(5, c, lue(sat.vapour.h) - lue(sat.liquid.h));
    }
}

} // namespace
