#pragma once
// The one room where every text of a picture is placed, as a plotting library places its tick labels
// and annotations: the room knows every text already written and every line drawn. Texts come in the
// order of their worth (the scale figures, the plateaus' temperatures, the other lines' labels, the
// notes); each tries its candidate places along its own line in turn and takes the first where it
// hides no other text and meets no line it must keep clear of. One that finds none is left out,
// never written over another.
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <string>
#include <vector>

namespace thermogen {

// A text as it was placed: what the checks of the build read beside the picture.
struct Placed {
    const char* kind; // "T-liquide", "T-rosee", "T-vapeur", "s", "x", "v"
    std::string text;
    QPolygonF box; // pixels
};

using PixelLine = std::vector<QPointF>;

// The box of a text centred on `centre`, turned by `degrees`, grown by `grow` pixels a side.
QPolygonF textBox(const QSizeF& size, QPointF centre, double degrees, double grow = 0);

// Whether the box and the line share a point.
bool meets(const QPolygonF& box, const PixelLine& line);

// The size a text of the painter's font takes, a pixel of white either side.
QSizeF textSize(const QPainter& g, const QString& text);

struct TextRoom {
    QRectF inside;
    std::vector<PixelLine> dome; // both branches
    // Every isotherm's drawn pieces, each with its isotherm's index.
    std::vector<std::pair<long, PixelLine>> isotherms;
    double clearance = 0; // pixels a label keeps from the dew line
    // The states on the plateaus that the chart's exercise asks a trainee to find, and how far every
    // text keeps from them.
    std::vector<QPointF> crossings = {};
    double crossingClearance = 0;
    // The isotherms' plateaus, which a line's label (a vapour fraction's) keeps as clear as the
    // crossings: the rows a trainee reads a saturation pressure on.
    std::vector<PixelLine> plateaus = {};

    // Inside the room, over no text already there and no state asked for.
    bool clearOfTexts(const QPolygonF& box) const;
    // That, and off the dome.
    bool isFree(const QPolygonF& box) const;
    // Whether the box meets an isotherm other than `own` (an index of `isotherms`; none: -1).
    bool meetsOtherIsotherm(const QPolygonF& box, long own) const;
    // Kept for a text drawn outside the room's rules (a title block), listed nowhere.
    void reserve(const QPolygonF& box) { taken.push_back(box); }
    // Writes the text on its white band and keeps its box (grown by `margin`) from every later one.
    void write(QPainter& g, const char* kind, const QString& text, const QSizeF& size, QPointF centre,
               double degrees, const QColor& colour, double margin = 1.5);
    const std::vector<Placed>& placed() const { return written; }

  private:
    std::vector<QPolygonF> taken;
    std::vector<Placed> written;
};

} // namespace thermogen
