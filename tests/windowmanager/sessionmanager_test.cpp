// The desktop's session manager, as the programs meet it on a trainee's desktop (sessionmanager.cpp
// plays it): a box that the request to save would show is shown only where the manager lets the
// program interact with the user, and given back, or once the manager is gone; the programs leave at the
// manager's order to leave even with a window that holds its close; a manager that dies takes no program with
// it; and an X server that dies under a program (Qt then ends it through exit()) leaves no crash.
#include "common/cp1252.h"
#include "common/fichepilote.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "support/caughtsignals.h"
#include "support/programcopy.h"
#include "windowmanager/harness.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>

namespace {

const QString kFailure = QStringLiteral("Le fichier des résultats ne peut pas être écrit.");

// What the program writes on its error output while `run` runs.
struct ErrorOutput {
    int saved = ::dup(STDERR_FILENO), pipe[2] = {-1, -1};
    ErrorOutput() {
        if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) == 0) ::dup2(pipe[1], STDERR_FILENO);
    }
    std::string taken() {
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        std::string all;
        char bytes[512];
        for (ssize_t n; (n = ::read(pipe[0], bytes, sizeof bytes)) > 0;)
            all.append(bytes, static_cast<std::size_t>(n));
        return all;
    }
    ~ErrorOutput() {
        ::dup2(saved, STDERR_FILENO);
        for (int fd : {saved, pipe[0], pipe[1]})
            ::close(fd);
    }
};

// The request to save of a logout (this process is the manager's client), while a write fails: the
// box that tells it is shown only where the manager lets the program interact, be it only to report
// errors (XSMP's interact style "Errors"), and the interaction is given back before the program
// says it has saved.
TEST(SessionManagerLayer, AFailureDuringTheRequestToSaveIsShownOnlyWhereTheManagerLetsItInteract) {
    harness::Helper& manager = harness::sessionManager();
    ASSERT_NE(manager.pid, -1);
    forms::onSessionSave([] { forms::MsgBox(kFailure, forms::vbExclamation, QStringLiteral("KORMILAN5")); });
    const struct {
        const char* style;
        bool allowed;
    } styles[] = {{"any", true}, {"errors", true}, {"none", false}};
    for (const auto& [style, allowed] : styles) {
        SCOPED_TRACE(style);
        bool shown = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown = true;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        answer.start(20);
        ErrorOutput errors;
        manager.order(std::string("save ") + style + " 1");
        std::vector<std::string> told;
        bool saved = false;
        // The manager's lines come while this process's event loop answers it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (std::string l; !(l = manager.next(0)).empty();) {
                    told.push_back(l);
                    saved = saved || l.rfind("saved", 0) == 0;
                }
                return saved;
            },
            20000));
        manager.order("cancel");
        const std::string log = errors.taken();
        EXPECT_EQ(shown, allowed);
        EXPECT_EQ(told.back(), "saved 1");
        if (allowed) {
            EXPECT_EQ(told, (std::vector<std::string>{"interact", "interact-done", "saved 1"}));
        } else {
            EXPECT_EQ(told, std::vector<std::string>{"saved 1"});
            EXPECT_NE(log.find(kFailure.toStdString()), std::string::npos) << "told nowhere: " << log;
        }
    }
}

// The request to save, a write failing, and the manager holding the interaction for another client
// when it dies: the program's wait for the interaction ends with it, the failure is told in a box
// as any box is once there is no manager, and so is every later box. (It kills the tests' session
// manager: its own process runs it.)
TEST(LostSessionManager, AFailureWaitingForTheInteractionIsToldOnceTheManagerIsGone) {
    harness::Helper& manager = harness::sessionManager();
    ASSERT_NE(manager.pid, -1);
    static bool told = false;
    forms::onSessionSave([] {
        forms::MsgBox(kFailure, forms::vbExclamation, QStringLiteral("KORMILAN5"));
        told = true;
    });
    // What the boxes on screen said, each answered as a user would; the manager killed once the
    // program waits for the interaction (the program's own wait runs these).
    QStringList shown;
    bool asked = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        }
        for (std::string l; manager.pid != -1 && !(l = manager.next(0)).empty();)
            if (l == "interact") asked = true;
        if (asked && manager.pid != -1) manager.kill();
    });
    user.start(20);
    ErrorOutput errors;
    // Stuck in the wait, the test could not end by itself.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&errors] {
        std::fprintf(stderr, "%s", errors.taken().c_str());
        std::fprintf(stderr, "still waiting for an interaction from a session manager that is gone\n");
        std::fflush(nullptr);
        std::_Exit(1);
    });
    watchdog.start(40000);
    manager.order("hold");
    manager.order("save any 1");
    EXPECT_TRUE(QTest::qWaitFor([] { return told; }, 30000));
    const std::string log = errors.taken();
    EXPECT_TRUE(asked) << "the program never asked to interact";
    EXPECT_NE(log.find("le gestionnaire de session ne répond plus"), std::string::npos) << log;
    EXPECT_EQ(shown, QStringList{kFailure}) << log;
    // A later box of the program.
    const QString later = QStringLiteral("Le questionnaire est terminé.");
    forms::MsgBox(later, forms::vbInformation, QStringLiteral("KORMILAN5"));
    EXPECT_EQ(shown, (QStringList{kFailure, later}));
    watchdog.stop();
}

