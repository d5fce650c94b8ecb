// The registry of windows: instances per window class, release and collection, input locks.
#include "forms/clock.h"
#include "forms/detail/formlayer.h"
#include "forms/timer.h"
#include <QApplication>

namespace forms {

Layer::Layer() {
    qAddPostRoutine([] { detail::resetForms(); });
}

// Reached with windows still here only where a library ends the program through exit() (Xlib and
// Qt do when the display goes away): the statics go then, with the application still up and other
// statics of the layer that a window's controls reach as they go (the docking registry) gone before
// this one. The windows are left to the end of the process instead of being torn down among them.
Layer::~Layer() {
    for (std::unique_ptr<Form>& f : owned)
        (void)f.release();
    (void)dispatcher.release();
}

bool Layer::idle() const {
    return handlers == 0 && clock().waitDepth() == 0 && modalWaits.empty();
}

void Layer::collect() {
    collectPending = false;
    // A handler suspended in a wait may still hold any window: none goes before it has returned.
    if (!idle()) return;
    std::erase_if(owned, [this](const std::unique_ptr<Form>& f) {
        const bool dead = f->released_ && !f->loaded_ && f->busy_ == 0;
        (void)this;
        return dead;
    });
}

namespace detail {
// The newest lock decides: only its window takes input, also windows shown after it was taken.
InputLock::InputLock(Form* except) : except_(except) {
    Layer::get().locks.push_back(this);
    endPressIfBlocked();
}
InputLock::~InputLock() {
    std::erase(Layer::get().locks, this);
}
bool inputAllowed(const Form* f) {
    const auto& locks = Layer::get().locks;
    return locks.empty() || locks.back()->except() == f;
}

void handlerEntered() noexcept {
    ++Layer::get().handlers;
}
void handlerLeft() noexcept {
    Layer& l = Layer::get();
    if (--l.handlers == 0 && !l.collectPending && qApp &&
        std::any_of(l.owned.begin(), l.owned.end(), [](const auto& f) { return f->released(); }))
        try {
            scheduleCollect();
        } catch (...) {
        }
}
void waitEnded() {
    Layer& l = Layer::get();
    if (l.idle()) l.collect();
}

Form* currentForm(std::type_index type) {
    auto& c = Layer::get().current;
    auto it = c.find(type);
    return it == c.end() ? nullptr : it->second;
}
void adoptForm(std::type_index type, std::unique_ptr<Form> f) {
    Layer& l = Layer::get();
    f->keepDesign();
    Form& created = *f;
    l.current[type] = f.get();
    l.owned.push_back(std::move(f));
    created.initializeOnce();
}
void releaseForm(std::type_index type) {
    Layer::get().release(type);
}
void scheduleCollect() {
    Layer& l = Layer::get();
    if (l.collectPending) return;
    l.collectPending = true;
    QTimer::singleShot(0, qApp, [] { Layer::get().collect(); });
}
// Destroys every window (the end of a test session) and forgets the program's end.
void resetForms() {
    Layer& l = Layer::get();
    l.current.clear();
    l.active = nullptr;
    l.main = nullptr;
    l.owned.clear();
    l.recency.clear();
    l.phase = Layer::Phase::Running;
    l.road = Layer::Road::Own;
    l.endHooks.clear();
    l.sessionSaveHooks.clear();
}
} // namespace detail

std::vector<Form*> allForms() {
    return Layer::get().all;
}
void setMainForm(Form* f) {
    Layer::get().main = f;
}

void Layer::release(std::type_index type) {
    auto it = current.find(type);
    if (it == current.end()) return;
    it->second->released_ = true;
    current.erase(it);
    detail::scheduleCollect();
}

} // namespace forms
