#pragma once
// A refrigerant of the suite's catalogue behind one interface, whatever model stands behind it:
// a multiparameter equation, a mixture of them or a cubic equation. What is drawn or tabulated
// from a fluid asks this interface, never the model itself.
#include "chartscales/fluids.h"
#include "thermo/fluid.h"

#include <functional>
#include <string>

namespace thermo {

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
Refrigerant openRefrigerant(const chartscales::FluidEntry& fluid, const std::string& refprops);

} // namespace thermo
