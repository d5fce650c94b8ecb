#include "refrigerants/diagrams/tables427a.h"
#include "fluids/bandes427a.h"
#include "fluids/rosee427a.h"

#include <cmath>

namespace refrigerants {

std::int16_t TemperatureRosee(double pression) {
    return static_cast<std::int16_t>(fluids::roseeDe427A(pression));
}

float PressionCurseur(float hauteur) {
    const fluids::BandePression427A* bande = &fluids::bandeBassePression427A;
    for (const auto& b : fluids::bandesPression427A)
        if (hauteur > b.seuil) {
            bande = &b;
            break;
        }
    // Held in single precision, and multiplied by 100 in single precision, before the cut, as the
    // tool does: 71 then reads 0.3 and 211 reads 2.8, not 0.29 and 2.79.
    const float p = static_cast<float>(static_cast<double>(hauteur) * bande->c / bande->b);
    const float centiemes = p * 100.0f;
    return static_cast<float>(std::floor(centiemes) / 100.0);
}

} // namespace refrigerants
