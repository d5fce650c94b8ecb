// Every end of a module gives its run lock back and leaves no file of the run in the program folder:
// its own close ("FERMER", "Quitter"), the logout's SIGTERM or SIGHUP, the session manager's order to
// leave. Each module runs a scored answer first, so that its write-back is on the road too; the folder
// then holds the files it held before, the records the run wrote among them, and nothing else.
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "support/firstanswers.h"
#include "support/gridtiles.h"
#include "support/programroad.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QTest>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace ft = forms::testing;

namespace {

struct EndRoad : road::ProgramRoad {
    QString module;
    QString moduleProgram() const override { return QStringLiteral("KORMILAN5"); }
    void resetModule() override {
        installation::reinitialiserEtat();
        basics::reinitialiserEtat();
        refrigerants::reinitialiserEtat();
    }
    // Every file and folder of the program folder, by its path in it.
    QStringList files() const {
        QStringList all;
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << QDir(folder.path()).relativeFilePath(it.next());
        all.sort();
        return all;
    }
};

void orderToLeave() {
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
}

// The solenoid valve's first question answered right, then the logout's `signal`.
void runVestramoUntil(int signal) {
    auto& w = forms::form<installation::Vestramo>();
    forms::setMainForm(&w);
    ft::at(2, [&w, signal] {
        road::answerSolenoidValve(w);
        std::raise(signal);
    });
    w.Show();
}

// The fluid grid's first two tiles dropped right, then `end`.
void runTavernoUntil(const std::function<void(refrigerants::DepartTV&)>& end) {
    auto& w = forms::form<refrigerants::DepartTV>();
    forms::setMainForm(&w);
    w.Show();
    ft::choose(w.Menu_fluides);
    road::dropRightTiles(0, 2);
    end(w);
}

TEST_F(EndRoad, EveryEndGivesTheRunLockBackAndLeavesOnlyTheRecords) {
    const struct {
        const char* module;
        const char* road;
        std::function<void()> run; // scores an answer and ends the run
    } cases[] = {
        {"VESTRAMO", "SIGTERM", [] { runVestramoUntil(SIGTERM); }},
        {"VESTRAMO", "SIGHUP", [] { runVestramoUntil(SIGHUP); }},
        {"PALUNDRE", "FERMER",
         [] {
             auto& w = forms::form<basics::KMgene>();
             forms::setMainForm(&w);
             w.Show();
             road::answerFirstMeasurement();
             ft::expectMsgBox(forms::vbYes);
             QTest::mouseClick(ft::widget(w.Toolbar1.Buttons(QStringLiteral("FERMER"))), Qt::LeftButton);
         }},
        {"TAVERNO", "Quitter",
         [] { runTavernoUntil([](refrigerants::DepartTV& w) { ft::choose(w.Menu_quitter); }); }},
        {"TAVERNO", "the session manager's order to leave",
         [] { runTavernoUntil([](refrigerants::DepartTV&) { orderToLeave(); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + ", " + c.road);
        module = QString::fromUtf8(c.module);
        handOver(2, module);
        const QByteArray group = readFile(groupFile(QStringLiteral("DEMO.KM4")));
        program(module, [&] {
            // The launcher that handed the run over runs beside it, its lock among the files.
            const QStringList before = files();
            forms::closeAtSessionEnd(); // as the program's start does
            const auto lock = forms::RunOnce(module);
            ASSERT_TRUE(lock.has_value());
            c.run();
            ASSERT_TRUE(ft::ended());
            EXPECT_FALSE(forms::ProgramRunning(module));
            EXPECT_EQ(files().join(u' ').toStdString(), before.join(u' ').toStdString());
        });
        // The run was written: the records are among the files that stayed.
        EXPECT_NE(readFile(groupFile(QStringLiteral("DEMO.KM4"))), group);
        writeFile(groupFile(QStringLiteral("DEMO.KM4")), group);
    }
}

} // namespace
