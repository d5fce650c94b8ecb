#pragma once
// The pixels of a chart picture that show a line along one of its rows.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>

// The lines' colours, smoothed and through the picture's compression: an isotherm's red, and the
// saturation dome's dark blue (its pale edges left out).
inline bool rougeIsotherme(const QColor& c) {
    return c.red() - c.green() > 30 && c.red() - c.blue() > 30;
}
inline bool bleuDome(const QColor& c) {
    return c.blue() - std::max(c.red(), c.green()) > 30 && std::max(c.red(), c.green()) < 120;
}

// The columns (first, last) of the run of `couleur` on row y through the pixel nearest to x that
// shows it, within `portee` pixels (the left one first at equal distance); first > last when none.
inline std::pair<int, int> course(const QImage& img, int y, double x, int portee,
                                  bool (*couleur)(const QColor&)) {
    auto montre = [&](int xi) {
        return xi >= 0 && xi < img.width() && y >= 0 && y < img.height() && couleur(img.pixelColor(xi, y));
    };
    int meilleur = -1;
    for (int d = 0; d <= portee && meilleur < 0; ++d)
        for (int xi : {int(std::floor(x)) - d, int(std::floor(x)) + d})
            if (meilleur < 0 && montre(xi)) meilleur = xi;
    if (meilleur < 0) return {0, -1};
    int a = meilleur, b = meilleur;
    while (montre(a - 1))
        --a;
    while (montre(b + 1))
        ++b;
    return {a, b};
}
