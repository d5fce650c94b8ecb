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
#include "windowmanager/harness.h"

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
#include <vector>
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

// A client message to the root window, as a program sends the window manager its requests on `window`.
void tellWindowManager(xcb_connection_t* c, xcb_window_t window, const char* type, uint32_t first,
                       uint32_t second = 0) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = atom(type);
    m.data.data32[0] = first;
    m.data.data32[1] = second;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

// How the bare window manager completes a minimise, by the tests' own mark in the request's second
// field, which the ICCCM leaves unused (openbox ignores it and completes every minimise at once).
enum class Completion : uint32_t {
    atOnce = 0,
    // Marked iconic at once and unmapped only after the program next asks something of the window: its
    // unmapping crosses the program's request to have the window back, which found it still mapped.
    late = 1,
    // Marked iconic at once, and completed only on the test's word, one step at a time.
    held = 2,
};
// The test's word to the bare window manager (BAREWM_STEP): a step of a held minimise, or a window
// taken away.
enum class Step : uint32_t {
    unmapIt = 1,        // unmapped, its state left iconic
    unmapWithdrawn = 2, // unmapped, its state taken away
    markIconic = 3,     // its state written iconic
    takeAway = 4,       // unmapped, its state left normal, as the windows of another desktop
};

// "_" as the window manager's button sends it: WM_CHANGE_STATE to IconicState, to the root window.
void minimise(QWidget* w, Completion completion = Completion::atOnce) {
    tellWindowManager(connection(), id(w), "WM_CHANGE_STATE", 3 /* IconicState */,
                      static_cast<uint32_t>(completion));
}

void windowManagerStep(QWidget* w, Step step) {
    tellWindowManager(connection(), id(w), "BAREWM_STEP", static_cast<uint32_t>(step));
}

// Mapped, with every window it stands in: shown by the X server.
bool viewable(QWidget* w) {
    xcb_connection_t* c = connection();
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id(w)), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
}

// On screen as the trainee sees it: mapped, and in the window manager's normal state.
bool onScreen(QWidget* w) {
    xcb_connection_t* c = connection();
    const xcb_atom_t wmState = atom("WM_STATE");
    xcb_get_property_reply_t* p =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id(w), wmState, wmState, 0, 1), nullptr);
    const bool normal = p && xcb_get_property_value_length(p) >= 4 &&
                        *static_cast<const uint32_t*>(xcb_get_property_value(p)) == 1;
    std::free(p);
    return viewable(w) && normal;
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
// minimises them and again as it brings them back: read later, it may already be back to normal), once
// a change; or, given XCB_ATOM_ANY, whose properties anyone changed.
struct StateChanges : QAbstractNativeEventFilter {
    explicit StateChanges(xcb_atom_t which = atom("WM_STATE")) : which(which) {}
    std::multiset<xcb_window_t> seen;
    const xcb_atom_t which;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (which == XCB_ATOM_ANY || p->atom == which) seen.insert(p->window);
        return false;
    }
};

// Waits until the window manager has handled every request the program made so far, and the program
// the events that came of them, a few rounds deep: a window that should stay as it is has had every
// chance to change. The window manager's answer to a request for the frame extents (EWMH) of a window
// of the test's own marks where it has got to; the program hears it after all that came before.
void settle() {
    static const xcb_window_t marker = [] {
        xcb_connection_t* c = connection();
        const xcb_window_t w = xcb_generate_id(c);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        return w;
    }();
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        StateChanges answers(atom("_NET_FRAME_EXTENTS"));
        qApp->installNativeEventFilter(&answers);
        tellWindowManager(connection(), marker, "_NET_REQUEST_FRAME_EXTENTS", 0);
        const bool answered = QTest::qWaitFor([&] { return answers.seen.count(marker) > 0; }, 5000);
        qApp->removeNativeEventFilter(&answers);
        ASSERT_TRUE(answered) << "the window manager never answered";
    }
    QCoreApplication::sendPostedEvents();
}

// Minimises `w` as "_" does; whether the window manager took it (wrote its state) within a few seconds.
bool minimiseAndWaitTaken(QWidget* w, Completion completion) {
    StateChanges changes;
    qApp->installNativeEventFilter(&changes);
    minimise(w, completion);
    const bool taken = QTest::qWaitFor([&] { return changes.seen.count(id(w)) > 0; }, 10000);
    qApp->removeNativeEventFilter(&changes);
    return taken;
}

bool bothOnScreen(QWidget* w, QWidget* main) {
    return QTest::qWaitFor([&] { return onScreen(w) && onScreen(main); }, 10000);
}

