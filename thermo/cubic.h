#pragma once
// A Peng-Robinson cubic equation for a refrigerant that has no multiparameter equation here (R502).
// Only approximate: its diagram says so. States on the IIR reference.
#include "thermo/refrigerant.h"

namespace thermo {

struct CubicConstants {
    double tc = 0, pc = 0;    // K, Pa
    double molarMass = 0;     // kg/mol
    double nbp = 0;           // K: the acentric factor is fitted to this normal boiling point
    double cp0 = 0, cp0T = 0; // ideal-gas cp, kJ/(kg K), at 300 K and its slope per kelvin
};

class PengRobinson {
  public:
    explicit PengRobinson(const CubicConstants& c);
    double acentric() const { return omega_; }
    double criticalT() const { return c_.tc; }
    double criticalP() const { return c_.pc / 1e5; }

    Saturation saturationT(double T) const;
    State atPT(double pBar, double T, bool liquid) const;

  private:
    double pSat(double T) const;
    double compressibility(double T, double p, bool liquid) const;
    double lnPhi(double T, double p, double Z) const;
    State state(double T, double p, double Z) const;
    void fitOmega();
    CubicConstants c_;
    double omega_ = 0.25, kappa_ = 0, b_ = 0, ac_ = 0;
    double dh_ = 0, ds_ = 0;
};

// R502 (R22 / R115, 48.8 / 51.2 % by mass): published critical point 82.2 degC and 40.75 bar,
// molar mass 111.63 g/mol, normal boiling point -45.4 degC; ideal-gas cp about 0.66 kJ/(kg K).
CubicConstants r502Constants();

} // namespace thermo
