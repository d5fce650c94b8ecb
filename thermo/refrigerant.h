#pragma once
// A refrigerant of the suite's catalogue behind one interface, whatever model stands behind it:
// a multiparameter equation, a mixture of them or a cubic equation. What is drawn or tabulated
// from a fluid asks this interface, never the model itself.
#include "fluids/fluids.h"

#include <functional>
#include <string>

namespace thermo {

// A state and a saturation as every model gives them, in the units of the trade: kelvin, bar,
// kJ/kg, kJ/(kg K), m3/kg, on the IIR reference.
struct State {
    double T = 0;   // K
    double p = 0;   // bar, absolute
    double rho = 0; // kg/m3
    double h = 0;   // kJ/kg
    double s = 0;   // kJ/(kg K)
    double v() const { return 1 / rho; }
};

struct Saturation {
    State liquid, vapour; // bubble and dew states (one pressure for a pure fluid)
};

struct Refrigerant {
    std::string name;           // as the catalogue shows it
    double tLow = 0, tCrit = 0; // K: the model's lowest temperature, its critical temperature
    double tHigh = 0;           // K: the model's upper temperature limit
    double pCrit = 0;           // bar
    bool approximate = false;   // a cubic equation
    double domeStep = 1;        // kelvin between the dome's points (more for a costly model)
    std::function<Saturation(double T)> saturation; // bubble and dew
    std::function<State(double p, double T, bool liquid)> single;
    // The single phase that the state takes by itself: the only root where the model has one, the
    // one of lower Gibbs energy where it has a liquid and a vapour root.
    std::function<State(double p, double T)> stable;
    std::function<State(double T, double rho)> atTRho; // rho in kg/m3; empty where the model has none
};

// The catalogue's fluid from its model, its coefficients read from the folder `refprops`; an
// unusable file throws an Error naming it.
Refrigerant openRefrigerant(const fluids::FluidEntry& fluid, const std::string& refprops);

} // namespace thermo
