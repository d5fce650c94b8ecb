// Windows: creation, closing and releasing, activation by Show, disabled windows, border styles and
// the window system's part (moves, task bar, maximised), captions, run-time fonts, Refresh, and
// handlers that fail.
#include "forms/clock.h"
#include "forms/commandbutton.h"
#include "forms/detail/formlayer.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include "forms/timer.h"
#include "support/paintcount.h"
#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;

namespace {
QStringList events;

template <int N> class W : public Form {
  public:
    // The creation step: placement and handlers, before any Load.
    W() {
        setName(QStringLiteral("W%1").arg(N));
        events << Name() + QStringLiteral(".Create");
        setBorderStyle(Border::FixedSingle);
        setClientSize(4000, 3000);
        Move(1000.0 * N, 500.0 * N);
        B.Move(0, 0, 1200, 400);
        B.Click = [this] {
            events << Name() + QStringLiteral(".Click");
            if (onClick) onClick();
        };
    }
    void Form_Load() override {
        events << Name() + QStringLiteral(".Load");
        if (onLoad) onLoad();
    }
    void Form_Activate() override {
        events << Name() + QStringLiteral(".Activate");
        if (onActivate) onActivate();
    }
    void Form_Deactivate() override { events << Name() + QStringLiteral(".Deactivate"); }
    void Form_Unload(int&) override { events << Name() + QStringLiteral(".Unload"); }
    void Form_KeyDown(int& code, int) override {
        events << Name() + QStringLiteral(".KeyDown ") + QString::number(code);
    }
    void Form_Click() override { events << Name() + QStringLiteral(".FormClick"); }
    CommandButton B{this};
    Label L{this};
    std::function<void()> onLoad, onActivate, onClick;
    int state = 0;
};
using A = W<1>;
using B = W<2>;

struct KernelWindow : ::testing::Test {
    ft::Session session;
    void SetUp() override { events.clear(); }
};
} // namespace

TEST_F(KernelWindow, CreationRunsOnceAtFirstUseBeforeLoadAndTwoInstancesOfANameCoexist) {
    EXPECT_FALSE(exists<A>());
    auto& a = form<A>();
    EXPECT_EQ(&form<A>(), &a);
    EXPECT_EQ(events, QStringList{u"W1.Create"_qs}); // created, not loaded
    a.Show();
    EXPECT_DOUBLE_EQ(a.Left(), 1000); // the placement made at creation holds
    EXPECT_EQ(events, (QStringList{u"W1.Create"_qs, u"W1.Load"_qs, u"W1.Activate"_qs}));

    a.state = 5;
    release<A>();
    auto& fresh = form<A>();
    fresh.Show();
    EXPECT_EQ(fresh.state, 0);
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(fresh.isVisible());
    events.clear();
    ft::click(a.B); // the released one still works, and a click activates it
    EXPECT_EQ(events, (QStringList{u"W1.Deactivate"_qs, u"W1.Activate"_qs, u"W1.Click"_qs}));
    EXPECT_EQ(ActiveForm(), &a);
    EXPECT_EQ(&form<A>(), &fresh);
}

TEST_F(KernelWindow, ClosingAClosedWindowAndTouchingItsControlsDoNotBringItBack) {
    auto& a = form<A>();
    auto& b = form<B>();
    b.Show();
    events.clear();
    a.Unload(); // never shown
    a.Hide();
    ft::closeBox(a);
    EXPECT_TRUE(events.isEmpty());
    a.Show();
    a.Unload();
    events.clear();
    a.Unload(); // already closed
    a.B.setCaption(u"Suivant"_qs);
    a.L.setCaption(u"Question 2"_qs);
    a.setCaption(u"Titre"_qs);
    a.Move(200, 300);
    a.setEnabled(true);
    EXPECT_EQ(a.L.Caption(), u"Question 2"_qs);
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    EXPECT_FALSE(a.Loaded());
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(forms::testing::window(a)->isVisible());
    EXPECT_EQ(ActiveForm(), &b);
}

