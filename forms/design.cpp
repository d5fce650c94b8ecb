// A window's design: taken once it is constructed, put back at each Unload, so that every Load
// starts from the window as its author made it while the window's own variables live on.
#include "forms/detail/formlayer.h"
#include "forms/menu.h"
#include "forms/timer.h"

namespace forms {

namespace {
// Every control of the window, those inside frames and picture boxes included.
std::vector<Control*> controlsOf(const Container& top) {
    std::vector<Control*> out;
    std::vector<const Container*> todo{&top};
    while (!todo.empty()) {
        const Container* c = todo.back();
        todo.pop_back();
        for (Control* child : c->controls()) {
            out.push_back(child);
            if (auto* inner = dynamic_cast<const Container*>(child)) todo.push_back(inner);
        }
    }
    return out;
}
} // namespace

void Form::keepDesign() {
    Impl& d = *d_;
    d.designKept = true;
    d.formDesign = [this, surface = surfaceRestorer(), font = Font(), fore = ForeColor(), caption = caption_,
                    left = left_, top = top_, w = clientW_, h = clientH_, border = border_,
                    controlBox = controlBox_, minButton = minButton_, maxButton = maxButton_,
                    movable = movable_, taskbar = showInTaskbar_, startUp = startUp_, state = state_,
                    keyPreview = keyPreview_, enabled = enabled_, back = back_, picture = picture_,
                    pointer = pointer_, defaultButton = defaultButton_, cancelButton = cancelButton_,
                    scale = scale_] {
        surface();
        setFont(font);
        setForeColor(fore);
        caption_ = caption;
        left_ = left, top_ = top, clientW_ = w, clientH_ = h;
        border_ = border;
        controlBox_ = controlBox, minButton_ = minButton, maxButton_ = maxButton, movable_ = movable;
        showInTaskbar_ = taskbar;
        startUp_ = startUp;
        state_ = state;
        keyPreview_ = keyPreview;
        enabled_ = enabled;
        defaultButton_ = defaultButton, cancelButton_ = cancelButton;
        scale_ = scale;
        back_ = back, picture_ = picture;
        setSurfaceBackground(back_, picture_);
        setMousePointer(pointer);
        applyFlags();
        placeWindow();
    };
    d.controlDesign.clear();
    for (Control* c : controlsOf(*this))
        d.controlDesign.emplace_back(c, c->designRestorer());
    // The pointers' pictures, once the designs above have put the pointers back.
    for (Control* c : controlsOf(*this))
        d.controlDesign.emplace_back(c, [c, icon = c->pointerIcon()] { c->setPointerIcon(icon); });
    d.otherDesign = detail::timerRestorers(*this);
    d.otherDesign.push_back([this, icon = pointerIcon()] { setPointerIcon(icon); });
    for (auto& m : detail::menuRestorers(*this))
        d.otherDesign.push_back(std::move(m));
}

void Form::initializeOnce() {
    if (d_->initialized) return;
    d_->initialized = true;
    detail::FormHold hold(*this);
    guard([&] { Form_Initialize(); });
}

void Form::restoreDesign() {
    Impl& d = *d_;
    if (!d.designKept) return;
    detail::HoldEvents quiet;
    guard([&] { d.formDesign(); });
    // Controls made after the design (or gone since) are left as they are.
    const std::vector<Control*> now = controlsOf(*this);
    for (auto& [control, restore] : d.controlDesign)
        if (std::find(now.begin(), now.end(), control) != now.end()) guard(restore);
    for (auto& restore : d.otherDesign)
        guard(restore);
}

} // namespace forms
