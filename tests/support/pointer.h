// The pointer brought over a point of a window or picture box, through the window system's entry,
// as a trainee's mouse moves: the toolkit finds the control under it and tells it the move.
#pragma once
#include "forms/container.h"
#include "forms/screen.h"
#include "forms/testing.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>

// (x, y) in the container's own units, taken to the nearest whole pixel, as a screen has them.
inline void pointTo(forms::Container& c, double x, double y) {
    QWidget* area = forms::testing::clientArea(c);
    const forms::ScaleUnits s = c.scale();
    const QPoint at(static_cast<int>(std::lround(s.toTwipsX(x) / forms::screen().TwipsPerPixelX())),
                    static_cast<int>(std::lround(s.toTwipsY(y) / forms::screen().TwipsPerPixelY())));
    QWidget* top = area->window();
    QTest::mouseMove(top->windowHandle(), area->mapTo(top, at));
}

// The top-left corner of the pixel that holds (x, y), in the container's own units: where a trainee
// aiming at the point puts the pointer (the nearest pixel corner may lie in the pixel beside it).
inline std::pair<double, double> pixelCorner(forms::Container& c, double x, double y) {
    const forms::ScaleUnits s = c.scale();
    const double tx = forms::screen().TwipsPerPixelX(), ty = forms::screen().TwipsPerPixelY();
    return {s.fromTwipsX(std::floor(s.toTwipsX(x) / tx + 1e-9) * tx),
            s.fromTwipsY(std::floor(s.toTwipsY(y) / ty + 1e-9) * ty)};
}
