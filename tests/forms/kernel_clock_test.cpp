// The clock, waits and timers: virtual time in tests, no CPU while a real wait waits.
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "forms/timer.h"
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace forms;
namespace ft = forms::testing;

namespace {
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
} // namespace

// The real clock's own tests: the one place where a test program waits on real time.
struct KernelClockReal : ::testing::Test {
    void SetUp() override { ft::requireVirtualTime(false); }
    void TearDown() override { ft::requireVirtualTime(true); }
};

// Everywhere else time is virtual: a wait or a timer on the real clock fails the test.
TEST(KernelClock, RealTimeOutsideASessionFailsTheTest) {
    ASSERT_FALSE(forms::clock().isVirtual());
    EXPECT_NONFATAL_FAILURE(Wait(0.001), "a wait on the real clock");
    Timer t;
    t.setEnabled(false);
    t.setInterval(10);
    EXPECT_NONFATAL_FAILURE(t.setEnabled(true), "a timer on the real clock");
    t.setEnabled(false);
    int id = 0;
    EXPECT_NONFATAL_FAILURE(id = forms::clock().schedule(1, [] {}), "a scheduled action on the real clock");
    forms::clock().cancel(id);
}

TEST(KernelClock, VirtualWaitOf25SecondsCostsNoRealTime) {
    ft::Session s(10 * 3600);
    QElapsedTimer real;
    real.start();
    const double before = forms::clock().Monotonic();
    Wait(25);
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - before, 25.0);
    EXPECT_DOUBLE_EQ(forms::clock().Timer(), 10 * 3600 + 25.0);
    EXPECT_LT(real.elapsed(), 500);
}

TEST(KernelClock, ElapsedTimeIsMonotonicAcrossMidnight) {
    ft::Session s(86400 - 1.5, QDate(2024, 3, 14));
    const double start = forms::clock().Monotonic();
    Wait(3);
    EXPECT_NEAR(forms::clock().Timer(), 1.5, 1e-9); // the time of day wrapped
    EXPECT_EQ(forms::clock().Date(), QDate(2024, 3, 15));
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - start, 3.0); // the elapsed time did not
    EXPECT_EQ(forms::clock().TickCount(), 3000);
}

TEST(KernelClock, ScheduledActionsRunInOrderDuringAWait) {
    ft::Session s;
    QStringList log;
    ft::at(2, [&] { log << "b"; });
    ft::at(1, [&] { log << "a"; });
    ft::at(2, [&] { log << "c"; });
    ft::at(9, [&] { log << "late"; });
    Wait(5);
    EXPECT_EQ(log, (QStringList{"a", "b", "c"}));
    Wait(5);
    EXPECT_EQ(log.size(), 4);
}

TEST(KernelClock, NestedWaitsUnwindLastInFirstOut) {
    ft::Session s;
    QStringList log;
    const double t0 = forms::clock().Monotonic();
    ft::at(1, [&] {
        log << "inner start";
        Wait(10); // ends after the outer wait's own end: the outer one resumes only afterwards
        log << QStringLiteral("inner end %1").arg(forms::clock().Monotonic() - t0);
    });
    Wait(2);
    log << QStringLiteral("outer end %1").arg(forms::clock().Monotonic() - t0);
    EXPECT_EQ(log, (QStringList{"inner start", "inner end 11", "outer end 11"}));
}

TEST(KernelClock, TimerIsNeverReenteredAndTicksDuringWaits) {
    ft::Session s;
    Timer t;
    int entries = 0, depth = 0, maxDepth = 0;
    t.Timer = [&] {
        ++entries;
        maxDepth = std::max(maxDepth, ++depth);
        if (entries == 1) Wait(1.0); // ticks due meanwhile are dropped, not nested
        --depth;
    };
    t.setInterval(100);
    t.setEnabled(true);
    Wait(2.05);
    EXPECT_EQ(maxDepth, 1);
    // 20 ticks in 2 s; the 10 that fell due while the first handler waited (0.2 s to 1.1 s) were
    // dropped.
    EXPECT_EQ(entries, 10);
    t.setEnabled(false);
    Wait(1);
    EXPECT_EQ(entries, 10);
}

// Only the timer whose handler runs drops its ticks: the others go on while it waits.
TEST(KernelClock, AnotherTimerTicksWhileOneHandlerWaits) {
    ft::Session s;
    Timer slow, fast;
    int slowEntries = 0, fastTicks = 0, fastTicksDuringWait = -1;
    slow.Timer = [&] {
        if (++slowEntries > 1) return;
        const int before = fastTicks;
        Wait(1.9); // from 1 s to 2.9 s
        fastTicksDuringWait = fastTicks - before;
    };
    fast.Timer = [&] { ++fastTicks; };
    slow.setInterval(1000);
    fast.setInterval(250);
    Wait(1.5);
    EXPECT_EQ(slowEntries, 1);
    EXPECT_EQ(fastTicksDuringWait, 8); // 1 s (due after the slow one) to 2.75 s
}

