// The R410A diagram quiz on the virtual clock: the twelve questions with their drawn cases, the
// answers scored by their tolerances, the keys, the reminder, the marks and the attempt stored.
#include "refrigerants/diagrams/diag410a.h"

#include "diagrams/chart_pixels.h"
#include "fluids/scale.h"
#include "forms/numbers.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "refrigerants/diagrams/quiz410a.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/refrigerants_fixture.h"
#include "support/refprops.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using namespace refrigerants;
using forms::testing::advance;

// The draw that gives case c of n: int(n x r + 1) = c.
double tirage(int c, int n) {
    return (c - 0.5) / n;
}

class Diag410ATest : public RefrigerantsTest {
  protected:
    void ouvrir(std::vector<double> tirages) {
        startWith(groupBytes(100, 200, kDiag410A, 0, 0, 0));
        ASSERT_TRUE(ModFluide::LirePilote());
        etat().NomDiagramme = QStringLiteral("DiagR410A.JPG");
        forms::testing::fixRandom(std::move(tirages));
        quiz().setMDIChild(false); // on its own, without the module's frame
        quiz().Show();
    }
    Diag410A& quiz() { return forms::form<Diag410A>(); }
    // Types the answer and presses Enter, then Continuer (after the pause of questions 7 to 12).
    void repondre(const QString& texte) {
        Diag410A& w = quiz();
        if (etat().QuestionDiag410A >= 7) advance(1);
        forms::testing::type(w.Text1, texte + "\r");
        forms::testing::choose(w.MenuDiag410A_Continuer);
    }
    qint16 points() const { return etat().PointsActuels; }
};

TEST_F(Diag410ATest, TwelveQuestionsScoredByTheirTolerances) {
    // Cases: Q1 0 degC, Q2 30, Q3 (-20, 3), Q4 (10 %, -30), Q5 40, Q6 (50, 15.3), Q7 4, Q8 4, Q9 1,
    // Q10 2 (and so Q12 13 %), answered as the course converts the panel's gauge pressure (+ 1.013
    // bar: -9.65 degC).
    ouvrir({tirage(3, 6), tirage(6, 6), tirage(1, 8), tirage(1, 8), tirage(8, 8), tirage(9, 9), tirage(4, 4),
            tirage(4, 4), tirage(1, 4), tirage(2, 5)});
    Diag410A& w = quiz();
    EXPECT_EQ(panels[13], "10");
    EXPECT_EQ(w.L_question.Caption(), " Donnez l'enthalpie du liquide à 0°C");
    const int depart = points();
    struct Reponse {
        const char* texte;
        bool juste;
    } reponses[] = {
        {"199.01", true}, {"429", false}, {"418.8", true}, {"183.1", false}, {"159", true},
        {"0.02", true},   {"203", true},  {"16", true},    {"195", true},    {"-9.65", true},
    };
    int attendu = depart;
    for (int q = 1; q <= 10; ++q) {
        EXPECT_EQ(etat().QuestionDiag410A, q);
        EXPECT_EQ(panels[11], QString::number(q));
        repondre(reponses[q - 1].texte);
        if (reponses[q - 1].juste) attendu += 10;
        EXPECT_EQ(points(), attendu) << "Q" << q;
    }
    // Question 11: the options; the fourth is right.
    EXPECT_FALSE(w.Text1.Visible());
    EXPECT_TRUE(w.Frame1.Visible());
    advance(1);
    forms::testing::click(w.Option1[3]);
    forms::testing::choose(w.MenuDiag410A_Valider);
    forms::testing::choose(w.MenuDiag410A_Continuer);
    attendu += 10;
    EXPECT_EQ(points(), attendu);
    EXPECT_EQ(w.L_question.Caption(),
              "Quelle proportion de fluide est passée à l'état vapeur lors de la traversée du détendeur ? ");
    repondre("15"); // case 2 expects 13 %: 15 is outside 11 to 15
    EXPECT_EQ(points(), attendu);
    EXPECT_TRUE(w.Label2.Visible());
    EXPECT_EQ(w.Label2.Caption(), "Vous venez de terminer cette partie. Veuillez cliquer sur Fermer.");
    EXPECT_EQ(etat().Diag410ATermine, Vrai);
    EXPECT_FALSE(w.MenuDiag410A_Aide.Enabled());
    w.Unload();
    const QByteArray r = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(r, kDiag410A), 12);
    EXPECT_EQ(bytes::get16(r, kDiag410A + 2), attendu - depart);
    EXPECT_EQ(bytes::get16(r, kDiag410A + 4), 120);
}

