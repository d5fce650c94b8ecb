#include "forms/screen.h"
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace forms {

void Screen::readFromSystem() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const double dpi = s->logicalDotsPerInchX();
    if (dpi > 0) setTwipsPerPixel(std::round(1440.0 / dpi));
    setSizePixels(s->geometry().width(), s->geometry().height());
}

Screen& screen() {
    static Screen s = [] {
        Screen r;
        if (qGuiApp && !QGuiApplication::platformName().startsWith(QLatin1String("offscreen")))
            r.readFromSystem();
        return r;
    }();
    return s;
}

} // namespace forms
