/*
 * Fills the shared Screen from the primary screen and hands scaling from Qt to the layer. screen()
 * builds the one Screen on first use and reads the system only when a GUI application exists and
 * is not offscreen, so tests keep the defaults.
 */
#include "forms/screen.h"
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace forms {

void Screen::readFromSystem() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const double dpi = s->logicalDotsPerInchX();
    // 96 dpi gives 15 twips per pixel; 120 dpi gives 12.
    if (dpi > 0) setTwipsPerPixel(std::round(1440.0 / dpi));
    setSizePixels(s->geometry().width(), s->geometry().height());
}

void Screen::takeOverScaling() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    bool ok = false;
    // An unset variable fails to convert, so ok stays false and no font dpi is set.
    const double f = factor.toDouble(&ok);
    if (ok && f > 0 && qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", QByteArray::number(static_cast<int>(std::lround(96 * f))));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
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
