/*
 * Computes R502 states from the Peng-Robinson cubic. The constructor fits the acentric factor to
 * the normal boiling point, then fixes the enthalpy and entropy offsets. Every state goes through
 * the same steps: compressibility picks a root of the cubic, pSat balances the fugacities of the
 * two roots, and state turns a root into a State in bar, kg/m³, kJ/kg and kJ/(kg K).
 */
#include "thermo/cubic.h"
#include "thermo/error.h"

#include <algorithm>
#include <cmath>

namespace thermo {

namespace {
constexpr double kR = 8.314462618;
const double kSqrt2 = std::sqrt(2.0);
} // namespace

CubicConstants r502Constants() {
    // Values follow the field order of CubicConstants: tc, pc, molarMass, nbp, cp0, cp0T.
    return {355.35, 40.75e5, 0.11163, 227.75, 0.664, 0.00147};
}

PengRobinson::PengRobinson(const CubicConstants& c) : c_(c) {
    b_ = 0.07780 * kR * c.tc / c.pc;
    ac_ = 0.45724 * kR * kR * c.tc * c.tc / c.pc;
    // fitOmega must come first, because saturationT uses omega_ and kappa_; dh_ and ds_ are still
    // zero here, so `zero` holds unshifted values.
    fitOmega();
    const Saturation zero = saturationT(273.15);
    // Puts the saturated liquid at 0 °C at h = 200 kJ/kg and s = 1 kJ/(kg K).
    dh_ = 200 - zero.liquid.h;
    ds_ = 1 - zero.liquid.s;
}

void PengRobinson::fitOmega() {
    double lo = 0.1, hi = 0.4;
    // Bisection: after 60 halvings the bracket of 0.3 is about 3e-19 wide; pSat may throw if nbp
    // is not below tc.
    for (int i = 0; i < 60; ++i) {
        omega_ = 0.5 * (lo + hi);
        kappa_ = 0.37464 + 1.54226 * omega_ - 0.26992 * omega_ * omega_;
        // A larger acentric factor lowers the vapour pressure.
        (pSat(c_.nbp) > 101325 ? lo : hi) = omega_;
    }
}

double PengRobinson::compressibility(double T, double p, bool liquid) const {
    const double alpha = std::pow(1 + kappa_ * (1 - std::sqrt(T / c_.tc)), 2);
    const double A = ac_ * alpha * p / (kR * kR * T * T), B = b_ * p / (kR * T);
    // Z^3 + c2 Z^2 + c1 Z + c0 = 0: Newton from the liquid or the vapour end.
    const double c2 = -(1 - B), c1 = A - 3 * B * B - 2 * B, c0 = -(A * B - B * B - B * B * B);
    // Starting just above B heads Newton to the smallest (liquid) root; starting at 1 heads it to
    // the largest (vapour) root.
    double Z = liquid ? B * 1.01 : 1.0;
    for (int i = 0; i < 100; ++i) {
        const double f = ((Z + c2) * Z + c1) * Z + c0, d = (3 * Z + 2 * c2) * Z + c1;
        const double step = f / d;
        Z -= step;
        if (std::abs(step) < 1e-14) break;
    }
    // Keeps Z above B so that log(Z - B) in lnPhi and state stays defined.
    return std::max(Z, B * 1.0000001);
}

double PengRobinson::lnPhi(double T, double p, double Z) const {
    const double alpha = std::pow(1 + kappa_ * (1 - std::sqrt(T / c_.tc)), 2);
    const double A = ac_ * alpha * p / (kR * kR * T * T), B = b_ * p / (kR * T);
    return Z - 1 - std::log(Z - B) -
           A / (2 * kSqrt2 * B) * std::log((Z + (1 + kSqrt2) * B) / (Z + (1 - kSqrt2) * B));
}

double PengRobinson::pSat(double T) const {
    if (T >= c_.tc) throw Error("R502 : pas de saturation au-dessus du point critique");
    double p = c_.pc * std::exp(5.373 * (1 + omega_) * (1 - c_.tc / T)); // Wilson's start
    for (int i = 0; i < 200; ++i) {
        const double zl = compressibility(T, p, true), zv = compressibility(T, p, false);
        const double ratio = std::exp(lnPhi(T, p, zl) - lnPhi(T, p, zv));
        // Successive substitution: the ratio of the liquid and vapour fugacity coefficients scales
        // p until they are equal. If both roots coincide, the ratio is 1 at once, and saturationT
        // rejects that case.
        p *= ratio;
        if (std::abs(ratio - 1) < 1e-12) return p;
    }
    throw NoConvergence("R502 : saturation non convergée à " + std::to_string(T - 273.15) + " °C");
}

State PengRobinson::state(double T, double p, double Z) const {
    const double sa = std::sqrt(T / c_.tc);
    const double alpha = std::pow(1 + kappa_ * (1 - sa), 2);
    const double a = ac_ * alpha, dadT = -ac_ * kappa_ * (1 + kappa_ * (1 - sa)) / std::sqrt(T * c_.tc);
    const double B = b_ * p / (kR * T);
    const double L = std::log((Z + (1 + kSqrt2) * B) / (Z + (1 - kSqrt2) * B));
    const double hDep = kR * T * (Z - 1) + (T * dadT - a) / (2 * kSqrt2 * b_) * L; // J/mol
    const double sDep = kR * std::log(Z - B) + dadT / (2 * kSqrt2 * b_) * L;
    const double M = c_.molarMass, T0 = 300;
    // Ideal gas with cp = cp0 + cp0T (T - 300), integrated from 300 K and 1 bar.
    const double h0 = (c_.cp0 - c_.cp0T * T0) * (T - T0) + c_.cp0T * (T * T - T0 * T0) / 2; // kJ/kg
    const double s0 = (c_.cp0 - c_.cp0T * T0) * std::log(T / T0) + c_.cp0T * (T - T0) -     // kJ/(kg K)
                      kR / M / 1000 * std::log(p / 1e5);
    State s;
    s.T = T;
    s.p = p / 1e5;
    // p is in Pa here, so rho comes out in kg/m³.
    s.rho = p * M / (Z * kR * T);
    s.h = h0 + hDep / M / 1000 + dh_;
    s.s = s0 + sDep / M / 1000 + ds_;
    return s;
}

Saturation PengRobinson::saturationT(double T) const {
    const double p = pSat(T);
    const double zl = compressibility(T, p, true), zv = compressibility(T, p, false);
    if (std::abs(zl - zv) < 1e-6) throw Error("R502 : saturation triviale");
    return {state(T, p, zl), state(T, p, zv)};
}

State PengRobinson::atPT(double pBar, double T, bool liquid) const {
    // compressibility and state take Pa, while callers pass bar.
    return state(T, pBar * 1e5, compressibility(T, pBar * 1e5, liquid));
}

} // namespace thermo
