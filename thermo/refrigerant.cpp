/*
 * Builds a Refrigerant, the catalogue's common interface, from one of three models: a pure-fluid
 * equation, a blend of them or a cubic equation. Each builder sets the limits and captures its
 * model in a shared pointer inside the saturation and single-phase callbacks. openRefrigerant
 * picks the builder by the entry's model, then names the result and adds a stable-phase callback
 * built on its single.
 */
#include "thermo/refrigerant.h"
#include "thermo/cubic.h"
#include "thermo/error.h"
#include "thermo/fluid.h"
#include "thermo/mixture.h"

#include <memory>
#include <optional>

namespace thermo {

namespace {

Refrigerant fromEquation(const std::string& path) {
    const auto f = std::make_shared<Fluid>(Fluid::load(path));
    Refrigerant r;
    r.tLow = f->eos().tMin();
    r.tCrit = f->criticalT();
    r.tHigh = f->eos().tMax();
    r.pCrit = f->criticalP();
    r.saturation = [f](double T) { return f->saturationT(T); };
    r.single = [f](double p, double T, bool liquid) {
        // At or above the critical temperature the liquid flag is ignored and the equation solves
        // (p, T) itself; below it, the density root is found from the pressure in Pa (bar times
        // 1e5).
        if (T >= f->criticalT()) return f->atPT(p, T);
        return f->atTRho(T, f->densityTP(T, p * 1e5, liquid));
    };
    // The density arrives in kg/m3 and is divided by the equation's molar mass before the call.
    r.atTRho = [f](double T, double rho) { return f->atTRho(T, rho / f->eos().molarMass()); };
    return r;
}

Refrigerant fromMixture(const std::string& refprops, const fluids::FluidEntry& fluid) {
    // Its equations give both phases only kelvins under the critical point: where the two lines meet
    // is the blend's own fact, from its row of the catalogue.
    if (!fluid.critical) throw Error(std::string(fluid.name) + " : point critique absent du catalogue");
    const auto blend = std::make_shared<Mixture>(Mixture::load(refprops, fluid.coefficients));
    Refrigerant r;
    r.tLow = 273.15 - 50;
    r.tCrit = 273.15 + fluid.critical.celsius;
    r.tHigh = 273.15 + 180;
    r.pCrit = fluid.critical.bar;
    r.domeStep = 2;
    r.saturation = [blend](double T) {
        // Bubble and dew are solved separately, so a blend's two states can have different
        // pressures.
        const Mixture::Point b = blend->bubbleT(T), d = blend->dewT(T);
        return Saturation{b.state, d.state};
    };
    r.single = [blend](double p, double T, bool liquid) { return blend->atPT(p, T, liquid); };
    return r;
}

Refrigerant fromCubic(const std::string& name) {
    // The one cubic fluid of the suite; another would bring its own published constants.
    if (name != "R502") throw Error(name + " : constantes de l'équation cubique absentes");
    const auto pr = std::make_shared<PengRobinson>(r502Constants());
    Refrigerant r;
    r.approximate = true;
    r.tLow = 273.15 - 60;
    r.tCrit = pr->criticalT();
    r.tHigh = 273.15 + 180;
    r.pCrit = pr->criticalP();
    r.saturation = [pr](double T) { return pr->saturationT(T); };
    r.single = [pr](double p, double T, bool liquid) { return pr->atPT(p, T, liquid); };
    return r;
}

} // namespace

Refrigerant openRefrigerant(const fluids::FluidEntry& fluid, const std::string& refprops) {
    Refrigerant r;
    switch (fluid.model) {
    case fluids::Model::Equation:
        r = fromEquation(refprops + "/" + fluid.coefficients + ".json");
        break;
    case fluids::Model::Mixture:
        r = fromMixture(refprops, fluid);
        break;
    case fluids::Model::Cubic:
        r = fromCubic(fluid.coefficients);
        break;
    }
    r.name = fluid.name;
    // The lambda keeps its own copy of single, taken after the builder filled it.
    r.stable = [single = r.single](double p, double T) {
        std::optional<State> liquid, vapour;
        try {
            liquid = single(p, T, true);
        } catch (const Error&) {
        }
        try {
            vapour = single(p, T, false);
        } catch (const Error&) {
        }
        // Calling again lets the vapour root's Error propagate.
        if (!liquid && !vapour) return single(p, T, false); // throws, naming the state
        if (!liquid) return *vapour;
        if (!vapour) return *liquid;
        // Both states share p and T, so the lower h - T s is the stable phase; a tie picks the
        // liquid.
        const double gLiquid = liquid->h - T * liquid->s, gVapour = vapour->h - T * vapour->s;
        return gLiquid <= gVapour ? *liquid : *vapour;
    };
    return r;
}

} // namespace thermo