// Minimises `w` as "_" does and checks that the window manager took it away, and that it and the
// main window are back on screen within a few seconds.
void minimiseAndExpectBack(QWidget* w, QWidget* main, const char* what,
                           Completion completion = Completion::atOnce) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(bothOnScreen(w, main)) << "never shown (on screen: the window " << onScreen(w)
                                       << ", the main window " << onScreen(main) << ")";
    const bool taken = minimiseAndWaitTaken(w, completion);
    const bool back = taken && bothOnScreen(w, main);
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
// back leaves it minimised unless the layer watches the window system itself; and it watches every
// window it asked back, the password box after the log-in.
TEST_F(WindowManager, DialogsMinimisedLateByTheWindowManagerComeBack) {
    QWidget* m = forms::testing::window(main);
    dialog.Show();
    minimiseAndExpectBack(forms::testing::window(dialog), m, "the log-in", Completion::late);
    Dialog password;
    password.setCaption(QStringLiteral("Mot de passe"));
    password.Move(4800, 3600);
    password.Show();
    minimiseAndExpectBack(forms::testing::window(password), m, "the password box over it", Completion::late);
    password.Unload();
}

// The window manager's last change of a minimise, made once the program has asked the window back and
// heard all that came of it, brings the window back on its own: its unmapping alone, or its state
// written iconic alone (after an unmapping that found it withdrawn).
TEST_F(WindowManager, ADialogWhoseMinimiseIsCompletedAfterItWasAskedBackComesBack) {
    if (!harness::bareWindowManager()) GTEST_SKIP() << "openbox completes a minimise at once";
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {{"unmapped, its state iconic all along", {Step::unmapIt}},
                 {"unmapped withdrawn, then marked iconic", {Step::unmapWithdrawn, Step::markIconic}}};
    QWidget* m = forms::testing::window(main);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.Show();
        QWidget* d = forms::testing::window(dialog);
        ASSERT_TRUE(bothOnScreen(d, m));
        ASSERT_TRUE(minimiseAndWaitTaken(d, Completion::held));
        settle(); // asked back: mapped already, it stays iconic until the window manager goes on
        // Meanwhile the program waits: it does not ask again and again.
        StateChanges changes(XCB_ATOM_ANY);
        qApp->installNativeEventFilter(&changes);
        settle();
        qApp->removeNativeEventFilter(&changes);
        EXPECT_EQ(changes.seen.count(id(d)), 0u) << "the program keeps changing the held window";
        for (const Step step : c.steps) {
            windowManagerStep(d, step);
            settle();
        }
        EXPECT_TRUE(bothOnScreen(d, m)) << "still minimised: the trainee sees the program vanish";
        dialog.Unload();
    }
}

// A dialog the program hides while the window manager holds it minimised (its wait ran out, another
// window took over) stays hidden: the layer brings back only what the program still shows, also
// when it has watched the window since an earlier minimise.
TEST_F(WindowManager, ADialogTheProgramHidesWhileMinimisedStaysHidden) {
    dialog.Show();
    QWidget* d = forms::testing::window(dialog);
    minimiseAndExpectBack(d, forms::testing::window(main), "the log-in, once");
    // Hidden by the program as soon as the window manager has marked it iconic.
    struct HideWhenMinimised : StateChanges {
        Form* form = nullptr;
        xcb_window_t window = XCB_NONE;
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
            StateChanges::nativeEventFilter(type, message, result);
            if (seen.erase(window))
                QMetaObject::invokeMethod(
                    qApp, [f = form] { f->Hide(); }, Qt::QueuedConnection);
            return false;
        }
    } hider;
    hider.form = &dialog;
    hider.window = id(d);
    qApp->installNativeEventFilter(&hider);
    minimise(d);
    const bool hidden = QTest::qWaitFor([&] { return !dialog.Visible(); }, 10000);
    qApp->removeNativeEventFilter(&hider);
    ASSERT_TRUE(hidden) << "the window manager did not minimise it";
    settle();
    EXPECT_FALSE(viewable(d)) << "a dialog the program hid is back on screen";
}

// A window manager takes windows away without minimising them too (those of another desktop, their
// state left normal): the layer leaves a dialog it watches where the window manager put it.
TEST_F(WindowManager, ADialogTheWindowManagerTakesAwayWithoutMinimisingStaysAway) {
    if (!harness::bareWindowManager()) GTEST_SKIP() << "a step of the bare window manager's own";
    dialog.Show();
    QWidget* d = forms::testing::window(dialog);
    minimiseAndExpectBack(d, forms::testing::window(main), "the log-in, once");
    windowManagerStep(d, Step::takeAway);
    settle();
    EXPECT_FALSE(viewable(d)) << "brought back from where the window manager put it";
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
