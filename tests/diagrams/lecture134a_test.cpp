// The R134a diagram's reading rule, the scenarios' expected points and the judging of a traced
// point, and the score of the ticks at a measuring point.
#include "refrigerants/diagrams/lecture134a.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace {

using namespace refrigerants;

// (height y', x) -> (pressure, enthalpy), from the table of height bands.
TEST(LireDiagramme, ReadsThroughTheBandOfTheHeight) {
    struct Cas {
        double hauteur, x;
        float pression;
        int enthalpie;
    } cas[] = {
        {129.4, 399.8, 2.0f, 399},  // 129.4 x 0.016 = 2.0704
        {276, 400, 12.4f, 400},     // 276 is in "over 265 to 276": x 0.045
        {276.01, 400, 13.9f, 400},  // just above: x 0.0504
        {276.7, 447.5, 13.9f, 447}, // scenario 3, point 2
        {69.5, 200, 0.9f, 200},     // 69.5 x 0.0141 = 0.97995
        {69, 200, 1.0f, 200},       // 69 x 0.0145 = 1.0005 (foot row 63 to 69)
        {41.9, 200, 0.8f, 200},     // below 42: x 0.0207 = 0.867
        {42, 200, 0.7f, 200},       // 42 x 0.017 = 0.714: the reading falls
        {450, 606, 102.2f, 606},    // top edge: 450 x 0.2272 = 102.24
        {0, 126, 0.0f, 126},
    };
    for (const Cas& c : cas) {
        const Lecture134a l = LireDiagramme(c.x, hauteurDiag134a - c.hauteur);
        EXPECT_FLOAT_EQ(l.pression, c.pression) << "y' = " << c.hauteur;
        EXPECT_EQ(l.enthalpie, c.enthalpie) << "y' = " << c.hauteur;
    }
}

// Every band of the diagram's height scale, as the reading rule's table gives it: the 45 rows tested
// from the top down by "height above the lower bound", then the five of the foot by "height below
// the upper bound". Each is read through the readout at every half unit of the box's height, so
// that a bound moved by one unit or a multiplier changed in its last digit changes some reading.
TEST(LireDiagramme, EveryBandOfTheTableReadsAtEveryHalfUnit) {
    struct Bande {
        double borne, multiplicateur;
    };
    const Bande hautes[] = {{438, 0.2272}, {434, 0.2178}, {431, 0.2078}, {426, 0.1985}, {421, 0.1891},
                            {417, 0.1789}, {411, 0.1694}, {406, 0.1593}, {399, 0.1496}, {393, 0.1392},
                            {383, 0.1298}, {375, 0.1193}, {364, 0.1092}, {354, 0.0983}, {342, 0.0872},
                            {332, 0.0808}, {320, 0.0714}, {310, 0.0642}, {298, 0.0601}, {287, 0.0554},
                            {276, 0.0504}, {265, 0.045},  {254, 0.039},  {246, 0.0363}, {235, 0.0337},
                            {230, 0.0324}, {225, 0.0308}, {218, 0.0296}, {212, 0.0281}, {205, 0.0266},
                            {198, 0.0251}, {190, 0.0236}, {180, 0.022},  {173, 0.0211}, {166, 0.02},
                            {158, 0.0188}, {150, 0.0183}, {141, 0.0176}, {132, 0.017},  {123, 0.016},
                            {113, 0.0158}, {102, 0.0156}, {91, 0.0153},  {80, 0.0149},  {69, 0.0141}};
    const Bande pied[] = {{30, 0.022}, {42, 0.0207}, {53, 0.017}, {63, 0.0154}, {70, 0.0145}};
    for (double hauteur = 0; hauteur <= 450; hauteur += 0.5) {
        double m = 0;
        for (const Bande& b : hautes)
            if (m == 0 && hauteur > b.borne) m = b.multiplicateur;
        for (const Bande& b : pied)
            if (m == 0 && hauteur < b.borne) m = b.multiplicateur;
        ASSERT_GT(m, 0) << hauteur;
        const float attendue = static_cast<float>(std::floor(hauteur * m * 10) / 10);
        ASSERT_FLOAT_EQ(LireDiagramme(200, hauteurDiag134a - hauteur).pression, attendue)
            << "y' = " << hauteur;
    }
}

