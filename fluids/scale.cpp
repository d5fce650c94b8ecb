#include "fluids/scale.h"
#include "fluids/bandes134a.h"
#include "fluids/bandes427a.h"
#include "fluids/diviseurs410a.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace fluids {

DiagramScale::DiagramScale(const std::vector<Calibration>& calibration) : points(calibration) {
    const std::size_t n = points.size();
    if (n < 2) throw std::invalid_argument("échelle de pression : deux points au moins");
    for (const Calibration& c : points)
        logs.push_back(std::log(c.pressure));
    std::vector<double> secants;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double dh = points[i + 1].height - points[i].height, dl = logs[i + 1] - logs[i];
        if (!(dh > 0) || !(dl > 0))
            throw std::invalid_argument("échelle de pression : points non croissants");
        secants.push_back(dl / dh);
    }
    // Fritsch-Carlson: the mean of the secants about each point, the end secants at the ends, then
    // each interval's two slopes brought within the circle of radius 3 times its secant, which keeps
    // the cubic rising over the whole interval.
    slopes.resize(n);
    slopes[0] = secants[0], slopes[n - 1] = secants[n - 2];
    for (std::size_t i = 1; i + 1 < n; ++i)
        slopes[i] = (secants[i - 1] + secants[i]) / 2;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double a = slopes[i] / secants[i], b = slopes[i + 1] / secants[i], r = std::hypot(a, b);
        if (r > 3) slopes[i] = 3 / r * a * secants[i], slopes[i + 1] = 3 / r * b * secants[i];
    }
}

double DiagramScale::pressureAt(double height) const {
    const std::size_t n = points.size();
    if (height <= points.front().height)
        return std::exp(logs.front() + slopes.front() * (height - points.front().height));
    if (height >= points.back().height)
        return std::exp(logs.back() + slopes.back() * (height - points.back().height));
    const auto above = std::upper_bound(points.begin(), points.end(), height,
                                        [](double y, const Calibration& c) { return y < c.height; });
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(above - points.begin()), n - 1) - 1;
    const double dh = points[i + 1].height - points[i].height, t = (height - points[i].height) / dh;
    const double t2 = t * t, t3 = t2 * t;
    const double lnp = (2 * t3 - 3 * t2 + 1) * logs[i] + (t3 - 2 * t2 + t) * dh * slopes[i] +
                       (-2 * t3 + 3 * t2) * logs[i + 1] + (t3 - t2) * dh * slopes[i + 1];
    return std::exp(lnp);
}

