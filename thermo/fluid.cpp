#include "thermo/fluid.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace thermo {

namespace {

std::string kelvinText(double T) {
    std::ostringstream o;
    o.precision(5);
    o << T - 273.15 << " °C";
    return o.str();
}

std::string barText(double pBar) {
    std::ostringstream o;
    o.precision(5);
    o << pBar << " bar";
    return o.str();
}

} // namespace

// A two-phase state at pBar: a fraction x of the saturated vapour, the rest saturated liquid.
State Fluid::mixed(const State& liquid, const State& vapour, double x, double pBar) {
    State s;
    s.p = pBar;
    s.T = liquid.T + x * (vapour.T - liquid.T);
    s.h = liquid.h + x * (vapour.h - liquid.h);
    s.rho = 1 / ((1 - x) / liquid.rho + x / vapour.rho);
    s.s = liquid.s + x * (vapour.s - liquid.s);
    return s;
}

Fluid::Fluid(HelmholtzFluid eos) : eos_(std::move(eos)) {
    const Saturation zero = saturationT(273.15);
    dh_ = 200 - zero.liquid.h;
    ds_ = 1 - zero.liquid.s;
}

std::string Fluid::stateText(double pBar, const char* property, double value) const {
    std::ostringstream o;
    o.precision(6);
    o << name() << " à " << barText(pBar) << ", " << property << " = " << value;
    return o.str();
}

void Fluid::checkT(double T) const {
    if (!(T >= eos_.tMin() - 1e-9 && T <= eos_.tMax()))
        throw Error(name() + " : température hors du domaine de l'équation (" + kelvinText(T) + ")");
}

double Fluid::pressurePa(double T, double rho) const {
    const double delta = rho / eos_.reducingRho(), tau = eos_.reducingT() / T;
    const Derivs r = eos_.residual(delta, tau);
    return rho * eos_.gasConstant() * T * (1 + delta * r.d);
}

State Fluid::atTRho(double T, double rho) const {
    const double delta = rho / eos_.reducingRho(), tau = eos_.reducingT() / T;
    const Derivs r = eos_.residual(delta, tau), i = eos_.ideal(delta, tau);
    const double R = eos_.gasConstant(), M = eos_.molarMass();
    State s;
    s.T = T;
    s.rho = rho * M;
    s.p = rho * R * T * (1 + delta * r.d) / 1e5;
    s.h = R * T * (1 + tau * (i.t + r.t) + delta * r.d) / M / 1000 + dh_;
    s.s = R * (tau * (i.t + r.t) - i.a - r.a) / M / 1000 + ds_;
    return s;
}

State Fluid::critical() const {
    return atTRho(eos_.criticalT(), eos_.criticalRho());
}

