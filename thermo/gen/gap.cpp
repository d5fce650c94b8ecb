#include "thermo/gen/gap.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace thermogen {

namespace {

// The pressure where a property of the picture turns along a segment: false at `in`, true at `out`
// (the scale is monotonic, so it turns once); the last pressure found on the side of `in`. Sixty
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

Polyline clearOf(const Mapping& m, const Polyline& line, const Gap& gap) {
    // -1 over the gap's rows, 0 inside them, 1 under them, 2 off the scale.
    auto side = [&](const Point& p) {
        const double y = m.y(p.p);
        return std::isnan(y) ? 2 : y <= gap.above ? -1 : y >= gap.below ? 1 : 0;
    };
    // Where the segment reaches the gap's rows from the side `from` (-1 over, 1 under), on that
    // side: the scale may jump there (a band's first reading drawn halfway up the band), and the
    // line's end then stays with the states of its own side (the picture draws higher pressures
    // higher up).
    auto at = [&](const Point& a, const Point& b, int from) {
        const double low = std::min(a.p, b.p), high = std::max(a.p, b.p);
        return along(a, b,
                     from < 0 ? turn(high, low, [&](double p) { return m.y(p) > gap.above; })
                              : turn(low, high, [&](double p) { return m.y(p) < gap.below; }));
    };
    Polyline out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int s = side(line[i]);
        if (i > 0) {
            const Point& a = line[i - 1];
            const int from = side(a);
            if (from != 2 && s != 2 && from != s) {
                if (from != 0) out.push_back(at(a, line[i], from));
                out.push_back(kBreak);
                if (s != 0) out.push_back(at(a, line[i], s));
            }
        }
        if (s != 0) out.push_back(line[i]);
    }
    return out;
}

} // namespace thermogen
