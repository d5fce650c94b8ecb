#pragma once
// A refrigerant as the diagram drawer sees it, whatever model stands behind it, and the curves of
// its pressure-enthalpy diagram in physical units (computed once, drawn at every size).
#include "thermo/fluid.h"

#include <functional>
#include <string>
#include <vector>

namespace thermogen {

struct Refrigerant {
    std::string name;           // as printed in the title
    double tLow = 0, tCrit = 0; // K: lowest temperature drawn, critical temperature
    double tHigh = 0;           // K: the model's upper temperature limit
    double pCrit = 0;           // bar
    bool approximate = false;   // drawn from a cubic equation
    double domeStep = 1;        // kelvin between the dome's points (more for a costly model)
    std::function<thermo::Saturation(double T)> saturation; // bubble and dew
    std::function<thermo::State(double p, double T, bool liquid)> single;
    std::function<thermo::State(double T, double rho)> atTRho; // optional: lines of constant volume
};

struct Point {
    double h, p; // kJ/kg, bar
};
using Polyline = std::vector<Point>;

struct Label {
    Point at;
    std::string text;
};

// An isotherm's temperature where it crosses the dome, written on its two-phase part.
struct DomeLabel {
    Point bubble, dew;
    std::string text;
};

struct Curves {
    Polyline bubble, dew; // from the coldest point up to the critical point
    std::vector<std::pair<double, Polyline>> isotherms, isentropes, qualities, volumes;
    std::vector<Label> isothermLabels, isentropeLabels, qualityLabels, volumeLabels;
    std::vector<DomeLabel> domeLabels;
};

// The frame the curves are computed for: enthalpy and pressure ranges, and which lines to draw.
struct Range {
    double hMin, hMax, pMin, pMax;
    double tStep = 10;           // kelvin between isotherms
    std::vector<double> volumes; // m3/kg of the lines of constant volume (empty: none)
};

Curves computeCurves(const Refrigerant& r, const Range& range);

} // namespace thermogen
