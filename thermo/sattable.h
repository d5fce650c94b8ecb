#pragma once
// The pressures of the saturation tables that the high-pressure switch exercise reads, one per
// tenth of a degree: record n holds the pressure at n / 10 - 273 degC (the record itself, and which
// file serves which fluid, are in common/fichesaturation.h).
#include "thermo/fluid.h"

#include <vector>

namespace thermo {

// How one fluid's table is made: which curve, in which unit.
struct SatTableDef {
    bool dew = true;    // the dew curve (a pure fluid has one curve)
    bool gauge = false; // pressures relative to the standard atmosphere
};

// Celsius temperature of record n (the table's offset is 273, not 273.15).
inline double satRecordCelsius(int n) {
    return n / 10.0 - 273.0;
}

// The pressures (bar) of records 1 .. N: zero below the equation's lower limit, N the last
// record under the critical temperature.
std::vector<double> satTablePressures(const Fluid& fluid, const SatTableDef& def);

} // namespace thermo
