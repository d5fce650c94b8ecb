// What the benchmarks share: the process's age and processor time, the first paint of a window, a
// copy of the program folder to measure on, and a stretch of the real event loop.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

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

} // namespace benchkit
