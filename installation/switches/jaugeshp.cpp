/*
 * Draws the fault and its cut-out, then moves the gauges on one tick at a time. declencher starts
 * the rise, and tic carries it to the trip.
 */
#include "installation/switches/jaugeshp.h"

#include "forms/numbers.h"
#include "installation/switches/saturation.h"

#include <algorithm>

namespace installation {

JaugesHP::Panne JaugesHP::panneDeLaVariante(int variante) {
    return variante == 2 ? Panne::VentilateurArrete : Panne::CondenseurObture;
}

// Spreads the draw over 26 whole degrees: 0 gives 35, 0.5 gives 48, and 0.999 gives 60.97, cut to
// 60. The clamp holds draws outside [0, 1).
qint16 JaugesHP::coupureTiree(double tirage) {
    return static_cast<qint16>(std::clamp(static_cast<int>(tirage * 26 + 35), 35, 60));
}

void JaugesHP::declencher(Panne p, qint16 coupure) {
    panne = p;
    CoupureTiree = coupure;
    MonteeHP = true;
}

bool JaugesHP::tic() {
    // CompteurTic cycles from 1 to 5. Ticks 1 and 3 raise and then lower the high side, ticks 2
    // and 4 the low side, and tick 5 changes nothing, so each cycle ends where it began.
    if (CompteurTic > 4) CompteurTic = 0;
    ++CompteurTic;
    switch (CompteurTic) {
    case 1:
        PressionHP += 0.01;
        TempCondensation += 0.01;
        break;
    case 2:
        PressionBP += 0.01f;
        break;
    case 3:
        PressionHP -= 0.01;
        TempCondensation -= 0.01;
        break;
    case 4:
        PressionBP -= 0.01f;
        break;
    default:
        break;
    }
    if (!MonteeHP) return false;
    TempCondensation += 0.1;
    // The record number is the temperature in tenths of a kelvin: 40.0 degC reads record 3130.
    NumEnregSat = forms::CInt((TempCondensation + 273) * 10);
    // Outside 3 to 40 bar (bounds taken) the table is not believed: the gauge creeps on instead.
    const double p = lireSaturation(fichierSaturation(NomFluide), NumEnregSat).Pression;
    if (p >= 3.0 && p <= 40.0)
        PressionHP = p;
    else
        PressionHP += 0.02;
    // The low pressure gains 0.01 bar every sixth rising tick.
    if (++CompteurBP > 5) {
        PressionBP += 0.01f;
        CompteurBP = 0;
    }
    // Returns true only on the first tick above the cut-out; clearing MonteeHP stops the rise on
    // later ticks.
    if (TempCondensation <= CoupureTiree) return false;
    MonteeHP = false;
    return true;
}

} // namespace installation
