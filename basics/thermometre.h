// The measuring instruments of the air-conditioning exercise, apart from their window: the
// electronic thermometer whose reading creeps, tick after tick, towards the temperature of the
// place where it lies, and the gauges that climb to the model's pressures and then hover around
// them. Positions are the thermometer's top-left corner in the window's twips.
#pragma once

#include "basics/climtemp.h"

#include <QString>

namespace basics {

struct Thermometre {
    float TemperatureLue = 0;   // the exact reading
    int Affiche = 0;            // the whole number shown (the integer part of the reading)
    bool DansSoufflage = false; // beside the blown air: the room air is skipped every other tick
    bool ThermometreRange = false;

    // One measurement tick with the thermometer at (left, top).
    void Pas(double left, double top, const ClimTemp& m);
};

// The zone (1 to 13) the thermometer at (left, top) lies in first, or 0 (for tests and pictures).
int ZoneThermometre(double left, double top);
struct RectangleZone {
    double gaucheMin, gaucheMax, hautMin, hautMax;
};
RectangleZone Zone(int numero);

struct Manometres {
    float ValTemEvap = 0, ValBP = 0, ValTemCond = 0, ValHP = 0;
    void Pas(const ClimTemp& m);
    QString TexteTemEvap() const;
    QString TexteBP() const;
    QString TexteTemCond() const;
    QString TexteHP() const;
};

} // namespace basics
