#pragma once
// The numbers behind the R134a diagram exercise: the diagram box's reading rule (the chart's
// continuous pressure scale, fluids/scale.h), the four measurement scenarios with their expected points, the
// judging of a traced point and the score of the ticks at a measuring point. No window: Diag134a calls these.
#include <array>

namespace refrigerants {

struct ScenarioR134a {
    // What the trainee measures (fluids/mesures134a.h), as the exercise shows it.
    float aspirationRelative; // suction gauge pressure, bar (expected for points 1 and 4)
    float temperatureAspiration;
    float temperatureLiquide;  // at the expansion valve inlet
    float refoulementRelative; // discharge gauge pressure, bar (expected for points 2 and 3)
    float temperatureRefoulement;
    float temperatureSortieEvaporateur;
    // Where the chart draws the cycle's states, box scale: the corrected points stand there, and
    // each point is judged from the readout's whole enthalpy there.
    double h1, y1, h2, y2, h3;
    // The lowest and highest tenths of a bar the readout shows on the rows that draw the suction's
    // and the discharge's pressure, at both sizes: a line drawn there reads them.
    long aspirationLue[2], refoulementLue[2];
    // The highest reading of the dew line's pixels, at both sizes, on the rows whose pressure
    // point 1's test takes: a suction point reading no more is on the dew line, where the measured
    // temperature asks for superheat.
    int roseeAspiration;
};

// Scenarios 1 to 4, in the order they are drawn.
const ScenarioR134a& scenarioR134a(int numero);

// The readout's last values: an absolute pressure cut down to the tenth and a whole enthalpy, and
// the point read, on the box's scale.
struct Lecture134a {
    float pression = 0;
    int enthalpie = 0;
    double x = 0, y = 0;
};

// The corrected points are drawn 6 pixels across.
constexpr int diametrePointCorrige = 6;

// The diagram box's scale: x from 126 to 606 (kJ/kg), y from 0 at the top to 450 at the bottom.
constexpr double gaucheDiag134a = 126, largeurDiag134a = 480, hauteurDiag134a = 450;

Lecture134a LireDiagramme(double x, double y);

enum class Faute { Aucune, Pression, Enthalpie };
struct Jugement {
    int points = 0; // 10 or 0, out of 10
    Faute faute = Faute::Aucune;
};
// Where the exercise draws its corrected point k (1 suction, 2 discharge, 3 expansion valve inlet,
// 4 expansion valve outlet), on the box's scale.
struct PointCorrige {
    double x, y;
};
PointCorrige pointCorrige(const ScenarioR134a& s, int k);

// Point k by its reading; a point read on one of the pixels that the exercise's corrected point k
// covers (as the surface that draws it says) scores whatever it reads.
Jugement JugerPoint(const ScenarioR134a& s, int k, const Lecture134a& lecture, bool surPointCorrige);

// The measuring points, in the order the OK button and the help take them.
enum class PointMesure { Aspiration = 0, EntreeDetendeur = 1, Refoulement = 2, SortieEvaporateur = 3 };
// The score of the six ticks (items of List1, 0 to 5) confirmed at a measuring point.
int scoreCoches(PointMesure point, const std::array<bool, 6>& coches);

} // namespace refrigerants
