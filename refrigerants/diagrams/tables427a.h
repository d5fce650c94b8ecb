#pragma once
// The two fixed R427A tables of the cycle tool: the dew temperature of an absolute pressure and
// the pressure read at a height of the diagram picture (the chart's continuous scale,
// fluids/scale.h).
#include <cstdint>

namespace refrigerants {

// The absolute pressures (bar) the cycle tool accepts: the dew table's first and last bounds.
// Outside them the table would answer its end values for any pressure at all.
constexpr double pressionMin427A = 1.48, pressionMax427A = 26.88;

// Absolute pressure (bar) -> whole dew temperature, -28 to 65 degC.
std::int16_t TemperatureRosee(double pression);
// Height on the diagram (plot units, 0 at the bottom, 450 at the top) -> bar, cut to hundredths.
float PressionCurseur(float hauteur);

} // namespace refrigerants
