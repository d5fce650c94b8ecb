// Where the twenty pressure-enthalpy charts write their texts, against the fluids' published
// equations: each temperature stands on or beside its own line, every plateau a trainee reads carries
// its temperature at both ends, no label lies beside the dew line or covers a state that the R410A
// quiz asks for, every volume stands on its own isochore (the answer line of the quiz's sixth question
// among them), every number is written with the French comma, and every scale figure stands whole at
// its grid line, left out only where it does not fit. The label boxes are those the generator lists
// beside the build.
#include "thermo/chartsupport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPolygonF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace chartsupport;

// Every label of the twenty charts: a temperature stands on its own isotherm, on its plateau or beside
// it (in the half at the end it names, nearer its plateau than any other, no other plateau through
// it) or on its superheated branch well away from the dome (12 pixels
// at 100 % from the dew line and every plateau's end), and no other isotherm passes by; no label's
// box comes within 3 pixels of the dew line or of an isotherm's plateau end; the row of vapour fractions
// keeps clear of every plateau; the exercise charts write the temperatures at the dome too.
TEST(Labels, EveryLabelStandsOnItsOwnLineClearOfTheDewLine) {
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.file);
        const std::vector<Label> list = labels(c.file);
        ASSERT_FALSE(list.empty()) << "no label list beside the build";
        const Model m = model(c.fluid);
        const double k = c.k;
        // The dew line every half kelvin, and each drawn isotherm's plateau, from the equation.
        std::vector<QPointF> dew, bubble;
        std::map<int, std::pair<QPointF, QPointF>> plateaus;
        for (double t = c.tLow; t + kZeroC <= m.tTop; t += 0.5) {
            const thermo::Saturation s = m.saturation(t + kZeroC);
            const double y = c.y(s.vapour.p), yl = c.y(s.liquid.p);
            if (!std::isnan(y)) dew.emplace_back(c.x(s.vapour.h), y);
            if (!std::isnan(yl)) bubble.emplace_back(c.x(s.liquid.h), yl);
            if (std::fmod(t, 10) == 0 && !std::isnan(y) && !std::isnan(yl))
                plateaus[int(t)] = {QPointF(c.x(s.liquid.h), yl), QPointF(c.x(s.vapour.h), y)};
        }
        int atDome = 0;
        for (const Label& l : list) {
            SCOPED_TRACE((l.kind + " " + l.text).toStdString());
            // A temperature in the superheated vapour stands well away from the dome, where it
            // cannot be read as the temperature of the plateau that ends beside it.
            const double clear = l.kind == "T-vapeur" ? 12 * k : 3.0;
            EXPECT_GE(distance(l.box, dew), clear) << "beside the dew line";
            for (const auto& [t, ends] : plateaus) {
                EXPECT_GE(distance(l.box, {ends.second}), clear)
                    << "at the end of the " << t << " °C plateau";
                if (l.kind == "x") {
                    EXPECT_GE(distance(l.box, {ends.first, ends.second}), 2.0 * k) << t << " °C";
                }
            }
            if (!l.kind.startsWith("T-")) continue;
            const int t = celsius(l.text);
            const double T = t + kZeroC;
            const QPointF centre = l.centre();
            if (l.kind == "T-vapeur") {
                const double reach = 40 * k;
                const auto own = vapourBranch(c, m, T, centre.y() - reach, centre.y() + reach);
                EXPECT_LE(distance(centre, own), 2.0 * k) << "on its own isotherm";
                for (const int other : {t - 10, t + 10})
                    EXPECT_GE(distance(centre, vapourBranch(c, m, other + kZeroC, centre.y() - reach,
                                                            centre.y() + reach)),
                              5.0 * k)
                        << "beside the " << other << " °C isotherm";
                continue;
            }
            if (!plateaus.count(t)) { // under R502's arch, where its model's plateaus are not trusted
                EXPECT_GE(T, m.tTop) << "a plateau label on an isotherm without a plateau";
                continue;
            }
            const auto [liquid, vapour] = plateaus[t];
            // On its plateau, or beside it, the box touching its line, where the line runs too near
            // another for the whole box: nearer its own plateau than any other, none of which passes
            // through it.
            const double half = (l.box[3] - l.box[0]).manhattanLength() / 2;
            EXPECT_LE(pointToSegment(centre, liquid, vapour), half + 1.0) << "beside its own plateau";
            for (const auto& [other, ends] : plateaus) {
                if (other == t) continue;
                EXPECT_GT(distance(l.box, {ends.first, ends.second}), 0.0)
                    << "over the " << other << " °C plateau";
                EXPECT_LT(pointToSegment(centre, liquid, vapour),
                          pointToSegment(centre, ends.first, ends.second))
                    << "nearer the " << other << " °C plateau";
            }
            // It may move along its plateau, away from its end, as far as the middle: the half of the
            // plateau it stands in names the end it stands by.
            const double middle = (liquid.x() + vapour.x()) / 2;
            if (l.kind == "T-liquide") {
                ++atDome;
                EXPECT_LE(centre.x(), middle + 0.5) << "in the liquid half";
            } else {
                EXPECT_GE(centre.x(), middle - 0.5) << "in the dew half";
            }
        }
        EXPECT_GE(atDome, 8);
    }
}

