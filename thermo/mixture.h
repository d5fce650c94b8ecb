#pragma once
// A zeotropic blend as a true mixture of its components (multi-fluid Helmholtz model): the pure
// fluids' equations, reducing functions of temperature and volume per pair, and the pairs'
// departure functions. Gives bubble and dew points (and so the glide) and single-phase states,
// on the IIR reference of the blend (h = 200 kJ/kg, s = 1 kJ/(kg K) for the bubble point at 0 degC).
#include "thermo/helmholtz.h"
#include "thermo/refrigerant.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace thermo {

class Mixture {
  public:
    // Reads predefined_<name>.json, binary_pairs_<name>.json, departure_functions_<name>.json and
    // each component's file from the folder; throws Error naming a file that cannot be used.
    static Mixture load(const std::string& folder, const std::string& name);

    std::size_t size() const { return pure_.size(); }
    const std::vector<double>& composition() const { return z_; }
    double molarMass() const; // of the blend, kg/mol

    // Saturation of the blend at its own composition, at a temperature (K). In the last kelvins
    // under the blend's critical point a start from the components' vapour pressures no longer
    // finds the two phases: there each branch is followed up from the last temperature that one
    // solved, every state starting from the ones below it, as far as the equation gives two
    // distinct phases (about 85 degC for R427A).
    struct Point {
        double T = 0, p = 0;           // K, bar
        State state;                   // the saturated phase of the blend's composition
        std::vector<double> incipient; // composition of the other phase
    };
    Point bubbleT(double T) const;
    Point dewT(double T) const;
    // Dew temperature at a pressure (bar): the inverse of dewT.
    Point dewP(double pBar) const;
    Point bubbleP(double pBar) const;

    // Single phase of the blend at (p, T); liquid or vapour as asked.
    State atPT(double pBar, double T, bool liquid) const;

  private:
    struct Pair {
        std::size_t i = 0, j = 0;
        double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1, F = 0;
        std::vector<Term> departure;
    };
    void reducing(const std::vector<double>& x, double& Tr, double& rhor) const;
    Derivs residual(double delta, double tau, const std::vector<double>& x) const;
    double density(double T, double pPa, const std::vector<double>& x, bool liquid,
                   bool nearTop = false) const;
    std::vector<double> lnPhi(double T, double rho, const std::vector<double>& x) const;
    State state(double T, double rho, const std::vector<double>& x) const;
    Point equilibrium(double T, bool dew, const std::vector<double>* start, double pStart = 0,
                      int iterations = 300, bool nearTop = false) const;
    Point followed(double T, bool dew) const;
    bool nearTop(double T) const;

    std::string name_;
    std::vector<HelmholtzFluid> pure_;
    std::vector<double> z_;
    std::vector<Pair> pairs_;
    double R_ = 8.314472;
    double dh_ = 0, ds_ = 0;
    // The states each branch was followed through near the top of the dome, by rising
    // temperature; shared by the copies of one blend.
    struct Followed;
    std::shared_ptr<Followed> followed_;
};

} // namespace thermo
