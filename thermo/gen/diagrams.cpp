// The pressure-enthalpy diagrams of ImTaverno: the three exercise pictures on the exercises' own
// scales (the picture fills the box the exercise reads), and the seven charts of the fluid grid.
#include "fluids/melanges410a.h"
#include "fluids/mesures134a.h"
#include "fluids/questions410a.h"
#include "fluids/scale.h"
#include "thermo/error.h"
#include "thermo/gen/chart.h"
#include "thermo/gen/gap.h"
#include "thermo/gen/outputs.h"
#include "thermo/gen/readings.h"
#include "thermo/refrigerant.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace thermogen {

namespace {

struct Picture {
    const char* file;
    int width, height; // pixels
    double scale;      // 1 at 15 twips per pixel, 1.25 at 12
    Mapping map;
};

// The exercise's scale over the box's client extent (a fractional number of pixels).
Mapping onScale(const fluids::DiagramScale& s, double clientW, double clientH) {
    return {[s, clientW](double h) { return (s.xFor(h) - s.x0) / s.wx * clientW; },
            [s, clientH](double p) {
                const double y = s.heightFor(p);
                return y < 0 ? std::nan("") : (s.hy - y) / s.hy * clientH;
            }};
}

// A plain chart: linear enthalpy, logarithmic pressure, inside margins.
struct PlainFrame {
    double left, top, right, bottom;
};

Mapping onLog(const Range& r, const PlainFrame& f) {
    return {[r, f](double h) { return f.left + (h - r.hMin) / (r.hMax - r.hMin) * (f.right - f.left); },
            [r, f](double p) {
                return f.bottom - std::log(p / r.pMin) / std::log(r.pMax / r.pMin) * (f.bottom - f.top);
            }};
}

const QColor kGrid(214, 214, 214), kDome(0, 0, 150), kIsotherm(200, 20, 20), kIsentrope(0, 130, 0),
    kQuality(90, 90, 90), kVolume(150, 60, 0), kText(30, 30, 30);

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A line that leaves the scale is cut at its edge and starts again where it comes back.
void drawPolyline(QPainter& g, const Mapping& m, const Polyline& line) {
    QPainterPath path;
    bool pen = false;
    for (const Point& pt : onScale(m, line)) {
        if (std::isnan(pt.h)) { // between two pieces
            pen = false;
            continue;
        }
        const QPointF at(m.x(pt.h), m.y(pt.p));
        pen ? path.lineTo(at) : path.moveTo(at);
        pen = true;
    }
    g.drawPath(path);
}

// The labels a picture carries, as they were placed: what the checks of the build read beside it.
struct Placed {
    const char* kind; // "T-liquide", "T-rosee", "T-vapeur", "s", "x", "v"
    std::string text;
    QPolygonF box; // pixels
};

// What every label of a picture must keep clear of: the labels already placed, by `clearance`
// pixels the dome, and by `crossingClearance` the states on the plateaus that the chart's exercise
// asks a trainee to find.
struct Room {
    QRectF inside;
    std::vector<QPolygonF> taken;
    std::vector<std::vector<QPointF>> dome; // both branches, in pixels
    double clearance = 0;
    std::vector<Placed> placed;
    std::vector<QPointF> crossings = {};
    double crossingClearance = 0;
    // The isotherms' plateaus, which a line's label (a vapour fraction's) keeps as clear as the
    // crossings: the rows a trainee reads a saturation pressure on.
    std::vector<std::vector<QPointF>> plateaus = {};
};

std::vector<QPointF> onPicture(const Mapping& m, const Polyline& line) {
    std::vector<QPointF> out;
    for (const Point& pt : line) {
        const double y = m.y(pt.p);
        if (!std::isnan(y)) out.emplace_back(m.x(pt.h), y);
    }
    return out;
}

// The box of a text centred on `centre`, turned by `degrees`, grown by `grow` pixels a side.
QPolygonF textBox(const QSizeF& size, QPointF centre, double degrees, double grow = 0) {
    const QRectF r(-size.width() / 2 - grow, -size.height() / 2 - grow, size.width() + 2 * grow,
                   size.height() + 2 * grow);
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(QPolygonF(r));
}

bool meets(const QPolygonF& box, const std::vector<QPointF>& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (box.containsPoint(line[i], Qt::OddEvenFill)) return true;
        if (i == 0) continue;
        const QLineF seg(line[i - 1], line[i]);
        for (int e = 0; e + 1 < box.size(); ++e)
            if (seg.intersects(QLineF(box[e], box[e + 1]), nullptr) == QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

bool coversCrossing(const Room& room, const QPolygonF& box) {
    const double g = room.crossingClearance;
    const QRectF around = box.boundingRect().adjusted(-g, -g, g, g);
    return std::any_of(room.crossings.begin(), room.crossings.end(),
                       [&](const QPointF& x) { return around.contains(x); });
}

bool isFree(const Room& room, const QPolygonF& box) {
    if (!room.inside.contains(box.boundingRect())) return false;
    if (coversCrossing(room, box)) return false;
    for (const QPolygonF& t : room.taken)
        if (t.intersects(box)) return false; // a label never hides another
    for (const auto& branch : room.dome)
        if (meets(box, branch)) return false;
    return true;
}

// Whether the box, grown by the room's clearance, stays off the dome.
bool offDome(const Room& room, const QSizeF& size, QPointF centre, double degrees) {
    const QPolygonF grown = textBox(size, centre, degrees, room.clearance);
    for (const auto& branch : room.dome)
        if (meets(grown, branch)) return false;
    return true;
}

void write(QPainter& g, Room& room, const char* kind, const QString& text, const QSizeF& size, QPointF centre,
           double degrees, const QColor& colour) {
    room.taken.push_back(textBox(size, centre, degrees, 1.5));
    room.placed.push_back({kind, text.toStdString(), textBox(size, centre, degrees)});
    g.save();
    g.translate(centre);
    g.rotate(degrees);
    const QRectF box(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    g.fillRect(box, Qt::white);
    g.setPen(colour);
    g.drawText(box, Qt::AlignCenter, text);
    g.restore();
}

QSizeF textSize(const QPainter& g, const QString& text) {
    return g.fontMetrics().boundingRect(text).adjusted(-1, 0, 1, 0).size();
}

bool drawLabel(QPainter& g, const Mapping& m, const Label& l, const char* kind, const QColor& colour,
               Room& room) {
    const double x = m.x(l.at.h), y = m.y(l.at.p);
    if (std::isnan(y)) return false;
    const QString text = qs(l.text);
    const QSizeF size = textSize(g, text);
    const QPolygonF box = textBox(size, {x, y}, 0);
    if (!isFree(room, box) || !offDome(room, size, {x, y}, 0)) return false;
    const QPolygonF grown = textBox(size, {x, y}, 0, room.crossingClearance);
    if (std::any_of(room.plateaus.begin(), room.plateaus.end(),
                    [&](const std::vector<QPointF>& plateau) { return meets(grown, plateau); }))
        return false;
    write(g, room, kind, text, size, {x, y}, 0, colour);
    return true;
}

// Where a branch of the dome crosses the height y (pixels); NaN above or below it.
double domeX(const Mapping& m, const Polyline& branch, double y) {
    const std::vector<QPointF> line = onPicture(m, branch);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const QPointF &a = line[i - 1], &b = line[i];
        if ((a.y() - y) * (b.y() - y) <= 0 && a.y() != b.y())
            return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
    }
    return std::nan("");
}

bool drawDomeText(QPainter& g, const Mapping& m, const Curves& c, const DomeLabel& l, const QString& text,
                  bool dewSide, double k, Room& room);

// An isotherm's temperature on its two-phase part, centred on the isotherm: at the liquid side, just
// right of the liquid line and clear of it over the label's whole height (the line leans right as it
// climbs), where a saturation temperature is read; or at the dew side, its right end clear of the
// dew line by the room's clearance, where the suction state's temperature is read. Always inside the
// dome, and clear of the states on the plateau that the exercise asks for: where the whole text
// would cover one, the figure alone stands there, or nothing.
void drawDomeLabel(QPainter& g, const Mapping& m, const Curves& c, const DomeLabel& l, bool dewSide, double k,
                   Room& room) {
    if (drawDomeText(g, m, c, l, qs(l.text), dewSide, k, room) || room.crossings.empty()) return;
    drawDomeText(g, m, c, l, qs(l.figure), dewSide, k, room);
}

bool drawDomeText(QPainter& g, const Mapping& m, const Curves& c, const DomeLabel& l, const QString& text,
                  bool dewSide, double k, Room& room) {
    const double liquidClearance = 2.5 * k;
    const double xb = m.x(l.bubble.h), yb = m.y(l.bubble.p), xd = m.x(l.dew.h), yd = m.y(l.dew.p);
    if (std::isnan(yb) || std::isnan(yd) || xd - xb < 1) return false;
    const QSizeF size = textSize(g, text);
    const double w = size.width(), half = size.height() / 2;
    auto yAt = [&](double x) { return yb + (yd - yb) * (x - xb) / (xd - xb); };
    double y = dewSide ? yd : yb, left = xb, right = xd;
    for (int i = 0; i < 3; ++i) { // the label's height on a sloping (blend's) isotherm moves its ends
        const double lTop = domeX(m, c.bubble, y - half), lBottom = domeX(m, c.bubble, y + half);
        const double dTop = domeX(m, c.dew, y - half), dBottom = domeX(m, c.dew, y + half);
        if (std::isnan(lTop) || std::isnan(lBottom) || std::isnan(dTop) || std::isnan(dBottom))
            return false; // over the top of the dome
        if (dewSide) {
            right = std::min(dTop, dBottom) - room.clearance;
            left = right - w;
            if (left < std::max({xb, lTop, lBottom}) + liquidClearance) return false;
        } else {
            left = std::max({xb, lTop, lBottom}) + liquidClearance;
            right = left + w;
            if (right > std::min(dTop, dBottom) - room.clearance) return false; // near the critical point
        }
        y = yAt((left + right) / 2);
    }
    // Where the dew line bends over towards the top of the dome, it comes nearer a corner of the box
    // than across: the label moves left along its plateau until its box stands clear of it all round
    // (and of the states asked for).
    const double leftmost = xb + liquidClearance;
    QPointF centre((left + right) / 2, y);
    while (meets(textBox(size, centre, 0, room.clearance), room.dome[1]) ||
           coversCrossing(room, textBox(size, centre, 0))) {
        if (!dewSide || centre.x() - w / 2 - 1 < leftmost || centre.x() < (left + right) / 2 - 8 * k)
            return false;
        centre = QPointF(centre.x() - 1, yAt(centre.x() - 1));
    }
    if (!isFree(room, textBox(size, centre, 0))) return false;
    write(g, room, dewSide ? "T-rosee" : "T-liquide", text, size, centre, 0, kIsotherm);
    return true;
}

// An isotherm's temperature in the superheated vapour, well away from the dome, as printed charts
// write it: walking back along the isotherm from where it leaves the picture, a few pixels at a
// time, the text turned along the line, at the first place where it meets no other label, no other
// isotherm and no part of the dome.
void drawVapourLabel(QPainter& g, const Mapping& m, const Curves& c, const VapourLabel& l,
                     const std::vector<std::vector<QPointF>>& isotherms, double k, Room& room) {
    const Polyline& line = c.isotherms[l.isotherm].second;
    const std::vector<QPointF> path =
        onPicture(m, Polyline(line.begin() + static_cast<long>(l.from), line.end()));
    if (path.size() < 2) return;
    const QString text = qs(l.text);
    const QSizeF size = textSize(g, text);
    const double step = 3 * k, away = 30 * k;
    for (std::size_t i = path.size() - 1; i > 0; --i) {
        const QLineF seg(path[i - 1], path[i]);
        double degrees = -seg.angle(); // QLineF counts anticlockwise; QPainter turns clockwise
        while (degrees > 90)
            degrees -= 180;
        while (degrees <= -90)
            degrees += 180;
        if (degrees > 75) degrees -= 180; // a steep line reads from the bottom up
        for (double t = seg.length(); t >= 0; t -= step) {
            const QPointF centre = seg.pointAt(seg.length() > 0 ? t / seg.length() : 0);
            const double dew = domeX(m, c.dew, centre.y());
            if (!std::isnan(dew) && centre.x() - dew < away) continue;
            const QPolygonF box = textBox(size, centre, degrees);
            if (!isFree(room, box)) continue;
            const QPolygonF grown = textBox(size, centre, degrees, 1.5 * k);
            bool crossed = false;
            for (std::size_t j = 0; j < isotherms.size() && !crossed; ++j)
                crossed = j != l.isotherm && meets(grown, isotherms[j]);
            if (crossed) continue;
            const QPolygonF clear = textBox(size, centre, degrees, away / 2);
            if (meets(clear, room.dome[0]) || meets(clear, room.dome[1])) continue;
            write(g, room, "T-vapeur", text, size, centre, degrees, kIsotherm);
            return;
        }
    }
}

struct Look {
    std::string title, note;
    Range range;
    std::vector<double> pressureTicks;
    double hTick = 10, hLabel = 50;
};

// An exercise picture's title, reference and axes, one line each, in their fonts.
std::vector<std::pair<QString, QFont>> titleLines(const Look& look, const QFont& small, const QFont& bold) {
    return {{qs(look.title), bold},
            {qs(look.note), small},
            {"p : Pression absolue (bar)   h : Enthalpie massique h (kJ/kg)", small}};
}

// Where an exercise picture's title block stands: the first of its top right corner (clear of the
// readout the exercises place at the top left), its bottom left and bottom right corners (above
// the enthalpy values, right of the pressure values) where it hides no line of the chart; the top
// right corner where every place would hide one.
QRectF placeTitleBlock(const Picture& pic, const Curves& c, const Look& look, const QFont& small,
                       const QFont& bold, const std::vector<QPolygonF>& edges) {
    const double k = pic.scale;
    double w = 0, h = 0;
    for (const auto& [text, font] : titleLines(look, small, bold)) {
        const QFontMetricsF m(font);
        w = std::max(w, m.horizontalAdvance(text) + 6 * k);
        h += m.height() + 1;
    }
    std::vector<std::vector<QPointF>> lines;
    for (const auto* family : {&c.isotherms, &c.isentropes, &c.qualities, &c.volumes})
        for (const auto& l : *family)
            lines.push_back(onPicture(pic.map, l.second));
    lines.push_back(onPicture(pic.map, c.bubble));
    lines.push_back(onPicture(pic.map, c.dew));
    const double left = edges[0].boundingRect().right() + 4 * k,
                 bottom = edges[1].boundingRect().top() - 4 * k;
    const QRectF places[] = {QRectF(pic.width - w - 4 * k, 4 * k, w, h), QRectF(left, bottom - h, w, h),
                             QRectF(pic.width - w - 4 * k, bottom - h, w, h)};
    for (const QRectF& place : places)
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const std::vector<QPointF>& l) { return meets(QPolygonF(place), l); }))
            return place;
    return places[0];
}

