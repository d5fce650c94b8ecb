/*
 * Implements the geometry behind the text room. A box is a text rectangle turned about its centre.
 * A candidate place is refused when its bounds leave the room, come near an asked-for crossing, or
 * overlap a kept box; isFree also refuses one that touches a dome branch. write keeps the grown
 * box for later checks, lists the exact box, and paints the text on a white band.
 */
#include "thermo/gen/textroom.h"

#include <QFontMetrics>
#include <QLineF>
#include <QTransform>
#include <algorithm>

namespace thermogen {

QPolygonF textBox(const QSizeF& size, QPointF centre, double degrees, double grow) {
    const QRectF r(-size.width() / 2 - grow, -size.height() / 2 - grow, size.width() + 2 * grow,
                   size.height() + 2 * grow);
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(QPolygonF(r));
}

bool meets(const QPolygonF& box, const PixelLine& line) {
    const QRectF bounds = box.boundingRect();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Segments whose rectangle misses the box's bounds are skipped before the exact tests;
        // growing the rectangle by a pixel each side gives a flat segment a rectangle with area.
        if (i > 0 && !QRectF(line[i - 1], line[i]).normalized().adjusted(-1, -1, 1, 1).intersects(bounds))
            continue;
        // A vertex inside the box counts even when no edge is crossed, which catches a line that
        // ends wholly inside it.
        if (box.containsPoint(line[i], Qt::OddEvenFill)) return true;
        if (i == 0) continue;
        const QLineF seg(line[i - 1], line[i]);
        // A QPolygonF built from a QRectF is closed, its first point repeated at the end, so
        // consecutive pairs give all four edges of the turned box.
        for (int e = 0; e + 1 < box.size(); ++e)
            if (seg.intersects(QLineF(box[e], box[e + 1]), nullptr) == QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

QSizeF textSize(const QPainter& g, const QString& text) {
    return g.fontMetrics().boundingRect(text).adjusted(-1, 0, 1, 0).size();
}

bool TextRoom::clearOfTexts(const QPolygonF& box) const {
    if (!inside.contains(box.boundingRect())) return false;
    const double g = crossingClearance;
    // Crossings are tested against the axis-aligned bounds grown by the clearance, not against the
    // turned polygon, so a turned text keeps at least that distance.
    const QRectF around = box.boundingRect().adjusted(-g, -g, g, g);
    if (std::any_of(crossings.begin(), crossings.end(), [&](const QPointF& x) { return around.contains(x); }))
        return false;
    return std::none_of(taken.begin(), taken.end(), [&](const QPolygonF& t) { return t.intersects(box); });
}

bool TextRoom::isFree(const QPolygonF& box) const {
    return clearOfTexts(box) && std::none_of(dome.begin(), dome.end(),
                                             [&](const PixelLine& branch) { return meets(box, branch); });
}

bool TextRoom::meetsOtherIsotherm(const QPolygonF& box, long own) const {
    return std::any_of(isotherms.begin(), isotherms.end(),
                       [&](const auto& piece) { return piece.first != own && meets(box, piece.second); });
}

void TextRoom::write(QPainter& g, const char* kind, const QString& text, const QSizeF& size, QPointF centre,
                     double degrees, const QColor& colour, double margin) {
    // The grown box guards later placements, while the listed box is the text's exact outline.
    taken.push_back(textBox(size, centre, degrees, margin));
    written.push_back({kind, text.toStdString(), textBox(size, centre, degrees)});
    g.save();
    g.translate(centre);
    g.rotate(degrees);
    const QRectF box(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    g.fillRect(box, Qt::white);
    g.setPen(colour);
    g.drawText(box, Qt::AlignCenter, text);
    g.restore();
}

} // namespace thermogen
