// A module runs once from its program folder, whoever started the first run. The installation
// module runs as a real program, started by a launcher of before (its training launch written, the
// program started). A launcher started afterwards, which never started it, says "VESTRAMO est déjà
// ouvert." and hands nobody over; a second copy started by hand says the same and ends without
// touching any record. Once the first run is killed without a word, the module starts again; and a
// program folder that cannot be written still starts, and still runs the module once.
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "launcher/login.h"
#include "support/caughtsignals.h"
#include "support/launcherroad.h"
#include "support/programroad.h"
#include "support/protectedfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace ft = forms::testing;

namespace {

struct RunOnceRoad : road::ProgramRoad {
    // The stand-in is another module's: the installation module is the real program.
    QString moduleProgram() const override { return QStringLiteral("PALUNDRE"); }
    void resetModule() override { installation::reinitialiserEtat(); }

    void SetUp() override {
        road::ProgramRoad::SetUp();
        for (const char* program : {"VESTRAMO", "KORMILAN5"}) {
            std::error_code failed;
            const std::filesystem::path source = std::filesystem::path(PROGRAM_DIR) / program,
                                        target = path(QString::fromLatin1(program)).toStdString();
            std::filesystem::create_hard_link(source, target, failed);
            if (failed) {
                ASSERT_TRUE(std::filesystem::copy_file(source, target));
            }
        }
    }

    // The program started by hand from the folder, headless.
    std::unique_ptr<QProcess> startByHand(const QString& program = QStringLiteral("VESTRAMO")) const {
        auto run = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run->setProcessEnvironment(env);
        run->start(path(program), {});
        EXPECT_TRUE(run->waitForStarted(30000));
        return run;
    }
    // Whether a run of the program holds its lock for the folder, as a launcher of this folder sees
    // it (outside any test session: the lock alone).
    bool running(const QString& program = QStringLiteral("VESTRAMO")) const {
        forms::app().setPath(folder.path());
        return forms::ProgramRunning(program);
    }
    // Waits, at most a minute, for the run to be under way: its application started (it takes the
    // logout's signal), and its launch taken.
    bool waitUntilUnderWay(QProcess& run) const {
        const auto underWay = [&] {
            return catchesSignal(run.processId(), SIGTERM) &&
                   common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).Lancement == 0;
        };
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && run.state() == QProcess::Running && !underWay())
            run.waitForFinished(50);
        return run.state() == QProcess::Running && underWay();
    }
    // A training launch, as a launcher that runs writes it, and the module started on it.
    std::unique_ptr<QProcess> startTraining() {
        auto pilote = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
        pilote.Lancement = 1;
        pilote.NumUtilisateur = 0;
        pilote.Reserve2 = common::fitted(QStringLiteral("VESTRAMO"), common::FichePilote::kGroupNameWidth);
        writeFile(QStringLiteral("pilote.kor"), pilote.toBytes());
        if (!launcher) launcher = launcherRuns();
        return startByHand();
    }
    std::optional<forms::RunLock> launcher;
    // The hand-over of an evaluation of the demo group's second trainee, as a launcher writes it.
    QByteArray launchFor2() const {
        auto pilote = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
        pilote.Lancement = 1;
        pilote.NumUtilisateur = 2;
        pilote.NomGroupe = common::fitted(QStringLiteral("DEMO.KM4"), common::FichePilote::kGroupNameWidth);
        return pilote.toBytes();
    }
    // A launcher started now: each of the module's two menus says that it runs, and starts nothing.
    void expectLauncherRefuses() {
        program(QStringLiteral("KORMILAN5"), [&] {
            auto& w = road::showLauncher();
            for (forms::Menu* menu : {&w.MenuVestramoEvaluation, &w.MenuVestramoEntrainement}) {
                ft::clearMsgBoxes();
                ft::expectMsgBox(forms::vbOK);
                ft::choose(*menu);
                ASSERT_EQ(ft::msgBoxes().size(), 1u);
                EXPECT_EQ(ft::msgBoxes()[0].text, QStringLiteral("VESTRAMO est déjà ouvert."));
                EXPECT_EQ(ft::msgBoxes()[0].icon, forms::vbInformation);
            }
            EXPECT_FALSE(forms::exists<launcher::Login>() && forms::form<launcher::Login>().Visible());
            EXPECT_TRUE(ft::started().isEmpty());
        });
    }
    static void end(QProcess& run, int signal) {
        ::kill(static_cast<pid_t>(run.processId()), signal);
        EXPECT_TRUE(run.waitForFinished(30000));
    }
    // A refused copy, its box up: ended by the logout's `signal` once it takes it (at most a minute),
    // unless it has ended by itself.
    static void endOnceItTakesTheLogout(QProcess& run, int signal) {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && run.state() == QProcess::Running &&
               !catchesSignal(run.processId(), SIGTERM))
            run.waitForFinished(50);
        if (run.state() == QProcess::Running) end(run, signal);
    }
};

