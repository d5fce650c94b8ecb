#include "thermo/gen/gap.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace thermogen {

namespace {

// The pressure where the scale ends along a segment: shown at `in`, beyond at `out` (the scale is
// monotonic, so it ends once); the last pressure found on the side of `in`. Sixty
// halvings take a segment's span of pressures below a double's last bit.
double turn(double in, double out, const std::function<bool(double)>& beyond) {
    for (int i = 0; i < 60; ++i) {
        const double mid = (in + out) / 2;
        (beyond(mid) ? out : in) = mid;
    }
    return in;
}

// The state of the straight segment from a to b at pressure p.
Point along(const Point& a, const Point& b, double p) {
    return {a.h + (b.h - a.h) * (p - a.p) / (b.p - a.p), p};
}

// Where the segment from a, which the scale shows, to b, beyond it, leaves the scale.
Point scaleEdge(const Mapping& m, const Point& a, const Point& b) {
    return along(a, b, turn(a.p, b.p, [&m](double p) { return std::isnan(m.y(p)); }));
}

} // namespace

Polyline onScale(const Mapping& m, const Polyline& line) {
    Polyline out;
    bool pen = false;
    const Point* off = nullptr; // the last point beyond the scale, since the pen lifted there
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point& pt = line[i];
        if (std::isnan(pt.h)) { // a break of the line (kBreak)
            pen = false, off = nullptr;
            continue;
        }
        if (std::isnan(m.y(pt.p))) {
            if (pen) out.push_back(scaleEdge(m, line[i - 1], pt));
            pen = false, off = &pt;
            continue;
        }
        if (!pen) {
            if (!out.empty()) out.push_back(kBreak);
            if (off) out.push_back(scaleEdge(m, pt, *off));
        }
        out.push_back(pt);
        pen = true, off = nullptr;
    }
    return out;
}

} // namespace thermogen