// A program of the suite in a program folder of the test's own, running an evaluation of the demo
// group's second trainee, on this test's display, with `environment` added.
struct Program {
    ProgramCopy copy;
    std::optional<forms::RunLock> launcher;
    QProcess process;
    QByteArray group;

    bool start(const char* program, const QProcessEnvironment& environment) {
        const QString name = QString::fromLatin1(program);
        if (!copy.copy()) return false;
        std::error_code failed;
        const std::filesystem::path source = std::filesystem::path(PROGRAM_DIR) / program,
                                    target = copy.path(name).toStdString();
        std::filesystem::create_hard_link(source, target, failed);
        if (failed && !std::filesystem::copy_file(source, target)) return false;
        copy.handOver(2, name); // an evaluation of the demo group's second trainee
        if (name != QLatin1String("KORMILAN5"))
            launcher = copy.launcherRuns(); // which the module runs beside
        group = copy.readFile(ProgramCopy::groupFile(QStringLiteral("DEMO.KM4")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        for (const QString& k : environment.keys())
            env.insert(k, environment.value(k));
        process.setProcessEnvironment(env);
        process.setReadChannel(QProcess::StandardError);
        process.start(copy.path(name), {});
        return process.waitForStarted(30000);
    }
    // Waits, at most 30 s, until the program is under way: its application started (it takes the
    // logout's signal), and a module has taken the hand-over (its launch flag).
    bool underWay(bool module) {
        const QDeadlineTimer deadline(30000);
        auto started = [&] {
            return catchesSignal(process.processId(), SIGTERM) &&
                   (!module ||
                    common::FichePilote::fromBytes(copy.readFile(QStringLiteral("pilote.kor"))).Lancement ==
                        0);
        };
        while (!deadline.hasExpired() && process.state() == QProcess::Running && !started())
            process.waitForFinished(50);
        return process.state() == QProcess::Running && started();
    }
    // Waits, at most `ms` milliseconds, until the program writes `text` on its error output.
    bool says(const QString& text, int ms, QByteArray& all) {
        const QDeadlineTimer deadline(ms);
        while (!all.contains(text.toUtf8()) && !deadline.hasExpired() && process.state() == QProcess::Running)
            if (process.waitForReadyRead(100)) all += process.readAllStandardError();
        all += process.readAllStandardError();
        return all.contains(text.toUtf8());
    }
    // Nothing was answered: the group file is as it was (a run without answers writes nothing).
    void expectRecordsWhole() const {
        EXPECT_EQ(copy.readFile(ProgramCopy::groupFile(QStringLiteral("DEMO.KM4"))), group);
    }
};

const char* const kPrograms[] = {"KORMILAN5", "VESTRAMO", "PALUNDRE", "TAVERNO"};

// A session manager of its own for a program to register with.
struct OwnManager {
    harness::Helper helper = harness::Helper::start(SESSION_MANAGER_TOOL);
    QProcessEnvironment environment;
    bool listening() {
        const std::string l = helper.next(20000);
        if (l.rfind("listening ", 0) != 0) return false;
        environment.insert(QStringLiteral("SESSION_MANAGER"), QString::fromStdString(l.substr(10)));
        return true;
    }
    ~OwnManager() { helper.kill(); }
};

// Each program, started under a session manager of its own, registered with it and under way; then
// `then` with the two.
void eachProgramUnderItsManager(const std::function<void(OwnManager&, Program&)>& then) {
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        OwnManager manager;
        ASSERT_TRUE(manager.listening());
        Program program;
        ASSERT_TRUE(program.start(name, manager.environment));
        ASSERT_TRUE(manager.helper.waitFor("registered", 30000)) << "the program never registered";
        ASSERT_TRUE(program.underWay(std::string(name) != "KORMILAN5"));
        then(manager, program);
    }
}

// The files a process holds open, by number: what each is ("socket:[…]", "pipe:[…]", a path) and
// whether it is open for reading.
struct OpenFile {
    std::string what;
    bool reads = false;
};
std::map<int, OpenFile> openFiles(qint64 pid) {
    std::map<int, OpenFile> files;
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(proc / "fd", failed)) {
        const int fd = std::stoi(entry.path().filename().string());
        OpenFile& file = files[fd];
        file.what = std::filesystem::read_symlink(entry.path(), failed).string();
        QFile info(QString::fromStdString((proc / "fdinfo" / entry.path().filename()).string()));
        if (!info.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("flags:"))
                file.reads = (line.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE) != O_WRONLY;
    }
    return files;
}