// The two fonts of a picture: the labels' and scale values', and the title's.
struct Fonts {
    QFont small, bold;
};

Fonts fontsAt(double k) {
    Fonts f{QFont("Liberation Sans"), {}};
    f.small.setPixelSize(static_cast<int>(std::lround(10 * k)));
    f.bold = f.small;
    f.bold.setBold(true);
    f.bold.setPixelSize(static_cast<int>(std::lround(13 * k)));
    return f;
}

// Enthalpy every hTick, the multiples of hLabel darker; pressure at the round values. On an
// exercise picture each pressure line fills the one row just above its height, whose centre the
// readout reads at the line's value or a little more: smoothed over the two rows about its height,
// half of it would read the step below (the R134a picture's 2 bar line, "1,9 bar").
void drawGrid(QPainter& g, const Picture& pic, const Look& look, const QRectF& inside, bool plain) {
    const Range& r = look.range;
    for (double h = std::ceil(r.hMin / look.hTick) * look.hTick; h <= r.hMax; h += look.hTick) {
        const bool major = std::fmod(std::abs(h) + 1e-6, look.hLabel) < 1e-3;
        g.setPen(QPen(major ? kGrid.darker(115) : kGrid, major ? 1.0 : 0.6));
        g.drawLine(QPointF(pic.map.x(h), inside.top()), QPointF(pic.map.x(h), inside.bottom()));
    }
    for (double p : look.pressureTicks) {
        const double y = pic.map.y(p);
        if (std::isnan(y)) continue;
        if (plain) {
            g.setPen(QPen(kGrid.darker(115), 1.0));
            g.drawLine(QPointF(inside.left(), y), QPointF(inside.right(), y));
        } else {
            g.fillRect(QRectF(inside.left(), std::floor(y - 0.5), inside.width(), 1), kGrid.darker(115));
        }
    }
}

