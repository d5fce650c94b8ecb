#pragma once
// The twelve questions of the R410A diagram quiz: their random cases, texts, expected answers and
// tolerances, the panels of questions 7 to 10, and the readout of the diagram (the chart's
// continuous pressure scale, a straight line for the enthalpy). No window: Diag410A uses these.
#include <QString>

namespace refrigerants {

// The number of cases of question k (1 to 10; question 11 has none, question 12 takes question
// 10's case).
int nombreCas410A(int question);

// The question's text for its case (1-based), as the window shows it in L_question.
QString texteQuestion410A(int question, int cas);
// The unit shown right of the answer box (question 11 shows none).
QString uniteQuestion410A(int question);
// L_question's width for the question, window units.
int largeurQuestion410A(int question);

// The expected answer and the interval that earns the question's 10 points, its bounds taken
// (question 12: left out). Question 11: the option index; right only when it is 3.
struct Attendu410A {
    float attendu, basse, haute;
};
Attendu410A attendu410A(int question, int cas);
bool reponseJuste410A(int question, int cas, float valeur);

// The panel of questions 7 to 10.
struct Panneau410A {
    double left, top;        // window units
    QString image, image125; // picture folder names; an empty normal name: the built-in picture
    QString pression1, temp, pression2, temp1; // the four value labels' texts ("" for hidden)
    // Label places inside the panel (twips); a negative left keeps the design place.
    double xP1, yP1, xT, yT, xP2, yP2, xT1, yT1;
    double largeurAvis, hautAvis; // Label1's width and top (negative: design place)
};
Panneau410A panneau410A(int question, int cas);

// The readout at a pointer position in the window's scale (13000 x 9000 units).
float pressionCurseur410A(double Y);
int enthalpieCurseur410A(double X);

} // namespace refrigerants