// The states the R410A quiz asks for where a vapour-fraction line crosses an isotherm (its
// enthalpies of a two-phase mixture: 10 % at -30 degC, 20 % at -20 ... 80 % at 40 degC) are never
// under a label: no label's box comes within a pixel of them, at both sizes, the states taken from
// the fluid's equation.
TEST(Labels, NoLabelCoversAStateTheQuizAsksFor) {
    const thermo::Fluid& f = fluid("R410A");
    int charts410 = 0;
    for (const Chart& c : charts()) {
        if (c.file.rfind("DiagR410A", 0) != 0) continue;
        SCOPED_TRACE(c.file);
        ++charts410;
        const std::vector<Label> list = labels(c.file);
        ASSERT_FALSE(list.empty());
        for (int k = 1; k <= 8; ++k) {
            const double x = k / 10.0, t = 10.0 * k - 40;
            const thermo::Saturation s = f.saturationT(t + kZeroC);
            const QPointF at(c.x(s.liquid.h + x * (s.vapour.h - s.liquid.h)),
                             c.y(s.liquid.p + x * (s.vapour.p - s.liquid.p)));
            for (const Label& l : list)
                EXPECT_GE(distance(l.box, {at}), c.k)
                    << (l.kind + " " + l.text).toStdString() << " covers x = " << x << " at " << t << " °C";
        }
        // The temperatures the quiz names are still written at the dome.
        for (int t = -30; t <= 40; t += 10)
            EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                    [&](const Label& l) {
                                        return l.kind != "T-vapeur" && l.kind.startsWith("T-") &&
                                               celsius(l.text) == t;
                                    }))
                << t << " °C";
    }
    EXPECT_EQ(charts410, 2);
}

// Each volume a chart writes stands on its own line of constant volume: the label's centre lies
// within a pixel and a half of the isochore drawn from the fluid's equation, at both sizes.
TEST(Labels, EveryVolumeStandsOnItsOwnIsochore) {
    const thermo::Fluid& f = fluid("R410A");
    int written = 0;
    for (const Chart& c : charts()) {
        if (c.file.rfind("DiagR410A", 0) != 0) continue;
        SCOPED_TRACE(c.file);
        for (const Label& l : labels(c.file)) {
            if (l.kind != "v") continue;
            const double v = QString(l.text).remove(QStringLiteral("v=")).replace(',', '.').toDouble();
            // The isochore about the label: at each pressure, the vapour's temperature of that volume.
            std::vector<QPointF> line;
            for (double p = 0.5; p < 80; p *= 1.003) {
                if (!(std::abs(c.y(p) - l.centre().y()) < 10 * c.k)) continue; // about the label's row
                try {
                    double lo = (p < f.criticalP() ? f.saturationP(p).vapour.T : f.criticalT()) + 0.01,
                           hi = 500;
                    if (f.atPT(p, lo).v() > v || f.atPT(p, hi).v() < v) continue;
                    for (int i = 0; i < 50; ++i) {
                        const double mid = (lo + hi) / 2;
                        (f.atPT(p, mid).v() < v ? lo : hi) = mid;
                    }
                    line.emplace_back(c.x(f.atPT(p, lo).h), c.y(p));
                } catch (const thermo::Error&) { // about the critical point
                }
            }
            if (line.size() < 2) {
                ADD_FAILURE() << l.text.toStdString() << ": no state of that volume on the label's rows";
                continue;
            }
            EXPECT_LT(distance(l.centre(), line), 1.5 * c.k) << l.text.toStdString();
            ++written;
        }
    }
    EXPECT_GE(written, 10);
}

