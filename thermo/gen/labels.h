#pragma once
// Every text of a chart placed in its one room (textroom.h), in the order of its worth: the scale
// figures, the temperatures of the plateaus, the isotherms' temperatures in the vapour, the labels of
// the isochores, the isentropes and the vapour fractions.
#include "thermo/gen/picture.h"
#include "thermo/gen/textroom.h"

#include <QPainter>
#include <QRectF>

namespace thermogen {

// A picture's texts and what they are written about.
struct TextScene {
    const Picture& pic;
    const Look& look;
    const Curves& drawn; // the curves as the picture draws them
    QRectF inside;       // the frame: the whole picture for an exercise's
    bool plain;          // a chart of the fluid grid, its scale figures in its margins
    PlainFrame frame;    // a plain chart's
    QRectF titleBlock;   // an exercise picture's, placed before (empty on a plain chart)
    Fonts fonts;
};

// The bands along the left and bottom edges where the scale values stand.
std::vector<QPolygonF> scaleEdges(const QRectF& inside, double k);

// Writes every text of the picture; returns the room, which lists what was placed.
TextRoom writeTexts(QPainter& g, const TextScene& s);

} // namespace thermogen
