// How the twenty pressure-enthalpy charts are drawn, against the fluids' published equations: every
// chart draws its 90 % vapour-fraction line and its cold isotherms; the R427A chart's isotherms are whole to
// its top; R502's dome has no flat lid; no isotherm runs along the bottom edge of an exercise chart's scale;
// every chart carries its title in bold and the names of its axes; every chart draws its grid inside its
// frame and nothing outside it. Where their texts stand is labels_test.cpp's.
#include "thermo/chartsupport.h"
#include "thermo/cubic.h"
#include "thermo/error.h"
#include "thermo/mixture.h"
#include "thermo/refrigerant.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace chartsupport;

// Above the R427A model's critical pressure every state of the chart takes its own root: none of the
// states the isotherms are swept at is refused, and each isotherm from 90 degC up is drawn whole to
// the top of the picture (the mixture's equation puts it there, at both sizes, up to 115 bar where
// the scale's top edge reads), none hidden under the title block.
TEST(Charts, R427AIsothermsAreWholeToTheTop) {
    const fluids::FluidEntry& entry = fluids::fluid("R427A");
    const thermo::Refrigerant r = thermo::openRefrigerant(entry, std::string(SOURCE_DIR) + "/data/refprops");
    for (double tc = 90; tc <= 180; tc += 10)
        for (int i = 0; i <= 160; ++i) {
            const double p = 116 * std::pow(0.09 / 116, i / 160.0);
            EXPECT_NO_THROW(r.stable(p, tc + kZeroC)) << tc << " °C, " << p << " bar";
        }
    const Model m = model("R427A");
    auto red = [](QColor q) { return q.red() - q.green() > 40 && q.red() - q.blue() > 40; };
    for (const Chart& c : charts()) {
        if (std::string_view(c.fluid) != "R427A") continue;
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        for (double tc = 90; tc <= 170; tc += 10)
            // Up to the top of the picture, where the title block no longer stands.
            for (const double p : {40.5, 45.0, 50.5, 55.0, 60.5, 70.0, 85.0, 100.0, 112.0}) {
                const double x = c.x(m.vapour(p, tc + kZeroC).h), y = c.y(p);
                if (std::isnan(y)) continue;
                bool found = false;
                for (int dx = -2; dx <= 2; ++dx)
                    for (int dy = -2; dy <= 2; ++dy)
                        found = found || red(img.pixelColor(int(x) + dx, int(y) + dy));
                EXPECT_TRUE(found) << tc << " °C at " << p << " bar: " << x << ", " << y;
            }
    }
}

// R502's model gives no two phases in its last kelvins: its dome is closed by a curve through one
// top point, at its cubic's critical pressure above the last saturated states, not by a flat lid
// that a trainee would read as a line of states. Along the top of the dome, the highest blue pixel
// of each column stands on the topmost row over a few pixels only (a dome drawn from an equation
// up to its critical point, R22's, keeps about 33 there at 100 %; the lid kept 42).
TEST(Charts, R502DomeEndsInACurve) {
    const thermo::PengRobinson pr(thermo::r502Constants());
    const double pEnds = pr.saturationT(pr.criticalT() - 5).vapour.p;
    for (const Chart& c : charts()) {
        if (c.file.rfind("DiagR502", 0) != 0) continue;
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        auto blue = [](QColor q) { return q.blue() > q.red() + 40 && q.blue() > q.green() + 40; };
        int apex = img.height(), columns = 0;
        std::vector<int> top;
        for (int x = int(62 * c.k); x < img.width() - int(12 * c.k); ++x) {
            top.push_back(img.height());
            for (int y = int(30 * c.k) + 2; y < img.height() / 2; ++y)
                if (blue(img.pixelColor(x, y))) {
                    top.back() = y;
                    apex = std::min(apex, y);
                    break;
                }
        }
        for (int y : top)
            columns += y <= apex;
        EXPECT_LE(columns, int(25 * c.k)) << "a flat top " << columns << " pixels wide";
        // The pen is two pixels wide (2.5 at 125 %): its top edge lies a pixel above the line.
        EXPECT_NEAR(apex, c.y(pr.criticalP()) - c.k, 2 * c.k) << "through the critical point";
        EXPECT_LT(apex, c.y(pEnds) - 3 * c.k) << "above the last saturated states";
    }
}

