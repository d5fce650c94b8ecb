// The states that the R134a exercise's chart draws for each scenario, from R134a's equation.
#pragma once
#include "support/refprops.h"
#include "support/scenarios134a.h"

// Enthalpies, kJ/kg, at the absolute pressures the readout counts (gauge + 1 bar).
struct Etats134a {
    double points[4]; // the four cycle points: suction, discharge, valve inlet, valve outlet
    double rosee[2];  // the dew line at the suction's and at the discharge's pressure
    double bulle;     // the bubble line at the discharge's pressure
};
inline Etats134a etats134a(const Scenario134a& m) {
    const thermo::Fluid& r134a = fluid("R134a");
    const double basse = m.aspiration + 1, haute = m.refoulement + 1;
    const double liquide = r134a.atPT(haute, m.tLiquide + kZeroC).h;
    return {{r134a.atPT(basse, m.tAspiration + kZeroC).h, r134a.atPT(haute, m.tRefoulement + kZeroC).h,
             liquide, liquide},
            {r134a.saturationP(basse).vapour.h, r134a.saturationP(haute).vapour.h},
            r134a.saturationP(haute, false).liquid.h};
}
