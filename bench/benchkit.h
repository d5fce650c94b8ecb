// What the benchmarks share: the process's age and processor time, the first paint of a window, a
// copy of the program folder to measure on, a stretch of the real event loop, the machine's load,
// clicks and keys sent as the window system sends them, and an interaction timed beside its
// plain-Qt yardstick.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

// Under valgrind --tool=callgrind --collect-atstart=no, an interaction's instructions are collected
// from its input to its paint alone (repeatable whatever the machine's load), each timed input's in
// a dump of its own named after the interaction; elsewhere these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(what)
#define RUNNING_ON_VALGRIND 0
#endif

namespace benchkit {

// Seconds since this process was started by the system.
inline double processAge() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field; // field 22: start time in clock ticks since boot
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started;
}

// Processor time this process has used, user and system, in seconds.
inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The process's age at the first paint of a window or of anything inside it. Watched over the whole
// application until it comes: a window whose client area covers it all is not painted itself, only what is
// inside it.
struct FirstPaint : QObject {
    QWidget* window = nullptr;
    double age = -1;
    void watch(QWidget* w) {
        window = w;
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && age < 0) {
            const auto* w = qobject_cast<QWidget*>(watched);
            if (w && (w == window || window->isAncestorOf(w))) {
                age = processAge();
                QCoreApplication::instance()->removeEventFilter(this);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Copies a program folder, so that a measured run writes nothing into the real one. Without its
// programs, nothing measured in this process can start a real one.
inline void copyFolder(const QString& from, const QString& to, bool withPrograms = true) {
    for (const QFileInfo& info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(info.fileName());
        if (info.isDir()) {
            QDir().mkpath(target);
            copyFolder(info.filePath(), target, withPrograms);
        } else if (withPrograms || !info.isExecutable()) {
            QFile::copy(info.filePath(), target);
        }
    }
}

// Runs the real event loop for this many seconds (a loop of its own: quitting the application
// would first ask its windows to close).
inline void run(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The processor time of the calling thread, in milliseconds.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The machine's load average over the last minute.
inline double loadAverage() {
    double load = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = -1;
        std::fclose(f);
    }
    return load;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds since the first input sent: the time stamps the window system gives its events, so
// that the toolkit tells a second press close to the last click as a double-click.
inline int inputTime() {
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<int>(since.elapsed());
}

// A mouse event at `at` (in `top`'s coordinates) sent to its native window as the window system
// sends it: routed to the widget under the pointer, or to the one holding the press. Delivered at
// once: a handler that waits (a pause, a dialog) returns when its wait is over.
inline void mouseAsTheSystem(QWidget* top, QEvent::Type type, QPointF at, Qt::MouseButton button,
                             Qt::MouseButtons buttons) {
    qt_handleMouseEvent(top->windowHandle(), at, top->mapToGlobal(at), buttons, button, type, Qt::NoModifier,
                        inputTime());
}

// The centre of `w` in its window's coordinates.
inline QPointF centreInWindow(QWidget* w) {
    return w->mapTo(w->window(), QRectF(w->rect()).center());
}

// A press and a release of the left button at the centre of `w`.
inline void clickAsTheSystem(QWidget* w) {
    QWidget* top = w->window();
    const QPointF at = centreInWindow(w);
    mouseAsTheSystem(top, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouseAsTheSystem(top, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A key pressed and let go on `w`'s window, as the window system sends it.
inline void keyAsTheSystem(QWidget* w, int key) {
    QWindow* native = w->window()->windowHandle();
    qt_handleKeyEvent(native, QEvent::KeyPress, key, Qt::NoModifier);
    qt_handleKeyEvent(native, QEvent::KeyRelease, key, Qt::NoModifier);
}

// The application of a bench that times interactions: it tells a watcher each event once it has
// been handled, so that a paint is timed when it is done.
class Application : public QApplication {
  public:
    using QApplication::QApplication;
    std::function<void(QObject*, QEvent*)> handled;
    bool notify(QObject* receiver, QEvent* event) override {
        const bool result = QApplication::notify(receiver, event);
        if (handled) handled(receiver, event);
        return result;
    }
};

// An interaction as a user meets it: readied (outside the time), then the input sent, and timed
// from the input to the end of the first paint of `painted` (or of what it holds) once `done`
// holds, in elapsed time and in the interface thread's processor time. An input that paints
// nothing within a second (a minute under valgrind) is counted apart.
struct Interaction {
    const char* name;
    std::function<void()> ready = [] {};
    std::function<void()> input = {};
    std::function<QWidget*()> painted = {};
    std::function<bool()> done = {};
    std::vector<double> times{}, cpu{};
    int unpainted = 0;
};

inline void timeOnce(Application& app, Interaction& i, double gap) {
    i.ready();
    run(gap);
    QWidget* target = i.painted();
    double ms = -1, cpu = 0;
    QElapsedTimer t;
    double cpu0 = 0;
    app.handled = [&](QObject* o, QEvent* e) {
        if (ms >= 0 || e->type() != QEvent::Paint || !o->isWidgetType()) return;
        auto* w = static_cast<QWidget*>(o);
        if ((w == target || target->isAncestorOf(w)) && i.done()) {
            ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
            cpu = threadCpuMs() - cpu0;
            CALLGRIND_TOGGLE_COLLECT;
        }
    };
    const qint64 giveUp = RUNNING_ON_VALGRIND ? 60000 : 1000;
    t.start();
    cpu0 = threadCpuMs();
    CALLGRIND_TOGGLE_COLLECT;
    i.input();
    while (ms < 0 && t.elapsed() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    app.handled = nullptr;
    if (ms < 0) CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(i.name);
    if (ms < 0) {
        ++i.unpainted;
        return;
    }
    i.times.push_back(ms);
    i.cpu.push_back(cpu);
}

// `samples` of each, in alternate blocks of `block` so that the machine's load weighs on both alike,
// `gap` seconds of idle before each; then each one's median, worst and processor time at the median,
// and the interaction's median as a ratio to the yardstick's.
inline void sideBySide(Application& app, Interaction& measured, Interaction& yardstick, int samples,
                       int block, double gap) {
    // The real pointer out of every window, so that no window system's crossing or hover event paints
    // a control during a measure.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen, screen->geometry().bottomLeft());
    std::printf("%s beside %s, load %.1f at the start\n", measured.name, yardstick.name, loadAverage());
    std::fflush(stdout);
    for (int done = 0; done < samples; done += block) {
        for (int k = 0; k < std::min(block, samples - done); ++k)
            timeOnce(app, measured, gap);
        for (int k = 0; k < std::min(block, samples - done); ++k)
            timeOnce(app, yardstick, gap);
    }
    for (const Interaction* i : {&measured, &yardstick}) {
        if (i->times.empty()) {
            std::printf("  %-28s nothing painted on any of %d inputs\n", i->name, i->unpainted);
            continue;
        }
        std::printf("  %-28s %3zu times: %6.2f ms median, %6.2f ms worst, %5.2f ms of processor time at the "
                    "median",
                    i->name, i->times.size(), median(i->times),
                    *std::max_element(i->times.begin(), i->times.end()), median(i->cpu));
        if (i->unpainted) std::printf("; %d inputs painted nothing", i->unpainted);
        std::printf("\n");
    }
    if (!measured.times.empty() && !yardstick.times.empty())
        std::printf("  ratio %.2f elapsed, %.2f processor; load %.1f at the end\n",
                    median(measured.times) / median(yardstick.times),
                    median(measured.cpu) / median(yardstick.cpu), loadAverage());
    std::fflush(stdout);
}

} // namespace benchkit
