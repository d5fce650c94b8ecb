/*
 * Keeps one clock that either follows system time or runs on virtual milliseconds that move only
 * while something waits. Impl holds the state of both modes. In virtual mode, a queue of scheduled
 * actions is fired by advance in order of due time, then of scheduling. In real mode, Qt
 * single-shot timers are parented to host, and nested QEventLoops are stacked in loops so
 * breakAllWaits can quit them. wait and waitUntil go through advance or realWait depending on the
 * mode; doEvents and runNext use advance in virtual mode.
 */
#include "forms/clock.h"
#include "forms/detail/services.h"
#include "forms/event.h"
#include "forms/form.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace forms {

struct Clock::Impl {
    bool virt = false;
    QDateTime start;   // virtual mode: the date and time at virtual 0
    qint64 now = 0;    // virtual mode: ms since start
    qint64 limit = -1; // virtual mode: past this, the session fails and the program ends
    // Started when the clock is constructed; in real mode TickCount is the milliseconds since
    // then.
    QElapsedTimer mono;

    // One scheduled action: at is its virtual due time, seq breaks ties so earlier schedule calls
    // fire first, and id lets cancel find it.
    struct Due {
        qint64 at;
        quint64 seq;
        int id;
        std::function<void()> fn;
    };
    std::vector<Due> queue; // virtual mode
    // Incremented on each virtual schedule and not reset by useVirtual, so the tie order stays
    // strict.
    quint64 seq = 0;
    // Ids increase from 1 across both modes.
    int nextId = 1;

    QObject host; // real mode: parent of the scheduled single-shot timers
    // Live real-mode timers by id; an entry goes when its timer fires or is cancelled, so a cancel
    // after firing finds nothing.
    std::map<int, QTimer*> realTimers;
    // Running realWait loops, innermost last.
    std::vector<QEventLoop*> loops;
    // Count of advance and realWait calls in progress, reported by waitDepth.
    int depth = 0;

    // Seconds to whole milliseconds, rounded: 2.5 gives 2500 and 0.0004 gives 0. Zero, negative
    // and NaN all give 0, because the test is written as not-greater-than-zero.
    static qint64 ms(double seconds) {
        if (!(seconds > 0)) return 0;
        return static_cast<qint64>(std::llround(seconds * 1000.0));
    }

    void processPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    // Virtual time passes to now + span, firing what falls due on the way, in order. With a
    // condition, it stops as soon as the condition holds, checked after every handled event.
    bool advance(qint64 span, const std::function<bool()>* done = nullptr) {
        // A negative span has no time bound: the loop runs until the condition holds or nothing
        // due is left. Example: now 1000 and span 2500 give target 3500; an action due at 1200
        // fires, one due at 3600 stays queued, and now ends at 3500.
        const qint64 target = span < 0 ? std::numeric_limits<qint64>::max() : now + span;
        ++depth;
        // Pending events are handled and the condition is checked before any time passes, so a
        // condition that already holds costs no virtual time.
        processPending();
        bool met = done && (*done)();
        while (!met && !Ended()) {
            // The queue is unsorted; each step scans it for the earliest (at, seq) pair, since
            // handlers may schedule or cancel while the loop runs.
            auto next = std::min_element(queue.begin(), queue.end(), [](const Due& a, const Due& b) {
                return a.at != b.at ? a.at < b.at : a.seq < b.seq;
            });
            if (next == queue.end() || next->at > target) break;
            // Moved out and erased before it runs, so a handler that schedules, cancels or waits
            // again sees the queue without it.
            Due due = std::move(*next);
            queue.erase(next);
            // A wait nested in an earlier handler may already have moved now past this due time;
            // max keeps virtual time from going back.
            now = std::max(now, due.at);
            // The limit is checked before firing, so an action due past the limit never runs.
            if (overLimit()) break;
            detail::guarded(due.fn);
            processPending();
            met = done && (*done)();
        }
        // Time reaches the full target only when the wait ran its course; when the condition ended
        // it, now stays at the last fired action.
        if (!met && !Ended() && span >= 0) now = std::max(now, target);
        // Also catches a target that crosses the limit with nothing due on the way.
        overLimit();
        --depth;
        return met;
    }

    bool overLimit() {
        if (limit < 0 || now <= limit) return false;
        // Cleared before reporting, so later checks do not report the same failure again.
        limit = -1;
        detail::reportFailure(
            QStringLiteral("virtual time ran past the session's limit: a window nobody closed "
                           "or a loop that never ends"));
        End();
        return true;
    }

    // A nested event loop that sleeps until an event comes. With a condition, the condition is
    // checked each time the loop has handled what was pending and is about to sleep again: no
    // polling, no CPU while nothing happens. A negative span waits for the condition alone.
    bool realWait(qint64 span, const std::function<bool()>* done = nullptr) {
        // A condition that already holds returns before any loop or timer is made.
        if (done && (*done)()) return true;
        detail::realTimeStarted("a wait");
        QEventLoop loop;
        QTimer t;
        t.setSingleShot(true);
        t.setTimerType(Qt::PreciseTimer);
        QObject::connect(&t, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Capped at the largest int because QTimer takes int milliseconds; with a negative span no
        // timer starts, and only the condition or breakAllWaits ends the loop.
        if (span >= 0) t.start(static_cast<int>(std::min<qint64>(span, std::numeric_limits<int>::max())));
        bool met = false;
        QMetaObject::Connection check;
        if (done) {
            auto* dispatcher = QAbstractEventDispatcher::instance();
            // aboutToBlock fires each time the dispatcher is about to sleep after handling what
            // was pending; met keeps the loop from being quit twice.
            check = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                if (!met && (*done)()) {
                    met = true;
                    loop.quit();
                }
            });
        }
        // Pushed so breakAllWaits can quit it and popped once exec returns, keeping the stack in
        // nesting order.
        loops.push_back(&loop);
        ++depth;
        loop.exec();
        --depth;
        loops.pop_back();
        QObject::disconnect(check);
        // Checked once more, so a condition that came true as a timeout or breakAllWaits ended the
        // loop still counts.
        return met || (done && (*done)());
    }
};

