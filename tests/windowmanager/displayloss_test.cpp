// A display that goes away under a module's run (the X server ended, a thin client's link dropped):
// the program ends as Qt ends it, with status 1 and no crash, and the run on screen is on file as
// the logout's signal writes it: the same bytes, the run's pair counted once. Each run is a process
// of its own (displayloss.cpp) on an X server of the test's own, killed under it.
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "support/programcopy.h"
#include "windowmanager/harness.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Fiche = common::FicheUtilisateur;

struct Cas {
    const char* module;
    qint16 Fiche::*points;
    qint16 Fiche::*possible;
    // The run's pair, as the answers given score it.
    int runPoints, runPossible;
};
// The solenoid valve's first question right: 10 of 10; the air-conditioning circuit's first
// measurement read right: 10 of 10; the fluid grid's first two tiles right, 10 each: 20 of 20.
const Cas kCas[] = {
    {"VESTRAMO", &Fiche::PointsVestramo, &Fiche::PossibleVestramo, 10, 10},
    {"PALUNDRE", &Fiche::PointsPalundre, &Fiche::PossiblePalundre, 10, 10},
    {"TAVERNO", &Fiche::PointsFluide, &Fiche::PossibleFluide, 20, 20},
};

// An X server of the test's own; killed, it is the display gone.
struct XServer {
    pid_t pid = -1;
    std::string display;
    bool start() {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        pid = harness::spawn(
            {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
            {fds[1]});
        ::close(fds[1]);
        std::string buffer;
        const std::string number = harness::readLine(fds[0], buffer, 20000);
        ::close(fds[0]);
        display = ":" + number;
        return pid > 0 && !number.empty();
    }
    void kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~XServer() { kill(); }
};

// Every file of the program folder, by its name.
QStringList filesIn(const QString& folder) {
    QStringList all =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    all.sort();
    return all;
}

// What a run left: how it ended, the records, and the program folder's files before and after it.
struct Ended {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray errors, group, pilote, piloteBefore;
    Fiche before, after; // the trainee's record before the run and after it
    QStringList filesBefore, filesAfter;
};

// The program's run ended by `end` ("signal" or "display"): a module's for the demo group's second
// trainee, handed over as the launcher does; the launcher's start of an evaluation. `beforeLoss`
// changes the program folder once the run is scored, before the display goes.
Ended run(const char* program, const char* end, const std::function<void(ProgramCopy&)>& beforeLoss = {}) {
    Ended e;
    ProgramCopy copy;
    XServer x;
    if (!copy.copy() || !x.start()) {
        ADD_FAILURE() << "no program folder or no X server";
        return e;
    }
    // A module's run: an evaluation of the demo group's second trainee, handed over by a launcher
    // that runs beside it. The launcher's run takes its own lock and writes its own hand-over.
    std::optional<forms::RunLock> launcher;
    if (std::string(program) != "KORMILAN5") {
        copy.handOver(2, QString::fromLatin1(program));
        launcher = copy.launcherRuns();
    }
    e.before = copy.record(QStringLiteral("DEMO.KM4"), 2);
    e.piloteBefore = copy.readFile(QStringLiteral("pilote.kor"));
    e.filesBefore = filesIn(copy.folder.path());

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("SESSION_MANAGER"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(DISPLAY_LOSS_TOOL),
            {QString::fromLatin1(program), copy.folder.path(), QString::fromLatin1(end)});
    if (std::string(end) == "display") {
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains("scored\n") && !deadline.hasExpired() && p.state() != QProcess::NotRunning)
            if (p.waitForReadyRead(100)) out += p.readAllStandardOutput();
        EXPECT_TRUE(out.contains("scored\n")) << "no run scored: " << p.readAllStandardError().toStdString();
        if (beforeLoss) beforeLoss(copy);
        x.kill();
    }
    EXPECT_TRUE(p.waitForFinished(60000)) << "still running";
    e.status = p.exitStatus();
    e.code = p.exitCode();
    e.errors = p.readAllStandardError();
    e.group = copy.readFile(ProgramCopy::groupFile(QStringLiteral("DEMO.KM4")));
    e.pilote = copy.readFile(QStringLiteral("pilote.kor"));
    e.after = copy.record(QStringLiteral("DEMO.KM4"), 2);
    e.filesAfter = filesIn(copy.folder.path());
    return e;
}

// Where two files' bytes first differ (a shorter one differs where it ends); -1 where they are the same.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? -1 : common;
}

