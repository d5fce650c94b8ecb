// Input dispatch: input blocking, activation on click, the platform's events turned into the
// windows' and controls' events.
#include "forms/commandbutton.h"
#include "forms/detail/formlayer.h"
#include "forms/drag.h"
#include "forms/mdi.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <utility>

namespace forms {

namespace detail {
const char* const formProperty = "formsForm";

Form* formOf(const QWidget* w) {
    // The nearest window up the widgets: a child window lives inside its MDI parent's widgets.
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(formProperty);
        if (v.isValid()) return static_cast<Form*>(v.value<void*>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!Ended()) form_.closeBox();
}

// A disabled window cannot be activated on the platform. A window manager that activates one
// anyway (the user clicked it) would put the program's active window behind it, where a window
// without caption or task-bar button cannot be found again: the activation goes back to it, and
// it comes back from the task bar if it has no minimise button of its own.
void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !form_.MDIChild() && form_.Visible()) {
        if (form_.MinButton())
            keepUnderShownDialog(this);
        else
            comeBackIfMinimised(this);
    }
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || form_.Enabled() || Ended()) return;
    Form* active = ActiveForm();
    QPointer<QWidget> back =
        active && active != &form_ && active->Visible() ? detail::windowOf(*active) : nullptr;
    if (!back || !back->isVisible()) return;
    // A window without a minimise button that the window manager minimised anyway comes back too:
    // nothing else of the program would bring it back.
    const bool restore = !active->MinButton();
    // Once Qt has finished this activation.
    QMetaObject::invokeMethod(
        back,
        [back, restore] {
            if (!back || !back->isVisible()) return;
            if (restore && back->isMinimized())
                back->setWindowState(back->windowState() & ~Qt::WindowMinimized);
            back->raise();
            back->activateWindow();
            // Qt's own activation arrives later, if ever (offscreen).
            if (QApplication::activeWindow() != back) QApplication::setActiveWindow(back);
        },
        Qt::QueuedConnection);
}
} // namespace detail

using detail::buttonOf;
using detail::formOf;
using detail::keyAsciiOf;
using detail::keyCodeOf;
using detail::shiftOf;

namespace {
class Dispatcher : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool mouse(QWidget* w, Form& f, QMouseEvent* e);
    bool keyPress(QWidget* w, Form& f, QKeyEvent* e);
    bool keyRelease(QWidget* w, Form& f, QKeyEvent* e);
    bool passOn(QWidget* w, QEvent* e);
    void altAlone(QWidget* w, QEvent* e);
    // Alt is down and nothing else was pressed since; whether the menu bar was selected then.
    bool altAlone_ = false, barWasSelected_ = false;
    // The key event the layer has handled and now hands to Qt: Qt offers a key its widget does not
    // use to each parent in turn, and none of them may raise the window's key events again.
    const QEvent* passing_ = nullptr;
};

bool Dispatcher::passOn(QWidget* w, QEvent* e) {
    const QEvent* outer = std::exchange(passing_, e);
    QCoreApplication::sendEvent(w, e);
    passing_ = outer;
    e->accept(); // Qt has offered it to the parents already
    return true;
}

// Alt pressed and released alone selects the menu bar, or leaves it when it was selected. (Qt's menu
// bar does so by itself only where the platform's theme asks for it; where it did, this finds the
// bar as it should be and does nothing.)
void Dispatcher::altAlone(QWidget* w, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        altAlone_ = false;
        return;
    }
    const auto* k = static_cast<QKeyEvent*>(e);
    // A key that a shortcut takes (Alt+G, an access key) reaches no widget as a key press.
    if (e->type() == QEvent::ShortcutOverride) {
        if (k->key() != Qt::Key_Alt) altAlone_ = false;
        return;
    }
    const bool alt = k->key() == Qt::Key_Alt && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (e->type() == QEvent::KeyPress) {
        if (alt && !altAlone_ && !k->isAutoRepeat()) barWasSelected_ = detail::menuBarSelected(w);
        altAlone_ = alt;
        return;
    }
    if (!alt || !altAlone_) return;
    altAlone_ = false;
    const bool selected = detail::menuBarSelected(w);
    if (!barWasSelected_ && !selected)
        detail::selectMenuBar(w);
    else if (barWasSelected_ && selected)
        detail::leaveMenuBar();
}

