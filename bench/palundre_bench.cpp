// Measures PALUNDRE as a trainee meets it: the time from the start of the process to the first paint
// of its main window, and the processor share of the elementary circuit while the molecule runs at
// its fastest (4 ms ticks) during the exercise.
// Usage: palundre_bench PROGRAM_FOLDER [SECONDS]   (under a display or QT_QPA_PLATFORM=offscreen)
#include "basics/cirelem.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "bench/benchkit.h"
#include "common/fichepilote.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"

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

void press(basics::KMgene& w, const char* key) {
    static_cast<QAbstractButton*>(forms::testing::widget(w.Toolbar1.Buttons(QLatin1String(key))))->click();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 || argc == 3) {
        // A copy of the program folder, launched as by the launcher, so that the measured run writes
        // nothing into the real one; the module is measured in a fresh process of its own.
        QTemporaryDir copy;
        benchkit::copyFolder(QString::fromLocal8Bit(argv[1]), copy.path(), false);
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
    const double atMain = benchkit::processAge();
    forms::Screen::takeOverScaling(); // as the program does
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const double seconds = std::atof(argv[3]);
    forms::app().setPath(folder);
    forms::app().setTitle(QStringLiteral("PALUNDRE"));
    forms::screen().readFromSystem();
    common::setProgramFolder(folder);

    auto& main = forms::form<basics::KMgene>();
    forms::setMainForm(&main);
    benchkit::FirstPaint paint;
    paint.watch(forms::testing::window(main));
    main.Show();
    QElapsedTimer guard;
    guard.start();
    while (paint.age < 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    // The circuit at its fastest, the exercise running with its labels coming up.
    press(main, "EXERCICES");
    auto& circuit = forms::form<basics::CirElem>();
    circuit.Slider1.setValue(42);
    benchkit::run(3.2);
    press(main, "SUITE");
    benchkit::run(1);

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
    const double cpuBefore = benchkit::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    CALLGRIND_ZERO_STATS;
    benchkit::run(seconds);
    CALLGRIND_DUMP_STATS_AT("molecule");
    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = benchkit::cpuSeconds() - cpuBefore;

    std::printf("process start to main(): %.0f ms\n", atMain * 1000);
    // 15 at 96 dpi, 12 at 120 dpi (QT_FONT_DPI=120 or QT_SCALE_FACTOR=1.25): the "_125" pictures.
    std::printf("twips per pixel: %g\n", forms::screen().TwipsPerPixelX());
    std::printf("process start to the first paint of the main window: %.0f ms\n", paint.age * 1000);
    std::printf("molecule at 4 ms ticks: %.1f s elapsed, %.0f ms of processor time (%.1f %% of one core)\n",
                elapsed, cpu * 1000, 100 * cpu / elapsed);
    std::printf("ticks run: %ld (%.0f a second; %.0f at 4 ms)\n", ticks, ticks / elapsed, 1000 / 4.0);
    std::fflush(stdout);
    return 0;
}