// The manager dies: the program says so and goes on, and the socket it spoke to the manager on
// becomes the reading end of a pipe whose writing end it holds, so that nothing is ever read there
// (a socket whose other end is gone would read as ready for ever, the event loop spinning on it).
TEST(SessionManagerPrograms, EachProgramOutlivesItsSessionManager) {
    eachProgramUnderItsManager([](OwnManager& manager, Program& program) {
        const std::map<int, OpenFile> before = openFiles(program.process.processId());
        manager.helper.kill();
        QByteArray errors;
        EXPECT_TRUE(program.says(QStringLiteral("le gestionnaire de session ne répond plus"), 30000, errors))
            << errors.toStdString();
        ASSERT_EQ(program.process.state(), QProcess::Running)
            << "ended with the manager: " << errors.toStdString();
        const std::map<int, OpenFile> after = openFiles(program.process.processId());
        std::vector<int> silenced;
        for (const auto& [fd, file] : before)
            if (file.what.starts_with("socket:") && after.contains(fd) &&
                after.at(fd).what.starts_with("pipe:"))
                silenced.push_back(fd);
        ASSERT_EQ(silenced.size(), 1u) << "the manager's socket left as it was";
        const OpenFile& silent = after.at(silenced[0]);
        EXPECT_TRUE(silent.reads) << "put in place of the socket: a pipe's writing end";
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const auto& f) {
            return f.first != silenced[0] && f.second.what == silent.what && !f.second.reads;
        })) << "the pipe's writing end is not held: it would read as its end for ever";
        // Still answering: the logout's signal ends it as its close box would.
        ::kill(static_cast<pid_t>(program.process.processId()), SIGTERM);
        ASSERT_TRUE(program.process.waitForFinished(30000));
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), 0);
        program.expectRecordsWhole();
    });
}

// The logout as the manager runs it: the request to save, then the order to leave, which reaches
// the program as Qt's Quit; each program ends, with nothing asked of anyone.
TEST(SessionManagerPrograms, EachProgramLeavesAtTheManagersOrder) {
    eachProgramUnderItsManager([](OwnManager& manager, Program& program) {
        manager.helper.order("save any 1");
        ASSERT_TRUE(manager.helper.waitFor("saved 1", 30000));
        manager.helper.order("die");
        ASSERT_TRUE(program.process.waitForFinished(30000)) << "still running after the order to leave";
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), 0) << program.process.readAllStandardError().toStdString();
        program.expectRecordsWhole();
    });
}

// The X server gone under the program (the session's display ended): Qt ends the program through
// exit(), which must not crash on the way out.
TEST(SessionManagerPrograms, NoProgramCrashesWhenItsDisplayEnds) {
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        int displayFd[2];
        ASSERT_EQ(::pipe(displayFd), 0);
        const pid_t xserver = harness::spawn({"Xvfb", "-displayfd", std::to_string(displayFd[1]), "-screen",
                                              "0", "1024x768x24", "-nolisten", "tcp"},
                                             {displayFd[1]});
        ::close(displayFd[1]);
        std::string buffer;
        const std::string number = harness::readLine(displayFd[0], buffer, 20000);
        ::close(displayFd[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        QProcessEnvironment env;
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromStdString(number));
        Program program;
        ASSERT_TRUE(program.start(name, env));
        ASSERT_TRUE(program.underWay(std::string(name) != "KORMILAN5"));
        ::kill(xserver, SIGKILL);
        ::waitpid(xserver, nullptr, 0);
        ASSERT_TRUE(program.process.waitForFinished(30000));
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit)
            << "crashed: " << program.process.readAllStandardError().toStdString();
        program.expectRecordsWhole();
    }
}

} // namespace
