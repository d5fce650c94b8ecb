#include "refrigerants/diagrams/lecture134a.h"
#include "fluids/bandes134a.h"

#include <cmath>
#include <stdexcept>

namespace refrigerants {

namespace {

// Each point is judged by the state the diagram draws, and the corrected points are drawn there:
// R134a's equation at the measured pressure (gauge + 1 bar, as the readout counts it) and
// temperature, the liquid at the discharge pressure and its own temperature; the centres are the
// readout's whole enthalpies at those states. So a click on the dew line, where the measured
// temperature asks for superheat, is refused, and one a pixel beside the right isotherm is not.
// The exercise's earlier expected points (399.8, 439, 234.7; 397.9, 441.8, 242.4; 405.6, 447.5,
// 228.1; 404.6, 443.7, 234.7) lie within each window, or on the corrected point, and still score.
// Scenario 2's suction, 4 K above its dew point, is judged from 398: at 2.5 and 2.6 bar the dew
// line's pixels read 397, within its tolerance of the state.
const std::array<ScenarioR134a, 4> scenarios = {{
    {1.0f, 0, 25, 11.0f, 60, -6, 401.2, 320.6, 437.8, 181.6, 234.6, 401, 437, 234, 394},
    {1.5f, 0, 30, 11.3f, 65, -4, 399.8, 307.5, 442.8, 174.5, 241.7, 399, 442, 241, 397},
    {2.0f, 10, 20, 12.9f, 70, 4, 407.3, 288.3, 445.4, 173.3, 227.5, 407, 445, 227, 400},
    {2.4f, 10, 25, 11.0f, 65, 5, 406.3, 277.8, 443.3, 181.6, 234.6, 406, 443, 234, 401},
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
    l.x = x, l.y = y;
    return l;
}

namespace {
// Whether the point read lies on a pixel that the corrected point k covers: drawn round the pixel
// corner nearest its state, it covers the pixels whose centres lie within its radius. A trainee who
// clicks where the exercise then draws the answer is right, whatever the pixel reads (its pressure
// cut at a gap of the band table, its enthalpy cut to the whole kJ/kg below).
bool surPointCorrige(const ScenarioR134a& s, int k, const Lecture134a& l, double pixelX, double pixelY) {
    if (pixelX <= 0 || pixelY <= 0) return false;
    const double x = k <= 2 ? (k == 1 ? s.h1 : s.h2) : s.h3, y = (k == 1 || k == 4) ? s.y1 : s.y2;
    const double coinX = gaucheDiag134a + std::round((x - gaucheDiag134a) / pixelX) * pixelX;
    const double coinY = std::round(y / pixelY) * pixelY;
    // The pixel's centre, wherever in the pixel the point read lies.
    const double centreX = gaucheDiag134a + (std::floor((l.x - gaucheDiag134a) / pixelX) + 0.5) * pixelX;
    const double centreY = (std::floor(l.y / pixelY) + 0.5) * pixelY;
    const double dx = (centreX - coinX) / pixelX, dy = (centreY - coinY) / pixelY;
    const double rayon = diametrePointCorrige / 2.0;
    return dx * dx + dy * dy < rayon * rayon;
}
} // namespace

Jugement JugerPoint(const ScenarioR134a& s, int k, const Lecture134a& lecture, double pixelX, double pixelY) {
    if (surPointCorrige(s, k, lecture, pixelX, pixelY)) return {10, Faute::Aucune};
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
