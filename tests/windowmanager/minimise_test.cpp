// Under a window manager that minimises what the program asks it not to (openbox: "_" on any window,
// and the window it belongs to goes with it), a dialog, or a message box, minimised comes back by
// itself with its main window, above it: the trainee never sees the program vanish, and a box that
// the program waits on is never left where nobody can answer it. The cases run under openbox and
// under a window manager that restores nothing and keeps no dialog above its owner by itself
// (barewm.cpp), where only the layer's own requests pass them. The minimise is asked as "_" asks it:
// the ICCCM request to the root window (what XIconifyWindow and xdotool's windowminimize send).
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/testing.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <xcb/xcb.h>

using namespace forms;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

xcb_window_t id(QWidget* w) {
    return static_cast<xcb_window_t>(w->winId());
}

// "_" as the window manager's button sends it: WM_CHANGE_STATE to IconicState, to the root window.
// `late` asks the bare window manager to mark the window iconic at once and to unmap it only after the
// program next asks something of it (openbox ignores the mark): its unmapping crosses the program's
// request to have the window back, which found the window still mapped.
void minimise(QWidget* w, bool late = false) {
    xcb_connection_t* c = connection();
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = id(w);
    m.type = atom("WM_CHANGE_STATE");
    m.data.data32[0] = 3; // IconicState
    m.data.data32[1] = late ? 1 : 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

// On screen as the trainee sees it: mapped, and in the window manager's normal state.
bool onScreen(QWidget* w) {
    xcb_connection_t* c = connection();
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id(w)), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    const xcb_atom_t wmState = atom("WM_STATE");
    xcb_get_property_reply_t* p =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id(w), wmState, wmState, 0, 1), nullptr);
    const bool normal = p && xcb_get_property_value_length(p) >= 4 &&
                        *static_cast<const uint32_t*>(xcb_get_property_value(p)) == 1;
    std::free(p);
    return viewable && normal;
}

// The window that stands for `w` among the root window's children: the frame the window manager put
// it in, or the window itself under one that frames nothing.
xcb_window_t topLevel(xcb_window_t w) {
    xcb_connection_t* c = connection();
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!t) return w;
        const xcb_window_t parent = t->parent, root = t->root;
        std::free(t);
        if (parent == root || parent == XCB_NONE) return w;
        w = parent;
    }
}

// Whether `top` stands above `below` in the X server's stacking order.
bool stacksAbove(QWidget* top, QWidget* below) {
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!t) return false;
    const xcb_window_t* children = xcb_query_tree_children(t); // bottom first
    const int n = xcb_query_tree_children_length(t);
    const xcb_window_t a = topLevel(id(top)), b = topLevel(id(below));
    int at = -1, bt = -1;
    for (int i = 0; i < n; ++i) {
        if (children[i] == a) at = i;
        if (children[i] == b) bt = i;
    }
    std::free(t);
    return at >= 0 && bt >= 0 && at > bt;
}

// The windows whose state the window manager changed (their WM_STATE, which it writes as it
// minimises them and again as it brings them back: read later, it may already be back to normal).
struct StateChanges : QAbstractNativeEventFilter {
    std::set<xcb_window_t> seen;
    const xcb_atom_t wmState = atom("WM_STATE");
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom == wmState) seen.insert(p->window);
        return false;
    }
};

// Minimises `w` as "_" does and checks that the window manager took it away, and that it and the
// main window are back on screen within a few seconds.
void minimiseAndExpectBack(QWidget* w, QWidget* main, const char* what, bool late = false) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(w) && onScreen(main); }, 10000))
        << "never shown (on screen: the window " << onScreen(w) << ", the main window " << onScreen(main)
        << ")";
    StateChanges changes;
    qApp->installNativeEventFilter(&changes);
    minimise(w, late);
    const bool taken = QTest::qWaitFor([&] { return changes.seen.count(id(w)) > 0; }, 10000);
    const bool back = taken && QTest::qWaitFor([&] { return onScreen(w) && onScreen(main); }, 10000);
    qApp->removeNativeEventFilter(&changes);
    ASSERT_TRUE(taken) << "the window manager did not minimise it";
    EXPECT_TRUE(back) << "still minimised: the trainee sees the program vanish";
    // Back on screen, it is drawn again: the program still hears the window system.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }, 5000))
        << "back but never drawn again";
    if (w != main) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return stacksAbove(w, main); }, 5000))
            << "back beneath its main window";
    }
}