// What the circuit's gauges and thermometers show in each scenario, from the scenarios' table: a
// figure slipped there would be shown to the trainee while the points stay judged on the table's.
TEST(ScenarioR134a, EachScenarioMeasuresTheValuesOfItsRow) {
    const float mesures[4][6] = {{1, 0, 25, 11, 60, -6},
                                 {1.5f, 0, 30, 11.3f, 65, -4},
                                 {2, 10, 20, 12.9f, 70, 4},
                                 {2.4f, 10, 25, 11, 65, 5}};
    for (int k = 1; k <= 4; ++k) {
        const ScenarioR134a& s = scenarioR134a(k);
        const float lues[6] = {s.aspirationRelative,     s.temperatureAspiration,
                               s.temperatureLiquide,     s.refoulementRelative,
                               s.temperatureRefoulement, s.temperatureSortieEvaporateur};
        for (int m = 0; m < 6; ++m)
            EXPECT_FLOAT_EQ(lues[m], mesures[k - 1][m]) << "scenario " << k << ", value " << m + 1;
    }
}

// Every expected point of every scenario, read back where it is drawn, is accepted.
TEST(JugerPoint, EveryDrawnPointOfEveryScenarioIsAccepted) {
    for (int n = 1; n <= 4; ++n) {
        const ScenarioR134a& s = scenarioR134a(n);
        const std::pair<double, double> points[] = {{s.h1, s.y1}, {s.h2, s.y2}, {s.h3, s.y2}, {s.h3, s.y1}};
        for (int k = 1; k <= 4; ++k) {
            const auto [x, y] = points[k - 1];
            const Jugement j = JugerPoint(s, k, LireDiagramme(x, y), false);
            EXPECT_EQ(j.points, 10) << "scenario " << n << " point " << k;
            EXPECT_EQ(j.faute, Faute::Aucune) << "scenario " << n << " point " << k;
        }
    }
    const ScenarioR134a& s1 = scenarioR134a(1);
    EXPECT_FLOAT_EQ(LireDiagramme(s1.h1, s1.y1).pression, 2.0f);
    EXPECT_FLOAT_EQ(LireDiagramme(s1.h2, s1.y2).pression, 12.0f);
}

// The four points of the cycle where the exercise draws them: the suction (h1, y1), the discharge
// (h2, y2), the valve's inlet at the high pressure (h3, y2) and its outlet at the low one (h3, y1);
// there is no fifth point, nor a point 0.
TEST(PointCorrige, TheFourPointsOfTheCycleAndNoOther) {
    const ScenarioR134a& s = scenarioR134a(2);
    const std::pair<double, double> attendus[] = {{s.h1, s.y1}, {s.h2, s.y2}, {s.h3, s.y2}, {s.h3, s.y1}};
    for (int k = 1; k <= 4; ++k) {
        const PointCorrige p = pointCorrige(s, k);
        EXPECT_DOUBLE_EQ(p.x, attendus[k - 1].first) << "point " << k;
        EXPECT_DOUBLE_EQ(p.y, attendus[k - 1].second) << "point " << k;
    }
    for (int k : {0, 5, -1})
        EXPECT_THROW(pointCorrige(s, k), std::out_of_range) << "point " << k;
}

// Exactly three readings pass the pressure: expected gauge + 0.9, + 1.0 and + 1.1 bar absolute.
TEST(JugerPoint, PressureAcceptsExactlyThreeTenthsInEveryScenario) {
    for (int n = 1; n <= 4; ++n) {
        const ScenarioR134a& s = scenarioR134a(n);
        for (int k = 1; k <= 4; ++k) {
            const float e = (k == 1 || k == 4) ? s.aspirationRelative : s.refoulementRelative;
            const int centre = int(std::floor(k == 1 ? s.h1 : k == 2 ? s.h2 : s.h3));
            for (int dixiemes = -4; dixiemes <= 4; ++dixiemes) {
                // The reading as the readout holds it: a single cut to the tenth.
                const float lue = static_cast<float>((std::lround(e * 10) + 10 + dixiemes) / 10.0);
                const Jugement j = JugerPoint(s, k, {lue, centre}, false);
                const bool accepte = std::abs(dixiemes) <= 1;
                EXPECT_EQ(j.points, accepte ? 10 : 0) << n << "/" << k << " read " << lue;
                EXPECT_EQ(j.faute, accepte ? Faute::Aucune : Faute::Pression) << n << "/" << k;
            }
        }
    }
    const ScenarioR134a& s4 = scenarioR134a(4);
    for (float p : {3.2f, 3.3f, 3.4f, 3.5f, 3.6f})
        EXPECT_EQ(JugerPoint(s4, 1, {p, 404}, false).points, (p > 3.25f && p < 3.55f) ? 10 : 0) << p;
}

