#include "forms/app.h"
#include "forms/programs.h"
#include "forms/testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {

// A program folder on disk with the names in the case the suite ships them.
class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* folder : {"Son", "Qcm", "Résultats", "QCMEDIT"})
            QDir(dir.path()).mkpath(QString::fromUtf8(folder));
        for (const char* file :
             {"Son/SonMM.wav", "Qcm/QCM1.kor", "Résultats/Élève.txt", "PALUNDRE", "Taverno"})
            touch(QString::fromUtf8(file));
        cwd = QDir::currentPath();
        app().setPath(dir.path());
        session.emplace();
    }
    void TearDown() override {
        session.reset();
        app().setPath({});
        QDir::setCurrent(cwd);
    }
    void touch(const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString at(const QString& name) const { return dir.path() + u'/' + name; }

    QTemporaryDir dir;
    QString cwd;
    std::optional<forms::testing::Session> session;
};

} // namespace

TEST_F(ProgramFolder, PathsResolveCaseInsensitivelyWithBackslashes) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"\\Son\\SonMM.wav", "Son/SonMM.wav"},
                 {"\\SON\\sonmm.WAV", "Son/SonMM.wav"},
                 {"\\QCM\\", "Qcm/"},
                 {"/qcm/qcm1.KOR", "Qcm/QCM1.kor"},
                 {"\\RÉSULTATS\\élève.TXT", "Résultats/Élève.txt"},
                 {"\\Qcm\\Nouveau.kor", "Qcm/Nouveau.kor"},
                 {"\\Absent\\Qcm\\x", "Absent/Qcm/x"}};
    for (const auto& c : cases)
        EXPECT_EQ(app().ProgramFile(QString::fromUtf8(c.in)), at(QString::fromUtf8(c.out))) << c.in;
    EXPECT_EQ(resolvePath(dir.path() + u"\\son\\SONMM.wav"_s), at(u"Son/SonMM.wav"_s));
    QDir::setCurrent(dir.path());
    EXPECT_EQ(resolvePath(u"son\\sonmm.wav"_s), u"Son/SonMM.wav"_s);
}

TEST_F(ProgramFolder, StartProgramFindsTheProgramInItsFolder) {
    const struct {
        const char* command;
        const char* started; // empty: refused
    } cases[] = {{"PALUNDRE.EXE", "PALUNDRE"},
                 {"palundre.exe", "PALUNDRE"},
                 {"Palundre", "PALUNDRE"},
                 {" \"Taverno.Exe\" ", "Taverno"},
                 {"\"PALUNDREX", ""}, // half quoted: no quote to take off, no such program
                 {"QcmEdit.exe", ""}, // a folder of that name is no program
                 {"Absent.exe", ""},
                 {"", ""},
                 {"Son\\", ""}};
    for (const auto& c : cases) {
        forms::testing::clearRecords();
        const bool ok = app().StartProgram(QString::fromUtf8(c.command));
        const QString expected = QString::fromUtf8(c.started);
        EXPECT_EQ(ok, !expected.isEmpty()) << c.command;
        EXPECT_EQ(forms::testing::started(), expected.isEmpty() ? QStringList{} : QStringList{at(expected)})
            << c.command;
        EXPECT_EQ(ProgramRunning(QString::fromUtf8(c.command)), ok) << c.command;
    }
    EXPECT_TRUE(app().StartProgram(dir.path() + u"\\palundre.exe"_s));
}

TEST_F(ProgramFolder, StartProgramFailsWhenNothingCanBeStarted) {
    session.reset();
    EXPECT_FALSE(app().StartProgram(u"Absent.exe"_s));
}

