#include "forms/container.h"

namespace forms {

Container::~Container() = default;

void Container::setScaleMode(ScaleMode m) {
    if (m == ScaleMode::User) {
        scale_.mode = m;
        return;
    }
    scale_ = ScaleUnits::standard(m);
}

void Container::Scale(double x1, double y1, double x2, double y2) {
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

void Container::setScaleWidth(double w) {
    if (w == 0) return;
    scale_.mode = ScaleMode::User;
    scale_.unitX = clientWidthTwips() / w;
}

void Container::setScaleHeight(double h) {
    if (h == 0) return;
    scale_.mode = ScaleMode::User;
    scale_.unitY = clientHeightTwips() / h;
}

void Container::setScaleLeft(double x) {
    scale_.mode = ScaleMode::User;
    scale_.left = x;
}

void Container::setScaleTop(double y) {
    scale_.mode = ScaleMode::User;
    scale_.top = y;
}

} // namespace forms
