// The desktop's session manager asks each program to save before a logout, which the user may still
// cancel. Each module that writes a run keeps it safe then, written as its close would write it,
// and goes on running; if the logout is cancelled and the trainee closes later, the run's pair is on
// file once (the totals moved by it once); if the logout goes on, its signal ends the module as
// before, and so does the session manager's order to leave, though a window holds its close (the
// installation's question window, the basics module's "FERMER ?"). (The launcher writes nothing at a
// close: it has nothing to save.)
#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/grid/fluide.h"
#include "support/firstanswers.h"
#include "support/gridtiles.h"
#include "support/programroad.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace ft = forms::testing;
using Fiche = common::FicheUtilisateur;

namespace {

// What the logout does after the request to save: cancelled, or going on, its end reaching the
// program as the session's signal or as the session manager's order to leave (Qt's Quit).
enum class Logout { Cancelled, BySignal, ByOrderToLeave };
const char* name(Logout l) {
    return l == Logout::Cancelled  ? "logout cancelled"
           : l == Logout::BySignal ? "ended by signal"
                                   : "ended by order";
}
constexpr Logout kLogouts[] = {Logout::Cancelled, Logout::BySignal, Logout::ByOrderToLeave};

// The module's pair on a record.
struct Paire {
    int points, possible;
};

struct SessionSave : road::ProgramRoad {
    // The module of the run under way (no launcher starts it here: the hand-over is written as the
    // launcher writes it).
    QString module = QStringLiteral("VESTRAMO");
    QString moduleProgram() const override { return module; }
    void resetModule() override {
        installation::reinitialiserEtat();
        basics::reinitialiserEtat();
        refrigerants::reinitialiserEtat();
    }

    // The session manager's request, as the desktop sends it before a logout.
    static void askToSave() {
        auto* manager = qGuiApp->findChild<QSessionManager*>();
        ASSERT_NE(manager, nullptr);
        emit qGuiApp->commitDataRequest(*manager);
    }

    // The record holds `run` as the module's pair, and the totals moved by it once from `before`.
    void expectRunOnFile(const Fiche& before, Paire (*pair)(const Fiche&), Paire run, const char* when) {
        SCOPED_TRACE(when);
        const Fiche now = record(2);
        EXPECT_EQ(pair(now).points, run.points);
        EXPECT_EQ(pair(now).possible, run.possible);
        EXPECT_EQ(now.TotalPoints, before.TotalPoints - pair(before).points + run.points);
        EXPECT_EQ(now.TotalPossible, before.TotalPossible - pair(before).possible + run.possible);
    }

