// The dew-temperature table of the R427A cycle tool: the upper bound of absolute pressure (bar) of
// each whole dew temperature from -28 degC to 64 degC (65 degC has none). The tool reads a gauge
// pressure's dew temperature through it, and the generator holds the blend's equation to it before
// writing the tool's database, so both take it from here.
#pragma once

#include <iterator>

namespace fluids {

inline constexpr int premiereRosee427A = -28;

inline constexpr double bornesRosee427A[] = {
    1.48,  1.55,  1.62,  1.69,  1.77,  1.85,  1.93,  2.01,  2.09,  2.18,  // -28
    2.21,  2.37,  2.46,  2.56,  2.67,  2.77,  2.88,  2.99,  3.11,  3.23,  // -18
    3.35,  3.48,  3.61,  3.74,  3.88,  3.98,  4.17,  4.32,  4.47,  4.63,  // -8
    4.79,  4.96,  5.13,  5.3,   5.48,  5.67,  5.86,  6.06,  6.25,  6.46,  // 2
    6.66,  6.88,  7.1,   7.32,  7.55,  7.79,  8.03,  8.28,  8.53,  8.79,  // 12
    9.05,  9.32,  9.6,   9.88,  10.17, 10.47, 10.77, 11.08, 11.39, 11.71, // 22
    12.04, 12.38, 12.72, 13.07, 13.43, 13.79, 14.17, 14.55, 14.93, 15.33, // 32
    15.77, 16.15, 16.57, 16.98, 17.43, 17.88, 18.33, 18.79, 19.26, 19.74, // 42
    20.23, 20.73, 21.24, 21.76, 22.29, 22.83, 23.38, 23.93, 24.5,  25.08, // 52
    25.67, 26.27, 26.88,                                                  // 62
};
static_assert(std::size(bornesRosee427A) == 93);

// The whole dew temperature of an absolute pressure: the first whose bound lies above it, 65 above
// every bound.
constexpr int roseeDe427A(double pression) {
    for (std::size_t i = 0; i < std::size(bornesRosee427A); ++i)
        if (bornesRosee427A[i] > pression) return premiereRosee427A + static_cast<int>(i);
    return premiereRosee427A + static_cast<int>(std::size(bornesRosee427A));
}

} // namespace fluids