// Every number a chart writes uses the French decimal comma: the vapour fractions "x=0,1" to
// "x=0,9", the entropies "s=1,75", the volumes "v=0,05"; no label holds a point. A volume has two
// significant figures ("v=0,015", "v=0,10"), as its neighbours on the chart; the entropies of a
// chart all have the same count of decimals, no more than one of them needs (a last 0 on every
// one is a figure that says nothing: "s=5,20", "s=5,40").
TEST(Labels, NumbersAreWrittenWithTheDecimalComma) {
    const QRegularExpression forms[] = {
        QRegularExpression("^x=0,[1-9]$"), QRegularExpression("^s=[0-9]+,[0-9]{1,2}$"),
        QRegularExpression("^v=0,(0[1-9]|[1-9])[0-9]$"), QRegularExpression("^-?[0-9]+( °C)?$")};
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.file);
        int withComma = 0;
        std::set<qsizetype> entropyDecimals;
        bool entropyNeedsLast = false;
        for (const Label& l : labels(c.file)) {
            EXPECT_FALSE(l.text.contains('.')) << l.text.toStdString();
            const bool known =
                std::any_of(std::begin(forms), std::end(forms),
                            [&](const QRegularExpression& f) { return f.match(l.text).hasMatch(); });
            EXPECT_TRUE(known) << l.text.toStdString();
            withComma += l.text.contains(',');
            if (l.kind == "s" && l.text.contains(',')) {
                entropyDecimals.insert(l.text.size() - l.text.indexOf(',') - 1);
                entropyNeedsLast = entropyNeedsLast || !l.text.endsWith('0');
            }
        }
        EXPECT_GE(withComma, 5);
        ASSERT_FALSE(entropyDecimals.empty()) << "no entropy written";
        EXPECT_EQ(entropyDecimals.size(), 1u) << "entropies with different counts of decimals";
        EXPECT_TRUE(entropyNeedsLast) << "every entropy ends in a 0 that says nothing";
    }
}

// The exercise charts write their enthalpy scale's figures along the bottom edge (every 50 kJ/kg on
// the scale the exercise reads), and nothing covers them, the title block included: at each figure's
// place its pixels match the figure written alone in the charts' small font, at both sizes.
TEST(Labels, ExerciseChartsEnthalpyFiguresStandWhole) {
    const std::map<std::string, std::pair<int, int>> figures = {
        {"R134a", {200, 550}}, {"R410A", {200, 650}}, {"R427A", {150, 600}}};
    for (const Chart& c : charts()) {
        const auto range = figures.find(c.fluid);
        if (range == figures.end() || c.file.rfind("DiagR134aD", 0) == 0) continue;
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        ASSERT_FALSE(img.isNull()) << c.file;
        for (int h = range->second.first; h <= range->second.second; h += 50) {
            SCOPED_TRACE(c.file + " " + std::to_string(h) + " kJ/kg");
            double best = 0;
            for (const double offset : {0.0, 0.25, 0.5, 0.75}) {
                const QImage probe = alone(QString::number(h), chartFont(10, c.k), offset);
                const int left = int(std::lround(c.x(h) - probe.width() / 2.0));
                for (int dx = -4; dx <= 4; ++dx)
                    for (int top = img.height() - probe.height() - int(8 * c.k);
                         top <= img.height() - probe.height(); ++top)
                        best = std::max(best, match(probe, img, left + dx, top));
            }
            EXPECT_GT(best, 0.85);
        }
    }
}