bool Dispatcher::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        break;
    default:
        return false;
    }
    if (!o->isWidgetType() || e == passing_) return false;
    auto* w = static_cast<QWidget*>(o);
    const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    if (key || e->type() == QEvent::MouseButtonPress || e->type() == QEvent::ShortcutOverride) altAlone(w, e);
    // A menu bar selected from the keyboard takes the keys: they are not the window's. (A bar that
    // holds the focus is in Qt's own mode of it, and takes them itself.)
    if (key && qobject_cast<QMenuBar*>(w)) return false;
    if (key && detail::menuBarKey(w, static_cast<QKeyEvent*>(e))) return true;
    Form* f = formOf(w);
    if (!f) return false;
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        Control* c = detail::controlOf(w);
        if (c && detail::widgetOf(*c) == w)
            c->raise(e->type() == QEvent::FocusIn ? c->GotFocus : c->LostFocus);
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
        e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonDblClick)
        if (detail::dragEvent(w, *f, static_cast<QMouseEvent*>(e))) return true;
    // A disabled window (or one behind a modal window) takes no mouse, keyboard or menu input;
    // its release still ends the press it started.
    if (!f->acceptsInput()) {
        if (e->type() == QEvent::MouseButtonRelease) detail::cancelPress();
        return true;
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return mouse(w, *f, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
        return keyPress(w, *f, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
        return keyRelease(w, *f, static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

bool Dispatcher::mouse(QWidget* w, Form& f, QMouseEvent* e) {
    if (!w->isEnabled()) return false; // Qt passes it on to the container
    const auto type = e->type();
    if (type == QEvent::MouseButtonPress && ActiveForm() != &f) {
        Layer::get().activate(f);
        if (!f.acceptsInput()) return true;
    }
    const int button = buttonOf(type == QEvent::MouseMove ? e->buttons() : e->button());
    const int shift = shiftOf(e->modifiers());
    const QPointF pos = e->position();
    const double tx = pos.x() * screen().TwipsPerPixelX(), ty = pos.y() * screen().TwipsPerPixelY();

    if (Control* c = detail::controlOf(w)) {
        if (!c->Enabled()) return false;
        QWidget* cw = detail::widgetOf(*c);
        const QPointF cp = cw == w ? pos : w->mapTo(cw, pos);
        const QPointF units = c->mouseUnits(cp);
        const double x = units.x(), y = units.y();
        QPointer<QWidget> guardW = cw;
        // A button has no double-click: a second click within the double-click time is one more
        // press and click, at once, as on the platform (Qt tells that press only as a double-click).
        const bool pressed = type == QEvent::MouseButtonPress || (type == QEvent::MouseButtonDblClick &&
                                                                  dynamic_cast<CommandButton*>(c) != nullptr);
        switch (pressed ? QEvent::MouseButtonPress : type) {
        case QEvent::MouseButtonPress:
            detail::pressStarted(cw, c, f);
            c->raise(c->MouseDown, button, shift, x, y);
            // Its MouseDown took the input away (a message box, a disabled window): the control
            // never gets this press.
            if (!guardW || detail::pressedWidget() != cw) return true;
            break;
        case QEvent::MouseButtonRelease: {
            const bool pressedHere = detail::releasePress(cw);
            c->raise(c->MouseUp, button, shift, x, y);
            if (guardW && pressedHere && c->clickOnRelease() && cw->rect().contains(cp.toPoint()))
                c->raise(c->Click);
            if (!guardW) return true;
            break;
        }
        case QEvent::MouseButtonDblClick:
            detail::pressStarted(cw, c, f, false);
            c->raise(c->DblClick);
            if (!guardW || detail::pressedWidget() != cw) return true;
            break;
        default:
            c->raise(c->MouseMove, button, shift, x, y);
            break;
        }
        // Controls the layer draws itself take their mouse events here, so none reaches the window.
        return c->clickOnRelease();
    }
    if (w != detail::clientWidget(f)) return false;
    const ScaleUnits s = f.scale();
    const double x = s.fromTwipsX(tx), y = s.fromTwipsY(ty);
    detail::FormHold hold(f);
    switch (type) {
    case QEvent::MouseButtonPress:
        detail::pressStarted(w, nullptr, f);
        guard([&] { f.Form_MouseDown(button, shift, x, y); });
        break;
    case QEvent::MouseButtonRelease: {
        const bool pressedHere = detail::releasePress(w);
        guard([&] { f.Form_MouseUp(button, shift, x, y); });
        if (pressedHere && w->rect().contains(pos.toPoint())) guard([&] { f.Form_Click(); });
        break;
    }
    case QEvent::MouseButtonDblClick:
        detail::pressStarted(w, nullptr, f, false);
        guard([&] { f.Form_DblClick(); });
        break;
    default:
        guard([&] { f.Form_MouseMove(button, shift, x, y); });
        break;
    }
    return true;
}

// Keys that reach an MDI parent outside its own controls belong to its active child, as when
// the child itself holds the focus: a child whose boxes are all disabled still hears its keys.
Form& keysFormOf(Form& f, const Control* c) {
    if (c) return f;
    if (auto* parent = dynamic_cast<MDIForm*>(&f))
        if (Form* child = parent->ActiveForm(); child && child->Loaded() && child->acceptsInput())
            return *child;
    return f;
}

bool Dispatcher::keyPress(QWidget* w, Form& active, QKeyEvent* e) {
    detail::FormHold hold(active);
    // Keys reach the window the window system made active; when the user switched to it through
    // the window manager, the first key is what makes it the program's active window.
    if (ActiveForm() != &active) {
        Layer::get().activate(active);
        if (!active.acceptsInput()) return true;
    }
    Control* c = detail::controlOf(w);
    if (c && !c->Enabled()) c = nullptr;
    Form& f = keysFormOf(active, c);
    detail::FormHold childHold(f);
    const int shift = shiftOf(e->modifiers());
    int code = keyCodeOf(e);
    if (code) {
        if (f.KeyPreview() || !c) guard([&] { f.Form_KeyDown(code, shift); });
        if (code == 0) return true;
        if (c) c->raise(c->KeyDown, code, shift);
        if (code == 0) return true;
    }
    // F10 selects the menu bar, as Alt alone does (Qt's menu bar sees that one itself).
    if (e->key() == Qt::Key_F10 &&
        !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
        detail::selectMenuBar(w))
        return true;
    // Alt+letter is an access key; one that no caption marks types nothing, as on the platform.
    if (const int k = e->key(); (e->modifiers() & Qt::AltModifier) &&
                                ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))) {
        detail::pressAccessKey(f, QChar(k));
        return true;
    }
    // Enter presses the focused button, else the default button; Esc the cancel button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = dynamic_cast<CommandButton*>(c)) {
            b->press();
            return true;
        }
        if (CommandButton* b = f.defaultButton(); b && b->Enabled() && b->Visible()) {
            b->press();
            return true;
        }
    }
    if (e->key() == Qt::Key_Escape) {
        if (CommandButton* b = f.cancelButton(); b && b->Enabled() && b->Visible()) {
            b->press();
            return true;
        }
    }
    int ascii = keyAsciiOf(e);
    if (!ascii) return passOn(w, e);
    const int typed = ascii;
    if (f.KeyPreview() || !c) guard([&] { f.Form_KeyPress(ascii); });
    if (ascii == 0) return true;
    if (c) c->raise(c->KeyPress, ascii);
    if (ascii == 0) return true;
    if (ascii != typed) {
        // A handler changed the character: the control gets the new one instead.
        QKeyEvent changed(QEvent::KeyPress, 0, e->modifiers(), QString(QChar(ascii)));
        return passOn(w, &changed);
    }
    return passOn(w, e);
}

bool Dispatcher::keyRelease(QWidget* w, Form& active, QKeyEvent* e) {
    Control* c = detail::controlOf(w);
    if (c && !c->Enabled()) c = nullptr;
    Form& f = keysFormOf(active, c);
    int code = keyCodeOf(e);
    if (!code) return false;
    detail::FormHold hold(f);
    const int shift = shiftOf(e->modifiers());
    if (f.KeyPreview() || !c) guard([&] { f.Form_KeyUp(code, shift); });
    if (code && c) c->raise(c->KeyUp, code, shift);
    return code == 0 || passOn(w, e);
}

} // namespace

void Layer::installDispatcher() {
    if (dispatcher || !qApp) return;
    detail::installLayerStyle();
    dispatcher = std::make_unique<Dispatcher>();
    qApp->installEventFilter(dispatcher.get());
}

} // namespace forms