double DiagramScale::heightFor(double p) const {
    if (!(p > 0)) return -1;
    const double lnp = std::log(p);
    double lo = drawnFrom, hi = hy;
    if (lnp < std::log(pressureAt(lo)) || lnp > std::log(pressureAt(hi))) return -1;
    if (lnp <= logs.front()) return points.front().height + (lnp - logs.front()) / slopes.front();
    if (lnp >= logs.back()) return points.back().height + (lnp - logs.back()) / slopes.back();
    // Between two calibration points the cubic rises: halving its interval finds the height to a
    // double's last bits.
    const auto above = std::upper_bound(logs.begin(), logs.end(), lnp);
    const std::size_t i = static_cast<std::size_t>(above - logs.begin()) - 1;
    lo = points[i].height, hi = points[i + 1].height;
    for (int k = 0; k < 64 && hi - lo > 1e-12 * hy; ++k) {
        const double mid = (lo + hi) / 2;
        (std::log(pressureAt(mid)) < lnp ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

long DiagramScale::stepsAt(double height) const {
    return std::lround(std::floor(pressureAt(height) / shown * (1 + 1e-9)));
}

namespace {

// A band table read as its exercise first read it: heights in (from, to) read p = height * k.
struct Piece {
    double from, to, k;
};

// Where the table reads the pressure v: every height where one piece reads it or where the reading
// jumps over it between two pieces; where it does so at more than one height (the R134a foot falls
// back, the R410A bands overlap), the middle of the lowest and the highest.
bool heightRead(const std::vector<Piece>& pieces, double v, double& height) {
    double lowest = INFINITY, highest = -INFINITY;
    auto take = [&](double y) { lowest = std::min(lowest, y), highest = std::max(highest, y); };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& b = pieces[i];
        if (const double y = v / b.k; y > b.from && y < b.to) take(y);
        if (i == 0) continue;
        const double below = pieces[i - 1].k * b.from, over = b.k * b.from;
        if (v >= std::min(below, over) && v <= std::max(below, over)) take(b.from);
    }
    if (lowest > highest) return false;
    height = (lowest + highest) / 2;
    return true;
}

// The scale through the heights where the table reads the grid's pressures.
DiagramScale throughGrid(const std::vector<Piece>& pieces) {
    std::vector<Calibration> points;
    for (double v : gridPressures)
        if (double y = 0; heightRead(pieces, v, y)) points.push_back({y, v});
    return DiagramScale(points);
}

// The pieces between every two consecutive limits of a table, each with the multiplier that the
// table's reading takes there.
template <class Multiplier> std::vector<Piece> pieces(std::vector<double> limits, Multiplier k) {
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    std::vector<Piece> out;
    for (std::size_t i = 0; i + 1 < limits.size(); ++i)
        out.push_back({limits[i], limits[i + 1], k((limits[i] + limits[i + 1]) / 2)});
    return out;
}

} // namespace

DiagramScale r134aScale() {
    // The first 45 bands are tested from the top down by their lower bound, then the five of the
    // foot by their upper bound.
    auto multiplier = [](double y) {
        for (const Bande134A& b : bandesHautes134A)
            if (y > b.borne) return b.multiplicateur;
        for (const Bande134A& b : bandesBasses134A)
            if (y < b.borne) return b.multiplicateur;
        return std::end(bandesBasses134A)[-1].multiplicateur;
    };
    std::vector<double> limits{0, 450};
    for (const Bande134A& b : bandesHautes134A)
        limits.push_back(b.borne);
    for (const Bande134A& b : bandesBasses134A)
        limits.push_back(b.borne);
    DiagramScale s = throughGrid(pieces(limits, multiplier));
    s.x0 = 126, s.wx = 480, s.hy = 450;
    s.hOffset = 0, s.hPerX = 1;
    s.shown = 0.1;
    return s;
}

DiagramScale r410aScale() {
    // The table reads nothing under its first band.
    std::vector<double> limits{9000};
    for (std::size_t i = 0; i < std::size(diviseurs410A); ++i)
        limits.push_back(basDiviseurs410A + pasDiviseurs410A * static_cast<double>(i));
    auto multiplier = [](double y) {
        const auto band = static_cast<std::size_t>(std::ceil((y - basDiviseurs410A) / pasDiviseurs410A)) - 1;
        return 1 / diviseurs410A[std::min(band, std::size(diviseurs410A) - 1)];
    };
    DiagramScale s = throughGrid(pieces(limits, multiplier));
    s.x0 = 0, s.wx = 13000, s.hy = 9000;
    s.hOffset = -116 * 23, s.hPerX = 1.0 / 23; // h = X / 23 + 116
    s.shown = 0.1;
    s.drawnFrom = basDiviseurs410A;
    return s;
}

DiagramScale r427aScale() {
    // Each band reads c bar at the height b.
    std::vector<Calibration> points{{bandeBassePression427A.b, bandeBassePression427A.c}};
    for (auto b = std::rbegin(bandesPression427A); b != std::rend(bandesPression427A); ++b)
        points.push_back({b->b, b->c});
    DiagramScale s(points);
    s.x0 = 126, s.wx = 555, s.hy = 450;
    s.hOffset = 61, s.hPerX = 1; // x = h + 61
    s.shown = 0.01;
    return s;
}

} // namespace fluids
