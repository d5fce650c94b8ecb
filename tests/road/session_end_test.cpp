// The programs themselves, ended as a logout ends them: by SIGTERM, or SIGHUP. Each leaves as when
// its main window is closed, with a normal exit, and the records it leaves are whole. (What a run
// ended so writes is in road_test.cpp, where the answers can be given.)
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "support/caughtsignals.h"
#include "support/programcopy.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(SessionEnd, EachProgramTakesTheLogoutsSignalsAsTheCloseOfItsMainWindow) {
    const struct {
        const char* program;
        int signal;
    } cases[] = {{"VESTRAMO", SIGTERM}, {"PALUNDRE", SIGHUP}, {"TAVERNO", SIGTERM}, {"KORMILAN5", SIGHUP}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.program);
        SCOPED_TRACE(c.program);
        ProgramCopy copy;
        ASSERT_TRUE(copy.copy());
        // The program in the test's own folder, which it takes for its program folder.
        std::error_code failed;
        const std::filesystem::path source = std::filesystem::path(PROGRAM_DIR) / c.program,
                                    target = copy.path(name).toStdString();
        std::filesystem::create_hard_link(source, target, failed);
        if (failed) {
            ASSERT_TRUE(std::filesystem::copy_file(source, target));
        }
        copy.handOver(2, name); // an evaluation of the demo group's second trainee
        // A module runs beside the launcher that handed it over.
        const bool module = name != QLatin1String("KORMILAN5");
        const auto launcher = module ? copy.launcherRuns() : std::nullopt;
        const QByteArray group = copy.readFile(ProgramCopy::groupFile(QStringLiteral("DEMO.KM4")));
        const qsizetype piloteSize = copy.readFile(QStringLiteral("pilote.kor")).size();

        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(env);
        run.start(copy.path(name), {});
        ASSERT_TRUE(run.waitForStarted(30000));
        // Under way: it takes the signal, and a module has taken the hand-over (its launch flag).
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && run.state() == QProcess::Running &&
               (!catchesSignal(run.processId(), c.signal) ||
                (module &&
                 common::FichePilote::fromBytes(copy.readFile(QStringLiteral("pilote.kor"))).Lancement != 0)))
            run.waitForFinished(50);
        ASSERT_EQ(run.state(), QProcess::Running) << run.readAllStandardError().toStdString();
        ASSERT_TRUE(catchesSignal(run.processId(), c.signal));

        ::kill(static_cast<pid_t>(run.processId()), c.signal);
        ASSERT_TRUE(run.waitForFinished(30000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        // Nothing was answered: the group file is as it was (a run without answers writes nothing),
        // and the hand-over record is whole.
        EXPECT_EQ(copy.readFile(ProgramCopy::groupFile(QStringLiteral("DEMO.KM4"))), group);
        EXPECT_EQ(copy.readFile(QStringLiteral("pilote.kor")).size(), piloteSize);
    }
}

} // namespace