// The curves, thinnest first, the dome on top.
void drawCurves(QPainter& g, const Picture& pic, const Curves& c) {
    const double k = pic.scale;
    g.setPen(QPen(kQuality, 0.8 * k, Qt::DashLine));
    for (const auto& q : c.qualities)
        drawPolyline(g, pic.map, q.second);
    g.setPen(QPen(kVolume, 0.9 * k, Qt::DotLine));
    for (const auto& v : c.volumes)
        drawPolyline(g, pic.map, v.second);
    g.setPen(QPen(kIsentrope, 0.9 * k));
    for (const auto& s : c.isentropes)
        drawPolyline(g, pic.map, s.second);
    g.setPen(QPen(kIsotherm, 0.9 * k));
    for (const auto& t : c.isotherms)
        drawPolyline(g, pic.map, t.second);
    g.setPen(QPen(kDome, 2.0 * k));
    drawPolyline(g, pic.map, c.bubble);
    drawPolyline(g, pic.map, c.dew);
}

// The bands along the left and bottom edges where the scale values stand.
std::vector<QPolygonF> scaleEdges(const QRectF& inside, double k) {
    return {QRectF(inside.left(), inside.top(), 34 * k, inside.height()),
            QRectF(inside.left(), inside.bottom() - 16 * k, inside.width(), 16 * k)};
}

