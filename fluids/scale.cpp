#include "fluids/scale.h"
#include "fluids/bandes134a.h"
#include "fluids/bandes427a.h"
#include "fluids/diviseurs410a.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fluids {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

double DiagramScale::pressureAt(double height) const {
    for (const Band& b : bands)
        if (b.holds(height)) return height * b.k;
    return 0;
}

// A band whose first reading falls inside a step of what the readout shows, with a gap of the
// readings under it: the pressures of that step from the gap's foot (the band below's last reading,
// or the step itself where the gap begins under it) to the band's last reading of the step are
// drawn, in order, over the band's upper half of the heights that show the step. A line of the step
// then stands clear of the band's edge, whose row under it reads the band below (R134a: the band
// over 276 first reads 13.91, shown 13.9, the band under it ends at 12.42); and a pressure of the
// gap is never drawn above a greater one, as the lines' cuts at a gap rely on.
double DiagramScale::withinStep(double p) const {
    if (shown <= 0) return -1;
    for (const Band& b : bands) {
        if (!std::isfinite(b.lower) || b.lower < 0 || b.lower >= hy) continue;
        const double first = pressureAt(b.lower + 0.01);
        const double under = pressureAt(b.closedBelow ? b.lower - 0.01 : b.lower); // another band's
        if (std::abs(first - (b.lower + 0.01) * b.k) > 1e-9 * first || under >= first) continue;
        const double step = std::floor(first / shown + 1e-9) * shown;
        const double top = std::min({b.upper, (step + shown) / b.k, hy}), lastReading = top * b.k;
        if (top - b.lower < 0.02) continue; // no room above the band's first reading
        const double foot = std::max(step, under);
        // The band below draws its own last reading, at the band's edge.
        if (p < foot || (p == foot && foot == under) || p > lastReading) continue;
        const double middle = (b.lower + top) / 2;
        return middle + (p - foot) / (lastReading - foot) * (top - middle);
    }
    return -1;
}

double DiagramScale::heightFor(double p) const {
    if (const double y = withinStep(p); y >= 0) return y;
    for (const Band& b : bands) {
        const double y = p / b.k;
        // The reading there must come from this very band (the foot of a table may overlap).
        // Not under the height that a pressure of the gap below the band is drawn at (its first
        // reading, 0.01 over its edge): a band's first hundredth of a unit draws its first reading.
        if (b.holds(y) && y >= 0 && y <= hy && std::abs(pressureAt(y) - p) < 1e-9 * p)
            return std::isfinite(b.lower) ? std::max(y, b.lower + 0.01) : y;
    }
    // In a gap between two bands' readings (the R427A scale reads nothing from 3.16 to 3.49 bar,
    // for instance): the band limit whose reading is nearest. Beyond the scale, below its lowest
    // reading or above its highest: nothing, lest a curve run flat along the edge of the scale.
    double best = -1, err = kInf;
    bool below = false, above = false;
    for (const Band& b : bands)
        for (double y : {b.lower + 0.01, b.upper}) { // 0.01: still inside once rounded to hundredths
            if (!std::isfinite(y) || y < 0 || y > hy) continue;
            const double reading = pressureAt(y), e = std::abs(reading - p);
            below = below || reading < p, above = above || reading > p;
            if (e < err) err = e, best = y;
        }
    return below && above && err < 0.25 * p ? best : -1;
}

DiagramScale r134aScale() {
    DiagramScale s;
    s.x0 = 126, s.wx = 480, s.hy = 450;
    s.hOffset = 0, s.hPerX = 1;
    s.shown = 0.1;
    double upper = kInf;
    for (const Bande134A& b : bandesHautes134A) {
        s.bands.push_back({b.borne, upper, b.multiplicateur});
        upper = b.borne;
    }
    // The foot of the table is tested by upper bounds.
    double lower = -kInf;
    for (const Bande134A& b : bandesBasses134A) {
        s.bands.push_back({lower, b.borne, b.multiplicateur, true});
        lower = b.borne;
    }
    return s;
}

DiagramScale r410aScale() {
    DiagramScale s;
    s.x0 = 0, s.wx = 13000, s.hy = 9000;
    s.hOffset = -116 * 23, s.hPerX = 1.0 / 23; // h = X / 23 + 116
    s.shown = 0.1;
    // Searched from the top band down, as the readout does.
    const int last = static_cast<int>(std::size(diviseurs410A)) - 1;
    for (int i = last; i >= 0; --i) {
        const double L = basDiviseurs410A + pasDiviseurs410A * i;
        s.bands.push_back({L, i == last ? kInf : L + pasDiviseurs410A, 1 / diviseurs410A[i]});
    }
    return s;
}

DiagramScale r427aScale() {
    DiagramScale s;
    s.x0 = 126, s.wx = 555, s.hy = 450;
    s.hOffset = 61, s.hPerX = 1; // x = h + 61
    double upper = kInf;
    for (const auto& r : bandesPression427A) {
        s.bands.push_back({r.seuil, upper, r.c / r.b});
        upper = r.seuil;
    }
    const auto& basse = bandeBassePression427A;
    s.bands.push_back({-kInf, upper, basse.c / basse.b, false}); // "not above 70"
    return s;
}

} // namespace fluids