double Fluid::densityTP(double T, double p, bool liquid) const {
    const double R = eos_.gasConstant(), rr = eos_.reducingRho(), tau = eos_.reducingT() / T;
    auto pressureAndSlope = [&](double rho) {
        const double delta = rho / rr;
        const Derivs r = eos_.residual(delta, tau);
        return std::pair{rho * R * T * (1 + delta * r.d),
                         R * T * (1 + 2 * delta * r.d + delta * delta * r.dd)};
    };
    auto refused = [&](const char* why) {
        return NoConvergence(name() + " : masse volumique " + (liquid ? "du liquide " : "de la vapeur ") +
                             why + " à " + kelvinText(T) + ", " + barText(p / 1e5));
    };
    // A bracket [lo, hi] on the phase's own branch, where the pressure rises with the density, with
    // the pressure below p at lo and above it at hi. The ancillary densities only start it: they
    // may lie a few percent off (R410A's liquid near 50 degC), so the side that does not hold the
    // root is widened until the pressure crosses p, and never past the spinodal, where the branch
    // ends (dp/drho = 0): a pressure the branch does not reach has no density of that phase.
    const double rc = eos_.criticalRho();
    double lo = 1e-9, hi = 5 * rc;
    if (T < eos_.criticalT()) {
        const bool nearTop = T > eos_.criticalT() - 2; // there the ancillaries are loose
        if (liquid)
            lo = nearTop ? rc : 0.98 * eos_.rhoLiquid()(T);
        else
            hi = nearTop ? rc : 1.02 * eos_.rhoVapour()(T);
        double& edge = liquid ? lo : hi; // the end that meets the spinodal, never past the critical density
        auto onBranch = [&](double rho) { return pressureAndSlope(rho).second > 0; };
        auto beyond = [&](double rho) { // the root lies further out than rho
            const double pr = pressureAndSlope(rho).first;
            return liquid ? pr > p : pr < p;
        };
        double last = liquid ? hi : lo; // a density known to be on the branch
        if (onBranch(edge)) {
            last = edge;
            while (beyond(edge)) {
                if (edge == rc) throw refused("hors de sa branche");
                const double next = liquid ? std::max(edge / 1.02, rc) : std::min(edge * 1.02, rc);
                if (!onBranch(next)) {
                    edge = next;
                    break;
                }
                last = edge = next;
            }
        }
        if (!onBranch(edge)) { // the spinodal lies between edge and last: bisection on the slope
            double off = edge, on = last;
            for (int i = 0; i < 100; ++i) {
                const double mid = 0.5 * (off + on);
                (onBranch(mid) ? on : off) = mid;
            }
            edge = on;
            if (beyond(edge)) throw refused("hors de sa branche");
        }
    } else {
        for (int i = 0; i < 10 && pressureAndSlope(hi).first < p; ++i)
            hi *= 1.5;
    }
    // Newton's method kept inside the bracket.
    double rho = std::clamp(liquid && T < eos_.criticalT() ? eos_.rhoLiquid()(T) : p / (R * T), lo, hi);
    for (int it = 0; it < 200; ++it) {
        const auto [pr, dp] = pressureAndSlope(rho);
        const double f = pr - p;
        if (std::abs(f) <= 1e-10 * p) return rho;
        if (f > 0)
            hi = rho;
        else
            lo = rho;
        double next = dp > 0 ? rho - f / dp : 0.5 * (lo + hi);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (next == rho || hi - lo <= 1e-15 * hi) break;
        rho = next;
    }
    // Only a density whose pressure is the one asked is ever returned: to 1e-9, or as closely as
    // the equation itself can tell (in a cold liquid at a few pascals its terms cancel to more than
    // that, and its pressure scatters over the density's last places: the nearest of them is kept).
    const double pr = pressureAndSlope(rho).first;
    double best = rho, error = std::abs(pr - p), scatter = 0;
    for (int k = -8; k <= 8; ++k) {
        const double r = rho * (1 + k * 0x1p-52), pk = pressureAndSlope(r).first;
        scatter = std::max(scatter, std::abs(pk - pr));
        if (std::abs(pk - p) < error) best = r, error = std::abs(pk - p);
    }
    if (error <= 1e-9 * p + scatter) return best;
    throw refused("introuvable");
}

Saturation Fluid::saturationT(double T) const {
    checkT(T);
    if (T >= eos_.criticalT()) throw Error(name() + " : pas de saturation au-dessus du point critique");
    if (eos_.pseudoPure()) {
        // Bubble and dew lines of the blend from its published ancillary pressures.
        const double pb = eos_.pSatLiquid()(T), pd = eos_.pSatVapour()(T);
        return {atTRho(T, densityTP(T, pb, true)), atTRho(T, densityTP(T, pd, false))};
    }
    try {
        return newtonSaturation(T);
    } catch (const Error&) {
        if (T > eos_.criticalT() - 1) return nearCritical(T);
        throw;
    }
}

Saturation Fluid::newtonSaturation(double T) const {
    const double R = eos_.gasConstant(), rr = eos_.reducingRho(), tau = eos_.reducingT() / T;
    double rl = eos_.rhoLiquid()(T), rv = eos_.rhoVapour()(T);
    for (int it = 0;; ++it) {
        const double dl = rl / rr, dv = rv / rr;
        const Derivs a = eos_.residual(dl, tau), b = eos_.residual(dv, tau);
        const double pl = rl * R * T * (1 + dl * a.d), pv = rv * R * T * (1 + dv * b.d);
        // Gibbs energy over RT, up to the ideal-gas terms of tau that both phases share.
        const double gl = 1 + a.a + dl * a.d + std::log(dl), gv = 1 + b.a + dv * b.d + std::log(dv);
        const double kl = R * T * (1 + 2 * dl * a.d + dl * dl * a.dd); // dp/drho
        const double kv = R * T * (1 + 2 * dv * b.d + dv * dv * b.dd);
        // F1 = pl - pv, F2 = (gl - gv) RT; dg/drho at constant T is (dp/drho) / rho.
        const double f1 = pl - pv, f2 = (gl - gv) * R * T;
        const double j11 = kl, j12 = -kv, j21 = kl / rl, j22 = -kv / rv;
        const double det = j11 * j22 - j12 * j21;
        double dL = (f1 * j22 - j12 * f2) / det, dV = (j11 * f2 - j21 * f1) / det;
        // Keep both densities on their branch while converging.
        for (int halving = 0; rl - dL <= 0 || rv - dV <= 0 || rl - dL < rv - dV; ++halving) {
            if (halving == 60 || !std::isfinite(dL) || !std::isfinite(dV))
                throw NoConvergence(name() + " : saturation non convergée à " + kelvinText(T));
            dL *= 0.5, dV *= 0.5;
        }
        rl -= dL, rv -= dV;
        // Near the critical point the system is ill-conditioned: equal pressures and Gibbs
        // energies to ten digits is the convergence that matters there.
        if (std::abs(dL) < 1e-10 * rl && std::abs(dV) < 1e-10 * rv) break;
        if (std::abs(f1) < 1e-11 * pl && std::abs(gl - gv) < 1e-11) break;
        if (it == 200) throw NoConvergence(name() + " : saturation non convergée à " + kelvinText(T));
    }
    if (std::abs(rl - rv) < 1e-6 * rl) throw Error(name() + " : saturation triviale à " + kelvinText(T));
    const State liquid = atTRho(T, rl), vapour = atTRho(T, rv);
    // Near the critical point a step shortened to nothing is no convergence: there the phases
    // must really agree, or the caller turns to the bisection on the spinodal branches.
    const double dg = (liquid.h - T * liquid.s) - (vapour.h - T * vapour.s);
    if (T > eos_.criticalT() - 1 && (std::abs(liquid.p - vapour.p) > 1e-6 * liquid.p || std::abs(dg) > 1e-4))
        throw Error(name() + " : saturation non convergée à " + kelvinText(T));
    return {liquid, vapour};
}