// The labels of the lines, clear of the scale values along the edges, of an exercise picture's title
// block and of the dome. A plain chart's scale values lie outside its frame: its temperatures at the
// dome may reach the edges, and come first; an exercise's lie on the picture, and are kept free
// first. Returns what was placed.
Room drawLineLabels(QPainter& g, const Picture& pic, const Curves& c, const QRectF& inside, bool plain,
                    const QRectF& titleBlock) {
    const double k = pic.scale;
    Room room{inside, {}, {onPicture(pic.map, c.bubble), onPicture(pic.map, c.dew)}, 5 * k, {}};
    room.crossings = onPicture(pic.map, c.crossings);
    room.crossingClearance = 2 * k;
    for (const DomeLabel& l : c.domeLabels)
        room.plateaus.push_back(onPicture(pic.map, {l.bubble, l.dew}));
    const std::vector<QPolygonF> edges = scaleEdges(inside, k);
    if (!plain) {
        room.taken = edges;
        room.taken.push_back(titleBlock);
    }
    for (const bool dewSide : {false, true})
        for (const DomeLabel& l : c.domeLabels)
            drawDomeLabel(g, pic.map, c, l, dewSide, k, room);
    if (plain) room.taken.insert(room.taken.end(), edges.begin(), edges.end());
    std::vector<std::vector<QPointF>> isotherms;
    for (const auto& t : c.isotherms)
        isotherms.push_back(onPicture(pic.map, t.second));
    for (const VapourLabel& l : c.isothermLabels)
        drawVapourLabel(g, pic.map, c, l, isotherms, k, room);
    for (const Label& l : c.isentropeLabels)
        drawLabel(g, pic.map, l, "s", kIsentrope, room);
    for (std::size_t i = 0; i < c.qualityLabels.size(); ++i) {
        const Label& l = c.qualityLabels[i];
        if (drawLabel(g, pic.map, l, "x", kQuality, room)) continue;
        // A temperature at the dome stands where the vapour fraction would: it moves along its line
        // to the nearest free place.
        const Polyline& line = c.qualities[i].second;
        const auto from = std::find_if(line.begin(), line.end(),
                                       [&](const Point& p) { return p.h == l.at.h && p.p == l.at.p; });
        const long at = from - line.begin(), n = static_cast<long>(line.size());
        for (long d = 1; d <= 15; ++d)
            if ((at + d < n && drawLabel(g, pic.map, {line[at + d], l.text}, "x", kQuality, room)) ||
                (at - d >= 0 && drawLabel(g, pic.map, {line[at - d], l.text}, "x", kQuality, room)))
                break;
    }
    for (const Label& l : c.volumeLabels)
        drawLabel(g, pic.map, l, "v", kVolume, room);
    return room;
}