TEST(KernelClock, IntervalZeroStopsTheTimerAndIntervalsAreCapped) {
    ft::Session s;
    Timer t;
    int ticks = 0;
    t.Timer = [&] { ++ticks; };
    t.setInterval(0);
    Wait(5);
    EXPECT_EQ(ticks, 0);
    t.setInterval(100000);
    EXPECT_EQ(t.Interval(), 65535);
}

TEST(KernelClock, HandlerExceptionNeverEndsTheProgram) {
    ft::Session s;
    Timer t;
    int ticks = 0;
    t.Timer = [&] {
        ++ticks;
        throw std::runtime_error("boom");
    };
    t.setInterval(500);
    Wait(1.6);
    EXPECT_EQ(ticks, 3); // the timer goes on after each failure
    EXPECT_EQ(ft::recorded("handler-error").size(), 3);
    EXPECT_FALSE(Ended());
    Event<int&> e;
    e = [](int& k) {
        k = 7;
        throw 42;
    };
    int k = 0;
    EXPECT_FALSE(e(k));
    EXPECT_EQ(k, 7);
}

TEST(KernelClock, DoEventsLetsAPollingLoopEnd) {
    ft::Session s;
    const double start = forms::clock().Monotonic();
    int turns = 0;
    while (forms::clock().Monotonic() - start < 0.5) {
        DoEvents();
        ++turns;
    }
    EXPECT_EQ(turns, 500);
}

TEST_F(KernelClockReal, WaitBurnsNoCpu) {
    ASSERT_FALSE(forms::clock().isVirtual());
    QElapsedTimer real;
    real.start();
    const double cpu = cpuSeconds();
    Wait(0.5);
    EXPECT_GE(real.elapsed(), 490);
    EXPECT_LT(cpuSeconds() - cpu, 0.1);
}

TEST(KernelClock, WaitUntilEndsAtTheEventThatMakesItHoldOrAtItsTimeout) {
    ft::Session s;
    bool clicked = false;
    ft::at(3.007, [&] { clicked = true; });
    double t0 = forms::clock().Monotonic();
    EXPECT_TRUE(WaitUntil([&] { return clicked; }, 25));
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - t0, 3.007);
    // Already true: no time passes.
    t0 = forms::clock().Monotonic();
    EXPECT_TRUE(WaitUntil([&] { return clicked; }, 25));
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - t0, 0.0);
    // Never true: the whole timeout, and false.
    t0 = forms::clock().Monotonic();
    EXPECT_FALSE(WaitUntil([] { return false; }, 25));
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - t0, 25.0);
    // Without a timeout it waits for the condition alone.
    bool later = false;
    ft::at(100, [&] { later = true; });
    t0 = forms::clock().Monotonic();
    EXPECT_TRUE(WaitUntil([&] { return later; }));
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - t0, 100.0);
}

TEST_F(KernelClockReal, WaitUntilSleepsBetweenEventsAndWakesOnTheOneThatMakesItHold) {
    ASSERT_FALSE(forms::clock().isVirtual());
    bool set = false;
    QTimer::singleShot(300, [&] { set = true; });
    int checks = 0;
    QElapsedTimer real;
    real.start();
    const double cpu = cpuSeconds();
    EXPECT_TRUE(WaitUntil(
        [&] {
            ++checks;
            return set;
        },
        5));
    EXPECT_GE(real.elapsed(), 290);
    EXPECT_LT(real.elapsed(), 2000);
    EXPECT_LT(cpuSeconds() - cpu, 0.1);
    // Checked after handled events only, not on a polling beat (which would be some fifteen).
    EXPECT_LE(checks, 6);
    // A timeout with nothing happening.
    real.restart();
    EXPECT_FALSE(WaitUntil([] { return false; }, 0.2));
    EXPECT_GE(real.elapsed(), 190);
}

// The one timer test on the real clock: intervals are milliseconds there too.
TEST_F(KernelClockReal, ATimerTicksEveryIntervalInMilliseconds) {
    ASSERT_FALSE(forms::clock().isVirtual());
    Timer t;
    int ticks = 0;
    t.Timer = [&] { ++ticks; };
    QElapsedTimer real;
    real.start();
    t.setInterval(40);
    t.setEnabled(true);
    EXPECT_TRUE(WaitUntil([&] { return ticks >= 3; }, 5.0));
    t.setEnabled(false);
    EXPECT_GE(real.elapsed(), 110);
    EXPECT_LT(real.elapsed(), 2000);
}