// A right pressure with a wrong enthalpy is an enthalpy fault; a wrong pressure is named even when
// the enthalpy is wrong too.
TEST(JugerPoint, TheFaultNamed) {
    const ScenarioR134a& s = scenarioR134a(2); // 1.5 / 11.3 bar gauge
    EXPECT_EQ(JugerPoint(s, 1, {2.5f, 300}, false).faute, Faute::Enthalpie);
    EXPECT_EQ(JugerPoint(s, 2, {12.3f, 300}, false).faute, Faute::Enthalpie);
    EXPECT_EQ(JugerPoint(s, 1, {2.8f, 300}, false).faute, Faute::Pression);
}

// A gauge pressure read as absolute, the trainee's classic slip, is refused on the pressure.
TEST(JugerPoint, GaugeReadingIsAPressureFault) {
    const ScenarioR134a& s = scenarioR134a(1);
    EXPECT_EQ(JugerPoint(s, 2, {11.0f, 439}, false).faute, Faute::Pression);
}

TEST(ScoreCoches, TwoItemPointsFollowTheTable) {
    // Rows: right items ticked (2, 1, 0); columns: other items ticked (0 to 4).
    const int attendu[3][5] = {{10, 8, 5, 2, 0}, {5, 3, 1, -1, -3}, {0, -2, -4, -6, -8}};
    const int autresAsp[] = {1, 3, 4, 5}, autresRef[] = {0, 2, 4, 5};
    for (int justes = 2; justes >= 0; --justes)
        for (int autres = 0; autres <= 4; ++autres) {
            std::array<bool, 6> asp{}, ref{};
            if (justes >= 1) asp[0] = ref[1] = true;
            if (justes >= 2) asp[2] = ref[3] = true;
            for (int i = 0; i < autres; ++i)
                asp[autresAsp[i]] = ref[autresRef[i]] = true;
            EXPECT_EQ(scoreCoches(PointMesure::Aspiration, asp), attendu[2 - justes][autres])
                << justes << " right, " << autres << " others";
            EXPECT_EQ(scoreCoches(PointMesure::Refoulement, ref), attendu[2 - justes][autres])
                << justes << " right, " << autres << " others";
        }
}

TEST(ScoreCoches, OneItemPoints) {
    struct Cas {
        PointMesure point;
        std::array<bool, 6> coches; // Pa, Pr, Ta, Tr, Tliq, Tvap
        int score;
    } cas[] = {
        {PointMesure::EntreeDetendeur, {0, 0, 0, 0, 1, 0}, 10},
        {PointMesure::EntreeDetendeur, {1, 1, 0, 0, 1, 0}, 6},
        {PointMesure::EntreeDetendeur, {1, 1, 1, 1, 1, 1}, 0},
        {PointMesure::EntreeDetendeur, {1, 1, 1, 1, 0, 1}, -10},
        {PointMesure::EntreeDetendeur, {0, 0, 0, 0, 0, 0}, 0},
        {PointMesure::SortieEvaporateur, {0, 0, 0, 0, 0, 1}, 10},
        {PointMesure::SortieEvaporateur, {0, 0, 1, 0, 0, 1}, 8},
        {PointMesure::SortieEvaporateur, {0, 0, 0, 0, 1, 0}, -2},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(scoreCoches(c.point, c.coches), c.score) << static_cast<int>(c.point);
}

} // namespace