TEST_F(KernelWindow, ShowOnAnOpenWindowActivatesItAndAsksTheWindowSystemToo) {
    auto& a = form<A>();
    auto& b = form<B>();
    a.Show();
    b.Show();
    events.clear();
    a.Show();
    EXPECT_EQ(events, (QStringList{u"W2.Deactivate"_qs, u"W1.Activate"_qs}));
    EXPECT_EQ(ActiveForm(), &a);
    QCoreApplication::processEvents(); // the window system's activation arrives as an event
    EXPECT_EQ(QApplication::activeWindow(), forms::testing::window(a));
    // The window system activating a window (the user switched with the window manager) is not
    // an activation of the program's.
    events.clear();
    forms::testing::window(b)->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(ActiveForm(), &a);
}

TEST_F(KernelWindow, ADisabledWindowTakesNoInputAndNeverBecomesActive) {
    auto& a = form<A>();
    auto& b = form<B>();
    a.onClick = [&] { b.setEnabled(!b.Enabled()); }; // another window enables and disables it
    a.Show();
    b.Show();
    ft::click(a.B);
    EXPECT_FALSE(b.Enabled());
    events.clear();
    ft::click(b.B);
    ft::clickForm(b, 2000, 2000);
    ft::keyForm(b, 65);
    ft::key(b.B, 13);
    ft::closeBox(b);
    b.SetFocus();
    b.Show(); // shown, but not made active
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    EXPECT_EQ(ActiveForm(), &a);
    EXPECT_TRUE(b.isVisible());

    // Disabled before it is shown: it loads and shows, the active window stays active. (Unload
    // puts it back to its design, enabled: it is disabled again.)
    b.Unload();
    EXPECT_TRUE(b.Enabled());
    b.setEnabled(false);
    events.clear();
    b.Show();
    EXPECT_EQ(events, QStringList{u"W2.Load"_qs});
    EXPECT_EQ(ActiveForm(), &a);

    ft::click(a.B); // enabled again
    events.clear();
    ft::clickForm(b, 2000, 2000);
    EXPECT_EQ(events, (QStringList{u"W1.Deactivate"_qs, u"W2.Activate"_qs, u"W2.FormClick"_qs}));
    // Typed into a window the window manager switched to: the first key activates it.
    a.SetFocus();
    events.clear();
    ft::keyForm(b, 65); // goes to the button that has the focus
    EXPECT_EQ(events, (QStringList{u"W1.Deactivate"_qs, u"W2.Activate"_qs}));
    EXPECT_EQ(ActiveForm(), &b);
}

// On the platform a disabled window cannot be activated: a click on it leaves the window that
// disabled it in front. Under a window manager that brings the clicked window forward anyway, the
// active window would go behind it, out of reach when it has no caption or task-bar button.
TEST_F(KernelWindow, TheWindowSystemActivatingADisabledWindowGivesTheActivationBack) {
    auto& a = form<A>();
    auto& b = form<B>();
    b.onActivate = [&] { a.setEnabled(false); }; // as a secondary window does to the main one
    a.Show();
    b.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), forms::testing::window(b));
    events.clear();
    QApplication::setActiveWindow(forms::testing::window(a)); // the user clicked the disabled window
    QCoreApplication::processEvents();                        // the layer hands the activation back...
    QCoreApplication::processEvents();                        // ...and the window system follows
    EXPECT_EQ(QApplication::activeWindow(), forms::testing::window(b));
    EXPECT_EQ(ActiveForm(), &b);
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    // Minimised by the window manager although it has no minimise button, it comes back.
    forms::testing::window(b)->showMinimized();
    QApplication::setActiveWindow(forms::testing::window(a));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::testing::window(b)->isMinimized());
    EXPECT_EQ(ActiveForm(), &b);
    // Enabled, it comes forward as any window does.
    a.setEnabled(true);
    QApplication::setActiveWindow(forms::testing::window(a));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), forms::testing::window(a));
}

