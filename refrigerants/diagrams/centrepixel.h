#pragma once
// The one readout rule of the module's three charts: the pixel under the pointer is read at its
// centre. The layer tells the pointer by its pixel's top-left corner; read there, a pixel drawn for
// a state would read as the point half a pixel left of and above it, and a line's pixels would
// read a kJ/kg or a band lower than the state they were drawn for.
#include "forms/container.h"

namespace refrigerants {

struct PointLu {
    double x, y; // in the chart's own scale
};

// The centre of the pixel whose top-left corner the layer reports at (x, y) on `graphique`.
PointLu centrePixel(const forms::Container& graphique, double x, double y);

} // namespace refrigerants
