#include "thermo/sattable.h"

#include <cmath>

namespace thermo {

namespace {
constexpr double kAtmosphere = 1.01325; // bar: a gauge reads the pressure above it
}

std::vector<double> satTablePressures(const Refrigerant& fluid, const fluids::SaturationTable& table) {
    auto curve = [&](int n) {
        const Saturation s = fluid.saturation(satRecordCelsius(n) + 273.15);
        return table.dew ? s.vapour.p : s.liquid.p;
    };
    // Stop a few hundredths of a kelvin under the critical point, where the two phases merge.
    const int last = static_cast<int>(std::floor((fluid.tCrit - 273.15 + 273.0 - 0.05) * 10));
    std::vector<double> out(last, 0.0);
    for (int n = 1; n <= last; ++n) {
        const double T = satRecordCelsius(n) + 273.15;
        if (T < fluid.tLow) continue;
        out[n - 1] = curve(n) - (table.gauge ? kAtmosphere : 0);
    }
    return out;
}

} // namespace thermo
