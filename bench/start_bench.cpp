// Measures how long each program of the suite takes to show its window, as a ratio to a bare Qt 6
// window measured in the same run, with the shared libraries each has loaded by then and the
// processor time each spends idle afterwards. "Shown" is the X map event of the program's first
// top-level window, watched on the root window (window manager or not).
// Usage: start_bench PROGRAM_FOLDER [RUNS]   (under an X display: xvfb-run -a)
#include "bench/benchkit.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

// Sees every top-level window mapped on the display.
struct MapWatch : QAbstractNativeEventFilter {
    bool mapped = false;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(message);
        if ((ev->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
        // Menus and tooltips (override-redirect) are not a program's window.
        if (!reinterpret_cast<const xcb_map_notify_event_t*>(ev)->override_redirect) mapped = true;
        return false;
    }
};

double cpuTicks(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toDouble() + fields.value(12).toDouble(); // utime + stime
}

int libraries(pid_t pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return 0;
    QSet<QByteArray> names;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (const int at = line.indexOf('/'); at >= 0 && line.contains(".so")) names.insert(line.mid(at));
    return static_cast<int>(names.size());
}

struct Run {
    double showMs = -1, idleCpuMs = 0;
    int libs = 0;
};

void waitFor(MapWatch& watch, int ms) {
    QElapsedTimer t;
    t.start();
    while (!watch.mapped && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Sets the launch flag of the folder's hand-over record (its first two bytes, little-endian 1).
void setLaunchFlag(const QString& folder) {
    QFile f(QDir(folder).filePath(QStringLiteral("pilote.kor")));
    if (!f.open(QIODevice::ReadWrite)) return;
    f.write(QByteArray("\x01\x00", 2));
}

Run measure(const QString& program, const QString& folder, MapWatch& watch) {
    Run r;
    watch.mapped = false;
    QCoreApplication::processEvents(); // what was pending before the start is not this program's
    watch.mapped = false;
    const QByteArray path = program.toLocal8Bit();
    char* args[] = {const_cast<char*>(path.constData()), nullptr};
    const QByteArray cwd = QDir::currentPath().toLocal8Bit();
    QDir::setCurrent(folder);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.constData(), nullptr, nullptr, args, environ);
    QDir::setCurrent(QString::fromLocal8Bit(cwd));
    if (failed) return r;
    waitFor(watch, 10000);
    if (watch.mapped) r.showMs = t.nsecsElapsed() / 1e6;
    r.libs = libraries(pid);
    // Idle: the window up, nothing happening, for two seconds.
    QCoreApplication::processEvents();
    const double before = cpuTicks(pid);
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    r.idleCpuMs = (cpuTicks(pid) - before) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "start_bench watches X map events: run it under an X display (xvfb-run -a)\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "no X connection\n");
        return 2;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask =
        XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    MapWatch watch;
    application.installNativeEventFilter(&watch);

    // A copy of the program folder, so that the measured starts write nothing into the real one.
    QTemporaryDir copy;
    benchkit::copyFolder(QString::fromLocal8Bit(argv[1]), copy.path());
    struct Program {
        Program(QString n, QString p) : name(std::move(n)), path(std::move(p)) {}
        QString name, path;
        std::vector<double> show, idle;
        int libs = 0;
    };
    std::vector<Program> programs;
    programs.emplace_back(QStringLiteral("bare Qt 6 window"),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/bare_window"));
    programs.emplace_back(QStringLiteral("bare + one label"),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/bare_label"));
    for (const char* name : {"KORMILAN5", "VESTRAMO", "PALUNDRE", "TAVERNO"})
        if (const QString p = QDir(copy.path()).filePath(QString::fromLatin1(name));
            QFileInfo(p).isExecutable())
            programs.emplace_back(QString::fromLatin1(name), p);

    // Interleaved, so that whatever else the machine does weighs on every program alike.
    for (int i = 0; i < runs; ++i)
        for (Program& p : programs) {
            // The two modules start only as the launcher starts them: with the launch flag set
            // (their first read clears it again).
            if (p.name == QLatin1String("TAVERNO") || p.name == QLatin1String("PALUNDRE"))
                setLaunchFlag(copy.path());
            const Run r = measure(p.path, copy.path(), watch);
            if (r.showMs >= 0) p.show.push_back(r.showMs);
            p.idle.push_back(r.idleCpuMs);
            p.libs = r.libs;
        }

    const double bare = median(programs[0].show), label = median(programs[1].show);
    std::printf("%d runs each, medians; start = process start to the X map of its window\n", runs);
    std::printf("%-18s %10s %8s %8s %10s %16s\n", "program", "start ms", "ratio", "/ label", "libraries",
                "idle CPU ms/2 s");
    for (const Program& p : programs) {
        const double m = median(p.show);
        std::printf("%-18s %10.1f %8.2f %8.2f %10d %16.1f\n", qPrintable(p.name), m,
                    bare > 0 ? m / bare : 0.0, label > 0 ? m / label : 0.0, p.libs, median(p.idle));
    }
    // The installation module shows its window after the one-second pause of its first score
    // display, which its design asks for: its start is also given without it.
    for (const Program& p : programs)
        if (p.name == QLatin1String("VESTRAMO") && !p.show.empty()) {
            const double m = median(p.show) - 1000;
            std::printf("%-18s %10.1f %8.2f   (less its designed one-second pause)\n", "VESTRAMO", m,
                        bare > 0 ? m / bare : 0.0);
        }
    std::fflush(stdout);
    return 0;
}
