#pragma once
// The one clock of a program: time of day, date, tick counter, monotonic time, waits and the
// timers' schedule.
//
// Real mode (programs): time is the system's, a wait runs a nested Qt event loop that wakes on a
// timer (no polling, no CPU while nothing happens), timers are Qt timers.
// Virtual mode (tests): time stands still until something waits. A wait advances virtual time to
// its end, firing in order every timer tick and scheduled action that falls due on the way, with
// pending events handled between them. A 25-second wait costs no real time.
//
// Waits nest last in, first out: a wait started inside a handler that runs during another wait
// must end before the outer one can.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace forms {

class Clock {
  public:
    Clock();
    ~Clock();

    bool isVirtual() const;
    // Switches to virtual time starting at the given local date and time. Scheduled actions of
    // an earlier virtual run are dropped.
    void useVirtual(const QDateTime& start);
    void useReal();

    double Timer() const;  // seconds since midnight
    QDateTime Now() const; // local date and time
    QDate Date() const;
    QTime Time() const;
    qint64 TickCount() const; // milliseconds, monotonic (the platform's tick counter)
    double Monotonic() const; // seconds, monotonic; elapsed times come from here, never from Timer()

    // Waits `seconds` while handling events (see above). Ends at once when the program ends.
    void wait(double seconds);
    // Waits until `done` holds or `seconds` have passed, handling events meanwhile; true when
    // `done` ended it. A negative timeout waits for the condition alone.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    // Handles the pending events once. In virtual mode it also lets one millisecond pass, as a
    // real one costs some time: a loop that polls the clock around DoEvents ends in tests too.
    void doEvents();
    // How many waits are running (nested).
    int waitDepth() const;

    // Virtual mode: runs `action` when virtual time reaches now + seconds (in order of time, then
    // of scheduling). Returns an id for cancel(). Real mode: a single-shot Qt timer.
    int schedule(double seconds, std::function<void()> action);
    void cancel(int id);
    // Virtual mode: advances to the earliest scheduled item and fires it; false when none is
    // scheduled (a modal window waits for the test's actions this way).
    bool runNext();

    // Ends every running wait at once (the program is ending).
    void breakAllWaits();
    // Virtual mode: virtual time may pass at most this many seconds more; past it the test fails
    // and the program ends (a window nobody closes, a loop that never ends). Negative: no limit.
    void setVirtualLimit(double seconds);

    struct Impl;

  private:
    std::unique_ptr<Impl> d_;
};

Clock& clock();

// The platform's names for the above.
inline void Wait(double seconds) {
    clock().wait(seconds);
}
inline bool WaitUntil(const std::function<bool()>& done, double seconds = -1) {
    return clock().waitUntil(done, seconds);
}
inline void DoEvents() {
    clock().doEvents();
}
inline QDateTime Now() {
    return clock().Now();
}
inline QDate Date() {
    return clock().Date();
}
inline qint64 TickCount() {
    return clock().TickCount();
}
inline double Monotonic() {
    return clock().Monotonic();
}

} // namespace forms
