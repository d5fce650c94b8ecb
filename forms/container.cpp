/*
 * Sets a container's scale: a standard mode replaces the whole scale, while Scale and setScaleLeft
 * switch to a user scale built from the client area's size in twips.
 */
#include "forms/container.h"

namespace forms {

Container::~Container() = default;

// User keeps the current unit and origin; only the mode changes.
void Container::setScaleMode(ScaleMode m) {
    if (m == ScaleMode::User) {
        scale_.mode = m;
        return;
    }
    scale_ = ScaleUnits::standard(m);
}

void Container::Scale(double x1, double y1, double x2, double y2) {
    // Equal corners would divide by zero, so nothing changes. Example: 4800 twips wide and
    // Scale(0, 0, 100, 50) give unitX 48.
    if (x2 == x1 || y2 == y1) return;
    scale_.mode = ScaleMode::User;
    scale_.left = x1;
    scale_.top = y1;
    scale_.unitX = clientWidthTwips() / (x2 - x1);
    scale_.unitY = clientHeightTwips() / (y2 - y1);
}

double Container::ScaleWidth() const {
    return clientWidthTwips() / scale().unitX;
}
double Container::ScaleHeight() const {
    return clientHeightTwips() / scale().unitY;
}

void Container::setScaleLeft(double x) {
    scale_.mode = ScaleMode::User;
    scale_.left = x;
}

} // namespace forms