// Each question stands at its own width, its answer box right of it and the unit right of the box,
// on the question's top, at both sizes: the text whole, on one or two lines, so that it covers no
// more of the chart than the help and the readout under it leave. The longest case of each.
TEST_F(Diag410ATest, EachQuestionStandsWholeAtItsWidthWithItsBoxBesideIt) {
    const int largeurs[12] = {4000, 6000, 5200, 5000, 5000, 6100, 5500, 5400, 5300, 5100, 4400, 5500};
    for (const double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << tpp << " twips a pixel");
        forms::screen().setTwipsPerPixel(tpp);
        std::vector<double> tirages;
        for (int q = 1; q <= 10; ++q)
            tirages.push_back(tirage(1, nombreCas410A(q)));
        ouvrir(tirages);
        Diag410A& w = quiz();
        for (int q = 1; q <= 12; ++q) {
            SCOPED_TRACE(testing::Message() << "Q" << q);
            ASSERT_EQ(etat().QuestionDiag410A, q);
            EXPECT_NEAR(w.L_question.Width(), largeurs[q - 1], 13000.0 / 800) << "the question's width";
            EXPECT_EQ(w.L_question.Left(), 0);
            EXPECT_EQ(w.L_question.Top(), 0);
            if (q != 11) {
                EXPECT_NEAR(w.Text1.Left(), largeurs[q - 1], 13000.0 / 800) << "the box beside the question";
                EXPECT_EQ(w.Text1.Top(), w.L_question.Top());
                EXPECT_NEAR(w.L_unite.Left(), w.Text1.Left() + w.Text1.Width(), 13000.0 / 800);
                EXPECT_EQ(w.L_unite.Top(), w.Text1.Top());
            }
            const QWidget* label = forms::testing::widget(w.L_question);
            const QFontMetrics fm(label->font());
            const QStringList lignes = w.L_question.lines();
            EXPECT_LE(lignes.size(), 2) << lignes.join(u'|').toStdString();
            EXPECT_EQ(lignes.join(u' ').simplified(), w.L_question.shownText().simplified());
            for (const QString& ligne : lignes)
                EXPECT_LE(fm.horizontalAdvance(ligne.trimmed()),
                          label->width() - 2 * forms::Label::borderPixels)
                    << ligne.toStdString();
            EXPECT_GE(label->height(), lignes.size() * fm.height() + 2 * forms::Label::borderPixels);
            if (q == 11) {
                advance(1);
                forms::testing::click(w.Option1[3]);
                forms::testing::choose(w.MenuDiag410A_Valider);
                forms::testing::choose(w.MenuDiag410A_Continuer);
            } else {
                repondre(QStringLiteral("1"));
            }
        }
        w.Unload();
    }
    forms::screen().setTwipsPerPixel(15);
}

// Enter needs a value other than 0; Valider takes whatever the box holds; the comma reads as the
// decimal point; the down arrow continues only while Continuer waits.
TEST_F(Diag410ATest, KeysAndTheAnswerBox) {
    ouvrir({tirage(3, 6)});
    Diag410A& w = quiz();
    forms::testing::keyForm(w, 40);
    EXPECT_EQ(etat().QuestionDiag410A, 1);
    forms::testing::type(w.Text1, "0\r");
    EXPECT_TRUE(w.MenuDiag410A_Valider.Enabled()) << "Enter with 0 does nothing";
    w.Text1.setText({});
    forms::testing::type(w.Text1, "12,5 kJ");
    EXPECT_FLOAT_EQ(w.ValeurReponse, 12.5f);
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    forms::testing::choose(w.MenuDiag410A_Valider);
    EXPECT_FALSE(w.MenuDiag410A_Valider.Enabled());
    EXPECT_TRUE(w.MenuDiag410A_Continuer.Enabled());
    forms::testing::type(w.Text1, "\r"); // waits for Continuer: no effect
    EXPECT_EQ(etat().QuestionDiag410A, 1);
    forms::testing::keyForm(w, 40);
    EXPECT_EQ(etat().QuestionDiag410A, 2);
    EXPECT_FLOAT_EQ(w.ValeurReponse, 0) << "every question starts from 0";
}

