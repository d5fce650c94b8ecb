#pragma once
// The picture a control or window shows as its mouse pointer when its MousePointer is Custom.
// A picture carries no hot spot of its own: the pointer's active point is the picture's centre,
// as for an icon, unless the program gives one (pixels from the picture's top left).
#include "forms/surface.h"

namespace forms {

struct PointerIcon {
    Picture picture;
    int hotX = -1, hotY = -1; // -1: the centre
};

} // namespace forms