Clock::Clock() : d_(std::make_unique<Impl>()) {
    d_->mono.start();
}
Clock::~Clock() = default;

// Constructed on first use; its construction starts the real-mode tick counter.
Clock& clock() {
    static Clock c;
    return c;
}

bool Clock::isVirtual() const {
    return d_->virt;
}

void Clock::useVirtual(const QDateTime& start) {
    d_->virt = true;
    d_->start = start;
    d_->now = 0;
    d_->limit = -1;
    d_->queue.clear();
}

void Clock::useReal() {
    d_->virt = false;
    d_->queue.clear();
    d_->limit = -1;
}

// Relative to current virtual time: now 4000 and 30 seconds give a limit of 34000.
void Clock::setVirtualLimit(double seconds) {
    d_->limit = seconds < 0 ? -1 : d_->now + Impl::ms(seconds);
}

QDateTime Clock::Now() const {
    return d_->virt ? d_->start.addMSecs(d_->now) : QDateTime::currentDateTime();
}
QDate Clock::Date() const {
    return Now().date();
}
QTime Clock::Time() const {
    return Now().time();
}
// Derived from Now, so in virtual mode it follows the virtual start and falls back to 0 at
// midnight.
double Clock::Timer() const {
    return Now().time().msecsSinceStartOfDay() / 1000.0;
}
// In virtual mode this counts from the virtual start.
qint64 Clock::TickCount() const {
    return d_->virt ? d_->now : d_->mono.elapsed();
}
double Clock::Monotonic() const {
    return TickCount() / 1000.0;
}
int Clock::waitDepth() const {
    return d_->depth;
}

void Clock::wait(double seconds) {
    // After the program ends, a wait returns at once without calling detail::waitEnded.
    if (Ended()) return;
    if (d_->virt)
        d_->advance(Impl::ms(seconds));
    else
        d_->realWait(Impl::ms(seconds));
    detail::waitEnded();
}

bool Clock::waitUntil(const std::function<bool()>& done, double seconds) {
    // After the program ends, the condition is evaluated once and nothing waits.
    if (Ended()) return done();
    const qint64 span = seconds < 0 ? -1 : Impl::ms(seconds);
    bool met = false;
    if (d_->virt) {
        met = d_->advance(span, &done);
        // Nothing left that could make it hold: a window waits for input nobody scripted.
        if (!met && span < 0 && !Ended())
            detail::reportFailure(QStringLiteral("a wait for a condition ran out of scripted actions"));
    } else {
        met = d_->realWait(span, &done);
    }
    detail::waitEnded();
    return met;
}

void Clock::doEvents() {
    if (d_->virt)
        d_->advance(1);
    else
        d_->processPending();
}

// The id is taken before the mode branch, so both modes draw from one counter.
int Clock::schedule(double seconds, std::function<void()> action) {
    const int id = d_->nextId++;
    if (d_->virt) {
        d_->queue.push_back({d_->now + Impl::ms(seconds), d_->seq++, id, std::move(action)});
        return id;
    }
    detail::realTimeStarted("a scheduled action");
    auto* t = new QTimer(&d_->host);
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    // The entry is erased and the timer's deletion scheduled before the action runs, so an action
    // that cancels its own id finds nothing to stop.
    QObject::connect(t, &QTimer::timeout, t, [this, id, t, fn = std::move(action)] {
        d_->realTimers.erase(id);
        t->deleteLater();
        detail::guarded(fn);
    });
    d_->realTimers[id] = t;
    t->start(static_cast<int>(Impl::ms(seconds)));
    return id;
}

void Clock::cancel(int id) {
    // Removes the id from whichever mode holds it; an unknown or already fired id changes nothing.
    std::erase_if(d_->queue, [id](const Impl::Due& d) { return d.id == id; });
    if (auto it = d_->realTimers.find(id); it != d_->realTimers.end()) {
        it->second->stop();
        it->second->deleteLater();
        d_->realTimers.erase(it);
    }
}

bool Clock::runNext() {
    // Real mode has no queue to step through, so it reports nothing scheduled.
    if (!d_->virt || d_->queue.empty()) return false;
    auto next =
        std::min_element(d_->queue.begin(), d_->queue.end(), [](const Impl::Due& a, const Impl::Due& b) {
            return a.at != b.at ? a.at < b.at : a.seq < b.seq;
        });
    // Advances to the earliest due time, which fires every action due at that moment in seq order.
    // Example: now 200 with two actions at 500 advances 300 and fires both.
    d_->advance(std::max<qint64>(0, next->at - d_->now));
    return true;
}

void Clock::breakAllWaits() {
    // Each quit realWait returns and pops itself; virtual advances are not affected.
    for (QEventLoop* l : d_->loops)
        l->quit();
}

} // namespace forms
