// The three exercise charts as a trainee reads them through the window's readout, pixel row by pixel
// row, at both sizes (the readout reads a pixel at its centre: the windows' own tests): one
// continuous pressure scale, every grid line at its figure, every plateau at its saturation pressure
// from the fluid's equation, the dome whole up to its critical point. The lines are found on the
// pictures the build wrote.
#include "diagrams/chart_pixels.h"
#include "fluids/fluids.h"
#include "fluids/scale.h"
#include "refrigerants/diagrams/lecture134a.h"
#include "refrigerants/diagrams/quiz410a.h"
#include "refrigerants/diagrams/tables427a.h"
#include "support/refprops.h"
#include "thermo/mixture.h"
#include "thermo/refrigerant.h"

#include <QFile>
#include <QImage>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace refrigerants;

// The saturated liquid and vapour of an isotherm, from the fluid's equation.
struct Saturated {
    double pBubble, hBubble, pDew, hDew;
};

const thermo::Mixture& r427a() {
    static const thermo::Mixture m = thermo::Mixture::load(SOURCE_DIR "/data/refprops", "R427A");
    return m;
}

struct ChartSize {
    std::string file;
    const char* fluid;    // the catalogue's name
    double tpp;           // twips a pixel
    double width, height; // the client extent the chart fills, pixels
    double digit;         // the readout's last digit, bar
    double tLowC, tCritC; // the coldest isotherm drawn; the last saturated state the equation gives
    double pTop;          // bar: the top of the dome, from the equation
    // The readout over a pixel's centre, from its place as a fraction of the box (0 at the top or
    // the left edge, 1 at the bottom or the right).
    std::function<double(double)> pressure;
    std::function<int(double)> enthalpy;
    std::function<Saturated(double)> saturation; // at a temperature in degC
    fluids::DiagramScale scale;                  // where the chart draws a state: to find its line
};

Saturated pure(const char* name, double tC) {
    const thermo::Saturation s = fluid(name).saturationT(tC + kZeroC);
    return {s.liquid.p, s.liquid.h, s.vapour.p, s.vapour.h};
}

std::vector<ChartSize> charts() {
    std::vector<ChartSize> out;
    for (const auto& [tpp, suffix] : {std::pair{15.0, ""}, {12.0, "_125"}}) {
        const std::string s = suffix;
        out.push_back(
            {"DiagR134a" + s + (tpp == 15 ? ".JPG" : ".BMP"), "R134a", tpp, (7600 - 4 * tpp) / tpp,
             (5800 - 4 * tpp) / tpp, 0.1, -40, fluid("R134a").criticalT() - kZeroC - 0.1,
             fluid("R134a").criticalP(),
             [](double f) { return double(LireDiagramme(200, f * hauteurDiag134a).pression); },
             [](double g) { return LireDiagramme(gaucheDiag134a + g * largeurDiag134a, 0).enthalpie; },
             [](double t) { return pure("R134a", t); }, fluids::r134aScale()});
        out.push_back({"DiagR410A" + s + ".JPG", "R410A", tpp, 11987 / tpp, 7990 / tpp, 0.1, -50,
                       fluid("R410A").criticalT() - kZeroC - 0.1, fluid("R410A").criticalP(),
                       [](double f) { return double(pressionCurseur410A(f * 9000)); },
                       [](double g) { return enthalpieCurseur410A(g * 13000); },
                       [](double t) { return pure("R410A", t); }, fluids::r410aScale()});
        // The blend's equations give both phases up to 85 degC (the bubble line at 43,9 bar), a few
        // tenths under its critical point: the dome ends there.
        out.push_back({"R427A" + s + ".BMP", "R427A", tpp, (12170 - 4 * tpp) / tpp, (7100 - 4 * tpp) / tpp,
                       0.01, -50, 85, r427a().bubbleT(85 + kZeroC).state.p,
                       [](double f) { return double(PressionCurseur(static_cast<float>(450 - f * 450))); },
                       [](double g) { return int(std::floor(126 + g * 555)) - 61; },
                       [](double t) {
                           const auto b = r427a().bubbleT(t + kZeroC).state,
                                      d = r427a().dewT(t + kZeroC).state;
                           return Saturated{b.p, b.h, d.p, d.h};
                       },
                       fluids::r427aScale()});
    }
    return out;
}

QImage picture(const ChartSize& c) {
    return QImage(QString::fromStdString(std::string(PROGRAM_DIR) + "/ImTaverno/" + c.file));
}

