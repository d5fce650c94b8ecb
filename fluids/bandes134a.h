// The band table that first gave the R134a diagram box its pressure scale, read by height above
// its bottom edge: the height times the multiplier of its band. The first 45 bands are tested from
// the top down by "height above the lower bound", then the five of the foot by "height below the
// upper bound", so a height between 69 and 70 keeps 0.0141 from above. Its readings jump and fall;
// the chart's scale (scale.h) keeps the heights where it reads the grid's pressures.
#pragma once

#include <cstddef>

namespace fluids {

struct Bande134A {
    double borne, multiplicateur;
};

inline constexpr Bande134A bandesHautes134A[] = {
    {438, 0.2272}, {434, 0.2178}, {431, 0.2078}, {426, 0.1985}, {421, 0.1891}, {417, 0.1789}, {411, 0.1694},
    {406, 0.1593}, {399, 0.1496}, {393, 0.1392}, {383, 0.1298}, {375, 0.1193}, {364, 0.1092}, {354, 0.0983},
    {342, 0.0872}, {332, 0.0808}, {320, 0.0714}, {310, 0.0642}, {298, 0.0601}, {287, 0.0554}, {276, 0.0504},
    {265, 0.045},  {254, 0.039},  {246, 0.0363}, {235, 0.0337}, {230, 0.0324}, {225, 0.0308}, {218, 0.0296},
    {212, 0.0281}, {205, 0.0266}, {198, 0.0251}, {190, 0.0236}, {180, 0.022},  {173, 0.0211}, {166, 0.02},
    {158, 0.0188}, {150, 0.0183}, {141, 0.0176}, {132, 0.017},  {123, 0.016},  {113, 0.0158}, {102, 0.0156},
    {91, 0.0153},  {80, 0.0149},  {69, 0.0141},
};
inline constexpr Bande134A bandesBasses134A[] = {
    {30, 0.022}, {42, 0.0207}, {53, 0.017}, {63, 0.0154}, {70, 0.0145}};

} // namespace fluids
