/*
 * Wraps the R427A dew table, converting its answer to a 16-bit whole number, and the diagram's
 * pressure scale, which is built once on first use.
 */
#include "refrigerants/diagrams/tables427a.h"
#include "fluids/rosee427a.h"
#include "fluids/scale.h"

namespace refrigerants {

std::int16_t TemperatureRosee(double pression) {
    return static_cast<std::int16_t>(fluids::roseeDe427A(pression));
}

float PressionCurseur(float hauteur) {
    static const fluids::DiagramScale echelle = fluids::r427aScale();
    return static_cast<float>(echelle.readingAt(hauteur));
}

} // namespace refrigerants
