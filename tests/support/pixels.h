#pragma once
// Reading back what a window shows, for the tests that check drawing by its pixels.
#include "forms/control.h"
#include "forms/form.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace pixels {

inline QImage grab(forms::Form& f) {
    return forms::testing::clientArea(f)->grab().toImage();
}
inline QImage grab(forms::Control& c) {
    return forms::testing::widget(c)->grab().toImage();
}

// What the window system holds of the window's client area, after the pending repaints: a control
// that forgets to repaint what changed leaves a difference from a fresh painting of the same area.
inline QImage onScreen(forms::Form& f) {
    QCoreApplication::processEvents();
    QWidget* top = forms::testing::window(f)->window();
    const QPoint at = forms::testing::clientArea(f)->mapTo(top, QPoint(0, 0));
    const QSize size = forms::testing::clientArea(f)->size();
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
inline QImage paintedAfresh(forms::Form& f) {
    return forms::testing::clientArea(f)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the rectangle (the whole image when it is null) satisfy the test.
template <class Test> int countIf(const QImage& img, QRect within, Test test) {
    if (within.isNull()) within = img.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += test(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}
inline int count(const QImage& img, QColor c, QRect within = {}) {
    return countIf(img, within, [c](QColor p) { return p == c; });
}
inline bool any(const QImage& img, QRect within, QColor c) {
    return count(img, c, within) > 0;
}
inline bool anyDark(const QImage& img, QRect within) {
    return countIf(img, within, [](QColor p) { return p.lightness() < 128; }) > 0;
}
// The smallest rectangle holding every pixel of the rectangle (the whole image when it is null) that
// satisfies the test, empty when there is none.
template <class Test> QRect extentIf(const QImage& img, QRect within, Test test) {
    if (within.isNull()) within = img.rect();
    QRect r;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (test(img.pixelColor(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}
// The smallest rectangle holding every pixel of this colour, empty when there is none.
inline QRect extent(const QImage& img, QColor c, QRect within = {}) {
    return extentIf(img, within, [c](QColor p) { return p == c; });
}
// The smallest rectangle holding every pixel where two images of one size differ.
inline QRect differences(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace pixels