// The boxes of the labels the generator wrote on a chart, as it lists them beside the build.
std::vector<QRectF> labelBoxes(const ChartSize& c) {
    std::vector<QRectF> out;
    QFile f(QString(DRAWN_DIR) + "/charts/" + QString::fromStdString(c.file) + ".labels");
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList v = line.split('\t');
        if (v.size() != 10) continue;
        QPolygonF box;
        for (int i = 0; i < 4; ++i)
            box << QPointF(v[2 + 2 * i].toDouble(), v[3 + 2 * i].toDouble());
        out.push_back(box.boundingRect());
    }
    return out;
}

// What the readout shows over a row and a column of pixels.
double readRow(const ChartSize& c, int row) {
    return c.pressure((row + 0.5) / c.height);
}
int readColumn(const ChartSize& c, int column) {
    return c.enthalpy((column + 0.5) / c.width);
}
// Half the step between the rows about a row, bar.
double halfRow(const ChartSize& c, int row) {
    return (readRow(c, row - 1) - readRow(c, row + 1)) / 4;
}

// Where the chart draws a state's pressure and enthalpy, pixels: only to look for its line there.
double rowOf(const ChartSize& c, double p) {
    return (c.scale.hy - c.scale.heightFor(p)) / c.scale.hy * c.height;
}
double columnOf(const ChartSize& c, double h) {
    return (c.scale.xFor(h) - c.scale.x0) / c.scale.wx * c.width;
}

// Down the box, each row reads at least what the row under it reads, and no two adjacent rows read
// apart by more than 1,5 times the larger of the steps beside them, plus the readout's last digit:
// the band tables read 1,3 to 4 bar apart between two rows where the rows about read a tenth.
TEST(ChartScale, EveryRowReadsMoreThanTheRowUnderItWithoutAJump) {
    for (const ChartSize& c : charts()) {
        SCOPED_TRACE(c.file);
        const int rows = int(std::floor(c.height));
        std::vector<double> read;
        for (int r = 0; r < rows; ++r)
            read.push_back(readRow(c, r));
        for (int r = 0; r + 1 < rows; ++r) {
            const double step = read[r] - read[r + 1];
            ASSERT_GE(step, 0) << "row " << r << " reads " << read[r] << ", the row under it " << read[r + 1];
            const double above = r > 0 ? read[r - 1] - read[r] : 0,
                         below = r + 2 < rows ? read[r + 1] - read[r + 2] : 0;
            ASSERT_LE(step, 1.5 * std::max(above, below) + c.digit + 1e-6)
                << "rows " << r << " and " << r + 1 << " read " << read[r] << " and " << read[r + 1];
        }
        EXPECT_GT(read.front(), 80) << "the top of the box";
    }
}

// Every pressure line of the grid that a chart draws stands on the row that reads its figure: the
// row just over the figure's height, which reads the figure or more, by less than a row and the
// readout's last digit (the band tables read the "15" line of R134a 15,9 bar, its "25" 26,9 and
// R410A's "40" 41,0). The line is found on the picture: a run of the grid's grey across the box.
TEST(ChartScale, EveryGridLineReadsItsFigure) {
    auto grey = [](const QColor& q) {
        return std::abs(q.red() - q.green()) <= 8 && std::abs(q.green() - q.blue()) <= 8 && q.red() >= 150 &&
               q.red() <= 215;
    };
    for (const ChartSize& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img = picture(c);
        ASSERT_FALSE(img.isNull());
        int lines = 0;
        for (const double p : fluids::gridPressures) {
            const double y = rowOf(c, p);
            if (!(y > 2 && y < img.height() - 2)) continue;
            int best = -1, most = 0;
            for (int row = int(y) - 2; row <= int(y) + 2; ++row) {
                int n = 0;
                for (int x = 0; x < img.width(); ++x)
                    n += grey(img.pixelColor(x, row));
                if (n > most) most = n, best = row;
            }
            // R134a's 0,2 and 0,3 bar lines run under the enthalpy figures.
            ASSERT_GT(most, img.width() / 8) << "no grid line at " << p << " bar";
            ++lines;
            const double read = readRow(c, best), row = readRow(c, best - 1) - read;
            EXPECT_GE(read, p) << "the " << p << " bar line, row " << best;
            EXPECT_LE(read, p + row + c.digit) << "the " << p << " bar line, row " << best;
        }
        EXPECT_GE(lines, 12);
    }
}

