#include "thermo/gen/readings.h"
#include "fluids/mesures134a.h"
#include "fluids/questions410a.h"
#include "thermo/error.h"
#include "thermo/gen/linepixels.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <set>

namespace thermogen {

namespace {

constexpr double kZeroC = 273.15;

// The line that the chart draws through a state: an isotherm (every 10 K), the dome, or none (the
// state is read at the pixel that holds it).
enum class Line { None, Isotherm, Dome };

struct Drawn {
    double h, p; // kJ/kg, bar absolute
    Line line;
};

struct Range {
    int lowest = INT_MAX, highest = INT_MIN;
    void take(int v) { lowest = std::min(lowest, v), highest = std::max(highest, v); }
    void take(const Range& r) { lowest = std::min(lowest, r.lowest), highest = std::max(highest, r.highest); }
};

// Where the chart draws a state, in pixels from its top-left corner (fractional).
double xOf(const fluids::DiagramScale& s, const DrawnChart& c, double h) {
    return (s.xFor(h) - s.x0) / s.wx * c.width;
}
double yOf(const fluids::DiagramScale& s, const DrawnChart& c, double p) {
    const double height = s.heightFor(p);
    if (height < 0)
        throw thermo::Error("état hors de l'échelle du diagramme : " + std::to_string(p) + " bar");
    return (s.hy - height) / s.hy * c.height;
}

// The readout reads a pixel at its centre: the whole kJ/kg under it, and its pressure cut to the
// step the readout shows.
int enthalpyRead(const fluids::DiagramScale& s, const DrawnChart& c, int column) {
    return static_cast<int>(std::floor(s.enthalpyAt(s.x0 + (column + 0.5) / c.width * s.wx)));
}
long stepsRead(const fluids::DiagramScale& s, const DrawnChart& c, int row) {
    return s.stepsAt(s.hy - (row + 0.5) / c.height * s.hy);
}

// What the readout shows over the pixels drawn for the state: on the two rows nearest its height
// (a line drawn there lays its ink on both), the run of its line's colour through its place, or the
// pixel that holds it.
Range readState(const fluids::DiagramScale& s, const DrawnChart& c, const Drawn& d) {
    const double x = xOf(s, c, d.h), y = yOf(s, c, d.p);
    Range r;
    for (const int row : std::set<int>{int(std::floor(y - 0.5)), int(std::floor(y + 0.5))}) {
        if (d.line == Line::None) {
            r.take(enthalpyRead(s, c, int(std::floor(x))));
            continue;
        }
        const auto [first, last] =
            runThrough(c.image, row, x, 2, d.line == Line::Dome ? domeBlue : isothermRed);
        for (int i = first; i <= last; ++i)
            r.take(enthalpyRead(s, c, i));
    }
    if (r.lowest > r.highest)
        throw thermo::Error("aucun pixel de ligne dessiné pour l'état " + std::to_string(d.h) + " kJ/kg, " +
                            std::to_string(d.p) + " bar");
    return r;
}

// Over every size: one state, or the first less the second.
Range readStates(const fluids::DiagramScale& s, const std::vector<DrawnChart>& charts,
                 const std::vector<Drawn>& states) {
    Range all;
    for (const DrawnChart& c : charts) {
        const Range a = readState(s, c, states[0]);
        if (states.size() == 1) {
            all.take(a);
            continue;
        }
        const Range b = readState(s, c, states[1]);
        all.take(a.lowest - b.highest), all.take(a.highest - b.lowest);
    }
    return all;
}

std::string number(double v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

Line throughIsotherm(double tC) {
    return std::fmod(tC, 10) == 0 ? Line::Isotherm : Line::None;
}

} // namespace

std::string quizReadings410A(const thermo::Refrigerant& r, const fluids::DiagramScale& s,
                             const std::vector<DrawnChart>& charts) {
    auto bubble = [&](double tC) {
        const thermo::State l = r.saturation(tC + kZeroC).liquid;
        return Drawn{l.h, l.p, Line::Dome};
    };
    auto dew = [&](double tC) {
        const thermo::State v = r.saturation(tC + kZeroC).vapour;
        return Drawn{v.h, v.p, Line::Dome};
    };
    auto at = [&](double p, double tC) { return Drawn{r.stable(p, tC + kZeroC).h, p, throughIsotherm(tC)}; };
    std::string out;
    auto write = [&](int question, std::size_t item, const std::vector<Drawn>& states) {
        const Range read = readStates(s, charts, states);
        out += "{.question = " + std::to_string(question) + ", .item = " + std::to_string(item + 1) +
               ", .lowest = " + std::to_string(read.lowest) + ", .highest = " + std::to_string(read.highest) +
               "},\n";
    };
    for (std::size_t i = 0; i < std::size(fluids::saturationsQuiz410A); ++i)
        write(1, i, {bubble(fluids::saturationsQuiz410A[i])});
    for (std::size_t i = 0; i < std::size(fluids::saturationsQuiz410A); ++i)
        write(2, i, {dew(fluids::saturationsQuiz410A[i])});
    for (std::size_t i = 0; i < std::size(fluids::vapeursQuiz410A); ++i) {
        const fluids::SuperheatedState& v = fluids::vapeursQuiz410A[i];
        write(3, i, {at(v.pressure, v.temperatureC)});
    }
    for (std::size_t i = 0; i < std::size(fluids::melanges410A); ++i) {
        // Where the vapour-fraction line crosses the isotherm's plateau: no line of its own leads
        // there across a row, so the pixel that holds it.
        const fluids::TwoPhaseState& m = fluids::melanges410A[i];
        const Drawn l = bubble(m.temperatureC), v = dew(m.temperatureC);
        write(4, i, {{l.h + m.quality * (v.h - l.h), l.p + m.quality * (v.p - l.p), Line::None}});
    }
    for (std::size_t i = 0; i < std::size(fluids::latentesQuiz410A); ++i)
        write(5, i, {dew(fluids::latentesQuiz410A[i]), bubble(fluids::latentesQuiz410A[i])});
    for (int q = 7; q <= 9; ++q) {
        const auto panels = fluids::panneauxQuiz410A[static_cast<std::size_t>(q - 7)];
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const fluids::PanelStates& v = panels[i];
            const Drawn first = at(v.p1 + fluids::panelAbsolute410A, v.t1),
                        second = at(v.p2 + fluids::panelAbsolute410A, v.t2);
            write(q, i, q == 8 ? std::vector<Drawn>{second, first} : std::vector<Drawn>{first, second});
        }
    }
    return out;
}

std::string cycles134a(const thermo::Refrigerant& r, const fluids::DiagramScale& s,
                       const std::vector<DrawnChart>& charts) {
    // The tenths the readout shows on the two rows nearest a pressure's height, at every size.
    auto rowsRead = [&](double p) {
        Range read;
        for (const DrawnChart& c : charts) {
            const double y = yOf(s, c, p);
            for (const int row : {int(std::floor(y - 0.5)), int(std::floor(y + 0.5))})
                read.take(static_cast<int>(stepsRead(s, c, row)));
        }
        return read;
    };
    std::string out;
    for (std::size_t n = 0; n < std::size(fluids::mesures134A); ++n) {
        const fluids::Measures134a& m = fluids::mesures134A[n];
        const double low = m.suctionGauge + fluids::gaugeToChart134a,
                     high = m.dischargeGauge + fluids::gaugeToChart134a;
        const double h1 = r.stable(low, m.suctionC + kZeroC).h, h2 = r.stable(high, m.dischargeC + kZeroC).h,
                     h3 = r.stable(high, m.liquidC + kZeroC).h;
        // The pressure test takes the tenth each side of the expected reading, and the readings of
        // the rows the line is drawn on.
        const long expected = std::lround(low * (1 / s.shown));
        const Range suction = rowsRead(low), discharge = rowsRead(high);
        const long lowest = std::min<long>(expected - 1, suction.lowest),
                   highest = std::max<long>(expected + 1, suction.highest);
        // The dew line left of the suction, on every row whose reading that test takes.
        Range dewRead;
        for (const DrawnChart& c : charts) {
            const double x1 = xOf(s, c, h1);
            for (int row = 0; row < c.image.height(); ++row) {
                const long steps = stepsRead(s, c, row);
                if (steps < lowest || steps > highest) continue;
                int xi = int(std::floor(x1));
                while (xi >= 0 && !domeBlue(c.image.pixelColor(xi, row)))
                    --xi;
                const auto [first, last] = runThrough(c.image, row, xi, 0, domeBlue);
                for (int i = first; i <= last; ++i)
                    dewRead.take(enthalpyRead(s, c, i));
            }
        }
        if (dewRead.lowest > dewRead.highest)
            throw thermo::Error("ligne de rosée absente près de l'aspiration du scénario " +
                                std::to_string(n + 1));
        out += "{.h1 = " + number(h1) + ", .y1 = " + number(s.hy - s.heightFor(low)) +
               ", .h2 = " + number(h2) + ", .y2 = " + number(s.hy - s.heightFor(high)) +
               ", .h3 = " + number(h3) + ", .suctionLowest = " + std::to_string(suction.lowest) +
               ", .suctionHighest = " + std::to_string(suction.highest) +
               ", .dischargeLowest = " + std::to_string(discharge.lowest) +
               ", .dischargeHighest = " + std::to_string(discharge.highest) +
               ", .highestDewReading = " + std::to_string(dewRead.highest) + "},\n";
    }
    return out;
}

} // namespace thermogen