// Close to the critical point Newton's method may fall onto the trivial solution. There the two
// branches are kept apart by the spinodals (where dp/drho = 0) and equal Gibbs energy is found by
// bisection on the pressure, each phase's density by bisection on its own branch.
Saturation Fluid::nearCritical(double T) const {
    const double R = eos_.gasConstant(), rr = eos_.reducingRho(), tau = eos_.reducingT() / T;
    auto slope = [&](double rho) {
        const Derivs r = eos_.residual(rho / rr, tau);
        const double d = rho / rr;
        return R * T * (1 + 2 * d * r.d + d * d * r.dd);
    };
    auto gibbs = [&](double rho) {
        const double d = rho / rr;
        const Derivs r = eos_.residual(d, tau);
        return 1 + r.a + d * r.d + std::log(d);
    };
    const double rc = eos_.criticalRho();
    double a = 0.6 * rc, b = 1.5 * rc; // the minimum of dp/drho lies between the spinodals
    for (int i = 0; i < 80; ++i) {
        const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        (slope(m1) < slope(m2) ? b : a) = slope(m1) < slope(m2) ? m2 : m1;
    }
    const double rm = 0.5 * (a + b);
    if (slope(rm) >= 0) throw Error(name() + " : pas de saturation à " + kelvinText(T));
    auto zeroOfSlope = [&](double lo, double hi) { // slope(lo) and slope(hi) of opposite signs
        const bool rising = slope(hi) > slope(lo);
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            ((slope(mid) > 0) == rising ? hi : lo) = mid;
        }
        return 0.5 * (lo + hi);
    };
    const double sv = zeroOfSlope(0.2 * rc, rm), sl = zeroOfSlope(rm, 2.5 * rc);
    auto onBranch = [&](double p, double lo, double hi) {
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            (pressurePa(T, mid) < p ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    };
    double plo = std::max(pressurePa(T, sl), 1.0), phi = pressurePa(T, sv);
    double rl = 0, rv = 0;
    for (int i = 0; i < 100; ++i) {
        const double p = 0.5 * (plo + phi);
        rv = onBranch(p, 1e-6 * rc, sv), rl = onBranch(p, sl, 4 * rc);
        // Below the equilibrium pressure the vapour has the lower Gibbs energy.
        (gibbs(rl) > gibbs(rv) ? plo : phi) = p;
    }
    return {atTRho(T, rl), atTRho(T, rv)};
}

