// The expected answers against the physically right diagrams: each state computed from the
// refrigerant's equation, read as the window's readout reads the picture drawn from the same
// equation, is accepted, and a reading twice the tolerance away is refused.
#include "diagrams/etats134a.h"
#include "fluids/scale.h"
#include "refrigerants/diagrams/lecture134a.h"
#include "refrigerants/diagrams/quiz410a.h"
#include "support/refprops.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace refrigerants;

constexpr double K = 273.15;

// Each traced point's window is the state the chart draws, read through the readout (R134a's
// equation at the measured absolute pressure, gauge + 1 bar, and temperature; the liquid at the
// discharge pressure), with the tolerance on each side: five whole readings for the suction, the
// discharge and the valve inlet, three for the valve outlet. The dew line at the same pressure,
// where the measured temperature asks for superheat, lies outside, and so does every reading of it
// up to the highest pressure the pressure test takes (its rows read up to 0.2 bar above the
// expected: scenario 2's suction is judged from 398). The points first expected, clicked in the
// window, score where the corrected point covers them (Diag134aTest).
TEST(Physique, R134aPointsAreJudgedByTheStateTheChartDraws) {
    const thermo::Fluid& r134a = fluid("R134a");
    for (int n = 1; n <= 4; ++n) {
        const Scenario134a& m = kScenarios134a[n - 1];
        const ScenarioR134a& s = scenarioR134a(n);
        const Etats134a e = etats134a(m);
        const double* h = e.points;
        const double y[4] = {s.y1, s.y2, s.y2, s.y1}; // the rows that draw the measured pressures
        const int tolerance[4] = {2, 2, 2, 1};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(testing::Message() << "scenario " << n << " point " << k << " at " << h[k - 1]);
            const Lecture134a etat = LireDiagramme(h[k - 1], y[k - 1]);
            const double pression = (k == 1 || k == 4 ? m.aspiration : m.refoulement) + 1;
            const int rosee = k <= 2 ? int(std::floor(r134a.saturationP(pression + 0.2).vapour.h)) : 0;
            for (int lue = etat.enthalpie - 5; lue <= etat.enthalpie + 5; ++lue) {
                const bool dedans = std::abs(lue - etat.enthalpie) <= tolerance[k - 1] && lue > rosee;
                EXPECT_EQ(JugerPoint(s, k, {etat.pression, lue}, false).points, dedans ? 10 : 0)
                    << "reads " << lue;
            }
            if (k <= 2) {
                EXPECT_EQ(JugerPoint(s, k, LireDiagramme(e.rosee[k - 1], y[k - 1]), false).faute,
                          Faute::Enthalpie)
                    << "the dew line at " << e.rosee[k - 1];
            }
            // The corrected point stands at the state, rounded to the tenth of a kJ/kg.
            const double corrige[4] = {s.h1, s.h2, s.h3, s.h3};
            EXPECT_NEAR(corrige[k - 1], h[k - 1], 0.05);
        }
        // The corrected points stand where the chart draws the measured pressures.
        const fluids::DiagramScale echelle = fluids::r134aScale();
        EXPECT_DOUBLE_EQ(s.y1, echelle.hy - echelle.heightFor(m.aspiration + 1));
        EXPECT_DOUBLE_EQ(s.y2, echelle.hy - echelle.heightFor(m.refoulement + 1));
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
    const thermo::Fluid& r410a = fluid("R410A");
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

    // Questions 7 to 12 on the panels' measurements (gauge pressures, bar; temperatures, degC). The
    // trainee marks each state at its absolute pressure (gauge + 1 bar) on its isotherm and reads the
    // two marks' enthalpies.
    struct Mesure {
        double p1, t1, p2, t2;
    };
    // Each difference both as the trainee reads it (whole readings) and as calculated exactly.
    auto exact = [&](double relative, double t) { return r410a.atPT(relative + 1, t + K).h; };
    auto h = [&](double relative, double t) { return lue(exact(relative, t)); };
    const Mesure evaporateur[] = {
        {9, 11, 24.1, 30}, {8, 10, 30.6, 40}, {3, -10, 25.1, 32}, {10.2, 20, 16.1, 20}};
    const Mesure compresseur[] = {
        {8.9, 15, 24.2, 65}, {8, 15, 30.5, 80}, {3, -5, 24, 90}, {9.5, 25, 16.8, 52}};
    const Mesure condenseur[] = {
        {24, 60, 24, 36}, {30.4, 80, 30.4, 40}, {25.2, 80, 25.1, 40}, {17, 50, 16.9, 25}};
    for (int c = 1; c <= 4; ++c) {
        const Mesure& e = evaporateur[c - 1];
        verifier(7, c, h(e.p1, e.t1) - h(e.p2, e.t2)); // evaporator outlet less the liquid
        verifier(7, c, static_cast<float>(exact(e.p1, e.t1) - exact(e.p2, e.t2)));
        const Mesure& k = compresseur[c - 1];
        verifier(8, c, h(k.p2, k.t2) - h(k.p1, k.t1)); // discharge less suction
        verifier(8, c, static_cast<float>(exact(k.p2, k.t2) - exact(k.p1, k.t1)));
        const Mesure& d = condenseur[c - 1];
        verifier(9, c, h(d.p1, d.t1) - h(d.p2, d.t2)); // condenser inlet less outlet
        verifier(9, c, static_cast<float>(exact(d.p1, d.t1) - exact(d.p2, d.t2)));
    }
    // The expansion valve: point A, after it, is two-phase at the low pressure; its temperature is
    // read to the whole degree between the isotherms; the liquid enters at the valve at its own
    // temperature and the high pressure, and leaves at the same enthalpy.
    const Mesure detendeur[] = {
        {5.9, 0, 15, 0}, {4.8, 10, 13, 0}, {8.4, 20, 18.5, 0}, {9.9, 30, 24, 0}, {7, 40, 29, 0}};
    for (int c = 1; c <= 5; ++c) {
        const Mesure& d = detendeur[c - 1];
        const auto rosee = r410a.saturationP(d.p1 + 1, true), bulle = r410a.saturationP(d.p1 + 1, false);
        const double t = (rosee.vapour.T + bulle.liquid.T) / 2 - K;
        EXPECT_NEAR(t, attendu410A(10, c).attendu, 0.5) << "Q10 case " << c;
        const int hA = h(d.p2, d.t1), hl = lue(bulle.liquid.h), hv = lue(rosee.vapour.h);
        verifier(12, c, 100.0f * static_cast<float>(hA - hl) / static_cast<float>(hv - hl));
    }
}

} // namespace