    // Runs the module on the hand-over: `answer` scores the part of the run that the request finds,
    // `finish` the rest and the trainee's own close; in between, the request to save, and then the
    // logout's signal where it goes on.
    void run(const QString& title, Logout logout, const std::function<forms::Form&()>& mainWindow,
             const std::function<void(const std::function<void()>&)>& drive,
             const std::function<void()>& answer, const std::function<void()>& finish,
             Paire (*pair)(const Fiche&), Paire saved, Paire closed) {
        module = title;
        handOver(2, title);
        const QByteArray group = readFile(groupFile(QStringLiteral("DEMO.KM4")));
        const Fiche before = record(2);
        program(title, [&] {
            forms::Form& w = mainWindow();
            forms::setMainForm(&w);
            forms::closeAtSessionEnd();
            drive([&] {
                answer();
                askToSave();
                QCoreApplication::processEvents();
                EXPECT_FALSE(ft::ended()) << "the user may still cancel the logout";
                EXPECT_TRUE(w.Visible());
                expectRunOnFile(before, pair, saved, "at the request to save");
                if (logout == Logout::BySignal) {
                    ASSERT_EQ(std::raise(SIGTERM), 0);
                    QCoreApplication::processEvents();
                } else if (logout == Logout::ByOrderToLeave) {
                    // As Qt's session management hands the manager's "Die" to the application.
                    QEvent quit(QEvent::Quit);
                    QCoreApplication::sendEvent(qApp, &quit);
                } else {
                    finish();
                }
            });
            EXPECT_TRUE(ft::ended());
        });
        expectRunOnFile(before, pair, logout == Logout::Cancelled ? closed : saved, "at the end");
        writeFile(groupFile(QStringLiteral("DEMO.KM4")), group);
    }
};

Paire vestramo(const Fiche& f) {
    return {f.PointsVestramo, f.PossibleVestramo};
}
Paire palundre(const Fiche& f) {
    return {f.PointsPalundre, f.PossiblePalundre};
}
Paire fluide(const Fiche& f) {
    return {f.PointsFluide, f.PossibleFluide};
}

// The solenoid valve's questions in their first variants: the first one right when the request
// comes; then two more right and a wrong fourth one (29 of 40), and the module closed.
TEST_F(SessionSave, TheInstallationModuleKeepsItsRunSafeAndWritesItOnce) {
    for (Logout logout : kLogouts) {
        SCOPED_TRACE(name(logout));
        auto main = []() -> forms::Form& { return forms::form<installation::Vestramo>(); };
        auto drive = [](const std::function<void()>& steps) {
            auto& w = forms::form<installation::Vestramo>();
            ft::at(2, steps);
            w.Show();
        };
        auto answer = [] { road::answerSolenoidValve(forms::form<installation::Vestramo>()); };
        auto finish = [] { road::finishSolenoidValve(forms::form<installation::Vestramo>()); };
        run(QStringLiteral("VESTRAMO"), logout, main, drive, answer, finish, vestramo, {10, 10}, {29, 40});
    }
}

// The air-conditioning circuit's first measurement read right (10 of 10) when the request comes;
// then FERMER, answered Yes.
TEST_F(SessionSave, TheBasicsModuleKeepsItsRunSafeAndWritesItOnce) {
    for (Logout logout : kLogouts) {
        SCOPED_TRACE(name(logout));
        auto press = [](const char* key) {
            QTest::mouseClick(ft::widget(forms::form<basics::KMgene>().Toolbar1.Buttons(QLatin1String(key))),
                              Qt::LeftButton);
        };
        auto main = []() -> forms::Form& { return forms::form<basics::KMgene>(); };
        auto drive = [](const std::function<void()>& steps) {
            forms::form<basics::KMgene>().Show();
            steps();
        };
        auto answer = [&] { road::answerFirstMeasurement(); };
        auto finish = [&] {
            ft::expectMsgBox(forms::vbYes);
            press("FERMER");
        };
        run(QStringLiteral("PALUNDRE"), logout, main, drive, answer, finish, palundre, {10, 10}, {10, 10});
    }
}

// The fluid grid's first row: two tiles right when the request comes (the grid's close writes from
// the second drop on); then five more right and a wrong one (70 of 80), and "Quitter".
TEST_F(SessionSave, TheRefrigerantsModuleKeepsItsOpenAttemptSafeAndWritesItOnce) {
    for (Logout logout : kLogouts) {
        SCOPED_TRACE(name(logout));
        int first = 0;
        auto main = []() -> forms::Form& { return forms::form<refrigerants::DepartTV>(); };
        auto drive = [](const std::function<void()>& steps) {
            forms::form<refrigerants::DepartTV>().Show();
            steps();
        };
        auto answer = [&] {
            ft::choose(forms::form<refrigerants::DepartTV>().Menu_fluides);
            first = road::dropRightTiles(0, 2);
        };
        auto finish = [&] {
            road::dropRightTiles(2, 7);
            auto& grid = forms::form<refrigerants::Fluide>();
            ft::drag(grid.Tuile(7), grid.Cellule(1, first));
            ft::choose(forms::form<refrigerants::DepartTV>().Menu_quitter);
        };
        run(QStringLiteral("TAVERNO"), logout, main, drive, answer, finish, fluide, {20, 20}, {70, 80});
    }
}

} // namespace
