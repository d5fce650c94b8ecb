// A module's run with answers scored, on the X display that DISPLAY names, for the tests of a display
// that goes away under a run (displayloss_test.cpp): the answers given as the road tests give them,
// then the run's end as the test asks it; or the launcher's start of an evaluation, cut short during
// its wait. Each takes its program's run lock first, as the programs do. Arguments: the program
// (VESTRAMO, PALUNDRE, TAVERNO or KORMILAN5), its program folder, and the end: "signal", the logout's
// SIGTERM, after which it exits with status 0; "display", a line "scored" on its output, then it
// waits on its display until the display goes. At its end, what a box would have said where none
// could be shown goes to the error output, a line "unshown: " and the text each.
// Status 2: wrong arguments; 3: the display's end did not end it; 4: the drive went wrong.
#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/programs.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/paluvem.h"
#include "launcher/bienvenue.h"
#include "launcher/login.h"
#include "refrigerants/frame/departtv.h"
#include "support/firstanswers.h"
#include "support/gridtiles.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace ft = forms::testing;

namespace {

bool bySignal = false;

// The run's end, from inside the run, where the program holds it.
void endRun() {
    if (bySignal) {
        std::raise(SIGTERM);
        QCoreApplication::processEvents();
        return;
    }
    std::printf("scored\n");
    std::fflush(stdout);
    QEventLoop().exec();
    std::fprintf(stderr, "the display's end did not end the program\n");
    std::fflush(nullptr);
    std::_Exit(3);
}

// The solenoid valve's first question in its first variant, answered right: 10 of 10.
void vestramo() {
    auto& w = forms::form<installation::Vestramo>();
    forms::setMainForm(&w);
    ft::at(2, [&w] {
        road::answerSolenoidValve(w);
        endRun();
    });
    w.Show();
}

// The air-conditioning circuit's first measurement read right: 10 of 10.
void palundre() {
    auto& w = forms::form<basics::KMgene>();
    forms::setMainForm(&w);
    w.Show();
    road::answerFirstMeasurement();
    endRun();
}

// Hugo Lefèvre (the demo group's second trainee) logged in for VESTRAMO's evaluation: the run ends
// half a second into the launcher's wait before the start.
void kormilan5() {
    auto& w = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&w);
    w.Show();
    ft::choose(w.MenuVestramoEvaluation);
    auto& login = forms::form<launcher::Login>();
    login.txtUserName.SetFocus();
    ft::type(login.txtUserName, QStringLiteral("Hugo Lefèvre"));
    ft::key(login.txtUserName, 9);
    ft::type(login.txtPassword, QStringLiteral("456"));
    ft::at(0.5, endRun);
    ft::click(login.cmdOK);
}

// The fluid grid's first two tiles dropped right: 20 of 20.
void taverno() {
    auto& w = forms::form<refrigerants::DepartTV>();
    forms::setMainForm(&w);
    w.Show();
    ft::choose(w.Menu_fluides);
    road::dropRightTiles(0, 2);
    endRun();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const QString module = QString::fromLocal8Bit(argv[1]), folder = QString::fromLocal8Bit(argv[2]);
    bySignal = std::string(argv[3]) == "signal";
    void (*drive)() = module == QLatin1String("VESTRAMO")    ? vestramo
                      : module == QLatin1String("PALUNDRE")  ? palundre
                      : module == QLatin1String("TAVERNO")   ? taverno
                      : module == QLatin1String("KORMILAN5") ? kormilan5
                                                             : nullptr;
    if (!drive || (!bySignal && std::string(argv[3]) != "display")) return 2;
    const auto application = forms::startApplication(argc, argv, module);
    ft::setFailureReporter([](const QString& m) {
        std::fprintf(stderr, "%s\n", qPrintable(m));
        std::fflush(nullptr);
        std::_Exit(4);
    });
    ft::Session session;
    forms::app().setPath(folder);
    forms::app().setTitle(module);
    common::setProgramFolder(folder);
    // What no box could show, on the error output, where the test reads it.
    forms::onEnd([] {
        for (const QString& told : ft::recorded(QStringLiteral("unshown")))
            std::fprintf(stderr, "unshown: %s\n", qPrintable(told));
    });
    const auto runLock = forms::RunOnce(module);
    if (!runLock) return 4;
    drive();
    std::fflush(nullptr);
    std::_Exit(ft::ended() ? 0 : 4);
}
