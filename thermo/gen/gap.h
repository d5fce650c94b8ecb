#pragma once
// Where a picture draws a state, and how a line keeps out of a gap of an exercise's pressure scale.
#include "thermo/gen/chart.h"

#include <functional>
#include <limits>

namespace thermogen {

// Where a state lands on a picture, in pixels from its top-left corner.
struct Mapping {
    std::function<double(double)> x; // from h
    std::function<double(double)> y; // from p; NaN where the scale cannot show p
    // What the scale reads where p is drawn: p itself, or at the edge of a gap of the scale the
    // reading there.
    std::function<double(double)> reading = [](double p) { return p; };
};

// A gap of an exercise's pressure scale that swallows the top of the dome (R427A's: the scale reads
// nothing from 41.5 to 49.9 bar, the top stands at 44 bar). Every state in it would be drawn on the
// one row at its edge, which reads 49.9 bar (a flat lid where the dome has no state). No line is
// drawn there: lines from under the gap end at `below`, those from over it at `above` (pixel
// heights), each a pen's reach from the row at the gap's edge, so that every pixel of a line reads
// the side of the gap its state lies on.
struct Gap {
    double above, below;
};

// A point of no state in a line: the pen lifts there.
constexpr Point kBreak{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};

// The line as the scale shows it: a piece that leaves the scale ends where its segment leaves it,
// one that comes back starts where its segment comes back, and a break stands between the two; the
// states beyond the scale are left out (a stroke along the edge would draw states the line never
// has).
Polyline onScale(const Mapping& m, const Polyline& line);

// The line without its part inside the gap's rows: it ends exactly at their edge on either side, and
// a break stands between its two sides. A piece off the scale is left as it is, for the drawing to
// cut at the scale's edge.
Polyline clearOf(const Mapping& m, const Polyline& line, const Gap& gap);

} // namespace thermogen