TEST_F(KernelWindow, BorderStylesGiveTheirFrameButtonsAndSizing) {
    struct Case {
        const char* what;
        Border border;
        bool controlBox;
        bool tool, closeButton, sizable;
        double dw, dh; // outer less client, twips
    };
    const Case cases[] = {
        {"fixed single", Border::FixedSingle, true, false, true, false, 90, 375},
        {"fixed dialog", Border::FixedDialog, true, false, true, false, 90, 375},
        {"fixed tool window", Border::FixedToolWindow, true, true, true, false, 90, 315},
        {"sizable tool window", Border::SizableToolWindow, true, true, true, true, 120, 345},
        {"sizable", Border::Sizable, true, false, true, true, 120, 405},
        {"no control box", Border::FixedDialog, false, false, false, false, 90, 375},
    };
    for (const Case& c : cases) {
        events.clear();
        A f;
        f.setBorderStyle(c.border);
        f.setControlBox(c.controlBox);
        f.setCaption(u"Titre"_qs);
        f.setClientSize(6000, 4000);
        f.Show();
        const Qt::WindowFlags flags = forms::testing::window(f)->windowFlags();
        EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, c.tool) << c.what;
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeButton) << c.what;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << c.what;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << c.what;
        EXPECT_EQ(forms::testing::window(f)->minimumSize() != forms::testing::window(f)->maximumSize(),
                  c.sizable)
            << c.what;
        EXPECT_DOUBLE_EQ(f.Width() - f.ScaleWidth(), c.dw) << c.what;
        EXPECT_DOUBLE_EQ(f.Height() - f.ScaleHeight(), c.dh) << c.what;
        ft::closeBox(f); // no close box, no closing by the user
        EXPECT_EQ(f.Loaded(), !c.closeButton) << c.what;
        f.Unload();
    }
}

TEST_F(KernelWindow, AWindowThatCannotBeMovedGoesBackWhenTheUserMovesIt) {
    auto& a = form<A>();
    auto& b = form<B>();
    a.setMovable(false);
    a.Show();
    b.Show();
    QCoreApplication::processEvents();
    const QPoint placed = forms::testing::window(a)->pos();
    // The user drags both windows with the window manager.
    forms::testing::window(a)->windowHandle()->setPosition(500, 400);
    forms::testing::window(b)->windowHandle()->setPosition(500, 400);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(forms::testing::window(a)->pos(), placed);
    EXPECT_DOUBLE_EQ(a.Left(), 1000);
    EXPECT_DOUBLE_EQ(a.Top(), 500);
    // A window that can be moved reports where the user put it (outer frame, screen twips).
    EXPECT_NEAR(b.Left(), (500 - Form::fixedBorder) * 15.0, 2 * 15.0);
    EXPECT_NEAR(b.Top(), (400 - Form::fixedBorder - Form::captionHeight) * 15.0, 2 * 15.0);
}

TEST_F(KernelWindow, WindowsLeftOutOfTheTaskBarAreNotApplicationWindows) {
    A inBar, outOfBar, tool;
    outOfBar.setShowInTaskbar(false);
    tool.setBorderStyle(Border::FixedToolWindow);
    tool.setShowInTaskbar(false);
    EXPECT_EQ(forms::testing::window(inBar)->windowType(), Qt::Window);
    EXPECT_EQ(forms::testing::window(outOfBar)->windowType(), Qt::Dialog);
    EXPECT_EQ(forms::testing::window(tool)->windowType(), Qt::Tool);
    outOfBar.setShowInTaskbar(true);
    EXPECT_EQ(forms::testing::window(outOfBar)->windowType(), Qt::Window);
}

// A window manager gives every ordinary window a minimise and a maximise button: a fixed window
// without them (the manager password box) is told to it as a dialog that belongs to the main
// window; a window that has them, or that can be sized, or the main window itself stays ordinary.
TEST_F(KernelWindow, FixedWindowsWithoutAMinimiseButtonAreDialogsOfTheMainWindow) {
    auto& main = form<A>();
    main.setBorderStyle(Border::FixedSingle);
    setMainForm(&main);
    main.Show();
    struct Case {
        const char* what;
        Border border;
        bool minButton;
        Qt::WindowType type;
        bool owned;
    };
    const Case cases[] = {
        {"fixed single", Border::FixedSingle, false, Qt::Dialog, true},
        {"fixed dialog", Border::FixedDialog, false, Qt::Dialog, true},
        {"fixed with a minimise button", Border::FixedSingle, true, Qt::Window, false},
        {"sizable", Border::Sizable, false, Qt::Window, false},
        {"fixed tool window", Border::FixedToolWindow, false, Qt::Tool, true},
    };
    for (const Case& c : cases) {
        B box;
        box.setBorderStyle(c.border);
        box.setMinButton(c.minButton);
        box.Show();
        QWidget* w = ft::window(box);
        EXPECT_EQ(w->windowType(), c.type) << c.what;
        EXPECT_EQ(w->windowHandle()->transientParent() == ft::window(main)->windowHandle(), c.owned)
            << c.what;
        box.Unload();
    }
    EXPECT_EQ(ft::window(main)->windowType(), Qt::Window); // the main window keeps its task-bar entry
}