// Every plateau (every 10 K to 3 K under the critical point) lies on the rows that read its
// saturation pressure from the fluid's equation: over every column of the plateau where its red shows
// (outside its own label), one of the rows it inks reads it within the readout's last digit and half
// a row, and none is further than a row and a half. A blend's isotherm runs from its bubble pressure
// down to its dew pressure: the columns of its first and last fifths read those.
TEST(ChartScale, EveryPlateauReadsItsSaturationPressure) {
    for (const ChartSize& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img = picture(c);
        ASSERT_FALSE(img.isNull());
        const double k = 15 / c.tpp;
        const std::vector<QRectF> boxes = labelBoxes(c);
        ASSERT_FALSE(boxes.empty()) << "no label list beside the build";
        int plateaus = 0;
        for (double t = c.tLowC; t < c.tCritC - 3; t += 10) {
            const Saturated s = c.saturation(t);
            const double xb = columnOf(c, s.hBubble), xd = columnOf(c, s.hDew);
            const double yb = rowOf(c, s.pBubble), yd = rowOf(c, s.pDew);
            if (xd - xb < 12 * k || yb < 2 || yd > img.height() - 3) continue;
            SCOPED_TRACE(testing::Message() << t << " °C: " << s.pBubble << " to " << s.pDew << " bar");
            const bool blend = std::abs(s.pBubble - s.pDew) > 0.01 * s.pDew;
            int columns = 0;
            for (int x = int(xb + 3 * k); x <= int(xd - 3 * k); ++x) {
                const double f = (x + 0.5 - xb) / (xd - xb), y = yb + f * (yd - yb);
                if (blend && f > 0.2 && f < 0.8) continue;
                if (std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
                        return b.adjusted(-2, -4, 2, 4).contains(x + 0.5, y);
                    }))
                    continue;                           // the plateau's own temperature, written on it
                std::vector<std::pair<int, int>> inked; // (row, the line's cover of it)
                int most = 0;
                for (int r = int(y) - 2; r <= int(y) + 2; ++r) {
                    const QColor q = img.pixelColor(x, r);
                    if (!rougeIsotherme(q)) continue;
                    inked.emplace_back(r, 255 - std::max(q.green(), q.blue()));
                    most = std::max(most, inked.back().second);
                }
                if (inked.empty()) continue; // a line crossing the plateau
                ++columns;
                const double p = std::exp(std::log(s.pBubble) + f * std::log(s.pDew / s.pBubble));
                const double slope = blend ? 0.1 * std::abs(s.pBubble - s.pDew) : 0;
                double nearest = 1e9, furthest = 0, half = 0;
                for (const auto& [r, ink] : inked) {
                    if (ink < most / 2) continue;
                    const double off = std::abs(readRow(c, r) - p);
                    if (off < nearest) nearest = off, half = halfRow(c, r);
                    furthest = std::max(furthest, off - 3 * halfRow(c, r));
                }
                EXPECT_LE(nearest, c.digit + half + slope) << "column " << x;
                EXPECT_LE(furthest, 2 * c.digit + slope) << "column " << x;
            }
            // A blend's ends carry its two labels.
            EXPECT_GT(columns, blend ? 3 : (xd - xb) / 5);
            ++plateaus;
        }
        EXPECT_GE(plateaus, 9);
    }
}

// The dome runs unbroken up to its critical point (R134a 40,6 bar, R410A 49,0; R427A the 43,9 bar
// of its bubble line at 85 degC, where the blend's equations stop): on every row from the coldest
// plateau's (or the enthalpy figures') up to the row that reads that pressure there is dome blue;
// the highest row of blue reads it within the rows the dome's pen and its cap cover over its top
// (four at most) and the readout's last digit; and the states of the dome's topmost pixels read
// through the readout lie on the dome from the equation (no flat lid, no stroke beside it).
TEST(ChartScale, TheDomeRunsUnbrokenToItsCriticalPoint) {
    for (const ChartSize& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img = picture(c);
        ASSERT_FALSE(img.isNull());
        const double k = 15 / c.tpp;
        int top = -1;
        for (int row = 0; row < img.height() && top < 0; ++row)
            for (int x = int(40 * k); x < img.width() && top < 0; ++x)
                if (bleuDome(img.pixelColor(x, row))) top = row;
        ASSERT_GE(top, 0);
        EXPECT_NEAR(readRow(c, top), c.pTop, 2 * (readRow(c, top - 1) - readRow(c, top + 1)) + c.digit)
            << "the dome's top row " << top;
        // Down to the coldest plateau, the enthalpy figures along the bottom edge, or the lowest
        // height the chart draws.
        const int bottom = std::min({int(rowOf(c, c.saturation(c.tLowC).pDew)), int(img.height() - 16 * k),
                                     int((1 - c.scale.drawnFrom / c.scale.hy) * c.height) - 1});
        for (int row = top; row < bottom; ++row) {
            int blue = 0;
            for (int x = int(40 * k); x < img.width(); ++x)
                blue += bleuDome(img.pixelColor(x, row));
            ASSERT_GT(blue, 0) << "no dome on row " << row << " (" << readRow(c, row) << " bar)";
        }
        // The top: within the few rows under it, each blue pixel reads a state of the dome, or of
        // its closing over the last tenths of a kelvin the equations leave out.
        std::vector<Saturated> dome;
        for (double t = c.tCritC - 8; t <= c.tCritC + 1e-9; t += 0.05)
            dome.push_back(c.saturation(std::min(t, c.tCritC)));
        const Saturated last = dome.back();
        for (int row = top; row < top + 4 * k; ++row)
            for (int x = 0; x < img.width(); ++x) {
                if (!bleuDome(img.pixelColor(x, row))) continue;
                const double p = readRow(c, row), h = readColumn(c, x);
                const double dp = 2 * (readRow(c, row - 1) - readRow(c, row + 1)) + c.digit;
                const bool onDome =
                    std::any_of(dome.begin(), dome.end(),
                                [&](const Saturated& s) {
                                    return (std::abs(s.pBubble - p) <= dp && std::abs(s.hBubble - h) <= 3) ||
                                           (std::abs(s.pDew - p) <= dp && std::abs(s.hDew - h) <= 3);
                                }) ||
                    (p >= std::min(last.pBubble, last.pDew) - dp && h >= last.hBubble - 3 &&
                     h <= last.hDew + 3);
                EXPECT_TRUE(onDome) << "pixel " << x << ", " << row << " reads " << p << " bar, " << h
                                    << " kJ/kg";
            }
    }
}

