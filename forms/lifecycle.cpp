// Load, Show, Hide and Unload of a window; modal windows.
#include "forms/clock.h"
#include "forms/detail/formlayer.h"
#include "forms/detail/mdihooks.h"
#include "forms/detail/services.h"
#include "forms/mdi.h"
#include "forms/timer.h"
#include <QWindow>
#include <optional>

namespace forms {

void Form::Load() {
    if (loaded_ || Ended()) return;
    if (!d_->designKept) keepDesign();
    initializeOnce();
    detail::FormHold hold(*this);
    // A child lives in its parent's client area: the parent is loaded and shown first.
    if (mdiChild_ && !detail::attachMdiChild(*this)) return;
    loaded_ = true;
    applyStartUp();
    detail::restartTimers(*this);
    guard([&] { Form_Load(); });
}

void Form::Show(Modal modal) {
    if (Ended()) return;
    detail::FormHold hold(*this);
    Load();
    if (!loaded_ || Ended()) return;
    if (!visible_) detail::focusFirstTabStop(*this);
    Layer& l = Layer::get();
    QWidget* win = d_->window.get();
    // Minimised by the user through the window manager, it comes back where it was: its own Show
    // is the one way back for a window without a minimise button or task-bar entry of its own.
    if (win->isMinimized()) win->setWindowState(win->windowState() & ~Qt::WindowMinimized);
    // Which window is the main one is known by now, not when the window was made.
    const bool dialog = !visible_ && detail::isFixedDialog(*this);
    if (!visible_ && !mdiChild_ && showInTaskbar_ && win->windowType() != Qt::Tool &&
        dialog != (win->windowType() == Qt::Dialog))
        applyFlags();
    // Modal: from here on the program's other windows take no input (its Activate included, which
    // may wait) until this one is hidden or unloaded.
    std::optional<detail::InputLock> locked;
    QWindow* owned = nullptr;
    Form* owner = nullptr;
    if (modal == Modal::Yes) {
        locked.emplace(this);
        // Its owner is the window it was shown from: a window manager keeps it above that one.
        owner = l.active && l.active != this ? l.active : l.main != this ? l.main : nullptr;
        if (owner && !visible_ && detail::windowOf(*owner)->isVisible()) {
            d_->window->winId();
            owned = d_->window->windowHandle();
            if (owned) owned->setTransientParent(detail::windowOf(*owner)->windowHandle());
        }
    }
    if (!visible_) {
        if (Form* main = l.main; dialog && !owned && main->visible_) {
            win->winId();
            if (QWindow* handle = win->windowHandle())
                handle->setTransientParent(detail::windowOf(*main)->windowHandle());
        }
        visible_ = true;
        placeWindow();
        // The window manager reads what the window may do when it is mapped.
        d_->window->winId();
        detail::applyWindowManagerHints(*this);
        if (state_ == forms::WindowState::Maximized && !clock().isVirtual())
            d_->window->showMaximized();
        else
            d_->window->show();
        // After Qt's own hints, which name an owner for dialog-type windows only and may rewrite
        // the window's functions when it is shown.
        if (owned) detail::applyOwnerHint(*this, owner);
        detail::applyWindowManagerHints(*this);
    }
    l.activate(*this);
    if (modal == Modal::No) return;

    if (clock().isVirtual()) {
        while (visible_ && !Ended()) {
            if (!clock().runNext()) {
                detail::reportFailure(
                    QStringLiteral("the modal window %1 waits for input nobody scripted").arg(Name()));
                hideWindow();
                break;
            }
        }
    } else {
        QEventLoop loop;
        l.modalWaits.push_back({this, &loop});
        if (visible_ && !Ended()) loop.exec();
        std::erase_if(l.modalWaits, [&](const Layer::ModalWait& m) { return m.loop == &loop; });
    }
    locked.reset();
    if (owned && owned == d_->window->windowHandle()) {
        owned->setTransientParent(nullptr);
        detail::applyOwnerHint(*this, nullptr);
    }
    // The window that was behind the modal one gets the activation back.
    if (!l.active && !Ended()) l.activateNext();
}

void Form::setVisible(bool on) {
    if (on)
        Show();
    else
        Hide();
}

void Form::Hide() {
    if (!loaded_ || !visible_) return;
    hideWindow();
}

void Form::hideWindow() {
    Layer& l = Layer::get();
    visible_ = false;
    d_->window->hide();
    detail::endPressIfBlocked();
    l.wakeModalWaits();
    if (l.active == this) {
        l.active = nullptr;
        l.activateNext();
    }
    if (mdiChild_) detail::mdiChildHidden(*this);
}

void Form::Unload() {
    unload(vbFormCode);
}

void Form::closeBox() {
    if (!acceptsInput() || !controlBox_ || border_ == forms::Border::None) return;
    unload(vbFormControlMenu);
}

bool Form::unload(int mode) {
    if (!loaded_ || Ended()) return true;
    // Unload asked again from its own QueryUnload or Unload: the first one decides.
    if (d_->unloading) return false;
    detail::FormHold hold(*this);
    Reentry unloading(d_->unloading);
    int cancel = 0;
    guard([&] { Form_QueryUnload(cancel, mode); });
    // The end of the session is not to be refused: the program would be killed a moment later,
    // its answers unwritten.
    const bool refusable = !Layer::get().unattended();
    if ((cancel && refusable) || !loaded_) return !loaded_;
    // An MDI parent closes its children first, each with its own closing steps.
    if (auto* parent = dynamic_cast<MDIForm*>(this); parent && !parent->unloadChildren(mode)) return false;
    guard([&] { Form_Unload(cancel); });
    if ((cancel && refusable) || !loaded_) return !loaded_;
    loaded_ = false;
    detail::restartTimers(*this);
    Layer& l = Layer::get();
    if (l.main == this) {
        visible_ = false;
        d_->window->hide();
        End();
        return true;
    }
    if (visible_) hideWindow();
    // Loaded again, the window starts at its first tab stop, from its design.
    if (QWidget* focused = d_->window->focusWidget()) focused->clearFocus();
    restoreDesign();
    if (released_) detail::scheduleCollect();
    return true;
}

void Form::Refresh() {
    d_->window->repaint();
    d_->client->repaint();
}

} // namespace forms