// The scale values along the left and bottom edges: inside the picture for the exercises, whose
// scale fills it; in the margins for the plain charts.
void drawScaleValues(QPainter& g, const Picture& pic, const Look& look, const QRectF& inside, bool plain,
                     const PlainFrame& frame, const QFont& small) {
    const double k = pic.scale;
    const Range& r = look.range;
    g.setFont(small);
    g.setPen(kText);
    const QFontMetricsF fm(small);
    std::optional<QRectF> last; // the figure written under: where the scale's lines crowd, one only
    for (double p : look.pressureTicks) {
        const double y = pic.map.y(p);
        if (std::isnan(y) || y < inside.top() + fm.height() || y > inside.bottom() - 2 * fm.height())
            continue;
        const QString t = qs(decimal(p));
        const QRectF box = plain ? QRectF(0, y - fm.height() / 2, frame.left - 4 * k, fm.height())
                                 : QRectF(2 * k, y - fm.height(), fm.horizontalAdvance(t) + 2, fm.height());
        if (last && last->top() < box.bottom()) continue;
        last = box;
        if (!plain) g.fillRect(box, Qt::white);
        g.drawText(box, plain ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, t);
    }
    for (double h = std::ceil(r.hMin / look.hLabel) * look.hLabel; h <= r.hMax; h += look.hLabel) {
        const double x = pic.map.x(h);
        const QString t = QString::number(h);
        const double w = fm.horizontalAdvance(t);
        if (x - w / 2 < inside.left() + 3 * w || x + w / 2 > inside.right() - 2) continue;
        const QRectF box = plain
                               ? QRectF(x - w / 2 - 1, frame.bottom + 2 * k, w + 2, fm.height())
                               : QRectF(x - w / 2 - 1, pic.height - fm.height() - 2 * k, w + 2, fm.height());
        if (!plain) g.fillRect(box, Qt::white);
        g.drawText(box, Qt::AlignCenter, t);
    }
}

