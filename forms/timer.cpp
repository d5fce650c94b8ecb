/*
 * Keeps every timer in one list, so that a window's loading, unloading or restoring can restart
 * just its own timers. Each change of interval or enabled state goes through restart(), which
 * drops any pending tick and starts over. On a virtual clock it makes a one-shot schedule that
 * each tick renews; in real time it uses a Qt timer made on first need. A tick runs the Timer
 * handler unless the handler is already running, Ended() holds, or the window is not loaded.
 */
#include "forms/timer.h"
#include "forms/clock.h"
#include "forms/container.h"
#include "forms/detail/services.h"
#include "forms/form.h"
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

namespace forms {

namespace {
std::vector<TimerControl*>& timers() {
    static std::vector<TimerControl*> all;
    return all;
}
} // namespace

namespace detail {

void restartTimers(Form& f) {
    for (TimerControl* t : timers())
        if (t->form() == &f) t->restart();
}
std::vector<std::function<void()>> timerRestorers(Form& f) {
    std::vector<std::function<void()>> out;
    for (TimerControl* t : timers())
        if (t->form() == &f)
            out.push_back([t, interval = t->interval_, enabled = t->enabled_] {
                // A restorer may run after its timer was destroyed, so it acts only if the pointer
                // is still registered.
                if (std::find(timers().begin(), timers().end(), t) == timers().end()) return;
                t->interval_ = interval;
                t->enabled_ = enabled;
                t->restart();
            });
    return out;
}
} // namespace detail

struct TimerControl::Real {
    QTimer timer;
};

// A timer with no parent has no window and is always live.
TimerControl::TimerControl(Container* parent) : form_(parent ? &parent->parentForm() : nullptr) {
    timers().push_back(this);
}

TimerControl::~TimerControl() {
    std::erase(timers(), this);
    if (scheduled_) clock().cancel(scheduled_);
}

bool TimerControl::live() const {
    return !form_ || form_->Loaded();
}

void TimerControl::setInterval(int ms) {
    // Example: -5 becomes 0, which stops the ticks, and 70000 becomes 65535.
    interval_ = std::clamp(ms, 0, 65535);
    restart();
}

void TimerControl::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void TimerControl::restart() {
    if (scheduled_) clock().cancel(scheduled_);
    scheduled_ = 0;
    if (real_) real_->timer.stop();
    if (!enabled_ || interval_ <= 0 || !live()) return;
    if (clock().isVirtual()) {
        // The clock takes seconds: an interval of 5000 ms is scheduled as 5.0.
        scheduled_ = clock().schedule(interval_ / 1000.0, [this] { tick(); });
        return;
    }
    detail::realTimeStarted("a timer");
    if (!real_) {
        real_ = std::make_unique<Real>();
        QObject::connect(&real_->timer, &QTimer::timeout, [this] { tick(); });
    }
    real_->timer.start(interval_);
}

void TimerControl::tick() {
    if (clock().isVirtual()) {
        // The next tick is due one interval after this one, whatever the handler does.
        scheduled_ = 0;
        if (enabled_ && interval_ > 0 && live())
            scheduled_ = clock().schedule(interval_ / 1000.0, [this] { tick(); });
    }
    Reentry entry(running_);
    // A tick that comes while the handler runs is dropped here. With the virtual clock the next
    // tick was already scheduled above, so the beat goes on.
    if (!entry.entered() || Ended() || !live()) return;
    std::optional<detail::FormHold> hold;
    if (form_) hold.emplace(*form_);
    Timer();
}

} // namespace forms
