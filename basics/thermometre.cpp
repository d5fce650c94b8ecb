/*
 * Simulates the exercise's thermometer and gauges one timer tick at a time. Thermometre::Pas picks
 * the side of the circuit from the thermometer's left edge and applies that side's open-air
 * ladder. It then applies the ladder of every zone rectangle holding the corner, each nudging the
 * float reading towards a temperature taken from ClimTemp, and refreshes the shown whole number at
 * the end of the tick. Manometres::Pas moves each gauge towards the model's value and couples each
 * temperature gauge with its pressure gauge once they reach it.
 */
#include "basics/thermometre.h"

#include "forms/numbers.h"

#include <cmath>

namespace basics {
namespace {

// One rung of a ladder: when V is below (or above) the target plus `decalage`, the reading moves by
// `pas`. The first rung that matches is the only one; when none does, a zone's ladder puts the
// reading on its target exactly.
struct Echelon {
    char sens; // '<' or '>'
    int decalage;
    double pas;
};

// Up to four rungs, of which only the first `nombre` are tried, in order.
struct Echelle {
    Echelon echelons[4];
    int nombre;
    bool cale; // when no rung matches, the reading is set to the target
};

// The temperature a zone aims at, turned into whole degrees by `cible`.
enum Cible {
    Soufflage,
    SoufflagePlus3,
    SoufflagePlus5,
    EntreeCapillaire,
    SortieEvaporateur,
    MelangeLocal,
    MelangeExterieur,
    SortieCondenseur,
    Refoulement,
    AirSortieCondenseur,
    AirSortieMoins3,
    Aspiration,
    Exterieure
};

// A window rectangle, the temperature a thermometer inside it creeps towards, and the ladder
// giving how fast.
struct DefinitionZone {
    RectangleZone rect;
    Cible cible;
    Echelle echelle;
};

// Tested in this order; zones 1 to 6 are on the indoor side, 7 to 13 on the outdoor side.
const DefinitionZone kZones[13] = {
    {{1190, 2700, 1120, 1570}, Soufflage, {{{'>', 0, -0.4}, {'<', 0, 0.3}}, 2, true}},
    {{500, 1190, 1100, 1590}, SoufflagePlus3, {{{'<', 0, 0.1}, {'>', 0, -0.1}}, 2, true}},
    {{390, 500, 1000, 1610}, SoufflagePlus5, {{{'<', 0, 0.4}, {'>', 0, -0.7}}, 2, true}},
    {{3400, 3600, 2300, 2500}, EntreeCapillaire, {{{'<', 0, 1.1}, {'>', 0, -0.1}}, 2, true}},
    {{3300, 3700, 1100, 1300}, SortieEvaporateur, {{{'<', 0, 0.4}, {'>', 0, -1.1}}, 2, true}},
    {{2600, 2750, 1700, 1850}, MelangeLocal, {{{'<', 0, 0.4}, {'>', 0, -0.2}}, 2, true}},
    {{8300, 9500, 3700, 4700}, MelangeExterieur, {{{'<', 0, 0.5}, {'>', 0, -0.1}}, 2, true}},
    {{7480, 7710, 4690, 4930}, SortieCondenseur, {{{'<', 0, 0.4}, {'>', 5, -1.0}, {'>', 0, -0.1}}, 3, true}},
    {{7830, 8000, 3390, 3550}, Refoulement, {{{'<', -5, 1.1}, {'<', 0, 0.8}, {'>', 0, -0.1}}, 3, true}},
    {{8290, 9500, 2000, 2450}, AirSortieCondenseur, {{{'<', 0, 0.7}, {'>', 0, -0.1}}, 2, true}},
    {{8280, 9510, 1600, 2100}, AirSortieMoins3, {{{'<', 0, 0.5}, {'>', 0, -0.1}}, 2, true}},
    {{5790, 6000, 2980, 3100}, Aspiration, {{{'<', 0, 0.5}, {'>', 5, -1.0}, {'>', 0, -0.3}}, 3, true}},
    {{8300, 9500, 5100, 5400},
     Exterieure,
     {{{'<', -5, 1.0}, {'<', 0, 0.4}, {'>', 5, -1.0}, {'>', 0, -0.3}}, 4, true}},
};

// With room air at 25: a display of 10 is below 25 - 12 and gains 1.0; a display of 20 gains 0.1;
// 31 is above 30 and loses 1.0; 27 loses 0.1. A display of exactly 25 matches no rung and, as
// `cale` is false, the reading stays as it is.
const Echelle kAirLocal{{{'<', -12, 1.0}, {'<', 0, 0.1}, {'>', 5, -1.0}, {'>', 0, -0.1}}, 4, false};
// Outdoor air pulls by 0.1 a tick either way and never snaps the reading onto its target.
const Echelle kAirExterieur{{{'<', 0, 0.1}, {'>', 0, -0.1}}, 2, false};

int cible(Cible c, const ClimTemp& m) {
    switch (c) {
    case Soufflage:
        return m.TemperatureSoufflage();
    case SoufflagePlus3:
        return m.TemperatureSoufflage() + 3;
    case SoufflagePlus5:
        return m.TemperatureSoufflage() + 5;
    case EntreeCapillaire:
        return m.TemperatureLiquideEntréeCapillaire();
    case SortieEvaporateur:
        return m.TemperatureFluideSortieEvaporateur();
    case MelangeLocal:
        // The mean of room air and blown air: 25 and 14 give 19.5 before forms::CInt makes it
        // whole.
        return forms::CInt((m.TemperatureAirLocal() + m.TemperatureSoufflage()) / 2.0);
    case MelangeExterieur:
        return forms::CInt((m.TemperatureExterieure() + m.TemperatureAirSortieCondenseur()) / 2.0);
    case SortieCondenseur:
        return m.TemperatureLiquideSortieCondenseur();
    case Refoulement:
        return m.TemperatureRefoulement();
    case AirSortieCondenseur:
        return m.TemperatureAirSortieCondenseur();
    case AirSortieMoins3:
        return m.TemperatureAirSortieCondenseur() - 3;
    case Aspiration:
        return m.TemperatureFluideAspirationCompresseur();
    case Exterieure:
        return m.TemperatureExterieure();
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

// Strict on all four sides: a corner lying on a bound is outside the zone.
bool dans(const RectangleZone& r, double left, double top) {
    return r.gaucheMin < left && left < r.gaucheMax && r.hautMin < top && top < r.hautMax;
}

// Each step is added in double and stored back in single precision, as the reading is kept.
void ajouter(float& lue, double pas) {
    lue = float(double(lue) + pas);
}

// Compares the shown whole number v, not the exact reading, with the target t. With the Soufflage
// ladder and t = 14, v = 16 subtracts 0.4, v = 12 adds 0.3, and v = 14 matches no rung, so `cale`
// puts the reading on exactly 14.0.
void appliquer(const Echelle& e, int v, int t, float& lue) {
    for (int i = 0; i < e.nombre; ++i) {
        const Echelon& r = e.echelons[i];
        if (r.sens == '<' ? v < t + r.decalage : v > t + r.decalage) {
            ajouter(lue, r.pas);
            return;
        }
    }
    if (e.cale) lue = float(t);
}

} // namespace

// numero runs from 1 to 13 and indexes the table from zero.
RectangleZone Zone(int numero) {
    return kZones[numero - 1].rect;
}

// Where rectangles overlap, as 10 and 11 do between tops 2000 and 2100, the lower number wins.
int ZoneThermometre(double left, double top) {
    for (int z = 1; z <= 13; ++z)
        if (dans(kZones[z - 1].rect, left, top)) return z;
    return 0;
}

void Thermometre::Pas(double left, double top, const ClimTemp& m) {
    // In the bottom-left corner only ThermometreRange is raised; the reading, the display and
    // DansSoufflage keep their values.
    if (top > 5100 && left < 150) {
        ThermometreRange = true;
        return;
    }
    ThermometreRange = false;
    // Every ladder this tick compares this same display from before the tick, even after earlier
    // ladders have moved the reading.
    const int v = Affiche;
    // A left edge of exactly 3700 belongs to neither side, so only the display is refreshed from
    // the reading.
    if (left < 3700) {
        // Zone 2 sets the flag again on each tick it holds the corner, so after the first tick
        // there the room-air ladder is skipped on every tick. One more tick is skipped after
        // leaving, including on a return from the outdoor side, which never clears the flag.
        if (DansSoufflage) {
            DansSoufflage = false;
        } else {
            appliquer(kAirLocal, v, m.TemperatureAirLocal(), TemperatureLue);
        }
        // Every matching zone applies, not only the first, each on top of the room-air step.
        for (int z = 1; z <= 6; ++z) {
            const DefinitionZone& d = kZones[z - 1];
            if (!dans(d.rect, left, top)) continue;
            if (z == 2) DansSoufflage = true;
            appliquer(d.echelle, v, cible(d.cible, m), TemperatureLue);
        }
    } else if (left > 3700) {
        // Outdoor air acts on every outdoor tick before any zone, with no skipping flag.
        appliquer(kAirExterieur, v, m.TemperatureExterieure(), TemperatureLue);
        for (int z = 7; z <= 13; ++z) {
            const DefinitionZone& d = kZones[z - 1];
            if (dans(d.rect, left, top)) appliquer(d.echelle, v, cible(d.cible, m), TemperatureLue);
        }
    }
    // floor rounds towards minus infinity: a reading of -0.3 shows -1, and 14.9 shows 14.
    Affiche = int(std::floor(double(TemperatureLue)));
}

// Below its target a gauge climbs fast; at or above it, it eases down and nudges its partner up.
// With both of a pair at or above target, evaporation moves -0.004 + 0.003 = -0.001 and low
// pressure +0.009 - 0.01 = -0.001 per tick, condensation -0.0001 and high pressure -0.02, so the
// gauges dip below their targets, climb back and hover there.
void Manometres::Pas(const ClimTemp& m) {
    if (ValTemEvap < m.TemperatureEvaporation()) {
        ajouter(ValTemEvap, 0.041);
    } else {
        ajouter(ValTemEvap, -0.004);
        ajouter(ValBP, 0.009);
    }
    // Tested after the nudge above has been added, so the order of the four tests changes the
    // values.
    if (ValBP < m.PressionAspiration()) {
        ajouter(ValBP, 0.04);
    } else {
        ajouter(ValBP, -0.01);
        ajouter(ValTemEvap, 0.003);
    }
    if (ValTemCond < m.TemperatureCondensation()) {
        ajouter(ValTemCond, 0.2);
    } else {
        ajouter(ValTemCond, -0.0021);
        ajouter(ValHP, 0.01);
    }
    if (ValHP < m.PressionRefoulement()) {
        ajouter(ValHP, 0.068);
    } else {
        ajouter(ValHP, -0.03);
        ajouter(ValTemCond, 0.002);
    }
}

// Temperatures use the pattern "0 °C", pressures "0.0  B" with two spaces before the unit.
QString Manometres::TexteTemEvap() const {
    return forms::Format(ValTemEvap, QStringLiteral("0 °C"));
}
QString Manometres::TexteBP() const {
    return forms::Format(ValBP, QStringLiteral("0.0  B"));
}
QString Manometres::TexteTemCond() const {
    return forms::Format(ValTemCond, QStringLiteral("0 °C"));
}
QString Manometres::TexteHP() const {
    return forms::Format(ValHP, QStringLiteral("0.0  B"));
}

} // namespace basics
