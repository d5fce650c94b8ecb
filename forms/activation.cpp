// Which window is active: decided here only, never by the window system.
#include "forms/detail/formlayer.h"
#include "forms/detail/mdihooks.h"
#include "forms/mdi.h"
#include <QApplication>

namespace forms {

void Layer::activate(Form& f) {
    if (ended() || !f.loaded_ || !f.visible_ || !f.acceptsInput()) return;
    // A child becomes its parent's active child; the program's active window is the parent.
    if (f.mdiChild_) {
        detail::activateMdiChild(f);
        return;
    }
    if (QWidget* w = detail::windowOf(f)) {
        w->raise();
        w->activateWindow();
        // Qt's own activation arrives later, if ever (offscreen): focus and its events follow ours.
        if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
    }
    if (active == &f) return;
    Form* previous = active;
    active = &f;
    std::erase(recency, &f);
    recency.push_back(&f);
    if (previous && exists(previous) && previous->loaded_) {
        detail::FormHold hold(*previous);
        guard([&] { previous->Form_Deactivate(); });
    }
    // An Activate that waits inside itself (the answer box) is not run again when its window
    // becomes active again meanwhile: that would nest its wait.
    if (active == &f && !f.impl().activating) {
        detail::FormHold hold(f);
        Reentry running(f.impl().activating);
        guard([&] { f.Form_Activate(); });
    }
}

void Layer::activateNext() {
    for (auto it = recency.rbegin(); it != recency.rend(); ++it) {
        Form* f = *it;
        if (f != active && f->loaded_ && f->visible_ && f->acceptsInput()) {
            activate(*f);
            return;
        }
    }
}

Form* ActiveForm() {
    return Layer::get().active;
}

void Form::SetFocus() {
    if (visible_) Layer::get().activate(*this);
}

} // namespace forms
