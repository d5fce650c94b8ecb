#pragma once
// The pressure and enthalpy scales of the three exercise diagrams, built from the very tables the
// exercises read (bandes134a.h, diviseurs410a.h, bandes427a.h), and their inverses, so that the
// pictures are drawn on exactly the scale the exercise reads: a property drawn at a point reads
// back there through the exercise's own lookup.
#include <vector>

namespace fluids {

// One band of a piecewise-linear pressure scale: heights in (lower, upper] read p = height * k.
struct Band {
    double lower, upper, k;
    bool closedBelow = false; // [lower, upper) instead of (lower, upper]
    bool holds(double y) const { return closedBelow ? y >= lower && y < upper : y > lower && y <= upper; }
};

struct DiagramScale {
    // Plot units: x across (left edge x0, width wx), heights counted up from the bottom (0 .. hy).
    double x0 = 0, wx = 0, hy = 0;
    double hOffset = 0, hPerX = 1; // h = (x - hOffset) * hPerX  (x in plot units)
    std::vector<Band> bands;       // in the order the exercise tests them
    // What the readout shows of a reading: it cuts to this step (0: the exact reading). A pressure
    // just under a band's first reading that the readout shows as that reading is drawn inside the
    // band where the readout shows it, not at its very edge (see withinStep).
    double shown = 0;

    double enthalpyAt(double x) const { return (x - hOffset) * hPerX; }
    double xFor(double h) const { return h / hPerX + hOffset; }
    // The exercise's reading at a height (before its truncation), and the height drawn for a
    // pressure: the band whose own readings cover p, searched as the exercise searches. The height
    // never falls as the pressure rises (a greater pressure is drawn at the same height or higher),
    // wherever the scale shows both.
    double pressureAt(double height) const;
    double heightFor(double p) const; // < 0 when the scale cannot show p

  private:
    double withinStep(double p) const;
};

// R134a: 480 units across from 126 (h = x), 450 up; the 50 bands of the exercise.
DiagramScale r134aScale();
// R410A: 13000 units across (h = X / 23 + 116), 9000 up; 85 bands of 100 units above 300.
DiagramScale r410aScale();
// R427A: 555 units across from 126 (h = x - 61), 450 up; 50 bands of (c / b) per unit.
DiagramScale r427aScale();

} // namespace fluids
