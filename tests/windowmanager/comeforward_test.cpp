// A program refused as already open brings the open one forward: a second VESTRAMO started by hand
// (a real process on the test's display) says "VESTRAMO est déjà ouvert." and the running one's main
// window, minimised meanwhile, comes back on screen and is made the active window. The running copy is
// this test's own window, holding the run lock as the module does. Under openbox the window manager
// activates it; under the bare window manager, which does nothing of its own, the layer's requests
// alone bring it back, and the test reads the request to activate it as the window manager gets it.
// Once its box is closed, a refused copy of any of the four programs ends with status 0.
#include "forms/app.h"
#include "forms/form.h"
#include "forms/programs.h"
#include "forms/testing.h"
#include "windowmanager/harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>
#include <xcb/xcb.h>

using namespace forms;

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

// The first 32-bit value of a window's property, 0 where it has none.
uint32_t property(xcb_connection_t* c, xcb_window_t w, const char* name, xcb_atom_t type) {
    xcb_get_property_reply_t* p =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(c, name), type, 0, 1), nullptr);
    const uint32_t value = p && xcb_get_property_value_length(p) >= 4
                               ? *static_cast<const uint32_t*>(xcb_get_property_value(p))
                               : 0;
    std::free(p);
    return value;
}

// The windows of the process `pid` that stand on the screen, found down the whole tree (a window
// manager puts each in a frame of its own).
std::vector<xcb_window_t> shownWindowsOf(xcb_connection_t* c, xcb_window_t parent, uint32_t pid) {
    std::vector<xcb_window_t> found;
    xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (!t) return found;
    const xcb_window_t* children = xcb_query_tree_children(t);
    for (int i = 0; i < xcb_query_tree_children_length(t); ++i) {
        const xcb_window_t w = children[i];
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (!shown) continue;
        if (property(c, w, "_NET_WM_PID", XCB_ATOM_CARDINAL) == pid) found.push_back(w);
        const std::vector<xcb_window_t> below = shownWindowsOf(c, w, pid);
        found.insert(found.end(), below.begin(), below.end());
    }
    std::free(t);
    return found;
}

// The close box of a window clicked: the window manager's request to close it.
void askToClose(xcb_connection_t* c, xcb_window_t w) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = atom(c, "WM_PROTOCOLS");
    m.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    m.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

// The window manager's view of a window: its WM_STATE (1 normal, 3 iconic), 0 where none.
uint32_t wmState(xcb_connection_t* c, xcb_window_t w) {
    return property(c, w, "WM_STATE", atom(c, "WM_STATE"));
}

// The requests to activate a window sent to the window manager, read on a connection of the test's
// own that listens to the root window as a window manager's neighbours may.
struct ActivationRequests {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
    ActivationRequests() {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    ~ActivationRequests() { xcb_disconnect(c); }
    // Whether the window was asked active, as a user's choice (a pager's source), since the last call.
    bool askedFor(xcb_window_t window) {
        bool asked = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == active && m->window == window &&
                m->data.data32[0] == 2)
                asked = true;
            std::free(e);
        }
        return asked;
    }
};

// The window that the window manager says is active.
xcb_window_t activeWindow(xcb_connection_t* c, xcb_window_t root) {
    return property(c, root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
}

struct Main : Form {
    Main() {
        setCaption(QStringLiteral("VESTRAMO"));
        setMinButton(true);
        setClientSize(9000, 6000);
        Move(600, 600);
    }
};

TEST(RunningCopy, ComesForwardWhenASecondCopyIsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path program = std::filesystem::path(folder.path().toStdString()) / "VESTRAMO";
    std::error_code failed;
    std::filesystem::create_hard_link(std::filesystem::path(PROGRAM_DIR) / "VESTRAMO", program, failed);
    if (failed) {
        ASSERT_TRUE(std::filesystem::copy_file(std::filesystem::path(PROGRAM_DIR) / "VESTRAMO", program));
    }
    const QString before = app().Path();
    app().setPath(folder.path());
    Main main;
    setMainForm(&main);
    main.Show();
    {
        const auto lock = RunOnce(QStringLiteral("VESTRAMO"));
        ASSERT_TRUE(lock.has_value());
        QWidget* window = forms::testing::window(main);
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const auto id = static_cast<xcb_window_t>(window->winId());
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        ASSERT_TRUE(QTest::qWaitFor([&] { return wmState(c, id) == 1; }, 10000));

        // Minimised: the window gone from the screen.
        // A window manager still busy with the window's first mapping may pass the request over: it is
        // made again until taken.
        bool minimised = false;
        for (int attempt = 0; attempt < 10 && !minimised; ++attempt) {
            window->setWindowState(Qt::WindowNoState);
            window->showMinimized();
            minimised = QTest::qWaitFor([&] { return wmState(c, id) == 3; }, 1000);
        }
        ASSERT_TRUE(minimised);

        ActivationRequests requests;
        QProcess second;
        second.start(QString::fromStdString(program.string()), {});
        ASSERT_TRUE(second.waitForStarted(30000));
        bool asked = false;
        const bool back = QTest::qWaitFor(
            [&] {
                asked = asked || requests.askedFor(id);
                return asked && wmState(c, id) == 1;
            },
            30000);
        EXPECT_TRUE(back) << "asked active: " << asked << ", state " << wmState(c, id)
                          << "; the second copy said: " << second.readAllStandardError().toStdString();
        if (!harness::bareWindowManager()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow(c, root) == id; }, 10000))
                << "not made the active window";
        }
        // The refused copy, its box up, ends at the logout without touching anything.
        second.terminate();
        EXPECT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    }
    main.Hide();
    setMainForm(nullptr);
    app().setPath(before);
}

// A copy refused as already open ends as a run does once the user has read the box: without an
// error, whether it is the launcher or a module. The box is closed by its close box.
TEST(RunningCopy, ARefusedCopyEndsWithoutAnErrorOnceItsBoxIsClosed) {
    for (const char* name : {"KORMILAN5", "VESTRAMO", "PALUNDRE", "TAVERNO"}) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::filesystem::path program = std::filesystem::path(folder.path().toStdString()) / name;
        std::error_code failed;
        std::filesystem::create_hard_link(std::filesystem::path(PROGRAM_DIR) / name, program, failed);
        if (failed) {
            ASSERT_TRUE(std::filesystem::copy_file(std::filesystem::path(PROGRAM_DIR) / name, program));
        }
        const QString before = app().Path();
        app().setPath(folder.path());
        const auto lock = RunOnce(QString::fromLatin1(name));
        app().setPath(before);
        ASSERT_TRUE(lock.has_value());

        QProcess second;
        second.start(QString::fromStdString(program.string()), {});
        ASSERT_TRUE(second.waitForStarted(30000));
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const auto pid = static_cast<uint32_t>(second.processId());
        std::vector<xcb_window_t> box;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                box = shownWindowsOf(c, root, pid);
                return !box.empty() || second.state() != QProcess::Running;
            },
            30000));
        ASSERT_FALSE(box.empty()) << "no box; the copy said: " << second.readAllStandardError().toStdString();
        for (const xcb_window_t w : box)
            askToClose(c, w);
        if (!second.waitForFinished(30000)) {
            second.kill();
            second.waitForFinished(30000);
            ADD_FAILURE() << "the box closed, the copy still runs";
            continue;
        }
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    }
}

} // namespace
