// The registry of windows: instances per window class, release and collection, input locks.
#include "forms/formlayer.h"
#include "forms/timer.h"
#include <QApplication>

namespace forms {

Layer::Layer() {
    qAddPostRoutine([] { detail::resetForms(); });
}

void Layer::collect() {
    collectPending = false;
    std::erase_if(owned, [this](const std::unique_ptr<Form>& f) {
        const bool dead = f->released_ && !f->loaded_ && f->busy_ == 0;
        (void)this;
        return dead;
    });
}

namespace detail {
InputLock::InputLock(Form* except) {
    for (Form* f : Layer::get().all)
        if (f != except) {
            ++f->modalLock_;
            locked_.push_back(f);
        }
}
InputLock::~InputLock() {
    for (Form* f : locked_)
        if (Layer::get().exists(f)) --f->modalLock_;
}

Form* currentForm(std::type_index type) {
    auto& c = Layer::get().current;
    auto it = c.find(type);
    return it == c.end() ? nullptr : it->second;
}
void adoptForm(std::type_index type, std::unique_ptr<Form> f) {
    Layer& l = Layer::get();
    l.current[type] = f.get();
    l.owned.push_back(std::move(f));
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
    l.ended = false;
    l.endHooks.clear();
}
} // namespace detail

std::vector<Form*> allForms() {
    return Layer::get().all;
}
void setMainForm(Form* f) {
    Layer::get().main = f;
}
Form* mainForm() {
    return Layer::get().main;
}

void Layer::release(std::type_index type) {
    auto it = current.find(type);
    if (it == current.end()) return;
    it->second->released_ = true;
    current.erase(it);
    detail::scheduleCollect();
}

} // namespace forms