// A plain chart's frame, axis names, title and reference, in its margins.
void drawPlainTitles(QPainter& g, const Look& look, const QRectF& inside, const PlainFrame& frame,
                     const Fonts& fonts, double k) {
    g.setPen(QPen(kText, 1.0));
    g.drawRect(inside);
    g.save();
    g.translate(12 * k, (frame.top + frame.bottom) / 2);
    g.rotate(-90);
    g.drawText(QRectF(-150 * k, -8 * k, 300 * k, 16 * k), Qt::AlignCenter, "Pression absolue (bar)");
    g.restore();
    g.drawText(QRectF(frame.left, frame.bottom + 14 * k, frame.right - frame.left, 16 * k), Qt::AlignCenter,
               "Enthalpie massique h (kJ/kg)");
    g.setFont(fonts.bold);
    g.drawText(QRectF(frame.left, 4 * k, frame.right - frame.left, frame.top - 6 * k),
               Qt::AlignLeft | Qt::AlignVCenter, qs(look.title));
    g.setFont(fonts.small);
    g.drawText(QRectF(frame.left, 4 * k, frame.right - frame.left, frame.top - 6 * k),
               Qt::AlignRight | Qt::AlignVCenter, qs(look.note));
}

// An exercise picture's title, reference and axes, right-aligned in their block, each line on its own
// white band.
void drawTitleBlock(QPainter& g, const Look& look, const QRectF& titleBlock, const Fonts& fonts, double k) {
    double top = titleBlock.top();
    for (const auto& [text, font] : titleLines(look, fonts.small, fonts.bold)) {
        g.setFont(font);
        const QFontMetricsF lm(font);
        const QRectF band(titleBlock.right() - lm.horizontalAdvance(text) - 6 * k, top,
                          lm.horizontalAdvance(text) + 6 * k, lm.height());
        g.fillRect(band, Qt::white);
        g.setPen(kText);
        g.drawText(band, Qt::AlignCenter, text);
        top = band.bottom() + 1;
    }
}

// The picture under its name in ImTaverno, in the format its name gives, written whole or not at all.
void savePicture(const QImage& img, const std::filesystem::path& folder, const char* file) {
    const std::filesystem::path target = folder / file;
    const std::string ext = target.extension().string();
    const char* format = (ext == ".BMP" || ext == ".bmp") ? "BMP" : "JPG";
    const QString temp = qs((folder / (std::string(file) + ".tmp")).string());
    if (!img.save(temp, format, 92)) throw thermo::Error("écriture impossible : " + target.string());
    std::filesystem::rename(temp.toStdString(), target);
}

// One line a label: its kind, its text and its box's corners in pixels.
void writeLabelList(const Paths& paths, const char* file, const std::vector<Placed>& placed) {
    if (paths.labels.empty()) return;
    std::string list;
    for (const Placed& l : placed) {
        list += std::string(l.kind) + "\t" + l.text;
        for (int i = 0; i < 4; ++i)
            list += "\t" + std::to_string(l.box[i].x()) + "\t" + std::to_string(l.box[i].y());
        list += "\n";
    }
    std::filesystem::create_directories(paths.labels);
    writeFileAtomically(paths.labels / (std::string(file) + ".labels"), {list.begin(), list.end()});
}

// A readings table, rewritten only where it changed: the exercise that compiles it in is rebuilt
// only then.
void writeReadings(const std::filesystem::path& target, const std::string& table) {
    std::ifstream in(target, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.is_open() && old == table) return;
    in.close();
    writeFileAtomically(target, {table.begin(), table.end()});
}

