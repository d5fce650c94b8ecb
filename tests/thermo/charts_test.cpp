// How the twenty pressure-enthalpy charts are labelled, against the fluids' published equations: each
// temperature stands on its own isotherm, no label lies beside the dew line or covers a state where a
// vapour-fraction line crosses an isotherm, the row of vapour fractions stands between two isotherms,
// every number is written with the French comma; the exercise charts' enthalpy figures stand whole; every
// chart draws its 90 % vapour-fraction line and its cold isotherms; the R427A chart's isotherms are whole to
// its top; R502's dome has no flat lid; no isotherm runs along the bottom edge of an exercise chart's scale;
// every chart carries its title in bold and the names of its axes; every volume stands on its own isochore;
// every chart draws its grid inside its frame and nothing outside it. The label boxes are those the generator
// lists beside the build.
#include "fluids/fluids.h"
#include "fluids/scale.h"
#include "support/refprops.h"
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

namespace {

const thermo::Mixture& r427a() {
    static const thermo::Mixture m =
        thermo::Mixture::load(std::string(SOURCE_DIR) + "/data/refprops", "R427A");
    return m;
}

// A fluid as the test reads it from its equation: its saturated states (bubble and dew, each at its
// own pressure) and its single phase.
struct Model {
    std::function<thermo::Saturation(double T)> saturation;
    std::function<thermo::State(double p, double T)> vapour; // superheated, or above the critical point
    double tTop;                                             // K: the last dome temperature to trust
};

Model model(const char* name) {
    if (std::string_view(name) == "R502") {
        static const thermo::PengRobinson pr(thermo::r502Constants());
        return {[](double T) { return pr.saturationT(T); },
                [](double p, double T) { return pr.atPT(p, T, false); }, pr.criticalT() - 5};
    }
    if (std::string_view(name) == "R427A")
        return {[](double T) {
                    return thermo::Saturation{r427a().bubbleT(T).state, r427a().dewT(T).state};
                },
                [](double p, double T) {
                    try {
                        return r427a().atPT(p, T, false);
                    } catch (const thermo::Error&) {
                        return r427a().atPT(p, T, true); // above the critical point, dense
                    }
                },
                kZeroC + 85};
    const thermo::Fluid& f = fluid(name);
    return {[&f](double T) { return f.saturationT(T); }, [&f](double p, double T) { return f.atPT(p, T); },
            f.criticalT() - 0.5};
}

// Where a state lands on a chart, in pixels; NaN where the scale cannot show the pressure.
struct Chart {
    std::string file;
    const char* fluid; // the coefficient file, or R502 / R427A
    double tLow;       // degC: the coldest isotherm drawn
    double k;          // 1 at 15 twips per pixel, 1.25 at 12
    std::function<double(double)> x, y;
    bool exercise = false; // the picture of an exercise, on its scale, or a chart of the fluid grid
};

std::vector<Chart> charts() {
    std::vector<Chart> out;
    struct Exercise {
        const char *file, *file125, *fluid;
        fluids::DiagramScale (*scale)();
        double width, height, border, tLow;
    };
    const Exercise exercises[] = {
        {"DiagR134a.JPG", "DiagR134a_125.BMP", "R134a", fluids::r134aScale, 7600, 5800, 4, -60},
        {"DiagR410A.JPG", "DiagR410A_125.JPG", "R410A", fluids::r410aScale, 11987, 7990, 0, -50},
        {"R427A.BMP", "R427A_125.BMP", "R427A", fluids::r427aScale, 12170, 7100, 4, -50},
    };
    for (const Exercise& e : exercises)
        for (const auto& [file, twips] : {std::pair{e.file, 15.0}, {e.file125, 12.0}}) {
            const double k = 15 / twips;
            const fluids::DiagramScale s = e.scale();
            const double w = (e.width - e.border * twips) / twips, h = (e.height - e.border * twips) / twips;
            out.push_back({file, e.fluid, e.tLow, k,
                           [s, w](double hh) { return (s.xFor(hh) - s.x0) / s.wx * w; },
                           [s, h](double p) {
                               const double y = s.heightFor(p);
                               return y < 0 ? std::nan("") : (s.hy - y) / s.hy * h;
                           },
                           true});
        }
    struct Plain {
        const char *file, *fluid;
        double hMin, hMax, pMin, pMax, tLow;
    };
    const Plain plain[] = {
        {"DiagR22", "R22", 100, 500, 0.5, 60, -60},      {"DiagR502", "R502", 100, 420, 0.5, 50, -60},
        {"DiagR717", "Ammonia", 0, 1900, 0.5, 120, -50}, {"DiagR134aD", "R134a", 100, 550, 0.5, 60, -50},
        {"DiagR404A", "R404A", 100, 450, 0.5, 50, -60},  {"DiagR407C", "R407C", 100, 500, 0.5, 60, -60},
        {"DiagR507", "R507A", 100, 450, 0.5, 50, -60},
    };
    for (const Plain& c : plain)
        for (const auto& [suffix, k] : {std::pair{".JPG", 1.0}, {"_125.JPG", 1.25}}) {
            const double w = 800 * k, h = 600 * k;
            const double left = 62 * k, top = 30 * k, right = w - 12 * k, bottom = h - 36 * k;
            out.push_back(
                {std::string(c.file) + suffix, c.fluid, c.tLow, k,
                 [=](double hh) { return left + (hh - c.hMin) / (c.hMax - c.hMin) * (right - left); },
                 [=](double p) {
                     return bottom - std::log(p / c.pMin) / std::log(c.pMax / c.pMin) * (bottom - top);
                 }});
        }
    return out;
}

struct Label {
    QString kind, text;
    QPolygonF box;
    QPointF centre() const { return (box[0] + box[2]) / 2; }
};

std::vector<Label> labels(const std::string& file) {
    std::vector<Label> out;
    QFile f(QString(DRAWN_DIR) + "/charts/" + QString::fromStdString(file) + ".labels");
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList c = line.split('\t');
        if (c.size() != 10) continue;
        Label l{c[0], c[1], {}};
        for (int i = 0; i < 4; ++i)
            l.box << QPointF(c[2 + 2 * i].toDouble(), c[3 + 2 * i].toDouble());
        l.box << l.box[0];
        out.push_back(l);
    }
    return out;
}

double pointToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// The distance from a label's box to a line of the chart (0 where they meet).
double distance(const QPolygonF& box, const std::vector<QPointF>& line) {
    double best = 1e9;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (box.containsPoint(line[i], Qt::OddEvenFill)) return 0;
        for (int e = 0; e + 1 < box.size(); ++e) {
            best = std::min(best, pointToSegment(line[i], box[e], box[e + 1]));
            if (i == 0) continue;
            if (QLineF(line[i - 1], line[i]).intersects(QLineF(box[e], box[e + 1]), nullptr) ==
                QLineF::BoundedIntersection)
                return 0;
            best = std::min(best, pointToSegment(box[e], line[i - 1], line[i]));
        }
    }
    return best;
}

double distance(QPointF p, const std::vector<QPointF>& line) {
    double best = 1e9;
    for (std::size_t i = 1; i < line.size(); ++i)
        best = std::min(best, pointToSegment(p, line[i - 1], line[i]));
    return best;
}

// An isotherm's superheated branch (or its whole line above the critical point) between two
// heights of the chart, from the equation, on a fine grid of pressures.
std::vector<QPointF> vapourBranch(const Chart& c, const Model& m, double T, double yFrom, double yTo) {
    std::vector<QPointF> out;
    double pDew = 1e9;
    if (T < m.tTop) pDew = m.saturation(T).vapour.p;
    for (double p = 0.1; p < 200; p *= 1.004) {
        const double y = c.y(p);
        if (std::isnan(y) || y < yFrom || y > yTo || p >= pDew) continue;
        try {
            out.emplace_back(c.x(m.vapour(p, T).h), y);
        } catch (const thermo::Error&) {
        }
    }
    return out;
}

// Whether a pixel of the colour lies within a pixel of (x, y).
template <class Colour> bool colourNear(const QImage& img, double x, double y, Colour colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (colour(img.pixelColor(int(std::lround(x)) + dx, int(std::lround(y)) + dy))) return true;
    return false;
}

// The charts' font at a size (pixels at 100 %) and a scale, as a reader would set it.
QFont chartFont(int pixels, double k, bool bold = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(int(std::lround(pixels * k)));
    font.setBold(bold);
    return font;
}

// A text written alone in the charts' text colour, its left edge at a fraction of a pixel's offset.
QImage alone(const QString& text, const QFont& font, double offset) {
    const QFontMetricsF fm(font);
    QImage probe(int(fm.horizontalAdvance(text)) + 4, int(fm.height()) + 2, QImage::Format_RGB32);
    probe.fill(Qt::white);
    QPainter g(&probe);
    g.setRenderHint(QPainter::Antialiasing);
    g.setFont(font);
    g.setPen(QColor(30, 30, 30));
    g.drawText(QPointF(1 + offset, 1 + fm.ascent()), text);
    return probe;
}

