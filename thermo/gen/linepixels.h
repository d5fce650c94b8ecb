#pragma once
// The pixels of an exercise chart that show a line along one of its rows, as the picture holds
// them (smoothed, and through the picture's compression): what the generator reads its readings
// tables from, and what the tests look at.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>

namespace thermogen {

// An isotherm's red, and the saturation dome's dark blue (its pale edges left out).
inline bool isothermRed(const QColor& c) {
    return c.red() - c.green() > 30 && c.red() - c.blue() > 30;
}
inline bool domeBlue(const QColor& c) {
    return c.blue() - std::max(c.red(), c.green()) > 30 && std::max(c.red(), c.green()) < 120;
}

// The columns (first, last) of the run of `colour` on row y through the pixel nearest to x that
// shows it, within `reach` pixels (the left one first at equal distance); first > last when none.
inline std::pair<int, int> runThrough(const QImage& img, int y, double x, int reach,
                                      bool (*colour)(const QColor&)) {
    auto shows = [&](int xi) {
        return xi >= 0 && xi < img.width() && y >= 0 && y < img.height() && colour(img.pixelColor(xi, y));
    };
    int best = -1;
    for (int d = 0; d <= reach && best < 0; ++d)
        for (int xi : {int(std::floor(x)) - d, int(std::floor(x)) + d})
            if (best < 0 && shows(xi)) best = xi;
    if (best < 0) return {0, -1};
    int a = best, b = best;
    while (shows(a - 1))
        --a;
    while (shows(b + 1))
        ++b;
    return {a, b};
}

} // namespace thermogen
