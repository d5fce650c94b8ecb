#pragma once
// The timer control: `forms::Timer Timer1{this}; Timer1.setInterval(5000);
// Timer1.setEnabled(true); Timer1.Timer = [this] { Timer1_Timer(); };`
//
// Ticks come from the clock (virtual in tests). A tick that falls due while the handler still
// runs (it waits, or shows a message box) is dropped: the handler is never re-entered. Ticks go
// on while the window is disabled or hidden, during waits and during message boxes. Interval 0
// stops the ticks, as on the platform; intervals are capped at 65535 ms like the platform's.
// A timer on a window exists, as its window's controls do, only while the window is loaded: it
// starts counting when the window loads and stops when it unloads. A timer without a window runs
// whenever it is enabled.
#include "forms/event.h"
#include <functional>
#include <memory>
#include <vector>

namespace forms {

class Container;
class Form;
class TimerControl;

namespace detail {
// The window loaded or unloaded: its timers start or stop.
void restartTimers(Form& f);
// Functions that put the window's timers back as they are now (interval, enabled).
std::vector<std::function<void()>> timerRestorers(Form& f);
} // namespace detail

class TimerControl {
  public:
    explicit TimerControl(Container* parent = nullptr);
    ~TimerControl();
    TimerControl(const TimerControl&) = delete;
    TimerControl& operator=(const TimerControl&) = delete;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    int Index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    Event<> Timer;

    // Whether the handler is running now (a tick then is dropped).
    bool running() const { return running_; }
    Form* form() const { return form_; }

  private:
    friend void detail::restartTimers(Form& f);
    friend std::vector<std::function<void()>> detail::timerRestorers(Form& f);
    bool live() const;
    void restart();
    void tick();

    Form* form_; // the window it belongs to, if any
    int interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    int index_ = -1;
    int scheduled_ = 0; // clock schedule id (virtual mode)
    struct Real;
    std::unique_ptr<Real> real_; // Qt timer (real mode)
};

// The platform's name for it (the time of day is clock().Timer()).
using Timer = TimerControl;

} // namespace forms
