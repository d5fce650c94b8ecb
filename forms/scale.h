#pragma once
// The coordinate system of a container's client area (a window or a picture box): a unit size
// in twips across and down and the units of the top left corner. Positions are kept in twips
// inside the layer and converted through the container's scale, so changing the scale or
// growing the window never moves anything, and the unit size stays what it was set to.

namespace forms {

enum class ScaleMode {
    User = 0,
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,
    Inches = 5,
    Millimeters = 6,
    Centimeters = 7
};

struct ScaleUnits {
    ScaleMode mode = ScaleMode::Twips;
    double left = 0, top = 0;    // units at the client's top left corner
    double unitX = 1, unitY = 1; // twips per unit (negative when the axis runs backwards)

    // Twips per unit of a standard mode (Pixels use the screen's twips per pixel).
    static ScaleUnits standard(ScaleMode m);

    double toTwipsX(double x) const { return (x - left) * unitX; }
    double toTwipsY(double y) const { return (y - top) * unitY; }
    double fromTwipsX(double t) const { return t / unitX + left; }
    double fromTwipsY(double t) const { return t / unitY + top; }
    double lengthToTwipsX(double w) const { return w * unitX; }
    double lengthToTwipsY(double h) const { return h * unitY; }
    double lengthFromTwipsX(double t) const { return t / unitX; }
    double lengthFromTwipsY(double t) const { return t / unitY; }
};

} // namespace forms