// Each question starts with the focus in the answer box, whichever way the trainee went on: the
// keys typed next land in it.
TEST_F(Diag410ATest, TheNextQuestionTakesTheKeysInItsBox) {
    ouvrir({tirage(3, 6), tirage(3, 6), tirage(3, 8)});
    Diag410A& w = quiz();
    forms::testing::type(w.Text1, "200\r");
    forms::testing::choose(w.MenuDiag410A_Continuer);
    ASSERT_EQ(etat().QuestionDiag410A, 2);
    forms::testing::keyForm(w, '4');
    EXPECT_EQ(w.Text1.Text(), "4") << "after Continuer";
    forms::testing::choose(w.MenuDiag410A_Valider);
    forms::testing::keyForm(w, 40); // the down arrow
    ASSERT_EQ(etat().QuestionDiag410A, 3);
    forms::testing::keyForm(w, '4');
    EXPECT_EQ(w.Text1.Text(), "4") << "after the down arrow";
}

// The reminder comes 12 s after the answer, then 13 s after it was closed, and so on.
TEST_F(Diag410ATest, ReminderWhileContinuerWaits) {
    ouvrir({tirage(1, 6)});
    Diag410A& w = quiz();
    forms::testing::type(w.Text1, "170.6\r");
    advance(11.9);
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    forms::testing::expectMsgBox(forms::vbOK);
    advance(0.2);
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::msgBoxes()[0].text,
              "Cliquez sur \" continuer \" pour passer à la question suivante.");
    EXPECT_EQ(forms::testing::msgBoxes()[0].title, "KORMILAN");
    EXPECT_EQ(forms::testing::msgBoxes()[0].icon, forms::vbInformation);
    advance(12.8);
    EXPECT_EQ(forms::testing::msgBoxes().size(), 1u);
    forms::testing::expectMsgBox(forms::vbOK);
    advance(0.2);
    EXPECT_EQ(forms::testing::msgBoxes().size(), 2u);
}

// Up to two marks during questions 7 to 10, from one second after the question until its answer.
TEST_F(Diag410ATest, MarksAndTheirEnthalpies) {
    ouvrir(
        {tirage(1, 6), tirage(1, 6), tirage(1, 8), tirage(1, 8), tirage(1, 8), tirage(1, 9), tirage(1, 4)});
    Diag410A& w = quiz();
    for (int q = 1; q <= 6; ++q) {
        forms::testing::clickForm(w, 5000, 5000);
        EXPECT_TRUE(w.L_enthalpie2.Visible() == false) << "Q" << q;
        repondre("1");
    }
    EXPECT_EQ(etat().QuestionDiag410A, 7);
    EXPECT_TRUE(w.Picture1.Visible());
    EXPECT_EQ(w.L_pression1.Caption(), "9 b");
    EXPECT_EQ(w.L_Temp1.Caption(), "30 °C");
    forms::testing::clickForm(w, 5000, 5000); // in the first second
    EXPECT_FALSE(w.L_enthalpie2.Visible());
    advance(1);
    w.Form_MouseMove(0, 0, 2300, 4000);
    EXPECT_EQ(w.L_Enthalpie.Caption(), "h = 216 kJ/kg");
    forms::testing::clickForm(w, 2300, 4000);
    EXPECT_TRUE(w.L_enthalpie2.Visible());
    EXPECT_EQ(w.L_enthalpie2.Caption(), "216");
    EXPECT_TRUE(w.MenuDiag410A_Effacer.Enabled());
    w.Form_MouseMove(0, 0, 6900, 4000);
    forms::testing::clickForm(w, 6900, 4000);
    EXPECT_EQ(w.L_enthalpie3.Caption(), "416");
    forms::testing::clickForm(w, 8000, 4000);
    EXPECT_EQ(w.NombreMarques, 2);
    forms::testing::choose(w.MenuDiag410A_Effacer);
    EXPECT_FALSE(w.L_enthalpie2.Visible());
    EXPECT_EQ(w.NombreMarques, 0);
    forms::testing::clickForm(w, 8000, 4000);
    EXPECT_EQ(w.NombreMarques, 1);
}