void draw(const Picture& pic, const Curves& c, const Look& look, bool plain, const PlainFrame& frame,
          const Paths& paths) {
    QImage img(pic.width, pic.height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const double k = pic.scale;
    const Fonts fonts = fontsAt(k);
    const QRectF inside = plain ? QRectF(QPointF(frame.left, frame.top), QPointF(frame.right, frame.bottom))
                                : QRectF(0, 0, pic.width, pic.height);
    g.setClipRect(inside);
    g.setFont(fonts.small);
    drawGrid(g, pic, look, inside, plain);
    drawCurves(g, pic, c);
    const QRectF titleBlock =
        plain ? QRectF() : placeTitleBlock(pic, c, look, fonts.small, fonts.bold, scaleEdges(inside, k));
    const Room room = drawLineLabels(g, pic, c, inside, plain, titleBlock);
    g.setClipping(false);
    drawScaleValues(g, pic, look, inside, plain, frame, fonts.small);
    if (plain)
        drawPlainTitles(g, look, inside, frame, fonts, k);
    else
        drawTitleBlock(g, look, titleBlock, fonts, k);
    g.end();
    savePicture(img, paths.program / "ImTaverno", pic.file);
    writeLabelList(paths, pic.file, room.placed);
}

// The exercises' scales are calibrated on these very values.
const std::vector<double> kTicks(std::begin(fluids::gridPressures), std::end(fluids::gridPressures));

// How a chart is drawn: its title, its frame and its lowest isotherm, by the catalogue's name.
struct Drawing {
    const char* fluid;
    const char* title;
    Range range;
    double tLowC, hTick = 10, hLabel = 50;
};

std::vector<std::pair<double, double>> quizStates() {
    std::vector<std::pair<double, double>> r;
    for (const fluids::TwoPhaseState& m : fluids::melanges410A)
        r.emplace_back(m.quality, m.temperatureC);
    return r;
}

// The quiz's superheated states and its panels' (questions 7 to 9), each on an isotherm it draws.
std::vector<std::pair<double, double>> quizStatesOnIsotherms() {
    std::vector<std::pair<double, double>> r;
    for (const fluids::SuperheatedState& v : fluids::vapeursQuiz410A)
        r.emplace_back(v.pressure, v.temperatureC);
    for (std::size_t q = 0; q < 3; ++q)
        for (const fluids::PanelStates& v : fluids::panneauxQuiz410A[q])
            for (const auto& [p, t] : {std::pair{v.p1, v.t1}, {v.p2, v.t2}})
                if (std::fmod(t, 10) == 0) r.emplace_back(p + fluids::panelAbsolute410A, t);
    return r;
}

// The R134a exercise's cycle states on an isotherm the chart draws.
std::vector<std::pair<double, double>> cycleStatesOnIsotherms() {
    std::vector<std::pair<double, double>> r;
    for (const fluids::Measures134a& m : fluids::mesures134A) {
        const double low = m.suctionGauge + fluids::gaugeToChart134a,
                     high = m.dischargeGauge + fluids::gaugeToChart134a;
        for (const auto& [p, t] : {std::pair{low, m.suctionC}, {high, m.dischargeC}, {high, m.liquidC}})
            if (std::fmod(t, 10) == 0) r.emplace_back(p, t);
    }
    return r;
}

// The exercise pictures, on their exercises' own scales (which give their pressure ranges).
const Drawing kExerciseDrawings[] = {
    {"R134a", "R134a - diagramme enthalpique", {126, 606, 0, 0, 10, {}, {}, cycleStatesOnIsotherms()}, -60},
    {"R410A",
     "R410A - diagramme enthalpique",
     {116,
      681,
      0,
      0,
      10,
      {0.01, 0.015, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.12, 0.15},
      // The quiz's enthalpies of a two-phase mixture: 10 % at -30 degC up to 80 % at 40 degC.
      quizStates(),
      quizStatesOnIsotherms()},
     -50},
    {"R427A", "R427A - diagramme enthalpique", {65, 620, 0, 0, 10, {}}, -50},
};

// The fluid grid's charts, 12000 x 9000 twips.
const Drawing kPlainDrawings[] = {
    {"R22", "R22", {100, 500, 0.5, 60, 10, {}}, -60},
    {"R502", "R502 (diagramme approximatif)", {100, 420, 0.5, 50, 10, {}}, -60},
    {"R717", "R717 (ammoniac)", {0, 1900, 0.5, 120, 10, {}}, -50, 50, 200},
    {"R134a", "R134a", {100, 550, 0.5, 60, 10, {}}, -50},
    {"R404A", "R404A", {100, 450, 0.5, 50, 10, {}}, -60},
    {"R407C", "R407C", {100, 500, 0.5, 60, 10, {}}, -60},
    {"R507", "R507", {100, 450, 0.5, 50, 10, {}}, -60},
};

// The scale each exercise reads its cursor through (fluids/scale.h); the picture fills the
// exercise's box (the catalogue's), the scale spanning the box's client extent. What an exercise
// judges a reading by is read off its pictures as written, into a table compiled into the exercise.
struct ExerciseScale {
    const char* fluid;
    fluids::DiagramScale (*scale)();
    std::string (*readings)(const thermo::Refrigerant&, const fluids::DiagramScale&,
                            const std::vector<DrawnChart>&) = nullptr;
    const char* readingsFile = nullptr;
};

const ExerciseScale kExerciseScales[] = {
    {"R134a", fluids::r134aScale, cycles134a, "cycles134a.inc"},
    {"R410A", fluids::r410aScale, quizReadings410A, "lectures410a.inc"},
    {"R427A", fluids::r427aScale},
};

// What a catalogue's chart is drawn with; a chart the generator does not know how to draw stops
// it, lest the build miss a picture that the programs open.
template <class T, std::size_t N> const T& drawingOf(const T (&table)[N], const char* fluid) {
    for (const T& d : table)
        if (std::string_view(d.fluid) == fluid) return d;
    throw thermo::Error(std::string("diagramme de ") + fluid + " : cadre absent");
}

} // namespace

