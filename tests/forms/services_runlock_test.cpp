// Where a run's lock goes when its program folder cannot take it. A full disk still counts as
// writable, and Qt's lock file cannot be written there: the lock goes to the temporary folder's place,
// where the launcher's look and a second start find it. Where no lock can be placed anywhere, the
// program says that it runs without its protection. Nothing of the runs stays behind.
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/programs.h"
#include "forms/testing.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

using namespace forms;
using namespace Qt::StringLiterals;
namespace ft = forms::testing;

namespace {

QStringList filesIn(const QString& folder) {
    QStringList all;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        all << name;
    return all;
}

// A folder on a file system of its own that is full: a small tmpfs filled up, where the test may
// mount one (as the superuser); elsewhere the layer is told that no lock can be written there.
class FullFolder {
  public:
    explicit FullFolder(const QString& path) : path_(path) {
        QDir().mkpath(path);
        mounted_ = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=16k") == 0;
        if (!mounted_) {
            ft::fillFolder(path);
            return;
        }
        QFile filler(path + u"/plein.dat"_s);
        if (filler.open(QIODevice::WriteOnly))
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
            }
    }
    ~FullFolder() {
        if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;
    const QString& path() const { return path_; }

  private:
    QString path_;
    bool mounted_ = false;
};

class LockPlace : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A temporary folder of the test's own, to see what the runs leave in it.
        savedTemp = qgetenv("TMPDIR");
        QDir().mkpath(temp());
        qputenv("TMPDIR", QFile::encodeName(temp()));
        session.emplace();
    }
    void TearDown() override {
        session.reset();
        app().setPath({});
        if (savedTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp);
    }
    QString temp() const { return dir.filePath(u"tmp"_s); }

    QTemporaryDir dir;
    QByteArray savedTemp;
    std::optional<ft::Session> session;
};

TEST_F(LockPlace, AFullProgramFolderHasTheLockInTheTemporaryFolderAndNoRunGoesOnUnlockedUnsaid) {
    const FullFolder full(dir.filePath(u"programme"_s));
    app().setPath(full.path());
    const QStringList before = filesIn(full.path());
    {
        const std::optional<RunLock> run = RunOnce(u"VESTRAMO"_s);
        ASSERT_TRUE(run.has_value());
        EXPECT_TRUE(ft::msgBoxes().empty());
        EXPECT_EQ(filesIn(full.path()).join(u' ').toStdString(), before.join(u' ').toStdString());
        // The launcher's look and a second start find the run.
        EXPECT_TRUE(ProgramRunning(u"VESTRAMO"_s));
        ft::expectMsgBox(vbOK);
        EXPECT_FALSE(RunOnce(u"VESTRAMO"_s).has_value());
        ASSERT_EQ(ft::msgBoxes().size(), 1u);
        EXPECT_EQ(ft::msgBoxes()[0].text, u"VESTRAMO est déjà ouvert."_s);

        // The temporary folder full as well: the program runs, and says that nothing stops a second
        // copy.
        const FullFolder fullTemp(temp());
        ft::expectMsgBox(vbOK);
        const std::optional<RunLock> unlocked = RunOnce(u"PALUNDRE"_s);
        EXPECT_TRUE(unlocked.has_value());
        ASSERT_EQ(ft::msgBoxes().size(), 2u);
        EXPECT_TRUE(ft::msgBoxes()[1].text.startsWith(
            u"PALUNDRE fonctionne sans protection contre une deuxième copie"_s))
            << ft::msgBoxes()[1].text.toStdString();
        EXPECT_EQ(ft::msgBoxes()[1].icon, vbExclamation);
    }
    // Given back: neither folder keeps anything of the runs.
    EXPECT_FALSE(ProgramRunning(u"VESTRAMO"_s));
    EXPECT_EQ(filesIn(full.path()).join(u' ').toStdString(), before.join(u' ').toStdString());
    EXPECT_TRUE(filesIn(temp()).isEmpty()) << filesIn(temp()).join(u' ').toStdString();
}

// A run that started while the program folder was full holds its lock in the temporary folder's
// place: once the folder has room again, a second start is still refused.
TEST_F(LockPlace, ARunLockedInTheTemporaryFolderStillRefusesOnceTheFolderHasRoom) {
    const QString folder = dir.filePath(u"programme"_s);
    std::optional<RunLock> first;
    {
        const FullFolder full(folder);
        app().setPath(full.path());
        first = RunOnce(u"TAVERNO"_s);
        ASSERT_TRUE(first.has_value());
    }
    ft::expectMsgBox(vbOK);
    QDir().mkpath(folder);
    EXPECT_FALSE(RunOnce(u"TAVERNO"_s).has_value());
    EXPECT_EQ(ft::msgBoxes().size(), 1u);
    EXPECT_TRUE(filesIn(folder).isEmpty()) << filesIn(folder).join(u' ').toStdString();
}