// Normalised correlation of the darkness of the probe and of the picture at (left, top).
double match(const QImage& probe, const QImage& img, int left, int top) {
    double sp = 0, si = 0, spp = 0, sii = 0, spi = 0;
    const double n = probe.width() * probe.height();
    for (int x = 0; x < probe.width(); ++x)
        for (int y = 0; y < probe.height(); ++y) {
            const double a = 255 - qGray(probe.pixel(x, y)), b = 255 - qGray(img.pixel(left + x, top + y));
            sp += a, si += b, spp += a * a, sii += b * b, spi += a * b;
        }
    const double cov = spi - sp * si / n, vp = spp - sp * sp / n, vi = sii - si * si / n;
    return vp > 0 && vi > 0 ? cov / std::sqrt(vp * vi) : 0.0;
}

// How well the text written in the font stands anywhere in the picture: the best correlation over
// every place and quarter-pixel offset. A place is tried whole only where the darkest pixel of each
// eighth of the text is dark in the picture too.
double bestMatch(const QImage& img, const QString& text, const QFont& font) {
    std::vector<QImage> probes;
    for (const double offset : {0.0, 0.25, 0.5, 0.75})
        probes.push_back(alone(text, font, offset));
    const QImage& p = probes[0];
    std::vector<QPoint> anchors;
    for (int slice = 0; slice < 8; ++slice) {
        QPoint darkest(-1, -1);
        int gray = 256;
        for (int x = slice * p.width() / 8; x < (slice + 1) * p.width() / 8; ++x)
            for (int y = 0; y < p.height(); ++y)
                if (qGray(p.pixel(x, y)) < gray) gray = qGray(p.pixel(x, y)), darkest = {x, y};
        if (gray < 128) anchors.push_back(darkest);
    }
    double best = 0;
    for (int top = 0; top + p.height() <= img.height(); ++top)
        for (int left = 0; left + p.width() <= img.width(); ++left) {
            if (!std::all_of(anchors.begin(), anchors.end(),
                             [&](QPoint a) { return qGray(img.pixel(left + a.x(), top + a.y())) < 200; }))
                continue;
            for (const QImage& probe : probes)
                best = std::max(best, match(probe, img, left, top));
        }
    return best;
}

int celsius(const QString& text) {
    return QString(text).remove(QStringLiteral(" °C")).toInt();
}

} // namespace

// Every label of the twenty charts: a temperature stands on its own isotherm, on its plateau (at the
// liquid side or near the dew side) or on its superheated branch well away from the dome (12 pixels
// at 100 % from the dew line and every plateau's end), and no other isotherm passes by; no label's
// box comes within 3 pixels of the dew line or of an isotherm's plateau end; the row of vapour fractions
// keeps clear of every plateau; the exercise charts write the temperatures at the dome too.
TEST(Charts, EveryLabelStandsOnItsOwnLineClearOfTheDewLine) {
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
            ASSERT_TRUE(plateaus.count(t)) << "a plateau label on an isotherm without a plateau";
            const auto [liquid, vapour] = plateaus[t];
            EXPECT_LE(pointToSegment(centre, liquid, vapour), 1.5 * k) << "on its own plateau";
            if (l.kind == "T-liquide") {
                ++atDome;
                EXPECT_LE(distance(l.box, bubble), 6 * k) << "at the liquid side";
            } else {
                EXPECT_LE(distance(l.box, dew), 12 * k) << "near the dew side";
            }
        }
        EXPECT_GE(atDome, 8);
    }
}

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

// The states the R410A quiz asks for where a vapour-fraction line crosses an isotherm (its
// enthalpies of a two-phase mixture: 10 % at -30 degC, 20 % at -20 ... 80 % at 40 degC) are never
// under a label: no label's box comes within a pixel of them, at both sizes, the states taken from
// the fluid's equation.
TEST(Charts, NoLabelCoversAStateTheQuizAsksFor) {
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
TEST(Charts, EveryVolumeStandsOnItsOwnIsochore) {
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
TEST(Charts, NumbersAreWrittenWithTheDecimalComma) {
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

// The exercise charts write their enthalpy scale's figures along the bottom edge (every 50 kJ/kg on
// the scale the exercise reads), and nothing covers them, the title block included: at each figure's
// place its pixels match the figure written alone in the charts' small font, at both sizes.
TEST(Charts, ExerciseChartsEnthalpyFiguresStandWhole) {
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