void writeDiagrams(const Paths& paths) {
    const std::filesystem::path folder = paths.program / "ImTaverno";
    std::filesystem::create_directories(folder);
    const std::string iir = "Référence IIR : h = 200 kJ/kg, s = 1 kJ/(kg.K) liquide saturé à 0 °C";

    for (const fluids::FluidEntry& fluid : fluids::kFluids) {
        if (!fluid.exercise && !fluid.plain) continue;
        thermo::Refrigerant r = thermo::openRefrigerant(fluid, paths.refprops.string());
        std::string note = iir;
        if (r.approximate) note = "Approximatif (équation de Peng-Robinson) - " + iir;
        if (fluid.model == fluids::Model::Mixture) note = iir + " (bulle)";
        if (fluid.exercise) {
            const Drawing& d = drawingOf(kExerciseDrawings, fluid.name);
            r.tLow = d.tLowC + 273.15;
            const ExerciseScale& exercise = drawingOf(kExerciseScales, fluid.name);
            const fluids::DiagramScale scale = exercise.scale();
            // The lines run from the lowest height the scale draws to its top.
            Range range = d.range;
            range.pMin = scale.pressureAt(scale.drawnFrom), range.pMax = scale.pressureAt(scale.hy);
            const Look look{d.title, note, range, kTicks, d.hTick, d.hLabel};
            const Curves c = computeCurves(r, look.range);
            const fluids::ExerciseBox& box = fluid.box;
            std::vector<DrawnChart> drawn;
            for (auto [file, twips, k] :
                 {std::tuple{fluid.exercise.file, 15.0, 1.0}, {fluid.exercise.file125, 12.0, 1.25}}) {
                const double border = box.bordered ? 4 * twips : 0;
                const double w = (box.width - border) / twips, h = (box.height - border) / twips;
                const Picture p{file, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)), k,
                                onScale(scale, w, h)};
                draw(p, c, look, false, {}, paths);
                drawn.push_back({QImage(qs((folder / file).string())), w, h});
            }
            if (exercise.readings && !paths.labels.empty())
                writeReadings(paths.labels / exercise.readingsFile, exercise.readings(r, scale, drawn));
        }
        if (fluid.plain) {
            const Drawing& d = drawingOf(kPlainDrawings, fluid.name);
            r.tLow = d.tLowC + 273.15;
            const Look look{d.title, note, d.range, kTicks, d.hTick, d.hLabel};
            const Curves c = computeCurves(r, look.range);
            for (auto [file, w, h, k] :
                 {std::tuple{fluid.plain.file, 800, 600, 1.0}, {fluid.plain.file125, 1000, 750, 1.25}}) {
                const PlainFrame f{62 * k, 30 * k, w - 12 * k, h - 36 * k};
                draw({file, w, h, k, onLog(d.range, f)}, c, look, true, f, paths);
            }
        }
    }
}

} // namespace thermogen
