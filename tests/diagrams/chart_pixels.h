#pragma once
// The pixels of a chart picture that show a line along one of its rows: the generator's own rule.
#include "thermo/gen/linepixels.h"

#include <utility>

inline bool rougeIsotherme(const QColor& c) {
    return thermogen::isothermRed(c);
}
inline bool bleuDome(const QColor& c) {
    return thermogen::domeBlue(c);
}
inline std::pair<int, int> course(const QImage& img, int y, double x, int portee,
                                  bool (*couleur)(const QColor&)) {
    return thermogen::runThrough(img, y, x, portee, couleur);
}