// The launcher's windows as designed: a main window with a minimise button, and a fixed dialog
// without one (the log-in, the manager's password box).
struct Main : Form {
    Main() {
        setCaption(QStringLiteral("KORMILAN 5"));
        setMinButton(true);
        setClientSize(9000, 6000);
        Move(600, 600);
    }
};
struct Dialog : Form {
    Dialog() {
        setCaption(QStringLiteral("Connexion"));
        setBorderStyle(Border::FixedSingle);
        setClientSize(4500, 2400);
        Move(2400, 2400);
    }
};

class WindowManager : public ::testing::Test {
  protected:
    void SetUp() override {
        setMainForm(&main);
        main.Show();
    }
    void TearDown() override {
        // Never unloaded: the main window's unload ends the program.
        if (dialog.Loaded()) dialog.Unload();
        main.Hide();
        setMainForm(nullptr);
    }
    Main main;
    Dialog dialog;
};

TEST_F(WindowManager, ADialogMinimisedComesBackWithItsMainWindow) {
    const struct {
        const char* what;
        bool mainEnabled;
    } cases[] = {{"the log-in: the main window disabled", false},
                 {"the password box: the main window enabled", true}};
    for (const auto& c : cases) {
        main.setEnabled(c.mainEnabled);
        dialog.Show();
        minimiseAndExpectBack(forms::testing::window(dialog), forms::testing::window(main), c.what);
        dialog.Unload();
        main.setEnabled(true);
    }
}

// Qt reports a minimise once: a window manager whose unmapping comes after the program asked the window
// back leaves it minimised unless the layer watches the window system itself.
TEST_F(WindowManager, ADialogMinimisedLateByTheWindowManagerComesBack) {
    dialog.Show();
    minimiseAndExpectBack(forms::testing::window(dialog), forms::testing::window(main), "the log-in", true);
}

// The main window minimised by its own button while its dialog is up: the dialog never stands over
// nothing, and the main window comes back beneath it, whichever of the two the window manager puts
// on top as it restores one.
TEST_F(WindowManager, AMainWindowMinimisedComesBackBeneathItsDialog) {
    dialog.Show();
    QWidget* d = forms::testing::window(dialog);
    QWidget* m = forms::testing::window(main);
    minimiseAndExpectBack(m, m, "the main window");
    // The dialog follows its window back: the window manager maps the two one after the other.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen(d); }, 5000)) << "the dialog stayed minimised";
    EXPECT_TRUE(QTest::qWaitFor([&] { return stacksAbove(d, m); }, 5000))
        << "the dialog lost beneath its window";
}

TEST_F(WindowManager, AModalDialogMinimisedComesBackAndTheProgramGoesOn) {
    bool checked = false;
    QTimer::singleShot(0, qApp, [&] {
        minimiseAndExpectBack(forms::testing::window(dialog), forms::testing::window(main), "a modal dialog");
        checked = true;
        dialog.Unload();
    });
    // Never left waiting should the window not come back.
    QObject bounded;
    QTimer::singleShot(60000, &bounded, [&] { dialog.Unload(); });
    dialog.Show(Modal::Yes);
    EXPECT_TRUE(checked);
}

TEST_F(WindowManager, AMessageBoxMinimisedComesBackWithItsMainWindow) {
    bool checked = false;
    QTimer::singleShot(0, qApp, [&] {
        QPointer<QWidget> box;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 10000))
            << "no box came up";
        minimiseAndExpectBack(box, forms::testing::window(main), "a message box");
        checked = true;
        if (box) QTest::keyClick(box, Qt::Key_Return);
    });
    QObject bounded;
    QTimer::singleShot(60000, &bounded, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Le stagiaire n'existe pas dans ce groupe."), vbOKOnly,
                     QStringLiteral("Connexion")),
              vbOK);
    EXPECT_TRUE(checked);
}

} // namespace
