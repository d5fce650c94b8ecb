// The end of the desktop session. A logout ends the programs with SIGTERM (SIGHUP where the session's
// terminal goes away), or through the session manager, which first asks each program to save and
// then, once no program or user has cancelled the logout, to leave. The save keeps the run safe and
// closes nothing: the user may still cancel, and a trainee's run cut short then would be lost for
// nothing. The end itself (the signal, the manager's order to leave) closes the program as its
// main window's close box would, so that the run's answers are written as on any other close, and no
// question holds the close, since nobody is there to answer it.
#include "forms/detail/formlayer.h"
#include "forms/start.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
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
    // The desktop's own logout: its request to save comes first, and may be followed by nothing
    // (the logout cancelled); its order to leave ends the event loop.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                     [](QSessionManager&) { Layer::get().saveForSession(); });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, qGuiApp, [] { Layer::get().endBySession(); });
}

void onSessionSave(std::function<void()> hook) {
    Layer::get().sessionSaveHooks.push_back(std::move(hook));
}

void Layer::saveForSession() {
    if (ended || sessionEnding) return;
    for (auto& hook : sessionSaveHooks)
        detail::guarded(hook);
}

void Layer::endBySession() {
    if (ended || sessionEnding) return;
    sessionEnding = true;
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