// Outside a test session the program is really started: a tiny one runs, and a file that the system
// cannot start (not executable) is reported failed, not started.
TEST_F(ProgramFolder, StartProgramStartsARealProgramAndReportsOneThatCannotStart) {
    session.reset();
    // The started program, detached, becomes this process's child when its starter leaves: the test
    // reaps it.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct Reaper {
        ~Reaper() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    } reaper;
    const QByteArray signal = at(u"signal"_s).toLocal8Bit();
    ASSERT_EQ(mkfifo(signal.constData(), 0600), 0);
    {
        QFile probe(at(u"Sonde"_s));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
        // It says it runs with its process number, then waits to be ended.
        probe.write("#!/bin/sh\necho $$ > '" + signal + "'\nexec sleep 60\n");
        probe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const int fifo = open(signal.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    EXPECT_TRUE(app().StartProgram(u"Sonde.exe"_s));
    pollfd ready{fifo, POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 20000), 1) << "the program did not run";
    char said[32] = {};
    ASSERT_GT(read(fifo, said, sizeof said - 1), 0);
    close(fifo);
    const pid_t pid = static_cast<pid_t>(std::atol(said));
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);

    touch(u"Inerte"_s); // not executable
    EXPECT_FALSE(app().StartProgram(u"Inerte.exe"_s));
}

TEST_F(ProgramFolder, SoundsBeepsAndAddressesAreRecorded) {
    app().PlaySound(dir.path() + u"\\SON\\sonmm.wav"_s);
    app().PlaySound(dir.path() + u"\\Son\\Absent.wav"_s); // a missing file plays nothing
    app().Beep();
    app().Beep();
    EXPECT_TRUE(app().OpenUrl(u"http://www.example.fr"_s));
    EXPECT_EQ(forms::testing::played(), QStringList{at(u"Son/SonMM.wav"_s)});
    EXPECT_EQ(forms::testing::beeps(), 2);
    EXPECT_EQ(forms::testing::opened(), QStringList{u"http://www.example.fr"_s});
}

TEST_F(ProgramFolder, SettingsAreKeptPerApplicationSectionAndKey) {
    EXPECT_EQ(app().GetSetting(u"Kormilan"_s, u"Son"_s, u"Coupé"_s, u"0"_s), u"0"_s);
    app().SaveSetting(u"Kormilan"_s, u"Son"_s, u"Coupé"_s, u"1"_s);
    EXPECT_EQ(app().GetSetting(u"Kormilan"_s, u"Son"_s, u"Coupé"_s, u"0"_s), u"1"_s);
    EXPECT_EQ(app().GetSetting(u"Autre"_s, u"Son"_s, u"Coupé"_s), QString());
    EXPECT_EQ(forms::testing::recorded(u"settings"_s), QStringList{u"Kormilan/Son/Coupé=1"_s});

    // Outside tests they live in an ini file that a later run reads back.
    session.reset();
    app().setSettingsFolder(dir.filePath(u"config"_s));
    app().SaveSetting(u"Kormilan"_s, u"Fenêtre"_s, u"Haut"_s, u"1200"_s);
    EXPECT_EQ(app().GetSetting(u"Kormilan"_s, u"Fenêtre"_s, u"Haut"_s), u"1200"_s);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"config/Kormilan.ini"_s)));
    app().setSettingsFolder({});
}

// The program a command line names, as the user is told it: its folder, the quotes around a path
// with blanks, its case and ".exe" left out; a lone quote or quotes that do not close are the name's.
TEST(App, TheProgramACommandNames) {
    const std::pair<QString, QString> cases[] = {
        {u"VESTRAMO"_s, u"VESTRAMO"_s},
        {u"Vestramo.exe"_s, u"VESTRAMO"_s},
        {u"C:\\KORMILAN\\Vestramo.EXE"_s, u"VESTRAMO"_s},
        {u"\"C:\\Program Files\\KORMILAN\\Palundre.exe\""_s, u"PALUNDRE"_s},
        {u"  /opt/kormilan/taverno  "_s, u"TAVERNO"_s},
        {u"\"taverno"_s, u"\"TAVERNO"_s},
        {u"\""_s, u"\""_s},
        {u"\"\""_s, u""_s},
    };
    for (const auto& [command, name] : cases)
        EXPECT_EQ(ProgramName(command), name) << command.toStdString();
    EXPECT_EQ(AlreadyOpen(u"\"C:\\KORMILAN\\Vestramo.exe\""_s), u"VESTRAMO est déjà ouvert."_s);
}