// Each exercise chart at both sizes, with its picture, its fluid's equation and its label list.
template <class Body> void forEachExerciseChart(Body body) {
    for (const Chart& c : charts()) {
        if (!c.exercise) continue;
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        ASSERT_FALSE(img.isNull());
        body(c, img, model(c.fluid), labels(c.file));
    }
}

// Every plateau a trainee reads carries its temperature at its liquid side and at its dew side, at
// both sizes: every plateau of an exercise chart from -40 to 40 °C, and those a trainee met
// unlabelled (R134a's -40, 50, 80 and 90 °C, where an exercise's discharge pressures lie; R410A's
// 70 °C under the top of its dome; R427A's -50 °C at the foot of its chart), wherever
// both ends of the plateau, from the fluid's equation, lie on the picture a line of text or more from
// its neighbours'. Where each stands is the test above.
TEST(Labels, EveryPlateauCarriesItsTemperatureAtBothEnds) {
    const std::map<std::string, std::vector<int>> named = {
        {"R134a", {50, 80, 90}}, {"R410A", {-50, 70}}, {"R427A", {-50}}};
    forEachExerciseChart([&](const Chart& c, const QImage& img, const Model& m,
                             const std::vector<Label>& list) {
        std::vector<int> asked = {-40, -30, -20, -10, 0, 10, 20, 30, 40};
        const std::vector<int>& more = named.at(c.fluid);
        asked.insert(asked.end(), more.begin(), more.end());
        for (const int t : asked) {
            const thermo::Saturation s = m.saturation(t + kZeroC);
            const QPointF ends[] = {{c.x(s.liquid.h), c.y(s.liquid.p)}, {c.x(s.vapour.h), c.y(s.vapour.p)}};
            if (std::any_of(std::begin(ends), std::end(ends), [&](QPointF e) {
                    return !(e.y() >= 0 && e.y() <= img.height() && e.x() >= 0 && e.x() <= img.width());
                }))
                continue; // off the picture
            // A plateau nearer its neighbour than a line of text has no room for one.
            const double line = QFontMetricsF(chartFont(10, c.k)).height();
            bool crowded = false;
            for (const int other : {t - 10, t + 10}) {
                if (other + kZeroC >= m.tTop) continue;
                const thermo::Saturation o = m.saturation(other + kZeroC);
                crowded = crowded || std::abs(c.y(o.liquid.p) - ends[0].y()) < line ||
                          std::abs(c.y(o.vapour.p) - ends[1].y()) < line;
            }
            if (crowded) continue;
            for (const char* kind : {"T-liquide", "T-rosee"})
                EXPECT_TRUE(
                    std::any_of(list.begin(), list.end(),
                                [&](const Label& l) { return l.kind == kind && celsius(l.text) == t; }))
                    << kind << " " << t << " °C";
        }
    });
}