// Every chart draws its 90 % vapour-fraction line: along it, from the equation, the dashed grey line
// lies under a third of the states sampled every half kelvin over the middle of the dome at least
// (its dashes are two thirds of its length; a chart without the line finds a few label pixels).
TEST(Charts, EveryChartDrawsTheNinetyPercentVapourFractionLine) {
    auto grey = [](QColor q) {
        return std::max({q.red(), q.green(), q.blue()}) < 175 && std::abs(q.red() - q.green()) < 30 &&
               std::abs(q.green() - q.blue()) < 30;
    };
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        ASSERT_FALSE(img.isNull());
        const Model m = model(c.fluid);
        int sampled = 0, onLine = 0;
        for (double t = c.tLow + 5; t + kZeroC < m.tTop - 25; t += 0.5) {
            const thermo::Saturation s = m.saturation(t + kZeroC);
            const double x = c.x(s.liquid.h + 0.9 * (s.vapour.h - s.liquid.h));
            const double y = c.y(s.liquid.p + 0.9 * (s.vapour.p - s.liquid.p));
            if (std::isnan(y) || y < 0 || y >= img.height()) continue;
            ++sampled;
            onLine += colourNear(img, x, y, grey);
        }
        ASSERT_GE(sampled, 20);
        EXPECT_GE(onLine, sampled / 3) << onLine << " of " << sampled;
    }
}

// The fluid grid's charts start at least 10 K under the fluid's boiling point at atmospheric
// pressure (the grid's own answers: R22 -40,8, R502 -45,6, R134a -26,4, R404A -46, R407C -39,8,
// R507 -47,1 degC), so that a low-temperature evaporator is read between two drawn isotherms: the
// coldest such isotherm, a multiple of 10 degC, is drawn, its liquid branch red where the equation
// puts it, at both sizes. (Ammonia's liquid at -50 degC lies left of its chart's frame.)
TEST(Charts, GridChartsDrawTheirColdIsotherms) {
    const std::pair<const char*, double> boiling[] = {{"DiagR22", -40.8},    {"DiagR502", -45.6},
                                                      {"DiagR134aD", -26.4}, {"DiagR404A", -46},
                                                      {"DiagR407C", -39.8},  {"DiagR507", -47.1}};
    const thermo::PengRobinson pr(thermo::r502Constants());
    auto red = [](QColor q) { return q.red() - q.green() > 40 && q.red() - q.blue() > 40; };
    for (const Chart& c : charts()) {
        const auto b = std::find_if(std::begin(boiling), std::end(boiling), [&](const auto& e) {
            return c.file.rfind(std::string(e.first) + "_", 0) == 0 ||
                   c.file.rfind(std::string(e.first) + ".", 0) == 0;
        });
        if (b == std::end(boiling)) continue;
        const double coldest = std::floor((b->second - 10) / 10) * 10;
        SCOPED_TRACE(c.file + " at " + std::to_string(int(coldest)) + " °C");
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        const double T = coldest + kZeroC;
        const bool cubic = std::string_view(c.fluid) == "R502";
        const double pSat = cubic ? pr.saturationT(T).liquid.p : fluid(c.fluid).saturationT(T).liquid.p;
        int sampled = 0, onLine = 0;
        for (double p = std::max(pSat * 1.5, 1.0); p < 30; p *= 1.15) {
            const double h = cubic ? pr.atPT(p, T, true).h : fluid(c.fluid).atPT(p, T).h;
            const double x = c.x(h), y = c.y(p);
            ++sampled;
            onLine += colourNear(img, x, y, red);
        }
        ASSERT_GE(sampled, 10);
        EXPECT_GE(onLine, sampled * 9 / 10) << onLine << " of " << sampled;
    }
}

