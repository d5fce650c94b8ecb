/*
 * Keeps the one press under way in a single static record: its widget, control, window, and
 * whether its release counts as a click. Starting a press cancels any earlier one. A release on
 * the same widget clears the record and returns the click flag.
 */
#include "forms/press.h"
#include "forms/detail/formlayer.h"
#include "forms/drag.h"
#include <QPointer>

namespace forms::detail {

namespace {
struct Press {
    // A guarded pointer: it becomes null when the widget is destroyed, so a press whose widget is
    // gone reads as no press.
    QPointer<QWidget> widget;
    Control* control = nullptr;
    Form* form = nullptr;
    bool clicks = false;
};
Press& press() {
    static Press p;
    return p;
}
} // namespace

void pressStarted(QWidget* w, Control* c, Form& f, bool clicks) {
    cancelPress();
    press() = {w, c, &f, clicks};
}

bool releasePress(const QWidget* w) {
    if (!w || press().widget != w) return false;
    return std::exchange(press(), {}).clicks;
}

QWidget* pressedWidget() {
    return press().widget;
}

bool takesPress(const Control& c) {
    const Form& f = c.form();
    return Layer::get().exists(&f) && f.Visible() && f.acceptsInput() && c.Enabled() &&
           onScreen(detail::widgetOf(c));
}

void cancelPress() {
    const Press p = std::exchange(press(), {});
    // The control goes with its widget: a press whose widget is gone has nothing left to stop.
    if (p.widget && p.control) p.control->cancelPress();
}

void endPressIfBlocked() {
    endDragIfBlocked();
    const Press& p = press();
    if (!p.widget) {
        press() = {};
        return;
    }
    // A press with no control is judged by its window alone.
    const bool blocked = p.control
                             ? !takesPress(*p.control)
                             : !Layer::get().exists(p.form) || !p.form->Visible() || !p.form->acceptsInput();
    if (blocked) cancelPress();
}

} // namespace forms::detail