// The panel of question 7 holds its notice, follows the pointer that drags it, and never leaves
// the window.
TEST_F(Diag410ATest, ThePanelHoldsItsNoticeAndIsDraggedInsideTheWindow) {
    ouvrir(
        {tirage(1, 6), tirage(1, 6), tirage(1, 8), tirage(1, 8), tirage(1, 8), tirage(1, 9), tirage(1, 4)});
    Diag410A& w = quiz();
    for (int q = 1; q <= 6; ++q)
        repondre("1");
    ASSERT_EQ(etat().QuestionDiag410A, 7);
    ASSERT_TRUE(w.Picture1.Visible());
    EXPECT_LE(w.Label1.Top() + w.Label1.Height(), w.Picture1.ScaleHeight());
    EXPECT_LE(w.Label1.Left() + w.Label1.Width(), w.Picture1.ScaleWidth());
    EXPECT_DOUBLE_EQ(w.Picture1.Left(), 9530);
    EXPECT_DOUBLE_EQ(w.Picture1.Top(), 30);
    // The pointer goes 500 twips (the panel's units) left and down: the panel goes with it, in the
    // window's units; a pixel is about 16 of them.
    forms::testing::press(w.Picture1, 300, 300);
    forms::testing::moveTo(-200, 800);
    forms::testing::release();
    const double left = 9530 - w.ScaleX(500), top = 30 + w.ScaleY(500);
    EXPECT_NEAR(w.Picture1.Left(), left, 20);
    EXPECT_NEAR(w.Picture1.Top(), top, 20);
    // Far past the left and top edges: the panel stays where it was.
    forms::testing::press(w.Picture1, 300, 300);
    forms::testing::moveTo(-20000, -5000);
    forms::testing::release();
    EXPECT_NEAR(w.Picture1.Left(), left, 20);
    EXPECT_NEAR(w.Picture1.Top(), top, 20);
    // A move without the button held moves nothing.
    const double avant = w.Picture1.Left();
    w.Picture1.MouseMove(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(w.Picture1.Left(), avant);
}

// Closing during question 5 after four answers, three of them right.
TEST_F(Diag410ATest, CloseStoresTheAttemptReached) {
    ouvrir({tirage(3, 6), tirage(3, 6), tirage(3, 8), tirage(3, 8), tirage(3, 8)});
    Diag410A& w = quiz();
    repondre("200");
    repondre("423");
    repondre("433.6");
    repondre("1");
    EXPECT_EQ(etat().QuestionDiag410A, 5);
    forms::testing::choose(w.MenuDiag410A_Fermer);
    const QByteArray r = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(r, kDiag410A), 5);
    EXPECT_EQ(bytes::get16(r, kDiag410A + 2), 30);
    EXPECT_EQ(bytes::get16(r, kDiag410A + 4), 40);
}

TEST_F(Diag410ATest, ClosingBeforeAnyAnswerWritesNothing) {
    ouvrir({tirage(1, 6)});
    const QByteArray avant = readFile("Groupes/TEST.KM4");
    forms::testing::choose(quiz().MenuDiag410A_Fermer);
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), avant);
}

// ---- Readings off the chart ----

// The line that the chart draws through a state: the saturation dome, an isotherm (one every
// 10 degC), or none that a trainee can follow to it (a state between two drawn lines, or on a
// dashed vapour-fraction line that the plateau covers at the state's own row).
enum class Ligne { Dome, Isotherme, Aucune };

// A state of R410A where the quiz's chart draws it: enthalpy, kJ/kg, and absolute pressure, bar.
struct Etat {
    double h, p;
    Ligne ligne;
};

