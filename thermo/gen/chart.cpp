#include "thermo/gen/chart.h"
#include "thermo/error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace thermogen {

std::string decimal(double v, int decimals) {
    char buf[32];
    if (decimals < 0)
        std::snprintf(buf, sizeof buf, "%g", v);
    else
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ','); // the French decimal comma
    return s;
}

namespace {

std::vector<double> logGrid(double from, double to, int n) {
    std::vector<double> out;
    for (int i = 0; i <= n; ++i)
        out.push_back(from * std::pow(to / from, double(i) / n));
    return out;
}

// The saturated states along the dome, by temperature, for interpolation in ln p.
struct Dome {
    std::vector<double> T, pd, sd, hd;
    // Dew temperature and entropy at a pressure; false above the dome.
    bool dewAt(double p, double& t, double& s) const {
        if (pd.empty() || p > pd.back() || p < pd.front()) return false;
        const auto it = std::lower_bound(pd.begin(), pd.end(), p);
        const std::size_t i = std::max<std::size_t>(1, it - pd.begin());
        const double f = std::log(p / pd[i - 1]) / std::log(pd[i] / pd[i - 1]);
        t = T[i - 1] + f * (T[i] - T[i - 1]);
        s = sd[i - 1] + f * (sd[i] - sd[i - 1]);
        return true;
    }
};

void closeWithArch(const thermo::Refrigerant& r, Curves& c);

// The dome from the coldest temperature drawn up to the critical point, closer together near it,
// closed over its top where the model stops short of it. Returns the saturated states it passes
// through, which the vapour-fraction lines are drawn across.
std::vector<thermo::Saturation> domeCurves(const thermo::Refrigerant& r, Curves& c, Dome& dome) {
    std::vector<double> temps;
    for (double T = r.tLow; T < r.tCrit - 3; T += 1.0)
        temps.push_back(T);
    for (double d : {3.0, 2.0, 1.5, 1.0, 0.7, 0.5, 0.3, 0.2, 0.1})
        temps.push_back(r.tCrit - d);
    std::vector<thermo::Saturation> sats;
    for (double T : temps) {
        try {
            const thermo::Saturation s = r.saturation(T);
            c.bubble.push_back({s.liquid.h, s.liquid.p});
            c.dew.push_back({s.vapour.h, s.vapour.p});
            dome.T.push_back(T), dome.pd.push_back(s.vapour.p), dome.sd.push_back(s.vapour.s);
            dome.hd.push_back(s.vapour.h);
            sats.push_back(s);
        } catch (const std::exception&) {
            // The equation gives no two phases here (the last kelvins below a blend's critical
            // point): the dome is closed by an arch over its two ends. Lower down, a state the equation
            // cannot give is a fault of the equation, never worked around.
            if (T < r.tCrit - 5) throw;
        }
    }
    if (c.bubble.size() >= 2 && sats.back().vapour.T > r.tCrit - 0.5) {
        const Point top{(c.bubble.back().h + c.dew.back().h) / 2, (c.bubble.back().p + c.dew.back().p) / 2};
        c.bubble.push_back(top);
        c.dew.push_back(top);
    } else if (c.bubble.size() >= 2) {
        closeWithArch(r, c);
    }
    return sats;
}

// Where the model stops kelvins under the critical point, the dome is closed by one short arch
// over its two last states, through a single top point, so that no flat lid stands where a trainee
// would read a line of states: a parabola in ln p over h from each end, leaving it as steep as the
// dome arrives there, and rising at least to the critical pressure where the model gives one above
// the ends.
void closeWithArch(const thermo::Refrigerant& r, Curves& c) {
    const std::size_t n = c.bubble.size();
    const Point b = c.bubble[n - 1], d = c.dew[n - 1];
    auto slope = [](const Point& a, const Point& z) {
        return z.h == a.h ? 0.0 : std::abs(std::log(z.p / a.p) / (z.h - a.h));
    };
    const double half = std::abs(d.h - b.h) / 2, hTop = (b.h + d.h) / 2;
    const double rise = 0.25 * (slope(c.bubble[n - 2], b) + slope(c.dew[n - 2], d)) * half;
    const double lnEnds = std::log(std::max(b.p, d.p));
    const double lnTop = std::max(lnEnds + rise, r.pCrit > std::max(b.p, d.p) ? std::log(r.pCrit) : lnEnds);
    auto arch = [&](const Point& end, Polyline& branch) {
        const double lnEnd = std::log(end.p);
        for (int i = 1; i <= 8; ++i) {
            const double f = i / 8.0; // from the end (0) to the top (1)
            const double h = end.h + f * (hTop - end.h);
            branch.push_back({h, std::exp(lnEnd + (lnTop - lnEnd) * (1 - (1 - f) * (1 - f)))});
        }
    };
    arch(b, c.bubble);
    arch(d, c.dew);
}

// Lines of constant vapour fraction, 10 % to 90 %, across the dome, each through the saturated
// states at the same fraction of the way from the liquid to the vapour.
void qualityLines(const std::vector<thermo::Saturation>& sats, Curves& c) {
    for (int k = 1; k <= 9; ++k) {
        const double x = k / 10.0;
        Polyline line;
        for (const thermo::Saturation& s : sats)
            line.push_back(
                {s.liquid.h + x * (s.vapour.h - s.liquid.h), s.liquid.p + x * (s.vapour.p - s.liquid.p)});
        if (!line.empty()) c.qualities.emplace_back(x, line);
    }
}

// The vapour fractions' labels stand in a row half-way between two drawn isotherms, so that no
// isotherm is cut into dashes by them.
void qualityLabels(const thermo::Refrigerant& r, const Range& range,
                   const std::vector<thermo::Saturation>& sats, Curves& c) {
    if (sats.empty()) return;
    const double firstIsotherm = std::ceil((r.tLow - 273.15) / range.tStep) * range.tStep + 273.15;
    std::size_t labelAt = sats.size() / 5;
    const double wanted =
        firstIsotherm +
        (std::floor((sats[labelAt].vapour.T - firstIsotherm) / range.tStep) + 0.5) * range.tStep;
    for (std::size_t i = 0; i < sats.size(); ++i)
        if (std::abs(sats[i].vapour.T - wanted) < std::abs(sats[labelAt].vapour.T - wanted)) labelAt = i;
    for (const auto& [x, line] : c.qualities)
        c.qualityLabels.push_back({line[labelAt], "x=" + decimal(x, 1)});
}

// Isotherms: liquid, across the dome, vapour; above the critical point, one piece. Where an isotherm
// crosses the dome its temperature is to be written on the plateau, and the states on the plateau
// that the chart's exercise asks a trainee to find are kept clear.
void isotherms(const thermo::Refrigerant& r, const Range& range, Curves& c) {
    const double first =
        std::ceil(std::max(r.tLow - 273.15, range.coldestIsothermC) / range.tStep) * range.tStep;
    for (double tc = first; tc + 273.15 <= r.tHigh; tc += range.tStep) {
        const double T = tc + 273.15;
        Polyline line;
        std::size_t vapourFrom = 0;
        auto add = [&](double p, bool liquid) {
            try {
                const thermo::State s = r.single(p, T, liquid);
                if (s.h > range.hMax + 20 || s.h < range.hMin - 20) return false;
                line.push_back({s.h, p});
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        if (T < r.tCrit - 0.5) {
            thermo::Saturation s;
            try {
                s = r.saturation(T);
            } catch (const std::exception&) {
                continue;
            }
            const auto up = logGrid(s.liquid.p, range.pMax, 30);
            for (auto it = up.rbegin(); it != up.rend(); ++it)
                add(*it * (1 + 1e-9), true);
            line.push_back({s.liquid.h, s.liquid.p});
            line.push_back({s.vapour.h, s.vapour.p});
            vapourFrom = line.size() - 1;
            c.domeLabels.push_back(
                {{s.liquid.h, s.liquid.p}, {s.vapour.h, s.vapour.p}, decimal(tc, 0) + " °C", decimal(tc, 0)});
            for (const auto& [x, at] : range.asked)
                if (at == tc)
                    c.crossings.push_back({s.liquid.h + x * (s.vapour.h - s.liquid.h),
                                           s.liquid.p + x * (s.vapour.p - s.liquid.p)});
            for (double p : logGrid(s.vapour.p * (1 - 1e-9), range.pMin, 80))
                if (!add(p, false)) break;
        } else {
            // Above the critical temperature the state picks its own root: at high pressure there
            // is a single one, dense or not, and asking for a liquid root there refuses it.
            for (double p : logGrid(range.pMax, range.pMin, 160)) {
                const thermo::State s = r.stable(p, T);
                if (s.h > range.hMax + 20 || s.h < range.hMin - 20) continue;
                line.push_back({s.h, p});
            }
        }
        if (line.size() < 2) {
            if (tc > 250) break;
            continue;
        }
        c.isothermLabels.push_back({c.isotherms.size(), vapourFrom, decimal(tc, 0) + " °C"});
        c.isotherms.emplace_back(tc, line);
        if (line.back().h > range.hMax && T > r.tCrit) break;
    }
}

// The temperature of the superheated vapour of entropy s at pressure p, above the dew point
// (regula falsi, bisected every fourth step), from the previous pressure's temperature; false
// where the entropy is not reached between the dew point and the model's upper temperature.
bool isentropeTemperature(const thermo::Refrigerant& r, double p, double s, double lo, double& T) {
    double hi = r.tHigh;
    auto f = [&](double t) { return r.single(p, t, false).s - s; };
    double flo = f(lo), fhi = f(hi);
    if (flo > 0 || fhi < 0) return false;
    double t = T > lo && T < hi ? T : 0.5 * (lo + hi);
    for (int it = 0; it < 60; ++it) {
        const double v = f(t);
        if (std::abs(v) < 1e-7) break;
        if (v < 0)
            lo = t, flo = v;
        else
            hi = t, fhi = v;
        double next = lo - flo * (hi - lo) / (fhi - flo);
        if (it % 4 == 3 || !(next > lo && next < hi)) next = 0.5 * (lo + hi);
        t = next;
    }
    T = t;
    return true;
}

// Isentropes in the superheated vapour, from the top of the frame down to the dew line, every
// 0.05 kJ/(kg K), as densely as a discharge temperature is read on a printed chart (ammonia's
// entropies spread four times as wide: every 0.2).
void isentropes(const thermo::Refrigerant& r, const Range& range, const Dome& dome, Curves& c) {
    if (dome.sd.empty()) return;
    const double sMin = *std::min_element(dome.sd.begin(), dome.sd.end());
    double sMax = sMin;
    try {
        sMax = r.single(range.pMin, std::min(r.tCrit + 60, r.tHigh), false).s;
    } catch (const std::exception&) {
    }
    const double step = sMax - sMin > 2 ? 0.2 : 0.05;
    for (double s = std::ceil(sMin / step) * step; s < sMax; s += step) {
        Polyline line;
        double T = 0;
        for (double p : logGrid(range.pMax, range.pMin, 60)) {
            double tDew = 0, sDew = 0;
            double lo = r.tLow;
            if (dome.dewAt(p, tDew, sDew)) {
                if (sDew > s) break; // the isentrope enters the dome
                lo = tDew + 1e-6;
            }
            try {
                if (!isentropeTemperature(r, p, s, lo, T)) continue;
                const double h = r.single(p, T, false).h;
                if (h > range.hMax + 20) continue;
                line.push_back({h, p});
            } catch (const std::exception&) {
                if (!line.empty()) break; // above the vapour, at the highest pressures: go on down
            }
        }
        if (line.size() < 2) continue;
        c.isentropes.emplace_back(s, line);
        c.isentropeLabels.push_back({line[line.size() / 4], "s=" + decimal(s, step < 0.1 ? 2 : 1)});
    }
}

// Lines of constant specific volume in the vapour, by temperature.
void volumeLines(const thermo::Refrigerant& r, const Range& range, Curves& c) {
    if (!r.atTRho) return;
    for (double v : range.volumes) {
        Polyline line;
        for (double T = r.tLow; T < r.tHigh; T += 1.0) {
            try {
                // Only the vapour: under the critical point, thinner than the saturated vapour.
                if (T < r.tCrit && 1 / v > r.saturation(T).vapour.rho) continue;
                const thermo::State st = r.atTRho(T, 1 / v);
                if (st.p <= 0 || st.p < range.pMin || st.p > range.pMax) continue;
                if (st.h > range.hMax + 20) break;
                line.push_back({st.h, st.p});
            } catch (const std::exception&) {
            }
        }
        if (line.size() < 2) continue;
        c.volumes.emplace_back(v, line);
        c.volumeLabels.push_back({line[line.size() * 2 / 3], "v=" + decimal(v, v < 0.1 ? 3 : 2)});
    }
}

} // namespace

Curves computeCurves(const thermo::Refrigerant& r, const Range& range) {
    Curves c;
    Dome dome;
    const std::vector<thermo::Saturation> sats = domeCurves(r, c, dome);
    qualityLines(sats, c);
    qualityLabels(r, range, sats, c);
    isotherms(r, range, c);
    for (const auto& [p, tC] : range.askedOnIsotherms)
        c.crossings.push_back({r.stable(p, tC + 273.15).h, p});
    isentropes(r, range, dome, c);
    volumeLines(r, range, c);
    return c;
}

} // namespace thermogen
