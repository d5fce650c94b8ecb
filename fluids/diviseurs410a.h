// The band table that first gave the R410A diagram window its pressure scale, read by height
// above its bottom edge (window units, 9000 high): band k holds the heights above 300 + 100 k up
// to 100 more (the last band, every height above 8700) and reads height / divisor bar. Its readings
// jump and fall back between the bands; the chart's scale (scale.h) keeps the heights where it
// reads the grid's pressures.
#pragma once

#include <iterator>

namespace fluids {

inline constexpr double basDiviseurs410A = 300, pasDiviseurs410A = 100;

inline constexpr double diviseurs410A[] = {
    168.5,  202.3,  236.1,  269.9,  303.7, 337.6, 358.7,  379.8, 400.9, 422,   431,   440,   449.1,
    458.1,  467.17, 476.2,  485.25, 486.1, 486.9, 487.8,  488.7, 489.6, 486.7, 483.9, 481.1, 478.33,
    473.92, 469.52, 465.11, 460.71, 454.8, 448.9, 443.1,  436.6, 430.3, 424,   415.4, 406.9, 398.7,
    390.5,  382.4,  374.25, 367.25, 360.8, 354,   347.35, 338.8, 330.3, 321.8, 315.2, 308.6, 302,
    292.8,  283.6,  277.6,  271.7,  265.8, 259.8, 253.9,  248,   241.1, 234.3, 227.4, 220.6, 214.2,
    207.8,  201.4,  195,    188.6,  182.3, 177.9, 173.5,  169.1, 164.7, 160.3, 156,   151.2, 146.5,
    141.7,  137,    133.5,  130,    126.5, 123,   111,
};
static_assert(std::size(diviseurs410A) == 85);

} // namespace fluids
