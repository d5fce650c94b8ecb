/*
 * Builds the scale of a standard mode: the origin stays at 0, 0 and only the twips per unit
 * change. Twips and User keep one twip per unit.
 */
#include "forms/scale.h"
#include "forms/screen.h"

namespace forms {

ScaleUnits ScaleUnits::standard(ScaleMode m) {
    ScaleUnits s;
    s.mode = m;
    switch (m) {
    case ScaleMode::Points:
        s.unitX = s.unitY = 20;
        break;
    case ScaleMode::Pixels:
        // Pixels follow the shared screen, so at 15 twips per pixel one unit is 15 twips.
        s.unitX = screen().TwipsPerPixelX();
        s.unitY = screen().TwipsPerPixelY();
        break;
    case ScaleMode::Characters:
        s.unitX = 120;
        s.unitY = 240;
        break;
    case ScaleMode::Inches:
        s.unitX = s.unitY = 1440;
        break;
    case ScaleMode::Millimeters:
        // This gives about 56.69 twips per millimetre.
        s.unitX = s.unitY = 1440 / 25.4;
        break;
    case ScaleMode::Centimeters:
        s.unitX = s.unitY = 1440 / 2.54;
        break;
    case ScaleMode::Twips:
    case ScaleMode::User:
        break;
    }
    return s;
}

} // namespace forms
