#include "thermo/gen/labels.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace thermogen {

std::vector<QPolygonF> scaleEdges(const QRectF& inside, double k) {
    return {QRectF(inside.left(), inside.top(), 34 * k, inside.height()),
            QRectF(inside.left(), inside.bottom() - 16 * k, inside.width(), 16 * k)};
}

namespace {

// The white band a label is written on reaches this far round its box (TextRoom::write's margin);
// another isotherm's pen must stay clear of the band, not only of the text, or the band hides it.
constexpr double kBand = 1.5;

// The ink of a figure written from `origin` (the left end of its baseline), a pixel round: what the
// room keeps of it. Its white band may reach a neighbour's, whose ink it never touches, so that two
// figures whose lines stand closer than a line of text both stand.
QPolygonF figureInk(const QFontMetricsF& fm, const QString& t, QPointF origin) {
    return QPolygonF(fm.tightBoundingRect(t).translated(origin).adjusted(-1, -1, 1, 1));
}

// The scale figures, first of all texts: a figure stands at its line or not at all. On an exercise
// picture, inside it, each on its white band: a pressure's at the left edge just over its line, an
// enthalpy's along the bottom edge, none over another's ink or the dome. A plain chart's stand in its
// margins, outside the room.
void writeScaleFigures(QPainter& g, TextRoom& room, const TextScene& s) {
    const Picture& pic = s.pic;
    const double k = pic.scale;
    const Range& r = s.look.range;
    g.save();
    g.setClipping(false);
    g.setFont(s.fonts.small);
    g.setPen(kText);
    const QFontMetricsF fm(s.fonts.small);
    const QRectF& inside = s.inside;
    auto stand = [&](const QRectF& box, const QString& t, Qt::Alignment align) {
        if (!s.plain) {
            const double x =
                align & Qt::AlignLeft ? box.left() : box.center().x() - fm.horizontalAdvance(t) / 2;
            const QPointF origin(x, box.center().y() - fm.height() / 2 + fm.ascent());
            const QPolygonF ink = figureInk(fm, t, origin);
            if (!room.isFree(ink)) return;
            room.reserve(ink);
            g.fillRect(box, Qt::white);
        }
        g.drawText(box, align | Qt::AlignVCenter, t);
    };
    // The enthalpies first: the pressure figures at the foot of the left edge keep off them.
    for (double h = std::ceil(r.hMin / s.look.hLabel) * s.look.hLabel; h <= r.hMax; h += s.look.hLabel) {
        const double x = pic.map.x(h);
        const QString t = QString::number(h);
        const double w = fm.horizontalAdvance(t);
        if (x - w / 2 < inside.left() + 3 * w || x + w / 2 > inside.right() - 2) continue;
        const QRectF box = s.plain
                               ? QRectF(x - w / 2 - 1, s.frame.bottom + 2 * k, w + 2, fm.height())
                               : QRectF(x - w / 2 - 1, pic.height - fm.height() - 2 * k, w + 2, fm.height());
        stand(box, t, Qt::AlignHCenter);
    }
    for (double p : s.look.pressureTicks) {
        const double y = pic.map.y(p);
        if (std::isnan(y) || y < inside.top() + fm.height() || y > inside.bottom() - 2 * fm.height())
            continue;
        const QString t = qs(decimal(p));
        const QRectF box = s.plain ? QRectF(0, y - fm.height() / 2, s.frame.left - 4 * k, fm.height())
                                   : QRectF(2 * k, y - fm.height(), fm.horizontalAdvance(t) + 2, fm.height());
        stand(box, t, s.plain ? Qt::AlignRight : Qt::AlignLeft);
    }
    g.restore();
}

// Where a branch of the dome crosses the height y (pixels); NaN above or below it.
double domeX(const PixelLine& line, double y) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const QPointF &a = line[i - 1], &b = line[i];
        if ((a.y() - y) * (b.y() - y) <= 0 && a.y() != b.y())
            return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
    }
    return std::nan("");
}

// How far a branch of the dome reaches across the rows from `top` to `bottom`: its rightmost point
// (the liquid line, which leans right as it climbs) or its leftmost (the dew line, which bends left
// over the top). Rows beyond the dome's foot or top take the rows it has; `fallback` where it has
// none.
double reach(const PixelLine& branch, double top, double bottom, bool rightmost, double fallback) {
    double out = std::nan("");
    for (double y : {top, (top + bottom) / 2, bottom}) {
        const double x = domeX(branch, y);
        if (std::isnan(x)) continue;
        out = std::isnan(out) ? x : rightmost ? std::max(out, x) : std::min(out, x);
    }
    return std::isnan(out) ? fallback : out;
}

// The index in the drawn isotherms of the one through a state (its plateau's end); -1 if none.
long isothermThrough(const Curves& c, const Point& end) {
    for (std::size_t i = 0; i < c.isotherms.size(); ++i)
        for (const Point& p : c.isotherms[i].second)
            if (p.h == end.h && p.p == end.p) return static_cast<long>(i);
    return -1;
}

