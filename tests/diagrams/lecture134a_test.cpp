// The R134a diagram's reading rule, the scenarios' expected points and the judging of a traced
// point, and the score of the ticks at a measuring point.
#include "refrigerants/diagrams/lecture134a.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

using namespace refrigerants;

// (height y', x) -> (pressure, enthalpy) on the chart's continuous scale: at the heights where the
// band table reads the grid's pressures, those pressures (125 x 0.016 = 2; 287, where the table
// jumps over 15 bar; 332, over 25 bar); between them, a reading between theirs where the table
// jumped or fell (276: 12,4 then 13,9 just above; 69: 1,0 then 0,9 just above; 41,9: 0,8 then 0,7
// at 42), cut down to the tenth.
TEST(LireDiagramme, ReadsTheContinuousScaleAtItsCalibratedHeights) {
    struct Cas {
        double hauteur, x;
        float bas, haut; // the reading, from bas to haut
        int enthalpie;
    } cas[] = {
        {125, 399.8, 2.0f, 2.0f, 399}, {287, 400, 15.0f, 15.0f, 400},    {332, 400, 25.0f, 25.0f, 400},
        {276, 400, 12.5f, 13.1f, 400}, {276.01, 400, 12.5f, 13.1f, 400}, {276.7, 447.5, 12.5f, 13.3f, 447},
        {69, 200, 0.9f, 0.9f, 200},    {69.5, 200, 0.9f, 0.9f, 200},     {41.9, 200, 0.7f, 0.7f, 200},
        {42, 200, 0.7f, 0.7f, 200},    {450, 606, 100.1f, 130, 606},     {0, 126, 0.0f, 0.0f, 126},
    };
    for (const Cas& c : cas) {
        const Lecture134a l = LireDiagramme(c.x, hauteurDiag134a - c.hauteur);
        EXPECT_GE(l.pression, c.bas) << "y' = " << c.hauteur;
        EXPECT_LE(l.pression, c.haut) << "y' = " << c.hauteur;
        EXPECT_FLOAT_EQ(l.pression * 10, std::round(l.pression * 10)) << "y' = " << c.hauteur;
        EXPECT_EQ(l.enthalpie, c.enthalpie) << "y' = " << c.hauteur;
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

// The readings that pass the pressure: expected gauge + 0.9, + 1.0 and + 1.1 bar absolute, and
// those of the rows the chart draws the pressure on, at both sizes (from 13 bar up one row spans
// more than a tenth: the line there reads up to two tenths each side, no more); no other.
TEST(JugerPoint, PressureAcceptsThreeTenthsAndTheRowsDrawnInEveryScenario) {
    for (int n = 1; n <= 4; ++n) {
        const ScenarioR134a& s = scenarioR134a(n);
        for (int k = 1; k <= 4; ++k) {
            const float e = (k == 1 || k == 4) ? s.aspirationRelative : s.refoulementRelative;
            const long* dessinees = (k == 1 || k == 4) ? s.aspirationLue : s.refoulementLue;
            const long attendus = std::lround(e * 10) + 10;
            EXPECT_GE(dessinees[0], attendus - 2) << n << "/" << k;
            EXPECT_LE(dessinees[1], attendus + 2) << n << "/" << k;
            const int centre = int(std::floor(k == 1 ? s.h1 : k == 2 ? s.h2 : s.h3));
            for (int dixiemes = -4; dixiemes <= 4; ++dixiemes) {
                // The reading as the readout holds it: a single cut to the tenth.
                const long lus = attendus + dixiemes;
                const float lue = static_cast<float>(lus / 10.0);
                const Jugement j = JugerPoint(s, k, {lue, centre}, false);
                const bool accepte = std::abs(dixiemes) <= 1 || (lus >= dessinees[0] && lus <= dessinees[1]);
                EXPECT_EQ(j.points, accepte ? 10 : 0) << n << "/" << k << " read " << lue;
                EXPECT_EQ(j.faute, accepte ? Faute::Aucune : Faute::Pression) << n << "/" << k;
            }
        }
    }
    const ScenarioR134a& s4 = scenarioR134a(4);
    for (float p : {3.2f, 3.3f, 3.4f, 3.5f, 3.6f})
        EXPECT_EQ(JugerPoint(s4, 1, {p, 404}, false).points, (p > 3.25f && p < 3.55f) ? 10 : 0) << p;
}

// The tenth each side of the expected pressure passes wherever the chart draws its row: on a
// chart whose suction row read just above the expected pressure, or just below it, the three
// tenths still pass, and the row's own readings, and no other.
TEST(JugerPoint, TheTenthEachSidePassesWhereverTheRowIsDrawn) {
    struct Cas {
        long lue[2];           // the row's lowest and highest readings, in tenths absolute
        long premier, dernier; // the readings that pass (1.0 bar gauge expected: 20 tenths)
    };
    const Cas cas[] = {{{21, 22}, 19, 22}, {{18, 19}, 18, 21}};
    for (const Cas& c : cas) {
        ScenarioR134a s = scenarioR134a(1);
        ASSERT_FLOAT_EQ(s.aspirationRelative, 1.0f);
        s.aspirationLue[0] = c.lue[0];
        s.aspirationLue[1] = c.lue[1];
        const int centre = int(std::floor(s.h1));
        for (long lus = 15; lus <= 25; ++lus) {
            const bool accepte = lus >= c.premier && lus <= c.dernier;
            const Jugement j = JugerPoint(s, 1, {static_cast<float>(lus / 10.0), centre}, false);
            EXPECT_EQ(j.faute, accepte ? Faute::Aucune : Faute::Pression)
                << "row " << c.lue[0] << "-" << c.lue[1] << ", read " << lus;
        }
    }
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
