#include "forms/timer.h"
#include "forms/clock.h"
#include "forms/container.h"
#include "forms/form.h"
#include <QTimer>
#include <algorithm>
#include <optional>

namespace forms {

struct TimerControl::Real {
    QTimer timer;
};

TimerControl::TimerControl(Container* parent) : parent_(parent) {}

TimerControl::~TimerControl() {
    if (scheduled_) clock().cancel(scheduled_);
}

void TimerControl::setInterval(int ms) {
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
    if (!enabled_ || interval_ <= 0) return;
    if (clock().isVirtual()) {
        scheduled_ = clock().schedule(interval_ / 1000.0, [this] { tick(); });
        return;
    }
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
        if (enabled_ && interval_ > 0) scheduled_ = clock().schedule(interval_ / 1000.0, [this] { tick(); });
    }
    Reentry entry(running_);
    if (!entry.entered() || Ended()) return;
    std::optional<detail::FormHold> hold;
    if (parent_) hold.emplace(parent_->parentForm());
    Timer();
}

} // namespace forms
