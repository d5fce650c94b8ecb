// The R410A quiz's questions: texts, expected answers with their tolerances, panels, readout.
#include "refrigerants/diagrams/quiz410a.h"
#include "support/refprops.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace refrigerants;

// A question as its text reads, the no-break spaces that hold a figure to its unit read as blanks.
QString lu(int question, int numero) {
    return texteQuestion410A(question, numero).replace(QChar(0x00a0), QLatin1Char(' '));
}

TEST(Quiz410A, CasesAndTexts) {
    const int nombres[] = {6, 6, 8, 8, 8, 9, 4, 4, 4, 5, 0, 0};
    for (int q = 1; q <= 12; ++q)
        EXPECT_EQ(nombreCas410A(q), nombres[q - 1]) << q;
    EXPECT_EQ(lu(1, 1), " Donnez l'enthalpie du liquide à -20°C");
    EXPECT_EQ(
        lu(3, 8),
        " Quelle est l'enthalpie de la vapeur dont sa température est de 50°C et sa pression 6 bar abs.");
    EXPECT_EQ(lu(4, 1), " Donnez l'enthalpie de l'état bi-phasique composé de 10% de vapeur à -30 °C");
    EXPECT_EQ(lu(5, 4), " Donnez la chaleur latente du fluide à 0 °C");
    EXPECT_EQ(lu(6, 1), " Quel est le volume massique de la vapeur surchauffée à -30 °C si la pression est "
                        "de 2,2 bar abs. ?");
    EXPECT_EQ(lu(7, 1), "Calculez la chaleur absorbée par chaque kg de fluide passant pas l'évaporateur ");
    EXPECT_EQ(uniteQuestion410A(6), "m3/kg");
    EXPECT_EQ(uniteQuestion410A(10), "°C ");
    EXPECT_EQ(uniteQuestion410A(12), " % ");
    EXPECT_EQ(largeurQuestion410A(2), 6000);
}

// Every case of the questions that name a state asks for the state of its row of the quiz's table,
// in the order of the table: a temperature, fraction or pressure slipped in one case would still
// be judged against its own drawn state, and so only its text tells it.
TEST(Quiz410A, EachCaseAsksTheStateOfItsRow) {
    const auto t = [](int v) { return QString::number(v); };
    const int q12[] = {-20, -10, 0, 10, 20, 30};
    const std::pair<int, int> q3[] = {{-20, 3}, {-10, 3}, {0, 4},  {10, 4},
                                      {20, 5},  {30, 5},  {40, 6}, {50, 6}};
    const std::pair<int, int> q4[] = {{10, -30}, {20, -20}, {30, -10}, {40, 0},
                                      {50, 10},  {60, 20},  {70, 30},  {80, 40}};
    const int q5[] = {-30, -20, -10, 0, 10, 20, 30, 40};
    const std::pair<int, const char*> q6[] = {{-30, "2,2"}, {-20, "3"},   {-10, "3,9"},
                                              {0, "5,5"},   {10, "5,8"},  {20, "7,6"},
                                              {30, "7,7"},  {40, "10,5"}, {50, "15,3"}};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(lu(1, k), " Donnez l'enthalpie du liquide à " + t(q12[k - 1]) + "°C");
        EXPECT_EQ(lu(2, k), " Donnez l'enthalpie de la vapeur saturante à " + t(q12[k - 1]) + "°C");
    }
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(lu(3, k), " Quelle est l'enthalpie de la vapeur dont sa température est de " +
                                t(q3[k - 1].first) + "°C et sa pression " + t(q3[k - 1].second) +
                                " bar abs.");
        EXPECT_EQ(lu(4, k), " Donnez l'enthalpie de l'état bi-phasique composé de " + t(q4[k - 1].first) +
                                "% de vapeur à " + t(q4[k - 1].second) + " °C");
        EXPECT_EQ(lu(5, k), " Donnez la chaleur latente du fluide à " + t(q5[k - 1]) + " °C");
    }
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(lu(6, k), " Quel est le volume massique de la vapeur surchauffée à " + t(q6[k - 1].first) +
                                " °C si la pression est de " + QString::fromUtf8(q6[k - 1].second) +
                                " bar abs. ?");
}

