// The end of the desktop session. A logout ends the programs with SIGTERM (SIGHUP where the session's
// terminal goes away), or through the session manager, which first asks each program to save and
// then, once no program or user has cancelled the logout, to leave: Qt hands that order to the
// application as a QEvent::Quit. The save keeps the run safe and closes nothing: the user may still
// cancel, and a trainee's run cut short then would be lost for nothing. The end itself (the signal,
// the manager's order to leave) closes the program as its main window's close box would, so that
// the run's answers are written as on any other close, and no question holds the close, since
// nobody is there to answer it. Qt's own handling of the order to leave would ask every window to
// close, and a window that holds its close (an exercise under way, a main window's question) would
// keep the program running with its question put to nobody: the order is taken before Qt sees it.
// A session manager that goes away (killed, crashed) ends nothing: libICE's own handler of a lost
// connection would exit the process on the spot, the run since the last save lost with it. Nor does
// it leave the program waiting for an interaction it will never give.
#include "forms/detail/formlayer.h"
#include "forms/detail/services.h"
#include "forms/msgbox.h"
#include "forms/start.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <X11/ICE/ICEconn.h>
#include <X11/ICE/ICElib.h>
#include <X11/SM/SM.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace forms {

namespace {
int wake[2] = {-1, -1};

// All a signal handler may safely do: one byte into the socket; the event loop does the rest.
extern "C" void onSessionSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    errno = saved;
}

// The session manager's order to leave, as Qt hands it to the application.
struct QuitAsSessionEnd : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        Layer::get().endBySession();
        return true;
    }
};

// Qt waits for the manager's word that the program may interact in an event loop of its own, which
// only that word (or the logout cancelled) ends. A manager gone will send neither: the word is handed
// to libSM's reader of the manager's messages as though it had come, so that Qt's wait ends and the
// request goes on; whatever Qt then sends back goes nowhere.
void endWaitForInteraction(IceConn connection) {
    if (!connection->process_msg_info) return;
    const int opcodes = static_cast<unsigned char>(connection->his_max_opcode) -
                        static_cast<unsigned char>(connection->his_min_opcode) + 1;
    for (int i = 0; i < opcodes; ++i) {
        const _IceProcessMsgInfo& info = connection->process_msg_info[i];
        if (!info.in_use || info.accept_flag || !info.protocol || !info.protocol->protocol_name ||
            std::strcmp(info.protocol->protocol_name, "XSMP") != 0)
            continue;
        Bool replyReady = False;
        info.process_msg_proc.orig_client(connection, info.client_data, SM_Interact, 0, False, nullptr,
                                          &replyReady);
        return;
    }
}

// The connection to the session manager is lost: the program goes on without one. Qt still watches
// the connection's socket, which reads as ready for ever once its other end is gone; the socket is
// put out of the way under the same number, in place of a pipe that never speaks, so that the event
// loop does not spin on it and the number is never handed to another file.
extern "C" void onLostSessionManager(IceConn connection) {
    Layer& l = Layer::get();
    l.sessionManagerLost = true;
    static int silent[2] = {-1, -1};
    if (silent[0] >= 0 || ::pipe2(silent, O_CLOEXEC) == 0)
        // The socket is open still, so the pipe never takes its number.
        ::dup3(silent[0], IceConnectionNumber(connection), O_CLOEXEC);
    std::fprintf(stderr, "%s : le gestionnaire de session ne répond plus ; le programme continue.\n",
                 qPrintable(QCoreApplication::applicationName()));
    if (l.saving.manager && l.saving.interaction == Layer::Interaction::Asking)
        endWaitForInteraction(connection);
}
} // namespace

void closeAtSessionEnd() {
    if (wake[0] >= 0 || !qGuiApp) return;
    // Non-blocking: a handler never waits on a full socket, the reader drains it without waiting.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wake) != 0) return;
    auto* notifier = new QSocketNotifier(wake[0], QSocketNotifier::Read, qGuiApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(wake[0], bytes, sizeof bytes) > 0) {
        }
        Layer::get().endBySession();
    });
    struct sigaction action {};
    action.sa_handler = onSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    IceSetIOErrorHandler(onLostSessionManager);
    detail::watchDisplayLoss();
    // The desktop's own logout: its request to save comes first, and may be followed by nothing
    // (the logout cancelled); its order to leave comes as the application's Quit.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                     [](QSessionManager& manager) { Layer::get().saveForSession(&manager); });
    qGuiApp->installEventFilter(new QuitAsSessionEnd(qGuiApp));
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, qGuiApp, [] { Layer::get().endBySession(); });
}

void onSessionSave(std::function<void()> hook) {
    Layer::get().sessionSaveHooks.push_back(std::move(hook));
}

void Layer::saveForSession(QSessionManager* manager) {
    if (phase != Phase::Running) return;
    saving = {manager, Interaction::NotAsked};
    for (auto& hook : sessionSaveHooks)
        detail::guarded(hook);
    // The manager waits for the interaction to be given back before it goes on with the logout.
    if (saving.interaction == Interaction::Allowed) manager->release();
    saving = {};
}

bool Layer::mayShowBox() {
    if (!saving.manager || sessionManagerLost) return true;
    if (saving.interaction == Interaction::NotAsked) {
        // Asked as for an error: a manager that lets its programs interact only to report errors
        // (the interact style "Errors") lets this one show its failure.
        saving.interaction = Interaction::Asking;
        const bool allowed = saving.manager->allowsErrorInteraction();
        // The manager lost during the wait lets the box be shown as any other.
        saving.interaction = allowed || sessionManagerLost ? Interaction::Allowed : Interaction::Refused;
    }
    return saving.interaction == Interaction::Allowed;
}

void Layer::endBySession() {
    if (phase != Phase::Running) return;
    phase = Phase::Ending;
    road = Road::Session;
    Form* m = main && exists(main) && main->loaded_ ? main : nullptr;
    // The user was closing it: that close goes on, its questions answered, and ends the program.
    if (m && m->d_->unloading) {
        detail::answerOpenMessageBoxes();
        return;
    }
    if (m) m->unload(vbAppWindows);
    end();
}

} // namespace forms