// Every chart carries its title, written whole in bold (a regular rendering of the same text matches
// it worse), and the names of its axes: an exercise chart in its title block, a grid chart in its
// margins, its enthalpy caption centred under its frame and its pressure title upright, centred
// beside it; at both sizes.
TEST(Charts, EveryChartCarriesItsBoldTitleAndItsAxes) {
    const std::map<std::string, QString> titles = {{"DiagR134a", "R134a - diagramme enthalpique"},
                                                   {"R427A", "R427A - diagramme enthalpique"},
                                                   {"DiagR410A", "R410A - diagramme enthalpique"},
                                                   {"DiagR22", "R22"},
                                                   {"DiagR502", "R502 (diagramme approximatif)"},
                                                   {"DiagR717", "R717 (ammoniac)"},
                                                   {"DiagR134aD", "R134a"},
                                                   {"DiagR404A", "R404A"},
                                                   {"DiagR407C", "R407C"},
                                                   {"DiagR507", "R507"}};
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        ASSERT_FALSE(img.isNull());
        const auto title = titles.find(c.file.substr(0, c.file.find_first_of("._")));
        ASSERT_NE(title, titles.end());
        const double bold = bestMatch(img, title->second, chartFont(13, c.k, true));
        EXPECT_GT(bold, 0.9) << "the title";
        EXPECT_GT(bold, bestMatch(img, title->second, chartFont(13, c.k)) + 0.02) << "the title in bold";
        const QString axes =
            c.exercise ? QStringLiteral("p : Pression absolue (bar)   h : Enthalpie massique h (kJ/kg)")
                       : QStringLiteral("Enthalpie massique h (kJ/kg)");
        EXPECT_GT(bestMatch(img, axes, chartFont(10, c.k)), 0.85) << "the axes";
        if (c.exercise) continue;
        // A grid chart's enthalpy caption stands centred under its frame, below the figures (their
        // ink ends 13 pixels under the frame at 100 %), within the picture.
        const double left = 62 * c.k, right = img.width() - 12 * c.k, bottom = img.height() - 36 * c.k;
        int first = img.width(), last = -1;
        for (int y = int(bottom + 13 * c.k); y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 128)
                    first = std::min(first, x), last = std::max(last, x);
        ASSERT_LT(first, last) << "no caption under the figures";
        EXPECT_NEAR((first + last) / 2.0, (left + right) / 2, 2 * c.k) << "the caption's middle";
        EXPECT_LT(last, img.width() - 1) << "the caption runs off the picture";
        // Its pressure title stands upright in the left margin, whole: the first run of inked columns
        // from the picture's left edge is as wide as the text's letters are high and as long as the
        // text is wide, in the charts' small font. It lies within the picture, centred along the
        // frame's height, and clear of the pressure figures on its right.
        const double top = 30 * c.k;
        const QRectF ink =
            QFontMetricsF(chartFont(10, c.k)).tightBoundingRect(QStringLiteral("Pression absolue (bar)"));
        auto inked = [&](int x) {
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y).lightness() < 128) return true;
            return false;
        };
        int from = 0;
        while (from < left && !inked(from))
            ++from;
        int to = from;
        while (to + 1 < left && inked(to + 1))
            ++to;
        int figures = to + 1;
        while (figures < left && !inked(figures))
            ++figures;
        ASSERT_LT(from, left) << "nothing written left of the frame";
        EXPECT_GT(from, 0) << "the title runs off the picture";
        EXPECT_NEAR(to + 1 - from, ink.height(), 2 * c.k) << "the title's letters";
        EXPECT_GE(figures - to - 1, 10 * c.k) << "the title beside the pressure figures";
        int high = img.height(), low = -1;
        for (int x = from; x <= to; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y).lightness() < 128) high = std::min(high, y), low = std::max(low, y);
        EXPECT_NEAR(low + 1 - high, ink.width(), 2 * c.k) << "the title's length";
        EXPECT_NEAR((high + low + 1) / 2.0, (top + bottom) / 2, 2 * c.k) << "the title's middle";
    }
}

// An isotherm that leaves an exercise chart under the lowest pressure its scale reads is cut at that
// edge: a stroke from where its liquid leaves to where its vapour comes back would run along the
// bottom through states it never has (R410A's -50 and -40 °C isotherms once joined there). Along
// the rows about the scale's lowest reading, no red run longer than an isotherm's crossing stands
// outside the labels, save on the rows of a drawn isotherm's plateau.
TEST(Charts, IsothermsLeavingTheScaleAreCutAtItsEdge) {
    auto red = [](QColor q) { return q.red() - q.green() > 40 && q.red() - q.blue() > 40; };
    for (const Chart& c : charts()) {
        double bottom = -1; // the row of the lowest pressure the scale reads
        for (double p = 0.05; p < 200; p *= 1.002)
            if (!std::isnan(c.y(p))) bottom = std::max(bottom, c.y(p));
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        if (bottom > img.height() - 2 * c.k) continue; // a plain chart: its frame ends the lines
        SCOPED_TRACE(c.file);
        const Model m = model(c.fluid);
        std::vector<double> plateaus;
        for (double tc = c.tLow; tc < 20; tc += 10)
            for (const thermo::State& s :
                 {m.saturation(tc + kZeroC).liquid, m.saturation(tc + kZeroC).vapour})
                if (!std::isnan(c.y(s.p))) plateaus.push_back(c.y(s.p));
        const std::vector<Label> boxes = labels(c.file);
        ASSERT_FALSE(boxes.empty());
        for (int y = int(bottom - 3 * c.k); y <= std::min(int(bottom + 3 * c.k), img.height() - 1); ++y) {
            if (std::any_of(plateaus.begin(), plateaus.end(),
                            [&](double py) { return std::abs(py - y) < 3 * c.k; }))
                continue;
            int run = 0, longest = 0, at = 0;
            for (int x = 0; x < img.width(); ++x) {
                const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const Label& l) {
                    return l.box.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill);
                });
                run = red(img.pixelColor(x, y)) && !covered ? run + 1 : 0;
                if (run > longest) longest = run, at = x;
            }
            EXPECT_LT(longest, 12 * c.k) << "row " << y << ", run ending at x = " << at;
        }
    }
}