Saturation Fluid::saturationP(double pBar, bool dew) const {
    const double pc = criticalP();
    if (!(pBar > 0 && pBar < pc))
        throw Error(name() + " : pression de saturation hors domaine (" + std::to_string(pBar) + " bar)");
    const Ancillary& anc = dew ? eos_.pSatVapour() : eos_.pSatLiquid();
    // Start from the ancillary, then secant on ln p against 1/T.
    double lo = eos_.tMin(), hi = eos_.criticalT() - 1e-6;
    if (anc(lo) / 1e5 > pBar) throw Error(name() + " : pression sous le domaine de l'équation");
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (anc(mid) / 1e5 < pBar ? lo : hi) = mid;
    }
    double T = 0.5 * (lo + hi);
    auto lnp = [&](double t) {
        const Saturation s = saturationT(t);
        return std::log(dew ? s.vapour.p : s.liquid.p);
    };
    const double target = std::log(pBar);
    double T0 = T, f0 = lnp(T0) - target;
    if (std::abs(f0) < 1e-12) return saturationT(T0);
    double T1 = std::min(T0 * (1 + 1e-4), eos_.criticalT() - 1e-4), f1 = lnp(T1) - target;
    for (int it = 0; it < 50 && std::abs(f1) > 1e-12; ++it) {
        const double x0 = 1 / T0, x1 = 1 / T1;
        const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        T0 = T1, f0 = f1;
        T1 = std::min(1 / x2, eos_.criticalT() - 1e-6);
        f1 = lnp(T1) - target;
    }
    if (!(std::abs(f1) <= 1e-9))
        throw NoConvergence(name() + " : température de saturation introuvable à " + barText(pBar));
    return saturationT(T1);
}

State Fluid::atPT(double pBar, double T) const {
    checkT(T);
    if (pBar <= 0 || pBar * 1e5 > eos_.pMax())
        throw Error(name() + " : pression hors du domaine de l'équation");
    bool liquid = false;
    if (T < criticalT() && pBar < criticalP()) {
        const Saturation s = saturationT(T);
        // Between a blend's dew and bubble pressures at T lies its glide: two phases, whose
        // quality follows the temperature from the bubble to the dew point, as atPH places it.
        if (eos_.pseudoPure() && pBar >= s.vapour.p && pBar <= s.liquid.p) {
            const Saturation bubble = saturationP(pBar, false), dew = saturationP(pBar, true);
            const double glide = dew.vapour.T - bubble.liquid.T;
            const double x = glide > 0 ? std::clamp((T - bubble.liquid.T) / glide, 0.0, 1.0) : 0.0;
            return mixed(bubble.liquid, dew.vapour, x, pBar);
        }
        liquid = pBar > 0.5 * (s.liquid.p + s.vapour.p);
    } else if (T < criticalT()) {
        liquid = true;
    }
    return atTRho(T, densityTP(T, pBar * 1e5, liquid));
}

namespace {

// Solves a rising function of T for a target on [lo, hi] (secant kept inside a bracket).
// `what` names the fluid and the state sought, for the message when none is found.
template <class F> double solveT(F f, double target, double lo, double hi, const std::string& what) {
    double flo = f(lo) - target, fhi = f(hi) - target;
    if (flo > 0 || fhi < 0) throw Error(what + " : état hors du domaine tracé");
    for (int it = 0; it < 100; ++it) {
        double T = lo - flo * (hi - lo) / (fhi - flo);
        if (!(T > lo && T < hi) || it % 3 == 2) T = 0.5 * (lo + hi);
        const double v = f(T) - target;
        if (std::abs(v) < 1e-9 * std::max(1.0, std::abs(target)) || hi - lo < 1e-9) return T;
        if (v < 0)
            lo = T, flo = v;
        else
            hi = T, fhi = v;
    }
    throw NoConvergence(what + " : température introuvable");
}

} // namespace

State Fluid::atPH(double pBar, double h) const {
    if (pBar < criticalP()) {
        const Saturation liq = saturationP(pBar, false), vap = saturationP(pBar, true);
        if (h >= liq.liquid.h && h <= vap.vapour.h)
            return mixed(liq.liquid, vap.vapour, (h - liq.liquid.h) / (vap.vapour.h - liq.liquid.h), pBar);
        if (h < liq.liquid.h)
            return atPT(pBar, solveT([&](double t) { return atPT(pBar, t).h; }, h, eos_.tMin(), liq.liquid.T,
                                     stateText(pBar, "h", h)));
        const double T = solveT([&](double t) { return atPT(pBar, t).h; }, h, vap.vapour.T, eos_.tMax(),
                                stateText(pBar, "h", h));
        return atPT(pBar, T);
    }
    return atPT(pBar, solveT([&](double t) { return atPT(pBar, t).h; }, h, eos_.tMin(), eos_.tMax(),
                             stateText(pBar, "h", h)));
}

State Fluid::atPS(double pBar, double sv) const {
    double lo = eos_.tMin();
    if (pBar < criticalP()) {
        const Saturation vap = saturationP(pBar, true);
        if (sv >= vap.vapour.s)
            lo = vap.vapour.T + 1e-9;
        else
            throw Error(name() + " : isentrope dans le mélange non tracée");
    }
    return atPT(pBar, solveT([&](double t) { return atPT(pBar, t).s; }, sv, lo, eos_.tMax(),
                             stateText(pBar, "s", sv)));
}

} // namespace thermo