// A run takes its program's lock in the program folder: a launcher's look holding it for an instant
// does not stop the start, which tries again; a lock held for hours from another computer still refuses a
// second run, and the box names that computer; a lock that cannot be made in the program folder (a
// program folder that is no folder) is made elsewhere rather than the program told open.
TEST_F(ProgramFolder, ARunTakesItsLockPastALauncherLookingAndRunsWhereNoLockCanBeMade) {
    QLockFile look(at(u"VESTRAMO.lock"_s));
    look.setStaleLockTime(0);
    ASSERT_TRUE(look.tryLock(0));
    forms::testing::at(0.1, [&] { look.unlock(); });
    const std::optional<RunLock> run = RunOnce(u"VESTRAMO"_s);
    EXPECT_TRUE(run.has_value());
    EXPECT_TRUE(forms::testing::msgBoxes().empty());

    // A run of hours on another computer of a program folder they share keeps its lock: one it
    // took long ago, whose process cannot be looked for here, is no stale lock.
    QFile other(at(u"PALUNDRE.lock"_s));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("4242\nPALUNDRE\nautre-poste\n");
    ASSERT_TRUE(other.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600),
                                  QFileDevice::FileModificationTime));
    other.close();
    forms::testing::expectMsgBox(vbOK);
    EXPECT_FALSE(RunOnce(u"PALUNDRE"_s).has_value());
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::msgBoxes()[0].text,
              u"PALUNDRE est déjà ouvert sur l'ordinateur autre-poste."_s);
    EXPECT_EQ(AlreadyOpen(u"Palundre.exe"_s), forms::testing::msgBoxes()[0].text);
    EXPECT_TRUE(ProgramRunning(u"PALUNDRE"_s));

    app().setPath(at(u"PALUNDRE"_s)); // a file
    EXPECT_TRUE(RunOnce(u"TAVERNO"_s).has_value());
    EXPECT_EQ(forms::testing::msgBoxes().size(), 1u);
}

TEST(App, VersionAndProgramFolder) {
    const auto v = app().Version();
    EXPECT_EQ(QString(u"%1.%2.%3"_s).arg(v.major).arg(v.minor).arg(v.revision), u"5.0.26"_s);
    EXPECT_FALSE(app().Path().isEmpty());
}

// A program starts without the multimedia libraries: they come with the services module at the first
// sound. Checked in a process of its own (the case run again alone up to the sound), so that no case
// run before it in this one can have loaded them first.
TEST(ServicesModule, TheFirstSoundLoadsTheMultimediaLibraries) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto loaded = [](const char* library) {
                QFile maps(u"/proc/self/maps"_s);
                return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
            };
            const bool before = loaded("libformsservices") || loaded("libQt6Multimedia");
            app().setPath(QStringLiteral(PROGRAM_DIR));
            app().PlaySound(u"\\Son\\SonMM.wav"_s); // the shipped sound (no device needed to load)
            std::fprintf(stderr, "at the start: %s\nafter the first sound: %s\n",
                         before ? "loaded" : "not loaded",
                         loaded("libQt6Multimedia") ? "loaded" : "not loaded");
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "at the start: not loaded\nafter the first sound: loaded\n");
}

// Where the services module cannot be loaded (here the process may open no further file, so neither
// the module nor the multimedia libraries it needs), a sound plays nothing, the missing module is told
// on the error output, and the program goes on past the sound: no crash.
TEST(ServicesModule, ASoundWithoutTheModulePlaysNothingAndTheProgramGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a process of its own, the module not yet loaded
    EXPECT_EXIT(
        {
            app().setPath(QStringLiteral(PROGRAM_DIR));
            rlimit files{};
            getrlimit(RLIMIT_NOFILE, &files);
            files.rlim_cur = 3;
            setrlimit(RLIMIT_NOFILE, &files);
            app().PlaySound(u"\\Son\\SonMM.wav"_s);
            app().PlaySound(u"\\Son\\SonMM.wav"_s);
            std::fputs("after the sounds\n", stderr);
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "cannot be loaded\n(.|\n)*after the sounds");
}
