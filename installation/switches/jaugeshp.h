// The gauges of the high-pressure test as a model, without a window: the five-tick flicker of the
// three readings, and once the fault is acted out (the condenser's air passage blocked or its fan
// stopped) the rise of the condensing temperature by 0.1 degC a tick with the high pressure read
// from the drawn fluid's saturation table, the low pressure's creep, and the trip on the first
// tick above the drawn cut-out. PressHP's timer ticks it and shows its readings on the main
// window; the tests tick it alone.
#pragma once

#include <QString>
#include <QtGlobal>

namespace installation {

class JaugesHP {
  public:
    enum class Panne { Aucune, CondenseurObture, VentilateurArrete };

    // The refrigerant drawn at the mount; its table gives the high pressure while it rises.
    QString NomFluide;
    double PressionHP = 0;       // bar
    float PressionBP = 0;        // bar
    double TempCondensation = 0; // degC
    bool MonteeHP = false;       // the fault makes them rise
    qint16 CoupureTiree = 0;     // the cut-out drawn, whole degC
    qint16 NumEnregSat = 0;      // the record last read
    qint16 CompteurTic = 0;      // place in the five-tick flicker
    qint16 CompteurBP = 0;       // rising ticks towards the next low-pressure step
    Panne panne = Panne::Aucune;

    // The fault of question 7's variant: the stopped fan for variant 2, else the blocked condenser.
    static Panne panneDeLaVariante(int variante);
    // The cut-out drawn from a uniform draw in [0, 1): 35 to 60 degC, each as likely.
    static qint16 coupureTiree(double tirage);

    // The fault acted out: from the next tick the readings rise until the switch trips at `coupure`.
    void declencher(Panne p, qint16 coupure);
    // One tick; true when the switch trips on it (the rise then stops for good).
    bool tic();
};

} // namespace installation