// Minimised all the same (by the task bar, a key of the window manager), the window comes back in
// front when the program shows it again: the manager password box from its menu entry.
TEST_F(KernelWindow, ShowBringsBackAWindowTheWindowManagerMinimised) {
    auto& main = form<A>();
    auto& box = form<B>();
    setMainForm(&main);
    main.Show();
    box.Show();
    QWidget* w = ft::window(box);
    w->setWindowState(Qt::WindowMinimized);
    main.SetFocus();
    ASSERT_TRUE(w->isMinimized());
    box.Show();
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ActiveForm(), &box);
}

TEST_F(KernelWindow, AMaximisedMainWindowFillsTheScreenAndComesBackWhenRestored) {
    auto& a = form<A>();
    setMainForm(&a);
    a.setBorderStyle(Border::Sizable);
    a.setWindowState(WindowState::Maximized);
    a.Show();
    EXPECT_DOUBLE_EQ(a.Left(), 0);
    EXPECT_DOUBLE_EQ(a.Top(), 0);
    EXPECT_DOUBLE_EQ(a.Width(), screen().Width());
    EXPECT_DOUBLE_EQ(a.Height(), screen().Height());
    EXPECT_DOUBLE_EQ(a.ScaleWidth(), screen().Width() - 120);
    a.setWindowState(WindowState::Normal);
    EXPECT_DOUBLE_EQ(a.Left(), 1000);
    EXPECT_DOUBLE_EQ(a.ScaleWidth(), 4000);
}

TEST_F(KernelWindow, CaptionsKeepTheirRunsOfBlanksAndTheWindowSystemGetsTheWordsThatFit) {
    auto& a = form<A>();
    a.Show();
    for (const QString& c : {u"Notes"_qs + QString(70, u' ') + u"page 1"_qs, QString(42, u' ') + u"Page 2"_qs,
                             u"  deux  blancs  "_qs}) {
        a.setCaption(c);
        EXPECT_EQ(a.Caption(), c);
    }
    EXPECT_EQ(forms::testing::window(a)->windowTitle(), u"  deux  blancs  "_qs); // room enough: as it is
    // A caption bar too narrow for the padding keeps the words, with fewer blanks between them.
    const QFontMetrics fm(forms::testing::window(a)->font());
    struct Case {
        QString caption, shown;
        int room;
    } cases[] = {
        {u"Notes"_qs + QString(70, u' ') + u"page 1"_qs,
         {},
         fm.horizontalAdvance(u"Notes"_qs + QString(10, u' ') + u"page 1"_qs)},
        {QString(42, u' ') + u"Page 2"_qs, u"Page 2"_qs, fm.horizontalAdvance(u"Page 2"_qs)},
        {u"Schéma 1"_qs, u"Schéma 1"_qs, 5}, // no blank to take: as it is
    };
    cases[0].shown = u"Notes"_qs + QString(10, u' ') + u"page 1"_qs;
    for (const Case& c : cases)
        EXPECT_EQ(detail::windowSystemTitle(c.caption, fm, c.room), c.shown);
}

TEST_F(KernelWindow, FontAndForeColourSetAtActivateApplyToWhatIsPrintedAfter) {
    auto& a = form<A>();
    a.Print(u"avant"_qs);
    a.onActivate = [&] {
        a.setFontName(u"arial"_qs);
        a.setFontSize(11);
        a.setFontBold(true);
        a.setForeColor(RGB(255, 0, 0));
        a.Print(u"après"_qs);
    };
    a.Show();
    ASSERT_EQ(a.items().size(), 2u);
    const SurfaceItem& before = a.items()[0];
    const SurfaceItem& after = a.items()[1];
    EXPECT_FALSE(before.font.bold);
    EXPECT_NE(before.color, after.color);
    EXPECT_EQ(after.font.name, u"arial"_qs);
    EXPECT_DOUBLE_EQ(after.font.size, 11);
    EXPECT_TRUE(after.font.bold);
    EXPECT_EQ(after.color, RGB(255, 0, 0));
    EXPECT_FALSE(a.B.FontBold()); // the controls keep their own font
}

