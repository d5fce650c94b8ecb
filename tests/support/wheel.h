#pragma once
// The mouse wheel turned over a control, as the platform sends it: one event a notch of 120
// eighths of a degree (positive: rolled away from the user), or a fine wheel's part of one.
#include "forms/control.h"
#include "forms/testing.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace wheel {

inline void turn(forms::Control& c, int eighths) {
    QWidget* w = forms::testing::widget(c);
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

inline void notches(forms::Control& c, int n) {
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        turn(c, n < 0 ? -QWheelEvent::DefaultDeltasPerStep : QWheelEvent::DefaultDeltasPerStep);
}

} // namespace wheel
