// The air conditioner's operating point: one drawn range gives every temperature the trainee
// measures and both gauge pressures. Nothing is cached: each property follows from `Gamme` at
// every read, so every window that reads the model agrees with the others.
#pragma once

#include <QtGlobal>

namespace basics {

class ClimTemp {
  public:
    qint16 Gamme = 0; // the operating range, 0 to 9

    qint16 TemperatureExterieure() const { return temperature(10, 30); }
    qint16 TemperatureSoufflage() const { return temperature(7, 12); }
    qint16 TemperatureEvaporation() const { return temperature(4, 3); }
    qint16 TemperatureFluideSortieEvaporateur() const { return temperature(7, 5); }
    qint16 TemperatureFluideAspirationCompresseur() const { return temperature(4, 9); }
    qint16 TemperatureCondensation() const { return temperature(9, 46); }
    qint16 TemperatureRefoulement() const { return temperature(24, 99); }
    qint16 TemperatureLiquideSortieCondenseur() const { return temperature(11, 40); }
    qint16 TemperatureLiquideEntréeCapillaire() const { return temperature(10, 35); }
    qint16 TemperatureAirSortieCondenseur() const { return temperature(5, 40); }
    qint16 TemperatureAirLocal() const { return temperature(4, 23); }

    // Gauge (relative) pressures in bar, from the R22 saturation tables; 0 off the tables.
    float PressionAspiration() const;
    float PressionRefoulement() const;

  private:
    // k x Gamme / 10 + c, rounded half to even; computed wide so that no range overflows.
    qint16 temperature(int k, int c) const;
};

} // namespace basics