TEST(DisplayLoss, EachModuleWritesItsRunAsTheLogoutsSignalWritesIt) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.module);
        const Ended signal = run(c.module, "signal");
        ASSERT_EQ(signal.status, QProcess::NormalExit) << signal.errors.toStdString();
        ASSERT_EQ(signal.code, 0) << signal.errors.toStdString();
        // The signal's write: the run's pair, the totals moved by it once.
        EXPECT_EQ(signal.after.*c.points, c.runPoints);
        EXPECT_EQ(signal.after.*c.possible, c.runPossible);
        EXPECT_EQ(signal.after.TotalPoints,
                  signal.before.TotalPoints - signal.before.*c.points + c.runPoints);
        EXPECT_EQ(signal.after.TotalPossible,
                  signal.before.TotalPossible - signal.before.*c.possible + c.runPossible);

        const Ended display = run(c.module, "display");
        EXPECT_EQ(display.status, QProcess::NormalExit) << "crashed: " << display.errors.toStdString();
        EXPECT_EQ(display.code, 1) << display.errors.toStdString();
        EXPECT_EQ(firstDifference(display.group, signal.group), -1)
            << "the group file differs from the signal's";
        EXPECT_EQ(firstDifference(display.pilote, signal.pilote), -1)
            << "pilote.kor differs from the signal's";
        EXPECT_TRUE(display.errors.contains("l'affichage graphique est perdu"))
            << display.errors.toStdString();
        // Neither end leaves a file of the run: its lock is given back on both roads.
        EXPECT_EQ(signal.filesAfter.join(u' ').toStdString(), signal.filesBefore.join(u' ').toStdString());
        EXPECT_EQ(display.filesAfter.join(u' ').toStdString(), display.filesBefore.join(u' ').toStdString());
    }
}

// A failure met while the run is written at the display's loss (pilote.kor gone, a folder of that
// name in its place): the record is written all the same, the failure is told on the error output
// where no box can be shown, and the program ends as Qt ends it, its lock given back.
TEST(DisplayLoss, AFailureMetWhileTheRunIsWrittenIsToldOnTheErrorOutput) {
    const Cas& c = kCas[1]; // PALUNDRE
    const Ended e = run(c.module, "display", [](ProgramCopy& copy) {
        const QString pilote = copy.path(QStringLiteral("pilote.kor"));
        ASSERT_TRUE(QFile::remove(pilote));
        ASSERT_TRUE(QDir().mkdir(pilote));
    });
    EXPECT_EQ(e.status, QProcess::NormalExit) << "crashed: " << e.errors.toStdString();
    EXPECT_EQ(e.code, 1) << e.errors.toStdString();
    EXPECT_EQ(e.after.*c.points, c.runPoints);
    EXPECT_EQ(e.after.*c.possible, c.runPossible);
    EXPECT_TRUE(e.errors.contains("unshown: Le résultat a été enregistré, mais le fichier « pilote.kor » ne "
                                  "peut pas être écrit"))
        << e.errors.toStdString();
    EXPECT_TRUE(e.errors.contains("l'affichage graphique est perdu")) << e.errors.toStdString();
    EXPECT_EQ(e.filesAfter.join(u' ').toStdString(), e.filesBefore.join(u' ').toStdString());
}

// The display lost during the launcher's wait before a module's start (the X server gone half a
// second after the log-in's OK): the start does not happen, and the hand-over is put back as on the
// launcher's other ends, so that a module started by hand later does not run as the trainee's
// evaluation.
TEST(DisplayLoss, DuringTheLaunchersWaitTheHandOverIsPutBack) {
    const Ended e = run("KORMILAN5", "display");
    EXPECT_EQ(e.status, QProcess::NormalExit) << "crashed: " << e.errors.toStdString();
    EXPECT_EQ(e.code, 1) << e.errors.toStdString();
    const auto before = common::FichePilote::fromBytes(e.piloteBefore),
               after = common::FichePilote::fromBytes(e.pilote);
    EXPECT_EQ(after.Lancement, before.Lancement);
    EXPECT_EQ(after.NumUtilisateur, before.NumUtilisateur);
    EXPECT_EQ(e.pilote, e.piloteBefore) << "pilote.kor is not put back byte for byte";
    EXPECT_EQ(e.filesAfter.join(u' ').toStdString(), e.filesBefore.join(u' ').toStdString());
}

} // namespace
