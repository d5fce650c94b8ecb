// The two-phase states of the R410A quiz's question 4, where a vapour-fraction line crosses an
// isotherm: the quiz asks their enthalpy, and the generator keeps the chart's labels clear of them.
#pragma once

#include <iterator>

namespace fluids {

struct TwoPhaseState {
    double quality;      // vapour fraction, 0 to 1
    double temperatureC; // degC
};

inline constexpr TwoPhaseState melanges410A[] = {{0.1, -30}, {0.2, -20}, {0.3, -10}, {0.4, 0},
                                                 {0.5, 10},  {0.6, 20},  {0.7, 30},  {0.8, 40}};
static_assert(std::size(melanges410A) == 8);

} // namespace fluids