// An isotherm's temperature on its two-phase part, centred on its plateau: at the liquid side, just
// right of the liquid line over the label's whole height, where a saturation temperature is read;
// or at the dew side, its right end clear of the dew line by the room's clearance, where the suction
// state's temperature is read. Where that place is taken (another text, another isotherm passing
// through the box, a state the exercise asks for, the dew line bending over) the label moves along
// its plateau, away from its end, to the first free place, as far as the plateau's middle: its half
// of the plateau names the end it stands by.
bool writeOnPlateau(QPainter& g, const Mapping& m, const Curves& c, const DomeLabel& l, const QString& text,
                    bool dewSide, double k, TextRoom& room) {
    const double liquidClearance = 2.5 * k;
    const double xb = m.x(l.bubble.h), yb = m.y(l.bubble.p), xd = m.x(l.dew.h), yd = m.y(l.dew.p);
    if (std::isnan(yb) || std::isnan(yd) || xd - xb < 1) return false;
    const QSizeF size = textSize(g, text);
    const double w = size.width(), half = size.height() / 2;
    auto yAt = [&](double x) { return yb + (yd - yb) * (x - xb) / (xd - xb); };
    const long own = std::max(isothermThrough(c, l.bubble), isothermThrough(c, l.dew));
    // Never over the top of the dome, where the plateau's line would be read as another's.
    double top = std::numeric_limits<double>::infinity();
    for (const PixelLine& branch : room.dome)
        for (const QPointF& p : branch)
            top = std::min(top, p.y());
    const double middle = (xb + xd) / 2, step = dewSide ? -1 : 1;
    // On its line, the line running through the text's white band; else just under it, or just
    // over it, the box touching its line, where the plateau runs too near another line or the top of
    // the dome for the whole box. The dew line is kept at its clearance across and 3 pixels over and
    // under; the liquid line, whose steps may run under a label, across only.
    for (const double off : {0.0, half, -half}) {
        // Where the label starts, its end by the dome's line over the label's own rows.
        double y = (dewSide ? yd : yb) + off, left = xb, right = xd;
        for (int i = 0; i < 3; ++i) { // the label's height on a sloping (blend's) isotherm moves its ends
            if (dewSide) {
                right = reach(room.dome[1], y - half, y + half, false, xd) - room.clearance;
                left = right - w;
            } else {
                left = reach(room.dome[0], y - half, y + half, true, xb) + liquidClearance;
                right = left + w;
            }
            y = yAt((left + right) / 2) + off;
        }
        for (double x = (left + right) / 2; (x - middle) * step <= 0; x += step) {
            const QPointF centre(x, yAt(x) + off);
            if (centre.y() - half < top || !room.clearOfTexts(textBox(size, centre, 0)) ||
                meets(textBox(size + QSizeF(2 * liquidClearance, 0), centre, 0), room.dome[0]) ||
                meets(textBox(size + QSizeF(2 * room.clearance, 6), centre, 0), room.dome[1]) ||
                room.meetsOtherIsotherm(textBox(size, centre, 0, kBand + 0.45 * k), own))
                continue;
            room.write(g, dewSide ? "T-rosee" : "T-liquide", text, size, centre, 0, kIsotherm);
            return true;
        }
    }
    return false;
}

// An isotherm's temperature in the superheated vapour, well away from the dome, as printed charts
// write it: walking back along the isotherm from where it leaves the picture, a few pixels at a
// time, the text turned along the line, at the first place where it meets no other label, no other
// isotherm and no part of the dome.
void writeInVapour(QPainter& g, const Mapping& m, const Curves& c, const VapourLabel& l, double k,
                   TextRoom& room) {
    const Polyline& line = c.isotherms[l.isotherm].second;
    const PixelLine path = onPicture(m, Polyline(line.begin() + static_cast<long>(l.from), line.end()));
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
            const double dew = domeX(room.dome[1], centre.y());
            if (!std::isnan(dew) && centre.x() - dew < away) continue;
            if (!room.isFree(textBox(size, centre, degrees))) continue;
            if (room.meetsOtherIsotherm(textBox(size, centre, degrees, 1.5 * k),
                                        static_cast<long>(l.isotherm)))
                continue;
            const QPolygonF clear = textBox(size, centre, degrees, away / 2);
            if (meets(clear, room.dome[0]) || meets(clear, room.dome[1])) continue;
            room.write(g, "T-vapeur", text, size, centre, degrees, kIsotherm);
            return;
        }
    }
}

