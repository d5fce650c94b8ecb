#include "refrigerants/diagrams/lecture134a.h"
#include "fluids/mesures134a.h"
#include "fluids/scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace refrigerants {

namespace {

// Each point is judged by the state the diagram draws, and the corrected points are drawn there:
// R134a's equation at the measured pressure (gauge + 1 bar, as the readout counts it) and
// temperature, the liquid at the discharge pressure and its own temperature, at the height the
// chart's scale draws that pressure; the generator reads them, and the dew line's readings, off the
// chart it writes. So a click on the dew line, where the measured temperature asks for superheat,
// is refused, and one a pixel beside the right isotherm is not. The exercise's earlier expected
// points (399.8, 439, 234.7; 397.9, 441.8, 242.4; 405.6, 447.5, 228.1; 404.6, 443.7, 234.7) lie
// within each window, or on the corrected point, and still score.
constexpr fluids::DrawnCycle134a cyclesDessines[] = {
#include "charts/cycles134a.inc"
};
static_assert(std::size(cyclesDessines) == std::size(fluids::mesures134A));

// Each scenario's measures beside the cycle the chart draws for it, row by row.
const std::array<ScenarioR134a, 4> scenarios = [] {
    static_assert(std::size(fluids::mesures134A) == 4);
    std::array<ScenarioR134a, 4> r{};
    std::transform(std::begin(fluids::mesures134A), std::end(fluids::mesures134A), std::begin(cyclesDessines),
                   r.begin(), [](const fluids::Measures134a& m, const fluids::DrawnCycle134a& c) {
                       return ScenarioR134a{.aspirationRelative = float(m.suctionGauge),
                                            .temperatureAspiration = float(m.suctionC),
                                            .temperatureLiquide = float(m.liquidC),
                                            .refoulementRelative = float(m.dischargeGauge),
                                            .temperatureRefoulement = float(m.dischargeC),
                                            .temperatureSortieEvaporateur = float(m.evaporatorOutletC),
                                            .h1 = c.h1,
                                            .y1 = c.y1,
                                            .h2 = c.h2,
                                            .y2 = c.y2,
                                            .h3 = c.h3,
                                            .aspirationLue = {c.suctionLowest, c.suctionHighest},
                                            .refoulementLue = {c.dischargeLowest, c.dischargeHighest},
                                            .roseeAspiration = c.highestDewReading};
                   });
    return r;
}();

} // namespace

const ScenarioR134a& scenarioR134a(int numero) {
    if (numero < 1 || numero > 4) throw std::out_of_range("scénario R134a");
    return scenarios[static_cast<std::size_t>(numero - 1)];
}

Lecture134a LireDiagramme(double x, double y) {
    static const fluids::DiagramScale echelle = fluids::r134aScale();
    Lecture134a l;
    l.pression = static_cast<float>(echelle.readingAt(hauteurDiag134a - y));
    l.enthalpie = static_cast<int>(std::floor(x));
    l.x = x, l.y = y;
    return l;
}

PointCorrige pointCorrige(const ScenarioR134a& s, int k) {
    if (k < 1 || k > 4) throw std::out_of_range("point R134a");
    return {k <= 2 ? (k == 1 ? s.h1 : s.h2) : s.h3, (k == 1 || k == 4) ? s.y1 : s.y2};
}

Jugement JugerPoint(const ScenarioR134a& s, int k, const Lecture134a& lecture, bool surPointCorrige) {
    // A trainee who clicks where the exercise then draws the answer is right, whatever the pixel
    // reads (its enthalpy cut to the whole kJ/kg below).
    if (surPointCorrige) return {10, Faute::Aucune};
    // Judged in whole tenths: readings go by tenths, and floating arithmetic would let a reading
    // 0.2 bar away slip in for some expected pressures, against the three readings intended.
    const float attendue = (k == 1 || k == 4) ? s.aspirationRelative : s.refoulementRelative;
    const long dixiemesLus = std::lround(lecture.pression * 10.0);
    const long dixiemesAttendus = std::lround(attendue * 10.0) + 10; // gauge + 1 bar
    // The tenth each side, and the readings of the rows the chart draws the pressure on (where a
    // row spans more than a tenth, the line reads more).
    const long* dessinees = (k == 1 || k == 4) ? s.aspirationLue : s.refoulementLue;
    if (dixiemesLus < std::min(dixiemesAttendus - 1, dessinees[0]) ||
        dixiemesLus > std::max(dixiemesAttendus + 1, dessinees[1]))
        return {0, Faute::Pression};
    // The whole readings accepted: the readout's at the drawn state, give or take two (one at the
    // valve's outlet).
    const int centre = static_cast<int>(std::floor(pointCorrige(s, k).x)), ecart = k == 4 ? 1 : 2;
    if (std::abs(lecture.enthalpie - centre) > ecart) return {0, Faute::Enthalpie};
    if (k == 1 && lecture.enthalpie <= s.roseeAspiration) return {0, Faute::Enthalpie};
    return {10, Faute::Aucune};
}

int scoreCoches(PointMesure point, const std::array<bool, 6>& coches) {
    // Items: 0 suction pressure, 1 discharge pressure, 2 suction temperature, 3 discharge
    // temperature, 4 liquid temperature, 5 vapour temperature.
    std::array<bool, 6> justes{};
    int parJuste = 10;
    switch (point) {
    case PointMesure::Aspiration:
        justes[0] = justes[2] = true, parJuste = 5;
        break;
    case PointMesure::Refoulement:
        justes[1] = justes[3] = true, parJuste = 5;
        break;
    case PointMesure::EntreeDetendeur:
        justes[4] = true;
        break;
    case PointMesure::SortieEvaporateur:
        justes[5] = true;
        break;
    }
    int somme = 0;
    for (std::size_t i = 0; i < 6; ++i)
        if (coches[i]) somme += justes[i] ? parJuste : -2;
    if (parJuste == 5) {
        // The two-item points round their partial sums down, in this order.
        if (somme == 2) somme = 0;
        if (somme == 4) somme = 2;
        if (somme == 6) somme = 5;
    }
    return somme;
}

} // namespace refrigerants