// The states a question asks a trainee to read, case by case: one (its enthalpy is the answer) or
// two (the answer is the first's enthalpy less the second's). Temperatures, degC; the panels' gauge
// pressures made absolute by the diagram's + 1 bar.
std::vector<Etat> etatsLus(int q, int c) {
    const thermo::Fluid& f = fluid("R410A");
    auto pt = [&](double p, double t) {
        const thermo::State s = f.atPT(p, t + kZeroC);
        return Etat{s.h, p, std::fmod(t, 10) == 0 ? Ligne::Isotherme : Ligne::Aucune};
    };
    auto bulle = [&](double t) {
        const thermo::State s = f.saturationT(t + kZeroC).liquid;
        return Etat{s.h, s.p, Ligne::Dome};
    };
    auto rosee = [&](double t) {
        const thermo::State s = f.saturationT(t + kZeroC).vapour;
        return Etat{s.h, s.p, Ligne::Dome};
    };
    // The panels of questions 7 to 9: (p1, t1, p2, t2), gauge bar and degC.
    const double panneaux[3][4][4] = {
        {{9, 11, 24.1, 30}, {8, 10, 30.6, 40}, {3, -10, 25.1, 32}, {10.2, 20, 16.1, 20}},
        {{8.9, 15, 24.2, 65}, {8, 15, 30.5, 80}, {3, -5, 24, 90}, {9.5, 25, 16.8, 52}},
        {{24, 60, 24, 36}, {30.4, 80, 30.4, 40}, {25.2, 80, 25.1, 40}, {17, 50, 16.9, 25}},
    };
    const double t12[] = {-20, -10, 0, 10, 20, 30}, t5[] = {-30, -20, -10, 0, 10, 20, 30, 40};
    const double q3[][2] = {{-20, 3}, {-10, 3}, {0, 4}, {10, 4}, {20, 5}, {30, 5}, {40, 6}, {50, 6}};
    const double q4[][2] = {{10, -30}, {20, -20}, {30, -10}, {40, 0}, {50, 10}, {60, 20}, {70, 30}, {80, 40}};
    switch (q) {
    case 1:
        return {bulle(t12[c - 1])};
    case 2:
        return {rosee(t12[c - 1])};
    case 3:
        return {pt(q3[c - 1][1], q3[c - 1][0])};
    case 4: {
        const double x = q4[c - 1][0] / 100;
        const Etat l = bulle(q4[c - 1][1]), v = rosee(q4[c - 1][1]);
        return {{l.h + x * (v.h - l.h), l.p + x * (v.p - l.p), Ligne::Aucune}};
    }
    case 5:
        return {rosee(t5[c - 1]), bulle(t5[c - 1])};
    default: {
        const double* v = panneaux[q - 7][c - 1];
        const Etat e1 = pt(v[0] + 1, v[1]), e2 = pt(v[2] + 1, v[3]);
        return q == 8 ? std::vector<Etat>{e2, e1} : std::vector<Etat>{e1, e2};
    }
    }
}

// The pixels of the state's row that the chart draws for it: the run of the line's pixels through
// the one that holds it (or through the nearest of the line's pixels, two at most away, the state
// lying on the smoothed edge of its line); that one alone where no line leads to the state.
std::vector<int> pixelsDe(const QImage& image, QPoint p, Ligne ligne) {
    if (ligne == Ligne::Aucune) return {p.x()};
    const auto [gauche, droite] =
        course(image, p.y(), p.x(), 2, ligne == Ligne::Dome ? bleuDome : rougeIsotherme);
    std::vector<int> r;
    for (int i = gauche; i <= droite; ++i)
        r.push_back(i);
    return r;
}

