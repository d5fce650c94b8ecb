#pragma once
// The curves of a refrigerant's pressure-enthalpy diagram in physical units (computed once, drawn
// at every size).
#include "thermo/refrigerant.h"

#include <string>
#include <vector>

namespace thermogen {

struct Point {
    double h, p; // kJ/kg, bar
};
using Polyline = std::vector<Point>;

struct Label {
    Point at;
    std::string text;
};

// An isotherm's temperature where it crosses the dome, written on its two-phase part (at the
// liquid side and near the dew side); `figure` alone where the whole text finds no room.
struct DomeLabel {
    Point bubble, dew;
    std::string text, figure;
};

// An isotherm's temperature in the superheated vapour, written on the isotherm somewhere along
// `isotherms[isotherm]` from its point `from` (the dew point, or the first point of an isotherm
// above the critical temperature) to its end.
struct VapourLabel {
    std::size_t isotherm, from;
    std::string text;
};

struct Curves {
    Polyline bubble, dew; // from the coldest point up to the critical point
    std::vector<std::pair<double, Polyline>> isotherms, isentropes, qualities, volumes;
    std::vector<Label> isentropeLabels, qualityLabels, volumeLabels;
    std::vector<VapourLabel> isothermLabels;
    std::vector<DomeLabel> domeLabels;
    // The states that the chart's exercise asks a trainee to find where a vapour-fraction line
    // crosses an isotherm's plateau or on an isotherm: no label covers them.
    std::vector<Point> crossings;
};

// The frame the curves are computed for: enthalpy and pressure ranges, and which lines to draw.
struct Range {
    double hMin, hMax, pMin, pMax;
    double tStep = 10;           // kelvin between isotherms
    std::vector<double> volumes; // m3/kg of the lines of constant volume (empty: none)
    // The states that the chart's exercise asks a trainee to find where a vapour-fraction line
    // crosses an isotherm: (vapour fraction, degC), both of a drawn line.
    std::vector<std::pair<double, double>> asked = {};
    // The single-phase states it asks a trainee to read on their isotherms: (bar, degC).
    std::vector<std::pair<double, double>> askedOnIsotherms = {};
    // degC: the coldest isotherm drawn, where it is warmer than the dome's foot (the refrigerant's
    // lowest temperature, from which the dome is drawn).
    double coldestIsothermC = -273.15;
};

// A number as every chart writes it, with the French decimal comma: `decimals` figures after it, or
// as few as it needs (at most six significant figures) where `decimals` is negative.
std::string decimal(double v, int decimals = -1);

Curves computeCurves(const thermo::Refrigerant& r, const Range& range);

} // namespace thermogen