// A line's label, level, centred on the line: at its own place, or where that is taken (a
// temperature, another label), at the nearest free state of its line, up to `reachPoints` states
// either way; clear of the dome by the room's clearance.
bool writeOnLine(QPainter& g, const Mapping& m, const Label& l, const Polyline& line, const char* kind,
                 const QColor& colour, TextRoom& room, long reachPoints) {
    const QString text = qs(l.text);
    const QSizeF size = textSize(g, text);
    auto tryAt = [&](const Point& at) {
        const double x = m.x(at.h), y = m.y(at.p);
        if (std::isnan(x) || std::isnan(y)) return false;
        if (!room.isFree(textBox(size, {x, y}, 0))) return false;
        const QPolygonF grown = textBox(size, {x, y}, 0, room.clearance);
        for (const PixelLine& branch : room.dome)
            if (meets(grown, branch)) return false;
        const QPolygonF clear = textBox(size, {x, y}, 0, room.crossingClearance);
        for (const PixelLine& plateau : room.plateaus)
            if (meets(clear, plateau)) return false;
        room.write(g, kind, text, size, {x, y}, 0, colour);
        return true;
    };
    if (tryAt(l.at)) return true;
    const auto from = std::find_if(line.begin(), line.end(),
                                   [&](const Point& p) { return p.h == l.at.h && p.p == l.at.p; });
    if (from == line.end()) return false;
    const long at = from - line.begin(), n = static_cast<long>(line.size());
    for (long d = 1; d <= reachPoints; ++d)
        if ((at + d < n && tryAt(line[at + d])) || (at - d >= 0 && tryAt(line[at - d]))) return true;
    return false;
}

} // namespace

TextRoom writeTexts(QPainter& g, const TextScene& s) {
    const Picture& pic = s.pic;
    const Curves& c = s.drawn;
    const double k = pic.scale;
    TextRoom room;
    room.inside = s.inside;
    room.dome = {onPicture(pic.map, c.bubble), onPicture(pic.map, c.dew)};
    room.clearance = 5 * k;
    for (std::size_t i = 0; i < c.isotherms.size(); ++i) {
        PixelLine piece;
        for (const Point& pt : onScale(pic.map, c.isotherms[i].second)) { // cut where the scale ends
            if (std::isnan(pt.h)) {
                room.isotherms.emplace_back(static_cast<long>(i), std::move(piece));
                piece.clear();
            } else {
                piece.emplace_back(pic.map.x(pt.h), pic.map.y(pt.p));
            }
        }
        room.isotherms.emplace_back(static_cast<long>(i), std::move(piece));
    }
    room.crossings = onPicture(pic.map, c.crossings);
    room.crossingClearance = 2 * k;
    for (const DomeLabel& l : c.domeLabels)
        room.plateaus.push_back(onPicture(pic.map, {l.bubble, l.dew}));
    // A plain chart's figures stand in its margins, outside the room.
    writeScaleFigures(g, room, s);
    g.setFont(s.fonts.small);
    // The title block stands where its part puts it.
    if (!s.plain) room.reserve(QPolygonF(s.titleBlock));
    // A plateau too short for its temperature written twice in full (under the critical point)
    // carries its figures. At the liquid side the coldest first, at the dew side the hottest: where
    // the plateaus crowd under the top of the dome a label that cannot stand on its line stands
    // beside it, and the dew line bends over, leaving the hotter plateau's end the less room.
    auto write = [&](const DomeLabel& l, bool dewSide) {
        const double length = pic.map.x(l.dew.h) - pic.map.x(l.bubble.h);
        if (length >= 2 * textSize(g, qs(l.text)).width() + 3 * room.clearance &&
            writeOnPlateau(g, pic.map, c, l, qs(l.text), dewSide, k, room))
            return;
        writeOnPlateau(g, pic.map, c, l, qs(l.figure), dewSide, k, room);
    };
    for (const DomeLabel& l : c.domeLabels)
        write(l, false);
    for (auto l = c.domeLabels.rbegin(); l != c.domeLabels.rend(); ++l)
        write(*l, true);
    // A plain chart's temperatures at the dome may reach its edges; the vapour's keep off them.
    if (s.plain)
        for (const QPolygonF& edge : scaleEdges(s.inside, k))
            room.reserve(edge);
    for (const VapourLabel& l : c.isothermLabels)
        writeInVapour(g, pic.map, c, l, k, room);
    for (std::size_t i = 0; i < c.volumeLabels.size(); ++i)
        writeOnLine(g, pic.map, c.volumeLabels[i], c.volumes[i].second, "v", kVolume, room, 25);
    for (std::size_t i = 0; i < c.isentropeLabels.size(); ++i)
        writeOnLine(g, pic.map, c.isentropeLabels[i], c.isentropes[i].second, "s", kIsentrope, room, 10);
    for (std::size_t i = 0; i < c.qualityLabels.size(); ++i)
        writeOnLine(g, pic.map, c.qualityLabels[i], c.qualities[i].second, "x", kQuality, room, 15);
    return room;
}

} // namespace thermogen
