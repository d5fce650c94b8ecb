/*
 * Moves the reported point by half a screen pixel on each axis, converted from twips into the
 * chart's own scale.
 */
#include "refrigerants/diagrams/centrepixel.h"
#include "forms/screen.h"

namespace refrigerants {

PointLu centrePixel(const forms::Container& graphique, double x, double y) {
    const forms::Screen& s = forms::screen();
    return {x + graphique.ScaleX(s.TwipsPerPixelX() / 2), y + graphique.ScaleY(s.TwipsPerPixelY() / 2)};
}

} // namespace refrigerants
