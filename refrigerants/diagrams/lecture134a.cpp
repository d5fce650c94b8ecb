#include "refrigerants/diagrams/lecture134a.h"
#include "fluids/bandes134a.h"

#include <cmath>
#include <stdexcept>

namespace refrigerants {

namespace {

// Scenario 1's suction point is drawn and judged where the diagram shows 2 bar absolute at 0 degC
// (401.2 kJ/kg): a trainee reading the diagram right must not be refused.
const std::array<ScenarioR134a, 4> scenarios = {{
    {1.0f, 0, 25, 11.0f, 60, -6, 401.2, 320.6, 439, 181.6, 234.7, 401, 439, 235},
    {1.5f, 0, 30, 11.3f, 65, -4, 397.9, 307.5, 441.8, 174.5, 242.4, 397, 441, 242},
    {2.0f, 10, 20, 12.9f, 70, 4, 405.6, 288.3, 447.5, 173.3, 228.1, 405, 447, 228},
    {2.4f, 10, 25, 11.0f, 65, 5, 404.6, 277.8, 443.7, 181.6, 234.7, 404, 443, 235},
}};

} // namespace

const ScenarioR134a& scenarioR134a(int numero) {
    if (numero < 1 || numero > 4) throw std::out_of_range("scénario R134a");
    return scenarios[static_cast<std::size_t>(numero - 1)];
}

double multiplicateurBande134a(double hauteur) {
    using namespace fluids;
    for (const Bande134A& b : bandesHautes134A)
        if (hauteur > b.borne) return b.multiplicateur;
    for (const Bande134A& b : bandesBasses134A)
        if (hauteur < b.borne) return b.multiplicateur;
    return std::end(bandesBasses134A)[-1].multiplicateur; // not reached: every height is below 70 here
}

Lecture134a LireDiagramme(double x, double y) {
    const double hauteur = hauteurDiag134a - y;
    const double p = hauteur * multiplicateurBande134a(hauteur);
    Lecture134a l;
    l.pression = static_cast<float>(std::floor(p * 10) / 10);
    l.enthalpie = static_cast<int>(std::floor(x));
    return l;
}

Jugement JugerPoint(const ScenarioR134a& s, int k, const Lecture134a& lecture) {
    // Judged in whole tenths: readings go by tenths, and floating arithmetic would let a reading
    // 0.2 bar away slip in for some expected pressures, against the three readings intended.
    const float attendue = (k == 1 || k == 4) ? s.aspirationRelative : s.refoulementRelative;
    const long dixiemesLus = std::lround(lecture.pression * 10.0);
    const long dixiemesAttendus = std::lround(attendue * 10.0) + 10; // gauge + 1 bar
    if (std::labs(dixiemesLus - dixiemesAttendus) >= 2) return {0, Faute::Pression};
    int centre = 0, ecart = 0; // the whole readings accepted: centre - ecart .. centre + ecart
    switch (k) {
    case 1:
        centre = s.centre1, ecart = 2;
        break;
    case 2:
        centre = s.centre2, ecart = 2;
        break;
    case 3:
        centre = s.centre3, ecart = 2;
        break;
    default:
        centre = s.centre3, ecart = 1;
        break;
    }
    if (std::abs(lecture.enthalpie - centre) > ecart) return {0, Faute::Enthalpie};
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