// The answers the questions expect, as the course publishes them, by question (6 and 10 to 12 are
// not read off the chart).
const std::vector<std::vector<double>> publies = {
    {170.6, 185.2, 200, 215.4, 231.2, 247.8},
    {415, 420, 423, 426, 429, 430},
    {418.8, 427.4, 433.6, 442.4, 449.4, 458.5, 466, 475.3},
    {182, 219, 256, 289, 321, 350, 376, 398},
    {255, 245, 235, 223, 211, 197, 182, 162},
    {},
    {184, 165, 174, 205},
    {28, 36, 65, 17},
    {199, 205, 213, 218},
};
// Lower bound E x mb + ab, upper E x mh + ah, by question.
const double tolerancesPubliees[9][4] = {
    {0.995, 0, 1.005, 0},      {0.995, 0, 1.005, 0},      {0.995, 0, 1.005, 0},
    {0.995, 0, 1.005, 0.1},    {0.995, -0.2, 1.005, 0.2}, {},
    {0.995, -0.1, 1.005, 0.1}, {0.995, -1, 1.005, 1},     {0.995, -0.1, 1.005, 0.1}};

// Every question that reads a value off the chart, every case, at both sizes: on the chart's own
// picture, the row of the asked state's pressure and, along it, every pixel of the line drawn
// through the state, each read by the window's readout with the pointer on it (the picture fills
// the window's client extent on the exercise's scale; for two states, every difference of their
// pixels' readings). The window runs from the lowest of the readings and the answer to the
// highest, with the question's tolerance beyond each end: every drawn pixel scores, and a
// hundredth beyond either edge does not. The answer is the published one, or where that lay beyond
// its tolerance of the physical value, the readout's reading of the state itself (the whole
// kJ/kg under it; for two states, the difference of the two).
// The readout reads the pixel under the pointer at its centre, as the module's other charts do, at
// both sizes: along a row and down a column of the chart, every pixel clear of the window's controls
// shows the reading of the point half a pixel right of and below its corner.
TEST_F(Diag410ATest, TheReadoutReadsEveryPixelAtItsCentre) {
    for (const double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << tpp << " twips a pixel");
        forms::screen().setTwipsPerPixel(tpp);
        ouvrir({tirage(1, 6)});
        Diag410A& w = quiz();
        QWidget* area = forms::testing::clientArea(w);
        const forms::ScaleUnits s = w.scale();
        auto survoler = [&](int x, int y) {
            QTest::mouseMove(area->window()->windowHandle(), area->mapTo(area->window(), QPoint(x, y)));
        };
        auto libre = [&](int x, int y) { return area->childAt(x, y) == nullptr; };
        const int ligne = area->height() * 3 / 4, colonne = area->width() * 3 / 5;
        int lus = 0;
        for (int x = 0; x < area->width(); ++x) {
            if (!libre(x, ligne)) continue;
            survoler(x, ligne);
            const int h = enthalpieCurseur410A(s.fromTwipsX((x + 0.5) * tpp));
            ASSERT_EQ(w.L_Enthalpie.Caption(), "h = " + QString::number(h) + " kJ/kg") << "pixel " << x;
            ++lus;
        }
        for (int y = 0; y < area->height(); ++y) {
            if (!libre(colonne, y)) continue;
            survoler(colonne, y);
            const float p = pressionCurseur410A(s.fromTwipsY((y + 0.5) * tpp));
            ASSERT_EQ(w.L_Pression.Caption(), "P = " + forms::StrSingle(p) + " bar") << "row " << y;
            ++lus;
        }
        EXPECT_GT(lus, area->width() / 2);
        w.Unload();
    }
}

