#pragma once
// The pressure and enthalpy scales of the three exercise diagrams: what the exercises' readouts show
// under the pointer and where the generator draws every state, so that a property drawn at a point
// reads back there.
//
// The band tables the readouts were first given (bandes134a.h, diviseurs410a.h, bandes427a.h) read
// the height in steps that jump by up to 4 bar between two adjacent rows and fall at the R134a foot:
// no picture can agree with them. Each scale keeps their calibration instead, the height where the
// table reads each value of the chart's pressure grid (and R427A's pairs, c bar at height b), and
// runs smoothly and strictly upwards between: ln p over the height, through those points, by a
// monotone cubic (Fritsch-Carlson), and straight on beyond the first and the last.
#include <cmath>
#include <vector>

namespace fluids {

// The pressures of the charts' grid lines (bar): the exercise scales' calibration.
inline constexpr double gridPressures[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1,  1.5, 2,  3,  4,   5,  6,
                                           8,   10,  15,  20,  25,  30,  40, 50,  60, 80, 100, 150};

// A height of the chart and the pressure the scale reads there.
struct Calibration {
    double height, pressure;
};

struct DiagramScale {
    // Plot units: x across (left edge x0, width wx), heights counted up from the bottom (0 .. hy).
    double x0 = 0, wx = 0, hy = 0;
    double hOffset = 0, hPerX = 1; // h = (x - hOffset) * hPerX  (x in plot units)
    // The readout's last digit: it shows a reading cut down to a whole number of these.
    double shown = 0.1;
    // The lowest height the chart draws a state at: under its first band the table read nothing
    // (R410A: 300), and the readout's figures along the bottom edge stand there.
    double drawnFrom = 0;

    DiagramScale() = default;
    // The scale through the points, in ascending order of both height and pressure.
    explicit DiagramScale(const std::vector<Calibration>& points);

    double enthalpyAt(double x) const { return (x - hOffset) * hPerX; }
    double xFor(double h) const { return h / hPerX + hOffset; }
    // The pressure at a height (bar, exact), and the height of a pressure (< 0 under the lowest
    // height drawn or over the top edge).
    double pressureAt(double height) const;
    double heightFor(double p) const;
    // What the readout shows at a height: the pressure cut down to its last digit, as a count of
    // them. A pressure that the scale puts exactly on a step (a calibrated grid value) reads that
    // step, not the one under it that the last bit of the logarithm would give.
    long stepsAt(double height) const;
    double readingAt(double height) const {
        return static_cast<double>(stepsAt(height)) / std::round(1 / shown);
    }

    const std::vector<Calibration>& calibration() const { return points; }

  private:
    std::vector<Calibration> points;
    std::vector<double> logs, slopes; // ln p at each point, and d(ln p)/d(height) there
};

// R134a: 480 units across from 126 (h = x), 450 up; tenths of a bar.
DiagramScale r134aScale();
// R410A: 13000 units across (h = X / 23 + 116), 9000 up; tenths of a bar.
DiagramScale r410aScale();
// R427A: 555 units across from 126 (h = x - 61), 450 up; hundredths of a bar.
DiagramScale r427aScale();

} // namespace fluids
