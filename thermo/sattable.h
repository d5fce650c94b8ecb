#pragma once
// The pressures of the saturation tables that the high-pressure switch exercise reads, one per
// tenth of a degree: record n holds the pressure at n / 10 - 273 degC (the record itself is in
// common/fichesaturation.h; which fluid has which table, on which curve and in which unit, in the
// catalogue of fluids).
#include "fluids/fluids.h"
#include "thermo/refrigerant.h"

#include <vector>

namespace thermo {

// Celsius temperature of record n (the table's offset is 273, not 273.15).
inline double satRecordCelsius(int n) {
    return n / 10.0 - 273.0;
}

// The pressures (bar) of records 1 .. N: zero below the model's lower limit, N the last record
// under the critical temperature.
std::vector<double> satTablePressures(const Refrigerant& fluid, const fluids::SaturationTable& table);

} // namespace thermo
