#include "thermo/gen/gap.h"

#include <algorithm>
#include <cmath>

namespace thermogen {

namespace {

// The pressure between those of a and b that the picture draws at height y (its scale is monotonic).
double pressureAt(const Mapping& m, const Point& a, const Point& b, double y) {
    double lo = std::min(a.p, b.p), hi = std::max(a.p, b.p);
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (m.y(mid) > y ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

Polyline clearOf(const Mapping& m, const Polyline& line, const Gap& gap) {
    // -1 over the gap's rows, 0 inside them, 1 under them, 2 off the scale.
    auto side = [&](const Point& p) {
        const double y = m.y(p.p);
        return std::isnan(y) ? 2 : y <= gap.above ? -1 : y >= gap.below ? 1 : 0;
    };
    auto at = [&](const Point& a, const Point& b, double y) {
        const double p = pressureAt(m, a, b, y);
        return Point{a.h + (b.h - a.h) * (p - a.p) / (b.p - a.p), p};
    };
    Polyline out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int s = side(line[i]);
        if (i > 0) {
            const Point& a = line[i - 1];
            const int from = side(a);
            if (from != 2 && s != 2 && from != s) {
                if (from != 0) out.push_back(at(a, line[i], from < 0 ? gap.above : gap.below));
                out.push_back(kBreak);
                if (s != 0) out.push_back(at(a, line[i], s < 0 ? gap.above : gap.below));
            }
        }
        if (s != 0) out.push_back(line[i]);
    }
    return out;
}

} // namespace thermogen
