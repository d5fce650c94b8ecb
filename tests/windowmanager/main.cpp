// The window-manager tests' entry point: an X server of their own (Xvfb) with openbox on it, started
// here and ended with the tests, and the program's application on that display through xcb, the
// platform the trainees' desktops give (every other test runs headless).
#include "forms/start.h"
#include "forms/testing.h"
#include "windowmanager/harness.h"

#include <QApplication>
#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Reads what `fd` gives within `ms` milliseconds, up to a new line (without it).
std::string readLine(int fd, int ms) {
    std::string buffer;
    return harness::readLine(fd, buffer, ms);
}

// Waits, at most `ms` milliseconds, until a window manager manages the windows mapped on the display:
// a window of this probe's own is mapped and waited for until the manager gives it its WM_STATE (its
// word on the root window alone comes before it has finished starting). The property is read again
// at each event on the probe and at least every tenth of a second: an event that came in with the
// answer to the last reading waits in the connection's queue, where polling the socket does not see
// it, and a busy machine makes that likely.
bool windowManagerRuns(const std::string& display, int ms) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_map_window(c, probe);
    xcb_flush(c);
    static const char name[] = "WM_STATE";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t wmState = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    auto managed = [&] {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, probe, wmState, wmState, 0, 1), nullptr);
        const bool found = r && xcb_get_property_value_length(r) > 0;
        std::free(r);
        return found;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    bool found = managed();
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!found && !xcb_connection_has_error(c)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) break;
        ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            std::free(e);
        found = managed();
    }
    xcb_destroy_window(c, probe);
    xcb_disconnect(c);
    return found;
}

// How long a server is given to say it is ready: each start below waits for its readiness signal, and
// only a server that will never give it comes near this bound, however loaded the machine.
constexpr int kStartBound = 60000;

harness::Helper theSessionManager;
bool bare = false;

// Takes `flag` out of the arguments; whether it was there.
bool takeFlag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == flag) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return true;
        }
    return false;
}

} // namespace

harness::Helper& harness::sessionManager() {
    return theSessionManager;
}

bool harness::bareWindowManager() {
    return bare;
}

int main(int argc, char** argv) {
    // Under openbox, or under the bare window manager; with a session manager of the tests' own or none.
    bare = takeFlag(argc, argv, "--bare-window-manager");
    const bool withSessionManager = takeFlag(argc, argv, "--session-manager");
    // The X server picks a free display and tells its number.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 1;
    const pid_t xserver = harness::spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                          "1280x1024x24", "-nolisten", "tcp"},
                                         {pipeFds[1]});
    ::close(pipeFds[1]);
    const std::string number = readLine(pipeFds[0], kStartBound);
    ::close(pipeFds[0]);
    if (xserver < 0 || number.empty()) {
        std::fprintf(stderr, "Xvfb did not start (scripts/setup installs it)\n");
        return 1;
    }
    const std::string display = ":" + number;
    ::setenv("DISPLAY", display.c_str(), 1);
    const pid_t wm = bare ? harness::spawn({BARE_WM}) : harness::spawn({"openbox", "--sm-disable"});
    if (wm < 0 || !windowManagerRuns(display, kStartBound)) {
        std::fprintf(stderr, "the window manager did not start on %s (scripts/setup installs openbox)\n",
                     display.c_str());
        ::kill(xserver, SIGTERM);
        return 1;
    }
    // Qt registers the application with the session manager it finds as it starts.
    if (withSessionManager) {
        theSessionManager = harness::Helper::start(SESSION_MANAGER_TOOL);
        const std::string listening = theSessionManager.next(kStartBound);
        if (listening.rfind("listening ", 0) != 0) {
            std::fprintf(stderr, "the session manager did not start\n");
            ::kill(xserver, SIGTERM);
            return 1;
        }
        ::setenv("SESSION_MANAGER", listening.substr(10).c_str(), 1);
    } else {
        ::unsetenv("SESSION_MANAGER");
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    int result = 1;
    {
        const auto application = forms::startApplication(argc, argv, QStringLiteral("KORMILAN5"));
        if (withSessionManager && !theSessionManager.waitFor("registered", kStartBound)) {
            std::fprintf(stderr, "the tests did not register with their session manager\n");
            return 1;
        }
        forms::testing::setFailureReporter([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    theSessionManager.kill();
    for (pid_t pid : {wm, xserver}) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    std::fflush(nullptr);
    std::_Exit(result);
}
