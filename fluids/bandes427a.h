// The band table that first gave the R427A diagram its pressure scale, read by height above its
// bottom edge: a height above a band's threshold reads height × c / b bar; a height not above the
// last threshold (70) reads height × 0.2 / 47. Its readings jump between the bands; the chart's
// scale (scale.h) keeps each band's pair, c bar at the height b.
#pragma once

namespace fluids {

struct BandePression427A {
    double seuil, c, b;
};

inline constexpr BandePression427A bandesPression427A[] = {
    {406, 60, 407},  {394, 50, 395},  {379, 40, 380},  {370, 35, 370},  {362, 30, 364},  {350, 25, 350},
    {336, 20, 337},  {332, 19, 333},  {328, 18, 329},  {325, 17, 326},  {321, 16, 322},  {318, 15, 319},
    {313, 14, 312},  {308, 13, 308},  {303, 12, 303},  {298, 11, 298},  {291, 10, 293},  {285, 9, 285},
    {278, 8, 280},   {269, 7, 270},   {259, 6, 260},   {256, 5.5, 256}, {247, 5, 249},   {243, 4.5, 244},
    {233, 4, 236},   {227, 3.5, 227}, {215, 3, 216},   {210, 2.8, 211}, {205, 2.6, 206}, {200, 2.4, 201},
    {195, 2.2, 196}, {190, 2, 191},   {186, 1.9, 187}, {182, 1.8, 183}, {179, 1.7, 180}, {175, 1.6, 176},
    {172, 1.5, 173}, {166, 1.4, 167}, {161, 1.3, 162}, {156, 1.2, 157}, {151, 1.1, 152}, {146, 1, 147},
    {139, 0.9, 140}, {132, 0.8, 133}, {123, 0.7, 124}, {114, 0.6, 115}, {103, 0.5, 104}, {90, 0.4, 91},
    {70, 0.3, 71},
};
inline constexpr BandePression427A bandeBassePression427A = {0, 0.2, 47};

} // namespace fluids