// Every chart draws its grid inside its frame, and nothing of it outside: the enthalpy lines every
// 50 kJ/kg and the pressure lines at the round values 1, 2, 5, 10, 20 and 50 bar stand light grey
// along most of their length (curves and labels cross a few of their pixels); an exercise chart's
// frame is the whole picture, its grid running into its first row and column; a grid chart's
// margins, where its figures and titles stand, carry none of the curves' colours. At both sizes.
TEST(Charts, EveryChartDrawsItsGridInsideItsFrame) {
    auto gridGrey = [](QColor q) {
        return std::max({q.red(), q.green(), q.blue()}) - std::min({q.red(), q.green(), q.blue()}) < 12 &&
               q.lightness() > 140 && q.lightness() < 246;
    };
    auto coloured = [](QColor q) {
        return std::max({q.red(), q.green(), q.blue()}) - std::min({q.red(), q.green(), q.blue()}) > 60;
    };
    const double roundPressures[] = {1, 2, 5, 10, 20, 50};
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        ASSERT_FALSE(img.isNull());
        const double k = c.k;
        const QRectF frame = c.exercise ? QRectF(0, 0, img.width(), img.height())
                                        : QRectF(QPointF(62 * k, 30 * k),
                                                 QPointF(img.width() - 12 * k, img.height() - 36 * k));
        // Whether a grid line crosses the pixel (x, y), drawn on the column or row x or y falls in.
        auto greyAt = [&](double x, double y, bool vertical) {
            for (int d = -1; d <= 1; ++d) {
                const int px = int(std::lround(x)) + (vertical ? d : 0),
                          py = int(std::lround(y)) + (vertical ? 0 : d);
                if (img.rect().contains(px, py) && gridGrey(img.pixelColor(px, py))) return true;
            }
            return false;
        };
        int lines = 0;
        int columns = 0, toTop = 0, rows = 0, toLeft = 0; // an exercise's lines, and those reaching its edge
        for (double h = 0; h <= 2000; h += 50) {
            const double x = c.x(h);
            if (!(x > frame.left() + 3 && x < frame.right() - 3)) continue;
            ++lines;
            int sampled = 0, grey = 0;
            for (double y = frame.top() + 2; y < frame.bottom() - 2; y += 3)
                ++sampled, grey += greyAt(x, y, true);
            EXPECT_GE(grey, sampled / 4) << h << " kJ/kg: " << grey << " of " << sampled;
            if (c.exercise) ++columns, toTop += greyAt(x, 0, true);
        }
        for (const double p : roundPressures) {
            const double y = c.y(p);
            if (std::isnan(y) || !(y > frame.top() + 3 && y < frame.bottom() - 3)) continue;
            ++lines;
            int sampled = 0, grey = 0;
            for (double x = frame.left() + 40 * k; x < frame.right() - 2; x += 3)
                ++sampled, grey += greyAt(x, y, false);
            EXPECT_GE(grey, sampled / 4) << p << " bar: " << grey << " of " << sampled;
            if (c.exercise) ++rows, toLeft += greyAt(0, y, false);
        }
        EXPECT_GE(lines, 10);
        EXPECT_GE(toTop, columns * 2 / 3) << "enthalpy lines reaching the first row";
        EXPECT_GE(toLeft, rows * 2 / 3) << "pressure lines reaching the first column";
        if (c.exercise) continue;
        // The margins, the frame's own line and a JPEG block's bleed about it set apart.
        const QRectF about = frame.adjusted(-4, -4, 4, 4);
        int strays = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!about.contains(x + 0.5, y + 0.5)) strays += coloured(img.pixelColor(x, y));
        EXPECT_EQ(strays, 0) << "coloured pixels in the margins";
    }
}