// A question too long for its line wraps between words, never between a figure and its unit.
TEST(Quiz410A, NoQuestionBreaksBetweenAFigureAndItsUnit) {
    const QRegularExpression coupe(QStringLiteral("\\d (°C|bar)"));
    for (int q = 1; q <= 12; ++q)
        for (int n = 1; n <= std::max(1, nombreCas410A(q)); ++n)
            EXPECT_FALSE(texteQuestion410A(q, n).contains(coupe))
                << q << " " << n << ": " << texteQuestion410A(q, n).toStdString();
}

// (question, case, answer) -> right or not, at and around the bounds. The 0,5 % of questions 1 to
// 10 is taken whole: question 1 at 0 degC (200) takes 199 and 201 alike, not 198 nor 201,01;
// question 12's two units each side stay open. Question 5 at 40 degC: the chart's outermost pixels
// of the dew and bubble lines read 157 and 160 apart, both right.
TEST(Quiz410A, AnswersInsideTheWindowScore) {
    struct Cas {
        int q, cas;
        float v;
        bool juste;
    } cas[] = {
        {1, 3, 198, false},     {1, 3, 199, true},     {1, 3, 201, true},     {1, 3, 201.01f, false},
        {2, 6, 426, true},      {2, 6, 428.2f, false}, {3, 1, 418.8f, true},  {3, 1, 414.8f, false},
        {4, 1, 181, true},      {4, 1, 182.0f, true},  {4, 1, 182.1f, false}, {4, 1, 180.0f, false},
        {5, 8, 159, true},      {5, 8, 157.0f, true},  {5, 8, 160.1f, true},  {5, 8, 156.0f, false},
        {5, 8, 161.1f, false},  {6, 1, 0.12f, true},   {6, 1, 0.13f, false},  {6, 9, 0.02f, true},
        {6, 9, 0.021f, false},  {7, 1, 180, true},     {7, 1, 177.9f, false}, {9, 4, 215, true},
        {9, 4, 216.3f, true},   {9, 4, 217.3f, false}, {10, 2, -10, true},    {10, 2, -10.04f, true},
        {10, 2, -10.2f, false}, {10, 5, 0, true},      {10, 5, 0.05f, true},  {10, 5, 0.2f, false},
        {10, 1, -5, true},      {10, 1, -4.4f, false}, {11, 1, 3, true},      {11, 1, 0, false},
        {11, 1, 2, false},      {12, 1, 3, true},      {12, 1, 5, true},      {12, 1, 2, false},
        {12, 1, 6, false},      {12, 5, 30, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(reponseJuste410A(c.q, c.cas, c.v), c.juste)
            << "Q" << c.q << " case " << c.cas << " " << c.v;
}

// Two answers whose expected value lay beyond its own tolerance of the physically right one take
// the value read off the diagram through the readout, the tolerance unchanged: the compression
// work of question 8, case 4 (9.5 bar and 25 degC to 16.8 bar and 52 degC: 15.47 kJ/kg exactly,
// read 457 - 441 = 16) and the heat rejected of question 9, case 2 (30.4 bar, 80 degC to 40 degC:
// 203.71 kJ/kg, read 469 - 265 = 204).
TEST(Quiz410A, AnswersBeyondTheirToleranceOfThePhysicalValueTakeIt) {
    struct Cas {
        int q, cas;
        float physique, lue;
    } cas[] = {{8, 4, 15.47f, 16}, {9, 2, 203.71f, 204}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "Q" << c.q << " case " << c.cas);
        EXPECT_FLOAT_EQ(attendu410A(c.q, c.cas).attendu, c.lue);
        EXPECT_TRUE(reponseJuste410A(c.q, c.cas, c.physique));
        EXPECT_TRUE(reponseJuste410A(c.q, c.cas, c.lue));
    }
    // Question 8, case 4 (E = 16, the drawn states reading 15 at 100 %): from 13.93 to 17.08 exclusive.
    const std::pair<float, bool> q8[] = {{13.9f, false}, {14, true}, {17, true}, {17.1f, false}, {18, false}};
    for (const auto& [v, juste] : q8)
        EXPECT_EQ(reponseJuste410A(8, 4, v), juste) << v;
}

// Every case's own expected answer is right.
TEST(Quiz410A, EveryExpectedAnswerScores) {
    for (int q = 1; q <= 10; ++q)
        for (int c = 1; c <= nombreCas410A(q); ++c)
            EXPECT_TRUE(reponseJuste410A(q, c, attendu410A(q, c).attendu)) << q << "/" << c;
    const float fractions[] = {4, 13, 10, 15, 30};
    for (int c = 1; c <= 5; ++c)
        EXPECT_FLOAT_EQ(attendu410A(12, c).attendu, fractions[c - 1]);
}

TEST(Quiz410A, PanelsShowTheCaseValues) {
    Panneau410A p = panneau410A(7, 4);
    EXPECT_EQ(p.pression1, "10,2 b");
    EXPECT_EQ(p.temp, "20 °C");
    EXPECT_EQ(p.pression2, "16,1 b");
    EXPECT_EQ(p.temp1, "20 °C");
    EXPECT_DOUBLE_EQ(p.left, 9530);
    EXPECT_TRUE(p.image.isEmpty()); // the built-in evaporator
    p = panneau410A(10, 2);
    EXPECT_EQ(p.pression1, "4,8 b");
    EXPECT_EQ(p.temp, "10 °C");
    EXPECT_EQ(p.pression2, "13 b");
    EXPECT_TRUE(p.temp1.isEmpty());
    EXPECT_EQ(p.image, "TVQ10 détendeur.jpg");
    EXPECT_EQ(panneau410A(9, 3).temp, "80 °C");
    EXPECT_EQ(panneau410A(8, 3).temp, "-5 °C");
}

// Every case of the panels of questions 7 to 10 shows its gauges and thermometers as the course's
// table of cases gives them (question 10's panel shows no second temperature): a figure slipped in
// one case would still be judged against the states drawn for it, and so only the panel tells it.
TEST(Quiz410A, EveryPanelShowsTheValuesOfItsCase) {
    const struct {
        int q, cas;
        const char *p1, *t1, *p2, *t2;
    } cas[] = {
        {7, 1, "9 b", "11 °C", "24,1 b", "30 °C"},    {7, 2, "8 b", "10 °C", "30,6 b", "40 °C"},
        {7, 3, "3 b", "-10 °C", "25,1 b", "32 °C"},   {7, 4, "10,2 b", "20 °C", "16,1 b", "20 °C"},
        {8, 1, "8,9 b", "15 °C", "24,2 b", "65 °C"},  {8, 2, "8 b", "15 °C", "30,5 b", "80 °C"},
        {8, 3, "3 b", "-5 °C", "24 b", "90 °C"},      {8, 4, "9,5 b", "25 °C", "16,8 b", "52 °C"},
        {9, 1, "24 b", "60 °C", "24 b", "36 °C"},     {9, 2, "30,4 b", "80 °C", "30,4 b", "40 °C"},
        {9, 3, "25,2 b", "80 °C", "25,1 b", "40 °C"}, {9, 4, "17 b", "50 °C", "16,9 b", "25 °C"},
        {10, 1, "5,9 b", "0 °C", "15 b", ""},         {10, 2, "4,8 b", "10 °C", "13 b", ""},
        {10, 3, "8,4 b", "20 °C", "18,5 b", ""},      {10, 4, "9,9 b", "30 °C", "24 b", ""},
        {10, 5, "7 b", "40 °C", "29 b", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "Q" << c.q << " case " << c.cas);
        const Panneau410A p = panneau410A(c.q, c.cas);
        EXPECT_EQ(p.pression1, QString::fromUtf8(c.p1));
        EXPECT_EQ(p.temp, QString::fromUtf8(c.t1));
        EXPECT_EQ(p.pression2, QString::fromUtf8(c.p2));
        EXPECT_EQ(p.temp1, QString::fromUtf8(c.t2));
    }
}

// The readout reads the chart's continuous scale: the heights where the table of divisors reads the
// grid's pressures read them (8880 / 111 = 80; 1266 / 422 = 3; 7292 / 182.3 = 40; at 5000 and 7800
// the table jumped over 15 and 50 bar), and between them a reading between theirs where the table
// jumped back (400: 2,3, then 1,9 just above). Under the table's first band it carries on down.
TEST(Quiz410A, ReadoutScaleAndEnthalpyLine) {
    const std::pair<double, float> pressions[] = {{8880, 80}, {1266, 3}, {7292, 40}, {5000, 15}, {7800, 50}};
    for (const auto& [h, p] : pressions)
        EXPECT_FLOAT_EQ(pressionCurseur410A(9000 - h), p) << "y' = " << h;
    EXPECT_FLOAT_EQ(pressionCurseur410A(9000 - 400), 2.0f);
    EXPECT_FLOAT_EQ(pressionCurseur410A(9000 - 401), 2.0f);
    EXPECT_GT(pressionCurseur410A(9000 - 9000), 81);
    EXPECT_GT(pressionCurseur410A(9000), 1.5f);
    EXPECT_LT(pressionCurseur410A(9000), 1.8f);
    const std::pair<double, int> enthalpies[] = {{0, 116}, {22, 116}, {23, 117}, {13000, 681}};
    for (const auto& [x, h] : enthalpies)
        EXPECT_EQ(enthalpieCurseur410A(x), h) << x;
}

// Question 10's state after the valve, degC: the panel's liquid (its temperature, at the high
// pressure) expanded to the low pressure, both gauge pressures made absolute by `atmosphere` bar; the
// temperature of the two-phase blend at the vapour fraction the expansion gives.
double apresDetendeur(int cas, double atmosphere) {
    // The panel of question 10: low pressure, liquid temperature, high pressure (gauge, bar).
    const double q10[][3] = {{5.9, 0, 15}, {4.8, 10, 13}, {8.4, 20, 18.5}, {9.9, 30, 24}, {7, 40, 29}};
    const thermo::Fluid& r410a = fluid("R410A");
    const double p = q10[cas - 1][0] + atmosphere;
    const thermo::State bulle = r410a.saturationP(p, false).liquid, rosee = r410a.saturationP(p, true).vapour;
    const double h = r410a.atPT(q10[cas - 1][2] + atmosphere, q10[cas - 1][1] + kZeroC).h;
    const double x = (h - bulle.h) / (rosee.h - bulle.h);
    return bulle.T + x * (rosee.T - bulle.T) - kZeroC;
}

// Two questions ask for a quantity that the readout does not show, and answer it rounded to the
// precision the question implies: the specific volume of question 6 (the vapour at the case's T
// and absolute P) and the temperature after the valve of question 10 (the two-phase state at the
// panel's low pressure with the vapour fraction the expansion of the panel's liquid, at its
// temperature and the high pressure, gives). The panel's gauge pressures are made absolute by the
// diagram's + 1 bar, or by the course's + 1.013 bar. The physical values, from the blend's
// published equation, and the rounded answer score, and so does anything between them; a reading
// beyond them by more than the question's tolerance does not.
TEST(Quiz410A, ThePhysicalValueAndTheRoundedAnswerBothScore) {
    const thermo::Fluid& r410a = fluid("R410A");
    // The answers the course expects, as its table of cases gives them.
    const float q6Attendus[] = {0.12f, 0.09f, 0.07f, 0.05f, 0.05f, 0.04f, 0.04f, 0.03f, 0.02f};
    const float q10Attendus[] = {-5, -10, 5, 10, 0};
    auto verifier = [](int q, int c, float e, std::initializer_list<double> physiques) {
        EXPECT_FLOAT_EQ(attendu410A(q, c).attendu, e) << "Q" << q << " case " << c;
        double bas = e, haut = e;
        for (double v : physiques)
            bas = std::min(bas, v), haut = std::max(haut, v);
        SCOPED_TRACE(testing::Message()
                     << "Q" << q << " case " << c << ", physical " << bas << " to " << haut);
        for (double v : physiques)
            EXPECT_TRUE(reponseJuste410A(q, c, static_cast<float>(v))) << v;
        for (double v : {double(e), (bas + haut) / 2})
            EXPECT_TRUE(reponseJuste410A(q, c, static_cast<float>(v))) << v;
        if (q == 6) {
            // Its ends are the answer and the equation's volume as the question stores it, to the
            // ten-thousandth.
            const Attendu410A a = attendu410A(q, c);
            EXPECT_NEAR(a.basse / 0.995, bas, 0.00005 + 1e-6);
            EXPECT_NEAR(a.haute / 1.005, haut, 0.00005 + 1e-6);
        }
        // The question's own tolerance: 0,5 % for the volume, 0,5 % and 0,1 K for the temperature.
        const double marge = q == 6 ? 0.006 * std::abs(haut) : 0.006 * std::abs(haut) + 0.11;
        EXPECT_FALSE(reponseJuste410A(q, c, static_cast<float>(haut + marge)));
        EXPECT_FALSE(reponseJuste410A(q, c, static_cast<float>(bas - (q == 6 ? 0.006 * bas : marge))));
    };
    const double q6[][2] = {{-30, 2.2}, {-20, 3},  {-10, 3.9}, {0, 5.5},  {10, 5.8},
                            {20, 7.6},  {30, 7.7}, {40, 10.5}, {50, 15.3}};
    for (int c = 1; c <= 9; ++c)
        verifier(6, c, q6Attendus[c - 1], {r410a.atPT(q6[c - 1][1], q6[c - 1][0] + kZeroC).v()});
    for (int c = 1; c <= 5; ++c)
        verifier(10, c, q10Attendus[c - 1], {apresDetendeur(c, 1), apresDetendeur(c, kAtmosphere)});
    // Case 1 of each, as a trainee reads it closely: 0,1182 m3/kg and -4,58 degC; case 2 of question
    // 10 as the course converts: -9,65 degC.
    EXPECT_TRUE(reponseJuste410A(6, 1, 0.1182f));
    EXPECT_TRUE(reponseJuste410A(10, 1, -4.58f));
    EXPECT_TRUE(reponseJuste410A(10, 2, -9.65f));
}

// A case outside a question's list is no case: its answer is not taken from the table's
// neighbour, nor, for the questions whose text names the case's state (1 to 6), its text.
TEST(Quiz410A, ACaseOutsideTheListIsRefused) {
    for (int q = 1; q <= 10; ++q)
        for (int n : {0, nombreCas410A(q) + 1}) {
            SCOPED_TRACE(testing::Message() << "Q" << q << " case " << n);
            if (q <= 6) {
                EXPECT_THROW(texteQuestion410A(q, n), std::out_of_range);
            }
            EXPECT_THROW(attendu410A(q, n), std::out_of_range);
        }
}

// Question 10's window, case by case: from the lowest to the highest of the answer the question
// expects (-5, -10, 5, 10, 0 degC) and the state after the valve as the diagram's +1 bar and the
// course's +1.013 bar make the panel's pressures absolute, with the question's tolerance beyond
// each end (E x 0.995 - 0.1 below, E x 1.005 + 0.1 above). A value 0.01 inside either edge
// scores; 0.01 outside does not.
TEST(Quiz410A, Question10WindowEdgesInEveryCase) {
    const double attendus[] = {-5, -10, 5, 10, 0};
    for (int c = 1; c <= 5; ++c) {
        const double valeurs[] = {attendus[c - 1], apresDetendeur(c, 1), apresDetendeur(c, 1.013)};
        const double bas = *std::min_element(std::begin(valeurs), std::end(valeurs));
        const double haut = *std::max_element(std::begin(valeurs), std::end(valeurs));
        const double basse = bas * 0.995 - 0.1, haute = haut * 1.005 + 0.1;
        SCOPED_TRACE(testing::Message() << "case " << c << ": " << basse << " to " << haute);
        EXPECT_FALSE(reponseJuste410A(10, c, static_cast<float>(basse - 0.01)));
        EXPECT_TRUE(reponseJuste410A(10, c, static_cast<float>(basse + 0.01)));
        EXPECT_TRUE(reponseJuste410A(10, c, static_cast<float>(haute - 0.01)));
        EXPECT_FALSE(reponseJuste410A(10, c, static_cast<float>(haute + 0.01)));
        // Each end is the answer or the equation's value (the panel's gauge + 1 bar, or + 1 atm)
        // as the question stores it: to the hundredth, case 5's course value (0.055) to the
        // thousandth.
        const double fins[] = {attendus[c - 1], apresDetendeur(c, 1), apresDetendeur(c, kAtmosphere)};
        const double demiUnite = (c == 5 ? 0.001 : 0.01) / 2 + 1e-5;
        const Attendu410A a = attendu410A(10, c);
        EXPECT_NEAR((a.basse + 0.1) / 0.995, *std::min_element(std::begin(fins), std::end(fins)), demiUnite);
        EXPECT_NEAR((a.haute - 0.1) / 1.005, *std::max_element(std::begin(fins), std::end(fins)), demiUnite);
    }
}

} // namespace