// Read off the picture as a trainee reads it: a plateau that an exercise chart shows (its isotherm's
// red running along the row between its two ends, from the fluid's equation, over most of the part
// on the picture) names its temperature on it. A plateau too near its neighbours for a label (the
// R134a chart's foot, where the exercise's scale squeezes 0,5 bar down to 0,13 into the enthalpy
// figures' row) is not drawn at all. One that runs under the dome's own line at its top is read as
// the dome, not as a plateau.
TEST(Labels, NoPlateauIsDrawnWithoutItsTemperature) {
    auto red = [](const QColor& p) { return p.red() > 150 && p.green() < 130 && p.blue() < 130; };
    forEachExerciseChart(
        [&](const Chart& c, const QImage& img, const Model& m, const std::vector<Label>& list) {
            for (int t = -100; t + kZeroC < m.tTop; t += 10) {
                thermo::Saturation s;
                try {
                    s = m.saturation(t + kZeroC);
                } catch (const thermo::Error&) {
                    continue; // under the equation's reach
                }
                const QPointF b(c.x(s.liquid.h), c.y(s.liquid.p)), d(c.x(s.vapour.h), c.y(s.vapour.p));
                if (!(b.y() >= 0 && b.y() < img.height() && d.y() >= 0 && d.y() < img.height())) continue;
                const double from = std::max(b.x(), 1.0), to = std::min(d.x(), img.width() - 2.0);
                if (to - from < 20) continue;
                int seen = 0, samples = 0;
                for (double x = from + 3; x <= to - 3; x += 2, ++samples)
                    seen += colourNear(img, x, b.y() + (d.y() - b.y()) * (x - b.x()) / (d.x() - b.x()), red);
                if (seen * 2 < samples) continue; // not drawn
                const thermo::Saturation top = m.saturation(m.tTop);
                if (std::min(b.y(), d.y()) - std::min(c.y(top.liquid.p), c.y(top.vapour.p)) < 3 * c.k)
                    continue; // under the dome's line
                EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                        [&](const Label& l) {
                                            return (l.kind == "T-liquide" || l.kind == "T-rosee") &&
                                                   celsius(l.text) == t;
                                        }))
                    << "a plateau drawn at " << t << " °C without its temperature";
            }
        });
}

// The answer line of the R410A quiz's sixth question (its ninth case, 15,3 bar abs and 50 °C: 0,020
// m3/kg) carries its volume, at both sizes, between "v=0,015" and "v=0,030"; where it stands is the
// test of every volume above.
TEST(Labels, R410AAnswerIsochoreIsLabelled) {
    for (const char* file : {"DiagR410A.JPG", "DiagR410A_125.JPG"}) {
        const std::vector<Label> list = labels(file);
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const Label& l) {
            return l.kind == "v" && l.text == "v=0,020";
        })) << file;
    }
}

// Every chart names its lines of constant vapour fraction, x=0,2 to x=0,9 at least (x=0,1 runs too
// near the liquid line for its label on the R134a exercise's narrow dome); where each stands is the
// first test.
TEST(Labels, EveryChartNamesItsVapourFractions) {
    for (const Chart& c : charts()) {
        const std::vector<Label> list = labels(c.file);
        for (int tenth = 2; tenth <= 9; ++tenth) {
            const QString text = QStringLiteral("x=0,%1").arg(tenth);
            EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                                    [&](const Label& l) { return l.kind == "x" && l.text == text; }))
                << c.file << ": " << text.toStdString();
        }
    }
}

// On a chart of the fluid grid the scale's figures stand outside the frame; its vapour's temperatures
// keep off the frame's left and bottom bands all the same (34 and 16 pixels at 100 %), where they
// would run into the figures' reading.
TEST(Labels, APlainChartsVapourTemperaturesKeepOffItsLeftAndBottomBands) {
    for (const Chart& c : charts()) {
        if (c.exercise) continue;
        SCOPED_TRACE(c.file);
        const double k = c.k, w = 800 * k, h = 600 * k;
        const QRectF left(62 * k, 30 * k, 34 * k, h - 66 * k), bottom(62 * k, h - 52 * k, w - 74 * k, 16 * k);
        for (const Label& l : labels(c.file)) {
            if (l.kind != "T-vapeur") continue;
            EXPECT_FALSE(l.box.boundingRect().intersects(left) || l.box.boundingRect().intersects(bottom))
                << l.text.toStdString();
        }
    }
}

