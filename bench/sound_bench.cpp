// What a scored answer's sound costs the interface thread: the time the call that plays it holds the
// thread (the answer's score and face wait behind it), for the first sound of a run and for a later
// one, each in a fresh process as a module starts: its window shown, then the trainee's first answer
// some seconds later.
// Usage: sound_bench PROGRAM_FOLDER [RUNS]   (under a display or QT_QPA_PLATFORM=offscreen)
#include "bench/benchkit.h"
#include "forms/app.h"
#include "forms/start.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Lets the event loop run for `seconds`, as a window waits for the trainee.
void idle(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

double play(const char* file) {
    const auto t = std::chrono::steady_clock::now();
    forms::app().PlaySound(QString::fromUtf8(file));
    return msSince(t);
}

// One run: the module's start, two seconds with its window up, then two answers a second apart.
int measure(int argc, char** argv) {
    const auto application = forms::startApplication(argc, argv, QStringLiteral("VESTRAMO"));
    forms::loadServicesSoon(); // as the modules' mains do
    forms::app().setPath(QString::fromLocal8Bit(argv[2]));
    QLabel window(QStringLiteral("Réponse"));
    window.show();
    idle(2);
    const double first = play("\\Son\\SonMM.wav");
    idle(1);
    const double later = play("\\Son\\SonMCM.wav");
    std::printf("%.3f %.3f\n", first, later);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--measure") return measure(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc == 3 ? std::atoi(argv[2]) : 9;
    std::vector<double> firsts, laters;
    for (int i = 0; i < runs; ++i) {
        int pipes[2];
        if (pipe(pipes) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipes[1], STDOUT_FILENO);
            char flag[] = "--measure";
            char* args[] = {argv[0], flag, argv[1], nullptr};
            execv("/proc/self/exe", args);
            _exit(127);
        }
        close(pipes[1]);
        char buffer[128] = {};
        const ssize_t n = read(pipes[0], buffer, sizeof buffer - 1);
        close(pipes[0]);
        waitpid(child, nullptr, 0);
        double first = 0, later = 0;
        if (n <= 0 || std::sscanf(buffer, "%lf %lf", &first, &later) != 2) return 1;
        firsts.push_back(first);
        laters.push_back(later);
    }
    std::printf("interface thread held by a sound, %d runs (ms): first median %.2f, worst %.2f; later median "
                "%.2f, worst %.2f\n",
                runs, benchkit::median(firsts), *std::max_element(firsts.begin(), firsts.end()),
                benchkit::median(laters), *std::max_element(laters.begin(), laters.end()));
    return 0;
}
