#include "thermo/scales.h"
#include "thermo/bandes427a.h"

#include <cmath>
#include <limits>

namespace thermo {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

double DiagramScale::pressureAt(double height) const {
    for (const Band& b : bands)
        if (b.holds(height)) return height * b.k;
    return 0;
}

double DiagramScale::heightFor(double p) const {
    for (const Band& b : bands) {
        const double y = p / b.k;
        // The reading there must come from this very band (the foot of a table may overlap).
        if (b.holds(y) && y >= 0 && y <= hy && std::abs(pressureAt(y) - p) < 1e-9 * p) return y;
    }
    // In a gap between two bands' readings (the R427A scale reads nothing from 3.16 to 3.49 bar,
    // for instance): the band limit whose reading is nearest. Beyond the scale: nothing.
    double best = -1, err = kInf;
    for (const Band& b : bands)
        for (double y : {b.lower + 0.01, b.upper}) { // 0.01: still inside once rounded to hundredths
            if (!std::isfinite(y) || y < 0 || y > hy) continue;
            const double e = std::abs(pressureAt(y) - p);
            if (e < err) err = e, best = y;
        }
    return err < 0.25 * p ? best : -1;
}

DiagramScale r134aScale() {
    DiagramScale s;
    s.x0 = 126, s.wx = 480, s.hy = 450;
    s.hOffset = 0, s.hPerX = 1;
    const double limits[] = {438, 434, 431, 426, 421, 417, 411, 406, 399, 393, 383, 375, 364, 354, 342,
                             332, 320, 310, 298, 287, 276, 265, 254, 246, 235, 230, 225, 218, 212, 205,
                             198, 190, 180, 173, 166, 158, 150, 141, 132, 123, 113, 102, 91,  80,  69};
    const double k[] = {0.2272, 0.2178, 0.2078, 0.1985, 0.1891, 0.1789, 0.1694, 0.1593, 0.1496,
                        0.1392, 0.1298, 0.1193, 0.1092, 0.0983, 0.0872, 0.0808, 0.0714, 0.0642,
                        0.0601, 0.0554, 0.0504, 0.045,  0.039,  0.0363, 0.0337, 0.0324, 0.0308,
                        0.0296, 0.0281, 0.0266, 0.0251, 0.0236, 0.022,  0.0211, 0.02,   0.0188,
                        0.0183, 0.0176, 0.017,  0.016,  0.0158, 0.0156, 0.0153, 0.0149, 0.0141};
    double upper = kInf;
    for (int i = 0; i < 45; ++i) {
        s.bands.push_back({limits[i], upper, k[i]});
        upper = limits[i];
    }
    // The foot of the table is tested by upper bounds: below 30, 42, 53, 63 and 70.
    const double foot[][3] = {
        {-kInf, 30, 0.022}, {30, 42, 0.0207}, {42, 53, 0.017}, {53, 63, 0.0154}, {63, 70, 0.0145}};
    for (const auto& f : foot)
        s.bands.push_back({f[0], f[1], f[2], true});
    return s;
}

DiagramScale r410aScale() {
    DiagramScale s;
    s.x0 = 0, s.wx = 13000, s.hy = 9000;
    s.hOffset = -116 * 23, s.hPerX = 1.0 / 23; // h = X / 23 + 116
    const double divisors[] = {
        168.5,  202.3,  236.1,  269.9,  303.7, 337.6, 358.7,  379.8, 400.9, 422,   431,   440,   449.1,
        458.1,  467.17, 476.2,  485.25, 486.1, 486.9, 487.8,  488.7, 489.6, 486.7, 483.9, 481.1, 478.33,
        473.92, 469.52, 465.11, 460.71, 454.8, 448.9, 443.1,  436.6, 430.3, 424,   415.4, 406.9, 398.7,
        390.5,  382.4,  374.25, 367.25, 360.8, 354,   347.35, 338.8, 330.3, 321.8, 315.2, 308.6, 302,
        292.8,  283.6,  277.6,  271.7,  265.8, 259.8, 253.9,  248,   241.1, 234.3, 227.4, 220.6, 214.2,
        207.8,  201.4,  195,    188.6,  182.3, 177.9, 173.5,  169.1, 164.7, 160.3, 156,   151.2, 146.5,
        141.7,  137,    133.5,  130,    126.5, 123,   111};
    // Searched from the top band down, as the readout does.
    for (int i = 84; i >= 0; --i) {
        const double L = 300 + 100 * i;
        s.bands.push_back({L, i == 84 ? kInf : L + 100, 1 / divisors[i]});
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

} // namespace thermo
