#pragma once
// What the tests of the charts read them with: each chart's mapping from states to pixels, the
// fluids' equations, the label lists the generator writes beside the build, distances in pixels, and
// texts written alone in the charts' fonts to match against the pictures.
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

namespace chartsupport {

inline const thermo::Mixture& r427a() {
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

inline Model model(const char* name) {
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

inline std::vector<Chart> charts() {
    std::vector<Chart> out;
    struct Exercise {
        const char *file, *file125, *fluid;
        fluids::DiagramScale (*scale)();
        double width, height, border, tLow;
    };
    const Exercise exercises[] = {
        {"DiagR134a.JPG", "DiagR134a_125.BMP", "R134a", fluids::r134aScale, 7600, 5800, 4, -40},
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

inline std::vector<Label> labels(const std::string& file) {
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

inline double pointToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// The distance from a label's box to a line of the chart (0 where they meet).
inline double distance(const QPolygonF& box, const std::vector<QPointF>& line) {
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

inline double distance(QPointF p, const std::vector<QPointF>& line) {
    double best = 1e9;
    for (std::size_t i = 1; i < line.size(); ++i)
        best = std::min(best, pointToSegment(p, line[i - 1], line[i]));
    return best;
}

// An isotherm's superheated branch (or its whole line above the critical point) between two
// heights of the chart, from the equation, on a fine grid of pressures.
inline std::vector<QPointF> vapourBranch(const Chart& c, const Model& m, double T, double yFrom, double yTo) {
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
template <class Colour> inline bool colourNear(const QImage& img, double x, double y, Colour colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (colour(img.pixelColor(int(std::lround(x)) + dx, int(std::lround(y)) + dy))) return true;
    return false;
}

// The charts' font at a size (pixels at 100 %) and a scale, as a reader would set it.
inline QFont chartFont(int pixels, double k, bool bold = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(int(std::lround(pixels * k)));
    font.setBold(bold);
    return font;
}

// A text written alone in the charts' text colour, its left edge at a fraction of a pixel's offset.
inline QImage alone(const QString& text, const QFont& font, double offset) {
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
inline double match(const QImage& probe, const QImage& img, int left, int top) {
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
inline double bestMatch(const QImage& img, const QString& text, const QFont& font) {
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

inline int celsius(const QString& text) {
    return QString(text).remove(QStringLiteral(" °C")).toInt();
}

} // namespace chartsupport