// A window of a run, which the user may minimise.
struct RunWindow : Form {
    explicit RunWindow(const QString& caption) {
        setCaption(caption);
        setMinButton(true);
        setClientSize(6000, 4000);
    }
};

// A second copy refused beside a run, on a display without a window manager to ask: the run's window
// the user was in, minimised meanwhile, comes back on screen as the active window: its main window or
// a secondary one; where none is active (the one the user was in destroyed), its main window. Also for
// a run started beside a launcher's run in the same process, the launcher's given back since, and for
// a run that follows an earlier one of the same program, and for a copy started with no standard input
// (its first file number free). In a process of its own (the case run again alone), which tells what
// it saw case by case: a fault where the word is handled would end it, and its going on is part of
// what is seen.
TEST_F(LockPlace, ARefusedCopyBringsTheRunsActiveWindowBack) {
    struct Case {
        const char* what;
        bool secondary;      // the user in a secondary window
        bool noneActive;     // the user was in a secondary window, destroyed since
        bool besideLauncher; // the launcher's run taken first, given back once this run is taken
        bool earlierRun;     // a run of the program taken and given back first
        bool noInput;        // the refused copy's standard input closed
    };
    const Case cases[] = {
        {"its main window", false, false, false, false, false},
        {"a secondary window", true, false, false, false, false},
        {"none active", false, true, false, false, false},
        {"beside a launcher", false, false, true, false, false},
        {"after an earlier run", false, false, false, true, false},
        {"no standard input", false, false, false, false, true},
    };
    QString expected;
    for (const Case& c : cases)
        expected += u"%1: taken 1, refused 1, back 1%2\n"_s.arg(QLatin1StringView(c.what),
                                                                c.noneActive ? QString() : u", active 1"_s);
    const auto runCases = [&] {
        app().setPath(dir.path());
        QString seen;
        for (const Case& c : cases) {
            RunWindow main(u"VESTRAMO"_s);
            RunWindow second(u"Mesures"_s);
            setMainForm(&main);
            main.Show();
            if (c.secondary) second.Show();
            if (c.noneActive) {
                RunWindow gone(u"Réglages"_s);
                gone.Show();
            }
            if (c.earlierRun) RunOnce(u"VESTRAMO"_s).reset();
            std::optional<RunLock> launcher;
            if (c.besideLauncher) launcher = RunOnce(u"KORMILAN5"_s);
            const std::optional<RunLock> run = RunOnce(u"VESTRAMO"_s);
            launcher.reset();
            Form& active = c.secondary ? static_cast<Form&>(second) : main;
            QWidget* window = ft::window(active);
            window->setWindowState(Qt::WindowMinimized);
            const bool minimised = window->isMinimized();

            ft::expectMsgBox(vbOK);
            const int input = c.noInput ? ::dup(0) : -1;
            if (c.noInput) ::close(0);
            const bool refused = !RunOnce(u"VESTRAMO"_s).has_value();
            if (c.noInput) {
                ::dup2(input, 0);
                ::close(input);
            }
            ft::advance(0.1);
            seen += u"%1: taken %2, refused %3, back %4"_s.arg(QLatin1StringView(c.what))
                        .arg(run.has_value())
                        .arg(refused)
                        .arg(minimised && !window->isMinimized() && window->isVisible());
            if (!c.noneActive) seen += u", active %1"_s.arg(ActiveForm() == &active);
            seen += u'\n';
            setMainForm(nullptr);
        }
        return seen;
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::fputs(qPrintable(runCases()), stderr);
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), expected.toStdString());
}

// A launcher that looks whether the program runs holds its lock for an instant: a start that meets the
// lock held tries again, 50 ms apart, for a quarter of a second, and takes it once it is let go; held
// past its last try, the lock is another run's, and the start says so.
TEST_F(LockPlace, AStartWaitsAQuarterOfASecondForALockHeldAMoment) {
    app().setPath(dir.path());
    struct Case {
        double letGoAfter; // seconds
        bool taken;
    };
    for (const Case c : {Case{0.12, true}, Case{0.22, false}}) {
        SCOPED_TRACE(c.letGoAfter);
        QLockFile look(QDir(dir.path()).filePath(u"VESTRAMO.lock"_s));
        ASSERT_TRUE(look.tryLock(0));
        ft::at(c.letGoAfter, [&look] { look.unlock(); });
        const double start = Monotonic();
        if (!c.taken) ft::expectMsgBox(vbOK);
        EXPECT_EQ(RunOnce(u"VESTRAMO"_s).has_value(), c.taken);
        EXPECT_NEAR(Monotonic() - start, c.taken ? 0.15 : 0.25, 1e-6);
        ft::advance(0.1);
    }
}

} // namespace