TEST_F(KernelWindow, RefreshPaintsAtOnce) {
    auto& a = form<A>();
    a.Show();
    QCoreApplication::processEvents();
    PaintCount paints;
    forms::testing::clientArea(a)->installEventFilter(&paints);
    a.Print(u"Chargement..."_qs);
    EXPECT_EQ(paints.n, 0); // drawn at the next turn of the event loop
    a.Refresh();
    EXPECT_GE(paints.n, 1); // before Refresh returns
}

TEST_F(KernelWindow, AFailingHandlerIsReportedAndTheProgramGoesOn) {
    auto& a = form<A>();
    QStringList steps;
    a.onLoad = [&] {
        steps << u"step 1"_qs;
        // A step whose errors are ignored: the next one runs.
        guard([] { throw std::runtime_error("taille impossible"); });
        steps << u"step 2"_qs;
        throw std::runtime_error("fichier absent"); // the rest of Load is skipped
    };
    a.onActivate = [] { throw std::runtime_error("activation"); };
    a.onClick = [] { throw std::runtime_error("clic"); };
    a.Show();
    EXPECT_EQ(steps, (QStringList{u"step 1"_qs, u"step 2"_qs}));
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(ActiveForm(), &a);
    ft::click(a.B);
    ft::click(a.B);
    EXPECT_EQ(events.count(u"W1.Click"_qs), 2);
    EXPECT_EQ(ft::recorded(u"handler-error"_qs), (QStringList{u"taille impossible"_qs, u"fichier absent"_qs,
                                                              u"activation"_qs, u"clic"_qs, u"clic"_qs}));
    EXPECT_FALSE(Ended());
}

TEST_F(KernelWindow, AWindowsTimerTicksFromItsLoadToItsUnloadHiddenOrDisabledAlike) {
    auto& a = form<A>();
    Timer t(&a); // set up at creation, as a window's timer is
    t.setInterval(1000);
    QList<double> ticks;
    const double t0 = Monotonic();
    t.Timer = [&] { ticks << Monotonic() - t0; };
    ft::advance(2.5); // not loaded yet: no timer
    a.Show();
    ft::advance(2);
    a.setEnabled(false);
    ft::advance(1);
    a.Hide();
    ft::advance(1);
    a.Unload();
    ft::advance(3);
    EXPECT_EQ(ticks, (QList<double>{3.5, 4.5, 5.5, 6.5}));
    a.Show(); // loading again starts it again, one interval after the Load
    ft::advance(1.5);
    EXPECT_EQ(ticks.size(), 5);
    EXPECT_DOUBLE_EQ(ticks.back(), 10.5);
}

TEST_F(KernelWindow, KeyPreviewGivesTheWindowTheCharacterKeysBeforeItsControls) {
    struct Welcome : Form {
        TextBox T{this};
        QList<int> pressed, down;
        bool swallow = false;
        void Form_KeyPress(int& k) override {
            pressed << k;
            if (swallow) k = 0;
        }
        void Form_KeyDown(int& code, int) override { down << code; }
    };
    Welcome w;
    w.T.Move(0, 0, 2000, 300);
    QList<int> control;
    w.T.KeyPress = [&](int& k) { control << k; };
    w.Show();
    w.T.SetFocus();
    ft::type(w.T, u"a"_qs); // without key preview the control alone sees its keys
    ft::key(w.T, 40);       // a key the text box does not use is not the window's either
    ft::key(w.T, 112);
    EXPECT_TRUE(w.pressed.isEmpty());
    EXPECT_TRUE(w.down.isEmpty());
    EXPECT_EQ(w.T.Text(), u"a"_qs);

    w.setKeyPreview(true);
    w.swallow = true; // the window takes the keys (closing itself on any character, say)
    control.clear();
    for (int code : {65, 13, 27, 32, 37, 40, 112, 115})
        ft::key(w.T, code);
    // Characters, Enter and Esc type something; arrows and function keys only go down.
    EXPECT_EQ(w.pressed, (QList<int>{u'a', 13, 27, 32}));
    EXPECT_EQ(w.down, (QList<int>{65, 13, 27, 32, 37, 40, 112, 115}));
    EXPECT_TRUE(control.isEmpty());
    EXPECT_EQ(w.T.Text(), u"a"_qs);

    w.swallow = false;
    ft::type(w.T, u"b"_qs);
    EXPECT_EQ(control, QList<int>{u'b'});
    EXPECT_EQ(w.T.Text(), u"ba"_qs); // the left arrow reached the control and moved the caret
}