namespace {

// A figure found on a chart: where its probe (alone()) matches best about a place, and how well.
struct Found {
    double match = 0;
    QRectF ink; // the figure's ink, in the chart's pixels
    QImage probe;
    QPoint at;      // the probe's top left corner
    QPointF origin; // where the text is written from (the left end of its baseline)
};

// The ink of a probe: its pixels darker than mid-grey.
QRect inkOf(const QImage& probe) {
    QRect r;
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (qGray(probe.pixel(x, y)) < 160) r |= QRect(x, y, 1, 1);
    return r;
}

// The text written in the charts' small font whose ink's top left corner lies nearest `inkAt`,
// searched `reach` pixels about it and at every quarter-pixel offset.
Found find(const QImage& img, const QString& text, double k, QPointF inkAt, int reach) {
    Found best;
    for (const double offset : {0.0, 0.25, 0.5, 0.75}) {
        const QImage probe = alone(text, chartFont(10, k), offset);
        const QRect ink = inkOf(probe);
        const QPoint at0(int(std::lround(inkAt.x())) - ink.left(), int(std::lround(inkAt.y())) - ink.top());
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint at = at0 + QPoint(dx, dy);
                if (at.x() < 0 || at.y() < 0 || at.x() + probe.width() > img.width() ||
                    at.y() + probe.height() > img.height())
                    continue;
                const double m = match(probe, img, at.x(), at.y());
                if (m > best.match)
                    best = {
                        m, QRectF(ink.translated(at)), probe, at,
                        QPointF(at.x() + 1 + offset, at.y() + 1 + QFontMetricsF(chartFont(10, k)).ascent())};
            }
    }
    return best;
}

// Pixels of text ink (the charts' dark grey, not a line's colour nor the grid's light grey), save
// those of the figures found whole.
int textInk(const QImage& img, const QRectF& area, const std::vector<QRectF>& whole) {
    int n = 0;
    const QRect r = area.toAlignedRect() & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (std::any_of(whole.begin(), whole.end(), [&](const QRectF& w) {
                    return w.adjusted(-1.5, -1.5, 1.5, 1.5).contains(x + 0.5, y + 0.5);
                }))
                continue;
            const QColor q = img.pixelColor(x, y);
            n += std::max({q.red(), q.green(), q.blue()}) - std::min({q.red(), q.green(), q.blue()}) < 30 &&
                 q.lightness() < 70;
        }
    return n;
}

// Pixels within a found figure's probe, away from the figure's own strokes, that are not white: what
// shows through where no white band lies under the figure.
int throughTheFigure(const QImage& img, const Found& f) {
    int n = 0;
    for (int y = 2; y < f.probe.height() - 2; ++y)
        for (int x = 2; x < f.probe.width() - 2; ++x) {
            bool clear = true; // no stroke of the figure within a pixel
            for (int ddy = -1; ddy <= 1 && clear; ++ddy)
                for (int ddx = -1; ddx <= 1 && clear; ++ddx)
                    clear = qGray(f.probe.pixel(x + ddx, y + ddy)) > 245;
            if (clear) n += img.pixelColor(f.at.x() + x, f.at.y() + y).lightness() < 235;
        }
    return n;
}

QString figure(double v) {
    return QString::number(v).replace('.', ',');
}

// How well a figure must match its text written alone to stand whole.
constexpr double kWhole = 0.85;

} // namespace