TEST_F(Diag410ATest, EveryPixelTheChartDrawsForTheAnswerScores) {
    const fluids::DiagramScale echelle = fluids::r410aScale();
    struct Lectures {
        int bas = INT_MAX, haut = INT_MIN; // of the drawn pixels, at both sizes
        double releve = 0;                 // the readout's reading of the exact state(s)
    };
    std::map<std::pair<int, int>, Lectures> lectures; // by (question, case)
    for (const double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << tpp << " twips a pixel");
        forms::screen().setTwipsPerPixel(tpp);
        const QImage image(QStringLiteral(PROGRAM_DIR "/ImTaverno/") +
                           (tpp == 12 ? "DiagR410A_125.JPG" : "DiagR410A.JPG"));
        ASSERT_EQ(image.width(), std::lround(11987 / tpp));
        ouvrir({tirage(1, 6)});
        QWidget* client = forms::testing::clientArea(quiz());
        auto lire = [&](QPoint px) {
            QTest::mouseMove(client->window()->windowHandle(), client->mapTo(client->window(), px));
            const QString t = quiz().L_Enthalpie.Caption();
            return t.mid(4, t.indexOf(QStringLiteral(" kJ")) - 4).toInt();
        };
        for (int q : {1, 2, 3, 4, 5, 7, 8, 9})
            for (int c = 1; c <= nombreCas410A(q); ++c) {
                SCOPED_TRACE(testing::Message() << "Q" << q << " case " << c);
                int bas = 0, haut = 0, signe = 1;
                double releve = 0;
                for (const Etat& e : etatsLus(q, c)) {
                    // A line drawn at a height between two rows' centres lays its ink on both.
                    const double x = (echelle.xFor(e.h) - echelle.x0) / echelle.wx * 11987 / tpp,
                                 y = (echelle.hy - echelle.heightFor(e.p)) / echelle.hy * 7990 / tpp;
                    int mini = INT_MAX, maxi = INT_MIN;
                    for (const int rangee : {int(std::floor(y - 0.5)), int(std::floor(y + 0.5))})
                        for (int xi : pixelsDe(image, {int(std::floor(x)), rangee}, e.ligne)) {
                            const int l = lire({xi, rangee});
                            mini = std::min(mini, l), maxi = std::max(maxi, l);
                        }
                    ASSERT_LE(mini, maxi) << "no line drawn by " << x << ", " << y;
                    bas += signe > 0 ? mini : -maxi;
                    haut += signe > 0 ? maxi : -mini;
                    releve += signe * std::floor(e.h);
                    signe = -1;
                }
                if (q == 3) {
                    // The dew line at the vapour's pressure, where superheat is asked, is refused.
                    const Etat e = etatsLus(q, c)[0];
                    const double hRosee = fluid("R410A").saturationP(e.p).vapour.h;
                    const double x = (echelle.xFor(hRosee) - echelle.x0) / echelle.wx * 11987 / tpp,
                                 y = (echelle.hy - echelle.heightFor(e.p)) / echelle.hy * 7990 / tpp;
                    int vus = 0;
                    for (const int rangee : {int(std::floor(y - 0.5)), int(std::floor(y + 0.5))})
                        for (int xi : pixelsDe(image, {int(std::floor(x)), rangee}, Ligne::Dome)) {
                            ++vus;
                            EXPECT_FALSE(reponseJuste410A(q, c, float(lire({xi, rangee}))))
                                << "the dew line at pixel " << xi << ", " << rangee;
                        }
                    EXPECT_GT(vus, 0) << "no dew line drawn by " << x << ", " << y;
                }
                Lectures& l = lectures[{q, c}];
                l.bas = std::min(l.bas, bas), l.haut = std::max(l.haut, haut), l.releve = releve;
            }
        quiz().Unload();
    }
    for (const auto& [qc, l] : lectures) {
        const auto [q, c] = qc;
        SCOPED_TRACE(testing::Message()
                     << "Q" << q << " case " << c << ": the drawn pixels read " << l.bas << " to " << l.haut);
        const double* t = tolerancesPubliees[q - 1];
        const float e = attendu410A(q, c).attendu;
        EXPECT_TRUE(e == float(publies[q - 1][c - 1]) || e == float(l.releve))
            << e << ": neither " << publies[q - 1][c - 1] << " nor " << l.releve;
        for (int v = l.bas; v <= l.haut; ++v)
            EXPECT_TRUE(reponseJuste410A(q, c, float(v))) << "read " << v;
        const float bas = std::min(e, float(l.bas)), haut = std::max(e, float(l.haut));
        const float basse = bas * float(t[0]) + float(t[1]), haute = haut * float(t[2]) + float(t[3]);
        EXPECT_TRUE(reponseJuste410A(q, c, basse + 0.01f)) << "lower edge " << basse;
        EXPECT_FALSE(reponseJuste410A(q, c, basse - 0.01f)) << "lower edge " << basse;
        EXPECT_TRUE(reponseJuste410A(q, c, haute - 0.01f)) << "upper edge " << haute;
        EXPECT_FALSE(reponseJuste410A(q, c, haute + 0.01f)) << "upper edge " << haute;
    }
}

} // namespace