TEST_F(RunOnceRoad, AModuleRunningIsNotStartedAgainByALauncherStartedAfterOrByHand) {
    const auto first = startTraining();
    ASSERT_TRUE(waitUntilUnderWay(*first)) << first->readAllStandardError().toStdString();
    launcher.reset(); // the launcher that started it closed since
    const QByteArray handOver = readFile(QStringLiteral("pilote.kor"));

    // A launcher that never started it.
    expectLauncherRefuses();
    EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), handOver);

    // A second copy, as its start runs in this test's session: told, it goes no further.
    program(QStringLiteral("VESTRAMO"), [&] {
        ft::expectMsgBox(forms::vbOK);
        EXPECT_FALSE(forms::RunOnce(QStringLiteral("VESTRAMO")).has_value());
        ASSERT_EQ(ft::msgBoxes().size(), 1u);
        EXPECT_EQ(ft::msgBoxes()[0].text, QStringLiteral("VESTRAMO est déjà ouvert."));
        EXPECT_EQ(ft::msgBoxes()[0].icon, forms::vbInformation);
        EXPECT_EQ(ft::msgBoxes()[0].title, QStringLiteral("VESTRAMO"));
    });

    // A second copy started by hand, on a launch that a launcher of before left for trainee 2: it
    // takes neither the launch nor the trainee's record, and ends at the logout.
    const QByteArray launch = launchFor2();
    writeFile(QStringLiteral("pilote.kor"), launch);
    const QByteArray group = readFile(groupFile(QStringLiteral("DEMO.KM4")));
    const auto second = startByHand();
    endOnceItTakesTheLogout(*second, SIGTERM);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), launch);
    EXPECT_EQ(readFile(groupFile(QStringLiteral("DEMO.KM4"))), group);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(running());

    // The first run killed without a word: its lock holds nothing, and the module starts.
    end(*first, SIGKILL);
    EXPECT_FALSE(running());
    program(QStringLiteral("KORMILAN5"), [&] {
        ft::choose(road::showLauncher().MenuVestramoEntrainement);
        EXPECT_EQ(ft::started(), QStringList{path(QStringLiteral("VESTRAMO"))});
        EXPECT_TRUE(ft::msgBoxes().empty());
    });
}

// Every file of the program folder, by its name.
QStringList filesIn(const QString& folder) {
    QStringList all =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    all.sort();
    return all;
}

// A run of the real module ended by the logout's signal, after a second copy was refused beside it:
// the folder holds again what it held before the first start, its lock file gone.
TEST_F(RunOnceRoad, ARunEndedByTheLogoutLeavesNoFileOfItAfterASecondCopyWasRefused) {
    launcher = launcherRuns(); // the launcher that starts the runs, its lock among the folder's files
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        const QStringList before = filesIn(folder.path());
        const auto first = startTraining();
        ASSERT_TRUE(waitUntilUnderWay(*first)) << first->readAllStandardError().toStdString();
        const auto second = startByHand();
        endOnceItTakesTheLogout(*second, signal);
        end(*first, signal);
        EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(filesIn(folder.path()).join(u' ').toStdString(), before.join(u' ').toStdString());
        EXPECT_FALSE(running());
    }
}

