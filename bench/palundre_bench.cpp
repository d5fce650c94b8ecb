// Measures PALUNDRE as a trainee meets it: the time from the start of the process to the first paint
// of its main window, and the processor share of the elementary circuit while the molecule runs at
// its fastest (4 ms ticks) during the exercise.
// Usage: palundre_bench PROGRAM_FOLDER [SECONDS]   (under a display or QT_QPA_PLATFORM=offscreen)
#include "basics/cirelem.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "common/fichepilote.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Under valgrind --tool=callgrind the counts cover only the measured run (instructions by tick are
// repeatable whatever the machine's load); elsewhere these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(what)
#endif

namespace {

// Seconds since this process was started by the system.
double processAge() {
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

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The first paint of the window or of anything inside it (a window whose client area covers it
// all is not painted itself), watched over the whole application until it comes.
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

void copyFolder(const QString& from, const QString& to) {
    for (const QFileInfo& info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(info.fileName());
        if (info.isDir()) {
            QDir().mkpath(target);
            copyFolder(info.filePath(), target);
        } else if (!info.isExecutable()) {
            QFile::copy(info.filePath(), target);
        }
    }
}

// Runs the real event loop for this many seconds (a loop of its own: quitting the application
// would first ask its windows to close).
void run(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void press(basics::KMgene& w, const char* key) {
    w.Toolbar1.Buttons(QLatin1String(key)).widget()->click();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 || argc == 3) {
        // A copy of the program folder, launched as by the launcher, so that the measured run writes
        // nothing into the real one; the module is measured in a fresh process of its own.
        QTemporaryDir copy;
        copyFolder(QString::fromLocal8Bit(argv[1]), copy.path());
        common::FichePilote pilote;
        pilote.Lancement = 1;
        QFile file(copy.filePath(QStringLiteral("pilote.kor")));
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(pilote.toBytes());
        file.close();
        const QByteArray folder = copy.path().toLocal8Bit();
        const QByteArray seconds = argc == 3 ? QByteArray(argv[2]) : QByteArray("10");
        // This program's own path, read before the fork: valgrind follows an exec of that path but
        // not of /proc/self/exe (its own tool there).
        char self[4096] = {};
        if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            char measure[] = "--measure";
            char* args[] = {argv[0], measure, const_cast<char*>(folder.constData()),
                            const_cast<char*>(seconds.constData()), nullptr};
            execv(self, args);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [SECONDS]\n", argv[0]);
        return 2;
    }
    const double atMain = processAge();
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const double seconds = std::atof(argv[3]);
    forms::app().setPath(folder);
    forms::app().setTitle(QStringLiteral("PALUNDRE"));
    forms::screen().readFromSystem();
    common::setProgramFolder(folder);

    auto& main = forms::form<basics::KMgene>();
    forms::setMainForm(&main);
    FirstPaint paint;
    paint.watch(main.window());
    main.Show();
    QElapsedTimer guard;
    guard.start();
    while (paint.age < 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    // The circuit at its fastest, the exercise running with its labels coming up.
    press(main, "EXERCICES");
    auto& circuit = forms::form<basics::CirElem>();
    circuit.Slider1.setValue(42);
    run(3.2);
    press(main, "SUITE");
    run(1);

    // The ticks that really ran: the lap position, looked at ten times a second, never moves by a
    // whole lap between two looks.
    long ticks = 0;
    int last = circuit.CompteurTrajet();
    QTimer counter;
    QObject::connect(&counter, &QTimer::timeout, [&] {
        const int now = circuit.CompteurTrajet();
        ticks += (now - last + basics::kTicksParTour) % basics::kTicksParTour;
        last = now;
    });
    counter.start(100);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    CALLGRIND_ZERO_STATS;
    run(seconds);
    CALLGRIND_DUMP_STATS_AT("molecule");
    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;

    std::printf("process start to main(): %.0f ms\n", atMain * 1000);
    std::printf("process start to the first paint of the main window: %.0f ms\n", paint.age * 1000);
    std::printf("molecule at 4 ms ticks: %.1f s elapsed, %.0f ms of processor time (%.1f %% of one core)\n",
                elapsed, cpu * 1000, 100 * cpu / elapsed);
    std::printf("ticks run: %ld (%.0f a second; %.0f at 4 ms)\n", ticks, ticks / elapsed, 1000 / 4.0);
    std::fflush(stdout);
    return 0;
}