// Every chart's scale figures, at both sizes, read off the picture against its own axes: the
// pressure figure of every round pressure whose grid line the chart draws (0,2 ... 150 bar) stands
// whole at its line, or is not written at all (no piece of it); the enthalpy figures are those of the
// table below, every 50 kJ/kg (200 for ammonia), each whole and centred on its grid line, and no other
// is written. An exercise chart's figures stand on the picture, each on its white band: a pressure
// figure at the left edge, just over its line; an enthalpy figure along the bottom edge; none hides
// the dome or an isotherm's plateau, nor another figure. A grid chart's stand in its margins: a pressure
// figure right-aligned a few pixels left of its frame, centred on its line; an enthalpy figure just
// under its frame. The lines from the fluids' equations.
TEST(ScaleFigures, EveryChartWritesItsFiguresWholeAtTheirGridLines) {
    const double ticks[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1,  1.5, 2,  3,  4,   5,  6,
                            8,   10,  15,  20,  25,  30,  40, 50,  60, 80, 100, 150};
    // The enthalpy figures each chart writes: the first, the last and their step; those beyond would
    // stand under the pressure figures or past the frame's edge.
    struct Enthalpies {
        int first, last, step;
    };
    const std::map<std::string, Enthalpies> enthalpies = {
        {"DiagR134a", {200, 550, 50}},  {"DiagR410A", {200, 650, 50}}, {"R427A", {150, 600, 50}},
        {"DiagR22", {150, 450, 50}},    {"DiagR502", {150, 400, 50}},  {"DiagR717", {200, 1800, 200}},
        {"DiagR134aD", {150, 500, 50}}, {"DiagR404A", {150, 400, 50}}, {"DiagR407C", {150, 450, 50}},
        {"DiagR507", {150, 400, 50}}};
    for (const Chart& c : charts()) {
        SCOPED_TRACE(c.file);
        const QImage img(QString(PROGRAM_DIR) + "/ImTaverno/" + QString::fromStdString(c.file));
        ASSERT_FALSE(img.isNull());
        const double k = c.k;
        const QFontMetricsF fm(chartFont(10, k));
        const QRectF frame = c.exercise ? QRectF(0, 0, img.width(), img.height())
                                        : QRectF(QPointF(62 * k, 30 * k),
                                                 QPointF(img.width() - 12 * k, img.height() - 36 * k));
        const auto range = enthalpies.find(c.file.substr(0, c.file.find_first_of("._")));
        ASSERT_NE(range, enthalpies.end());
        // The lines a figure on the picture must not hide: the dome, and the isotherms where they
        // meet it (their plateaus).
        const Model m = model(c.fluid);
        std::vector<std::vector<QPointF>> dome(2), plateaus;
        for (double t = c.tLow; t + kZeroC <= m.tTop; t += 0.5) {
            const thermo::Saturation s = m.saturation(t + kZeroC);
            const double yl = c.y(s.liquid.p), yv = c.y(s.vapour.p);
            if (!std::isnan(yl)) dome[0].emplace_back(c.x(s.liquid.h), yl);
            if (!std::isnan(yv)) dome[1].emplace_back(c.x(s.vapour.h), yv);
            if (std::fmod(t, 10) == 0 && !std::isnan(yl) && !std::isnan(yv))
                plateaus.push_back({QPointF(c.x(s.liquid.h), yl), QPointF(c.x(s.vapour.h), yv)});
        }
        dome.insert(dome.end(), plateaus.begin(), plateaus.end());
        std::vector<QRectF> whole; // the figures found whole, whose ink is no piece of another
        struct Place {
            QString text;
            double at;  // the grid line
            QRectF ink; // where the layout puts the figure's ink
            Found found;
        };
        std::vector<Place> pressurePlaces, enthalpyPlaces;
        for (const double p : ticks) {
            const double y = c.y(p);
            if (std::isnan(y) || y <= frame.top() || y >= frame.bottom()) continue; // no grid line
            const QString text = figure(p);
            const QRectF ink = fm.tightBoundingRect(text);
            const QPointF inkAt = c.exercise
                                      ? QPointF(2 * k + ink.left(), y - fm.height() + fm.ascent() + ink.top())
                                      : QPointF(frame.left() - 4 * k - ink.right(),
                                                y - fm.height() / 2 + fm.ascent() + ink.top());
            pressurePlaces.push_back(
                {text, y, QRectF(inkAt, ink.size()), find(img, text, k, inkAt, int(std::ceil(3 * k)))});
            if (pressurePlaces.back().found.match >= kWhole) whole.push_back(pressurePlaces.back().found.ink);
        }
        for (int h = 0; h <= 2000; h += range->second.step) {
            const double x = c.x(h);
            if (!(x > frame.left() && x < frame.right())) continue; // no grid line
            const QString text = QString::number(h);
            const QRectF ink = fm.tightBoundingRect(text);
            const double top = c.exercise ? img.height() - 2 * k - fm.height() : frame.bottom() + 2 * k;
            const QPointF inkAt(x - fm.horizontalAdvance(text) / 2 + ink.left(),
                                top + fm.ascent() + ink.top());
            enthalpyPlaces.push_back(
                {text, x, QRectF(inkAt, ink.size()), find(img, text, k, inkAt, int(std::ceil(3 * k)))});
            if (enthalpyPlaces.back().found.match >= kWhole) whole.push_back(enthalpyPlaces.back().found.ink);
        }
        int pressures = 0;
        for (const Place& place : pressurePlaces) {
            const double y = place.at;
            SCOPED_TRACE(place.text.toStdString() + " bar");
            const Found& f = place.found;
            if (f.match < kWhole) {
                EXPECT_EQ(textInk(img, place.ink.adjusted(-k, -k, k, k), whole), 0)
                    << "a piece of a figure at y = " << y << " (best match " << f.match << ")";
                // Left out only where it does not fit: its ink would touch a figure written, stand
                // by the top edge or among the enthalpy figures, or hide the dome.
                if (c.exercise) {
                    const QRectF mine = place.ink.adjusted(-1, -1, 1, 1);
                    const bool crowded = std::any_of(whole.begin(), whole.end(), [&](const QRectF& w) {
                        return w.adjusted(-1, -1, 1, 1).intersects(mine);
                    });
                    const bool edge = y < fm.height() || y > img.height() - 2 * fm.height();
                    const bool overDome =
                        distance(QPolygonF(mine), dome[0]) == 0 || distance(QPolygonF(mine), dome[1]) == 0;
                    EXPECT_TRUE(crowded || edge || overDome) << "left out where it fits, at y = " << y;
                }
                continue;
            }
            ++pressures;
            EXPECT_TRUE(QRectF(img.rect()).contains(f.ink)) << "outside the picture";
            EXPECT_EQ(throughTheFigure(img, f), 0) << "no white band under the figure";
            if (c.exercise) {
                EXPECT_LE(f.ink.bottom(), y) << "not over its line at " << y;
                EXPECT_GE(f.ink.bottom(), y - fm.height() / 2) << "away from its line at " << y;
                EXPECT_NEAR(f.origin.x(), 2 * k, 0.6 * k) << "away from the left edge";
                const QPolygonF band(QRectF(f.ink).adjusted(-1, -1, 1, 1));
                for (const auto& line : dome)
                    EXPECT_GT(distance(band, line), 0.0) << "over the dome or a plateau";
            } else {
                EXPECT_NEAR(f.ink.center().y(), y, 1.5 * k) << "not centred on its line";
                EXPECT_NEAR(f.origin.x() + fm.horizontalAdvance(place.text), frame.left() - 4 * k, 0.6 * k)
                    << "away from its place by the frame";
            }
        }
        EXPECT_GE(pressures, 12) << "pressure figures written";
        for (const Place& place : enthalpyPlaces) {
            const int h = place.text.toInt();
            const double x = place.at;
            SCOPED_TRACE(std::to_string(h) + " kJ/kg");
            const Found& f = place.found;
            const bool asked = h >= range->second.first && h <= range->second.last;
            if (!asked) {
                EXPECT_LT(f.match, kWhole) << "written";
                EXPECT_EQ(textInk(img, place.ink.adjusted(-k, -k, k, k), whole), 0) << "a piece written";
                continue;
            }
            ASSERT_GE(f.match, kWhole) << "not written whole";
            EXPECT_TRUE(QRectF(img.rect()).contains(f.ink)) << "outside the picture";
            EXPECT_NEAR(f.ink.center().x(), x, 1.5 * k) << "not centred on its line";
            EXPECT_EQ(throughTheFigure(img, f), 0) << "no white band under the figure";
            if (c.exercise) {
                EXPECT_GE(f.ink.top(), img.height() - 16 * k) << "away from the bottom edge";
                const QPolygonF band(QRectF(f.ink).adjusted(-1, -1, 1, 1));
                for (std::size_t i = 0; i < 2; ++i)
                    EXPECT_GT(distance(band, dome[i]), 0.0) << "over the dome";
            } else {
                EXPECT_GT(f.ink.top(), frame.bottom()) << "in the frame";
                EXPECT_LT(f.ink.top(), frame.bottom() + 6 * k) << "away from the frame";
            }
        }
    }
}
