#pragma once
// Where a picture draws a state, and how a line is cut where it leaves the picture's scale.
#include "thermo/gen/chart.h"

#include <functional>
#include <limits>

namespace thermogen {

// Where a state lands on a picture, in pixels from its top-left corner.
struct Mapping {
    std::function<double(double)> x; // from h
    std::function<double(double)> y; // from p; NaN where the scale cannot show p
};

// A point of no state in a line: the pen lifts there.
constexpr Point kBreak{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};

// The line as the scale shows it: a piece that leaves the scale ends where its segment leaves it,
// one that comes back starts where its segment comes back, and a break stands between the two; the
// states beyond the scale are left out (a stroke along the edge would draw states the line never
// has).
Polyline onScale(const Mapping& m, const Polyline& line);

} // namespace thermogen