// Every isotherm the charts draw (every 10 K from the coldest to 180 degC) runs unbroken from the
// bottom of the picture to its top, outside the dome: on every fourth row, the state the fluid's
// equation gives at the pressure the row reads (or up to a row and a digit more) has the isotherm's
// red within three pixels, save where a text stands (a label's box, the title block's dark text),
// beside the dome's blue, along the figures at the left and bottom edges, or within two rows of the
// isotherm's plateau. The band tables cut the lines at their gaps or ran them level along a jump.
TEST(ChartScale, EveryIsothermRunsUnbrokenFromBottomToTop) {
    for (const ChartSize& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img = picture(c);
        ASSERT_FALSE(img.isNull());
        const double k = 15 / c.tpp;
        const std::vector<QRectF> boxes = labelBoxes(c);
        const thermo::Refrigerant r =
            thermo::openRefrigerant(fluids::fluid(c.fluid), SOURCE_DIR "/data/refprops");
        auto nearby = [&](int x, int y, int reach, auto colour) {
            for (int dx = -reach; dx <= reach; ++dx)
                for (int dy = -reach; dy <= reach; ++dy)
                    if (x + dx >= 0 && x + dx < img.width() && y + dy >= 0 && y + dy < img.height() &&
                        colour(img.pixelColor(x + dx, y + dy)))
                        return true;
            return false;
        };
        auto text = [](const QColor& q) {
            return std::max({q.red(), q.green(), q.blue()}) - std::min({q.red(), q.green(), q.blue()}) < 30 &&
                   q.lightness() < 90;
        };
        int checked = 0;
        for (double t = c.tLowC; t <= 180; t += 10) {
            const double T = t + kZeroC;
            // Its plateau, from the dew to the bubble pressure (none above the critical point).
            const Saturated sat = t < c.tCritC ? c.saturation(t) : Saturated{0, 0, 0, 0};
            for (int row = 2; row < img.height() - 18 * k; row += 4) {
                const double p = readRow(c, row), above = readRow(c, row - 1) + c.digit;
                const double margin = std::exp(3 * std::log(above / p) + 0.02);
                if (p <= 0 || (p > sat.pDew / margin && p < sat.pBubble * margin)) continue;
                double x0 = 0, x1 = 0;
                try {
                    x0 = columnOf(c, r.stable(p, T).h), x1 = columnOf(c, r.stable(above, T).h);
                } catch (const std::exception&) {
                    continue;
                }
                if (x0 > x1) std::swap(x0, x1);
                if (x1 < 36 * k || x0 > img.width() - 3) continue;
                const int x = int((x0 + x1) / 2), reach = int((x1 - x0) / 2) + 3;
                if (reach > 12 * k || nearby(x, row, reach + 1, bleuDome) ||
                    nearby(x, row, reach + int(4 * k), text) ||
                    std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
                        return b.adjusted(-4, -4, 4, 4).intersects(QRectF(x - reach, row - 1, 2 * reach, 2));
                    }))
                    continue;
                ++checked;
                EXPECT_TRUE(nearby(x, row, reach, rougeIsotherme))
                    << t << " °C at row " << row << " (" << p << " bar), x " << x0 << " to " << x1;
            }
        }
        EXPECT_GT(checked, 500);
    }
}

} // namespace
