#pragma once
// What the drawing of a picture and the placing of its texts share: the picture and its mapping,
// what it shows (its look), its fonts and its colours.
#include "thermo/gen/chart.h"
#include "thermo/gen/gap.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <string>
#include <vector>

namespace thermogen {

struct Picture {
    const char* file;
    int width, height; // pixels
    double scale;      // 1 at 15 twips per pixel, 1.25 at 12
    Mapping map;
};

// A plain chart: linear enthalpy, logarithmic pressure, inside margins.
struct PlainFrame {
    double left, top, right, bottom;
};

struct Look {
    std::string title, note;
    Range range;
    std::vector<double> pressureTicks;
    double hTick = 10, hLabel = 50;
};

// The two fonts of a picture: the labels' and scale values', and the title's.
struct Fonts {
    QFont small, bold;
};

Fonts fontsAt(double k);

inline const QColor kGrid(214, 214, 214), kDome(0, 0, 150), kIsotherm(200, 20, 20), kIsentrope(0, 130, 0),
    kQuality(90, 90, 90), kVolume(150, 60, 0), kText(30, 30, 30);

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The line's states that the scale shows, in pixels.
std::vector<QPointF> onPicture(const Mapping& m, const Polyline& line);

} // namespace thermogen
