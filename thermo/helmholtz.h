#pragma once
// A multiparameter Helmholtz-energy equation of state read from one coefficient file, with the
// partial derivatives that pressure, enthalpy, entropy and the phase equilibrium need. Every
// residual term kind of the files is a product of a function of delta and a function of tau, so
// one evaluator serves them all.
#include "thermo/error.h"

#include <string>
#include <vector>

namespace thermo {

// alpha and its partial derivatives in reduced density (d) and inverse reduced temperature (t).
struct Derivs {
    double a = 0, d = 0, t = 0, dd = 0, tt = 0, dt = 0;
};

// One term n * delta^d * exp(f(delta)) * tau^t * exp(g(tau)).
struct Term {
    enum class Kind { Power, Lemmon, Gaussian, GaoB, Departure };
    Kind kind = Kind::Power;
    double n = 0, d = 0, t = 0, l = 0, m = 0;
    double eta = 0, epsilon = 0, beta = 0, gamma = 0, b = 0;
};

// The ideal-gas part, alpha0(delta, tau) = ln(delta) + sum of these terms in tau.
struct IdealTerm {
    enum class Kind { Lead, LogTau, Power, PlanckEinstein, Cp0Constant, Cp0PolyT };
    Kind kind = Kind::Lead;
    std::vector<double> n, t;
    double a1 = 0, a2 = 0, c = 0, tc = 0, t0 = 0;
};

// An ancillary equation of the file: a starting value for saturation, never a result.
struct Ancillary {
    enum class Kind { None, Pressure, DensityNoExp, DensityExp };
    Kind kind = Kind::None;
    std::vector<double> n, t;
    double tr = 0, reducing = 0, tmin = 0, tmax = 0;
    bool usingTauR = false;
    double operator()(double T) const;
    explicit operator bool() const { return kind != Kind::None; }
};

double residualSum(const std::vector<Term>& terms, double delta, double tau, Derivs& out);

class HelmholtzFluid {
  public:
    // Reads the file; throws Error naming the file when it is missing or malformed.
    static HelmholtzFluid load(const std::string& path);

    const std::string& name() const { return name_; }
    bool pseudoPure() const { return pseudoPure_; }
    double molarMass() const { return molarMass_; } // kg/mol
    double gasConstant() const { return r_; }       // J/(mol K)
    double reducingT() const { return tr_; }
    double reducingRho() const { return rhor_; } // mol/m3
    double criticalT() const { return tc_; }
    double criticalP() const { return pc_; } // Pa
    double criticalRho() const { return rhoc_; }
    double tMin() const { return tmin_; }
    double tMax() const { return tmax_; }
    double pMax() const { return pmax_; }

    Derivs residual(double delta, double tau) const;
    Derivs ideal(double delta, double tau) const;

    const Ancillary& pSatLiquid() const { return pL_; }
    const Ancillary& pSatVapour() const { return pV_; }
    const Ancillary& rhoLiquid() const { return rhoL_; }
    const Ancillary& rhoVapour() const { return rhoV_; }

  private:
    std::string name_;
    bool pseudoPure_ = false;
    double molarMass_ = 0, r_ = 0, tr_ = 0, rhor_ = 0, tc_ = 0, pc_ = 0, rhoc_ = 0;
    double tmin_ = 0, tmax_ = 0, pmax_ = 0;
    std::vector<Term> residual_;
    std::vector<IdealTerm> ideal_;
    Ancillary pL_, pV_, rhoL_, rhoV_;
};

} // namespace thermo