// One launcher a program folder: a launcher started on the folder holds its run lock from its start;
// a second one started there, whoever starts it, is refused with "KORMILAN5 est déjà ouvert." and
// ends without reading or writing any record, so that only one launcher writes the folder's
// hand-over. Killed without a word, the first refuses nobody after it.
TEST_F(RunOnceRoad, ALauncherRunsOncePerProgramFolder) {
    const QByteArray pilote = readFile(QStringLiteral("pilote.kor"));
    const QByteArray group = readFile(groupFile(QStringLiteral("DEMO.KM4")));
    const auto first = startByHand(QStringLiteral("KORMILAN5"));
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && first->state() == QProcess::Running &&
           !running(QStringLiteral("KORMILAN5")))
        first->waitForFinished(50);
    ASSERT_TRUE(running(QStringLiteral("KORMILAN5"))) << first->readAllStandardError().toStdString();

    // A second launcher, as its start runs in this test's session: told, it goes no further.
    program(QStringLiteral("KORMILAN5"), [&] {
        ft::expectMsgBox(forms::vbOK);
        EXPECT_FALSE(forms::RunOnce(QStringLiteral("KORMILAN5")).has_value());
        ASSERT_EQ(ft::msgBoxes().size(), 1u);
        EXPECT_EQ(ft::msgBoxes()[0].text, QStringLiteral("KORMILAN5 est déjà ouvert."));
        EXPECT_EQ(ft::msgBoxes()[0].icon, forms::vbInformation);
    });
    // A second launcher started by hand, ended at the logout while it says so.
    const auto second = startByHand(QStringLiteral("KORMILAN5"));
    const QDeadlineTimer started(60000);
    while (!started.hasExpired() && second->state() == QProcess::Running &&
           !catchesSignal(second->processId(), SIGTERM))
        second->waitForFinished(50);
    if (second->state() == QProcess::Running) end(*second, SIGTERM);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(running(QStringLiteral("KORMILAN5")));
    EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), pilote);
    EXPECT_EQ(readFile(groupFile(QStringLiteral("DEMO.KM4"))), group);

    end(*first, SIGKILL);
    EXPECT_FALSE(running(QStringLiteral("KORMILAN5")));
    program(QStringLiteral("KORMILAN5"), [&] {
        auto lock = forms::RunOnce(QStringLiteral("KORMILAN5"));
        EXPECT_TRUE(lock.has_value());
        EXPECT_TRUE(ft::msgBoxes().empty());
    });
}

// A folder that cannot be written, whoever runs the test: its write permission taken away from a
// user; for the superuser, who writes through permissions, the file system's immutable flag.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(QFile::encodeName(folder)) {
        if (geteuid() != 0) {
            ok_ = ::chmod(folder_.constData(), 0555) == 0;
            return;
        }
        ok_ = setImmutable(QFile::decodeName(folder_), true);
    }
    ~ReadOnlyFolder() {
        if (geteuid() != 0)
            ::chmod(folder_.constData(), 0755);
        else
            setImmutable(QFile::decodeName(folder_), false);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ok() const { return ok_; }

  private:
    QByteArray folder_;
    bool ok_ = false;
};

// The folders of the temporary folder that held the locks of runs gone (a folder in use is not
// empty, and stays).
void removeEmptyLockFolders() {
    const QDir temp = QDir::temp();
    for (const QString& place : temp.entryList({QStringLiteral("KORMILAN-*")}, QDir::Dirs))
        temp.rmdir(place);
}

TEST_F(RunOnceRoad, AProgramFolderThatCannotBeWrittenStillStartsAndRunsTheModuleOnce) {
    const ReadOnlyFolder readOnly(folder.path());
    ASSERT_TRUE(readOnly.ok());
    ASSERT_FALSE(QFileInfo(folder.path()).isWritable());

    const auto first = startTraining();
    ASSERT_TRUE(waitUntilUnderWay(*first)) << first->readAllStandardError().toStdString();
    launcher.reset();
    expectLauncherRefuses();
    end(*first, SIGKILL);
    EXPECT_FALSE(running());
    removeEmptyLockFolders();
}

} // namespace
