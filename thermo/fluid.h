#pragma once
// A refrigerant's properties from its Helmholtz equation: states at (T, rho), (p, T), (p, h),
// (p, s) and saturation, in the units of the trade (degC-free: kelvin, bar, kJ/kg, kJ/(kg K),
// m3/kg) on the IIR reference (h = 200 kJ/kg and s = 1 kJ/(kg K) for saturated liquid at 0 degC).
// A state outside the equation's range is refused with an Error, never extrapolated.
#include "thermo/helmholtz.h"
#include "thermo/refrigerant.h"

namespace thermo {

class Fluid {
  public:
    explicit Fluid(HelmholtzFluid eos);
    static Fluid load(const std::string& path) { return Fluid(HelmholtzFluid::load(path)); }

    const HelmholtzFluid& eos() const { return eos_; }
    const std::string& name() const { return eos_.name(); }
    double criticalT() const { return eos_.criticalT(); }
    double criticalP() const { return eos_.criticalP() / 1e5; }
    // The critical state drawn at the top of the dome.
    State critical() const;

    State atTRho(double T, double rhoMolar) const;
    double pressurePa(double T, double rhoMolar) const;

    // Equal pressure and equal Gibbs energy of the two phases, started from the ancillaries.
    // For a pseudo-pure blend the bubble and dew pressures are those of its published
    // ancillary equations (the equation alone has no glide), each phase from the equation.
    Saturation saturationT(double T) const;
    Saturation saturationP(double pBar, bool dew = true) const;

    // States at (p, T). The phase follows from the saturation temperature at p; inside a blend's
    // glide the state is two-phase, its quality rising with T from the bubble to the dew point.
    State atPT(double pBar, double T) const;
    State atPH(double pBar, double h) const; // two-phase states are mixtures of the saturated ones
    State atPS(double pBar, double s) const;

    // Density (mol/m3) of the phase at (T, p), searched on its branch only: vapour or liquid.
    double densityTP(double T, double pPa, bool liquid) const;

  private:
    static State mixed(const State& liquid, const State& vapour, double x, double pBar);
    void checkT(double T) const;
    std::string stateText(double pBar, const char* property, double value) const;
    Saturation newtonSaturation(double T) const;
    Saturation nearCritical(double T) const;
    HelmholtzFluid eos_;
    double dh_ = 0, ds_ = 0; // IIR offsets, kJ/kg and kJ/(kg K)
};

} // namespace thermo
