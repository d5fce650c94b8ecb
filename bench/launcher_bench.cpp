// Measures the launcher as a user meets it: the time from the start of the process to the first
// paint of its main window, and the processor time spent during a trainee's two-second start wait,
// while idle, and while a window waits 25 seconds on a condition.
// Usage: launcher_bench PROGRAM_FOLDER   (run it under a display or QT_QPA_PLATFORM=offscreen)
#include "bench/benchkit.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "launcher/bienvenue.h"
#include "launcher/etatlanceur.h"
#include "launcher/modulkorm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc == 2) {
        // A copy of the program folder, so that the measured start writes nothing into the real
        // one; the launcher is then measured in a fresh process of its own.
        QTemporaryDir copy;
        benchkit::copyFolder(QString::fromLocal8Bit(argv[1]), copy.path());
        const QByteArray folder = copy.path().toLocal8Bit();
        const pid_t child = fork();
        if (child == 0) {
            char measure[] = "--measure";
            char* args[] = {argv[0], measure, const_cast<char*>(folder.constData()), nullptr};
            execv("/proc/self/exe", args);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const double atMain = benchkit::processAge();
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    forms::app().setPath(folder);
    forms::app().setTitle(QStringLiteral("KORMILAN5"));
    forms::screen().readFromSystem();
    common::setProgramFolder(folder);

    auto& main = forms::form<launcher::Bienvenue>();
    benchkit::FirstPaint paint;
    paint.watch(forms::testing::window(main));
    const double beforeShow = benchkit::processAge();
    main.Show();
    QElapsedTimer guard;
    guard.start();
    while (paint.age < 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    const double cpuBefore = benchkit::cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    launcher::etat().NumConnecte = 7;
    launcher::PreparerLancement(7, QStringLiteral("VESTRAMO"));
    const double waitWall = wall.elapsed() / 1000.0;
    const double waitCpu = benchkit::cpuSeconds() - cpuBefore;

    // A window waiting on a condition (the answer box's "until OK is clicked or 25 seconds pass"):
    // the wait sleeps between events.
    const double condBefore = benchkit::cpuSeconds();
    QElapsedTimer condWall;
    condWall.start();
    forms::WaitUntil([] { return false; }, 25);
    const double condSeconds = condWall.elapsed() / 1000.0;
    const double condCpu = benchkit::cpuSeconds() - condBefore;

    // Idle: the window up, nothing happening, for two seconds of the real event loop.
    const double idleBefore = benchkit::cpuSeconds();
    QTimer::singleShot(2000, &application, &QCoreApplication::quit);
    application.exec();
    const double idleCpu = benchkit::cpuSeconds() - idleBefore;

    std::printf("process start to main(): %.0f ms\n", atMain * 1000);
    std::printf("process start to the main window's Show: %.0f ms\n", beforeShow * 1000);
    std::printf("process start to the first paint of the main window: %.0f ms\n", paint.age * 1000);
    std::printf("two-second start wait: %.3f s elapsed, %.1f ms of processor time\n", waitWall,
                waitCpu * 1000);
    std::printf("two seconds idle: %.1f ms of processor time\n", idleCpu * 1000);
    std::printf("a wait on a condition that never holds: %.3f s elapsed, %.1f ms of processor time\n",
                condSeconds, condCpu * 1000);
    std::fflush(stdout);
    return 0;
}
