#include "refrigerants/diagrams/tables427a.h"
#include "fluids/bandes427a.h"

#include <cmath>
#include <iterator>

namespace refrigerants {

namespace {

// Upper bounds of -28 degC, -27 degC ... 64 degC; 65 degC has none.
const double bornesRosee[] = {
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
static_assert(std::size(bornesRosee) == 93);

} // namespace

std::int16_t TemperatureRosee(double pression) {
    for (std::size_t i = 0; i < std::size(bornesRosee); ++i)
        if (bornesRosee[i] > pression) return static_cast<std::int16_t>(-28 + static_cast<int>(i));
    return 65;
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
