// Windows' lifetime under nesting: releases during another handler's wait, an Activate that waits,
// an Unload asked from its own Unload, modal windows and what is shown above them, each Load
// starting from the window's design, and the end of the desktop session.
#include "forms/checkbox.h"
#include "forms/clock.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/msgbox.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "forms/timer.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace forms;
namespace ft = forms::testing;

namespace {
QStringList events;

template <int N> class W : public Form {
  public:
    W() {
        setName(QStringLiteral("W%1").arg(N));
        setClientSize(4000, 3000);
        Move(1000.0 * N, 500.0 * N);
        B.Move(0, 0, 1200, 400);
        B.setCaption(QStringLiteral("&OK"));
        B.Click = [this] {
            events << Name() + QStringLiteral(".Click");
            if (onClick) onClick();
        };
        L.Move(0, 600, 2000, 300);
    }
    void Form_Load() override { events << Name() + QStringLiteral(".Load"); }
    void Form_Activate() override {
        events << Name() + QStringLiteral(".Activate");
        if (onActivate) onActivate();
    }
    void Form_QueryUnload(int&, int) override {
        if (onQueryUnload) onQueryUnload();
    }
    void Form_Unload(int&) override {
        events << Name() + QStringLiteral(".Unload");
        if (onUnload) onUnload();
    }
    CommandButton B{this};
    Label L{this};
    std::function<void()> onActivate, onClick, onUnload, onQueryUnload;
    int state = 0; // the window's own variable: it lives until the instance is released
};
using A = W<1>;
using B = W<2>;
using C = W<3>;

struct KernelLifetime : ::testing::Test {
    ft::Session session;
    void SetUp() override { events.clear(); }
};
} // namespace

TEST_F(KernelLifetime, AWindowReleasedDuringAnotherHandlersWaitLivesUntilThatHandlerReturns) {
    auto& a = form<A>();
    auto& b = form<B>();
    a.Show();
    b.Show();
    // While b's handler waits, a timer-like action closes and releases a.
    ft::at(1, [] {
        form<A>().Unload();
        release<A>();
    });
    bool touched = false;
    b.onClick = [&] {
        A& held = a; // the handler still holds the window it was working with
        Wait(2);
        EXPECT_EQ(allForms().size(), 2u) << "destroyed under a waiting handler";
        held.state = 7;
        held.L.setCaption(QStringLiteral("encore là"));
        touched = true;
    };
    ft::click(b.B);
    EXPECT_TRUE(touched);
    ft::advance(0.1); // every handler has returned: now it goes
    EXPECT_EQ(allForms().size(), 1u);
    EXPECT_EQ(allForms().front(), &b);
}

TEST_F(KernelLifetime, AnActivateThatWaitsIsNotRunAgainWhenItsWindowComesBackMeanwhile) {
    auto& a = form<A>();
    auto& b = form<B>();
    b.Show();
    int inside = 0, deepest = 0;
    a.onActivate = [&] { // the answer box: a 25-second wait inside Activate
        deepest = std::max(deepest, ++inside);
        Wait(25);
        --inside;
    };
    ft::at(3, [&] { ft::click(b.B); }); // to the other window...
    ft::at(5, [&] { ft::click(a.B); }); // ...and back
    const double t0 = forms::clock().Monotonic();
    a.Show();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(events.count(QStringLiteral("W1.Activate")), 1);
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - t0, 25.0);
    EXPECT_EQ(ActiveForm(), &a);
    // Shown again later, it activates again.
    b.Show();
    a.Show();
    EXPECT_EQ(events.count(QStringLiteral("W1.Activate")), 2);
}

TEST_F(KernelLifetime, UnloadAskedAgainFromItsOwnCloseStepsDoesNothing) {
    auto& a = form<A>();
    auto& b = form<B>();
    b.Show();
    a.Show();
    a.onUnload = [&] { a.Unload(); };
    a.onQueryUnload = [&] { a.Unload(); };
    a.Unload();
    EXPECT_EQ(events.count(QStringLiteral("W1.Unload")), 1);
    EXPECT_FALSE(a.Loaded());
    EXPECT_FALSE(a.isVisible());
    // The close box, likewise.
    a.Show();
    events.clear();
    ft::closeBox(a);
    EXPECT_EQ(events.count(QStringLiteral("W1.Unload")), 1);
    EXPECT_FALSE(a.Loaded());
}

TEST_F(KernelLifetime, AWindowShownAboveAModalOneTakesNoInputAndTheModalOneHasAnOwner) {
    auto& a = form<A>();
    auto& b = form<B>();
    auto& c = form<C>();
    a.Show();
    bool ownerKept = false;
    ft::at(1, [&] {
        ownerKept = forms::testing::window(b)->windowHandle() &&
                    forms::testing::window(b)->windowHandle()->transientParent() ==
                        forms::testing::window(a)->windowHandle();
        c.Show(); // shown from a timer while the modal window is up
        ft::click(c.B);
        ft::click(a.B);
        ft::click(b.B);
    });
    ft::at(2, [&] { b.Unload(); });
    b.Show(Modal::Yes);
    EXPECT_TRUE(ownerKept);
    EXPECT_TRUE(events.contains(QStringLiteral("W2.Click")));
    EXPECT_FALSE(events.contains(QStringLiteral("W3.Click")));
    EXPECT_FALSE(events.contains(QStringLiteral("W1.Click")));
    // Once it has closed, both take input again.
    ft::click(c.B);
    ft::click(a.B);
    EXPECT_TRUE(events.contains(QStringLiteral("W3.Click")));
    EXPECT_TRUE(events.contains(QStringLiteral("W1.Click")));
}

namespace {
// A window with a bit of everything a Load must find as designed.
class Designed : public Form {
  public:
    Designed() {
        setCaption(QStringLiteral("Question"));
        setClientSize(6000, 4000);
        Move(300, 200);
        B.setCaption(QStringLiteral("&Suivant"));
        B.Move(100, 100, 1200, 400);
        Check.setCaption(QStringLiteral("Vu"));
        Check.Move(100, 700, 1200, 300);
        List.Move(100, 1100, 2000, 1000);
        List.AddItem(QStringLiteral("un"));
        List.AddItem(QStringLiteral("deux"));
        Tick.setInterval(1000);
        Tick.setEnabled(false);
        Tick.Timer = [this] { ++ticks; };
        setFontSize(12);
    }
    void Form_Load() override { ++loads; }
    CommandButton B{this};
    CheckBox Check{this};
    ListBox List{this};
    TimerControl Tick{this};
    int loads = 0, ticks = 0, own = 0;
};
} // namespace

TEST_F(KernelLifetime, EveryLoadStartsFromTheDesignWhileTheWindowsOwnVariablesLive) {
    auto& w = form<Designed>();
    w.Show();
    // Changed at run time...
    w.own = 5;
    w.setCaption(QStringLiteral("Question 4"));
    w.Move(900, 900);
    w.Scale(0, 0, 100, 100);
    w.B.setEnabled(false);
    w.B.setCaption(QStringLiteral("Fin"));
    w.B.Move(50, 50);
    w.Check.setValue(1);
    w.List.Clear();
    w.List.AddItem(QStringLiteral("trois"));
    w.Tick.setEnabled(true);
    w.setFontSize(20);
    w.Print(QStringLiteral("Bravo"));
    w.Unload();
    // ...and shown again: as designed, drawing cleared; its own variable kept.
    w.Show();
    EXPECT_EQ(w.loads, 2);
    EXPECT_EQ(w.own, 5);
    EXPECT_EQ(w.Caption(), QStringLiteral("Question"));
    EXPECT_DOUBLE_EQ(w.Left(), 300);
    EXPECT_EQ(w.scaleMode(), ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(w.ScaleWidth(), 6000);
    EXPECT_TRUE(w.B.Enabled());
    EXPECT_EQ(w.B.Caption(), QStringLiteral("&Suivant"));
    EXPECT_DOUBLE_EQ(w.B.Left(), 100);
    EXPECT_EQ(w.Check.Value(), 0);
    ASSERT_EQ(w.List.ListCount(), 2);
    EXPECT_EQ(w.List.List(1), QStringLiteral("deux"));
    EXPECT_FALSE(w.Tick.Enabled());
    EXPECT_DOUBLE_EQ(w.FontSize(), 12);
    EXPECT_TRUE(w.printedTexts().isEmpty());
    EXPECT_DOUBLE_EQ(w.CurrentY(), 0);
    ft::advance(5);
    EXPECT_EQ(w.ticks, 0);
    // Putting it back raised none of its events.
    EXPECT_TRUE(events.isEmpty()) << events.join(u", ").toStdString();
    // What is set between an Unload and the next Show is what the next Show finds.
    w.Unload();
    w.B.setCaption(QStringLiteral("Terminer"));
    w.Show();
    EXPECT_EQ(w.B.Caption(), QStringLiteral("Terminer"));
    // Released, a new instance starts with fresh variables.
    w.Unload();
    release<Designed>();
    EXPECT_EQ(form<Designed>().own, 0);
}

TEST_F(KernelLifetime, LoadedFormLoadsAWindowHiddenAtItsFirstTouchAndOnlyOnce) {
    auto& a = loadedForm<A>();
    EXPECT_TRUE(a.Loaded());
    EXPECT_FALSE(a.isVisible());
    loadedForm<A>().L.setCaption(QStringLiteral("prêt"));
    EXPECT_EQ(events, QStringList{QStringLiteral("W1.Load")});
    a.Show(); // shown later: no second Load, the touch kept
    EXPECT_EQ(events.count(QStringLiteral("W1.Load")), 1);
    EXPECT_EQ(a.L.Caption(), QStringLiteral("prêt"));
}

namespace {
// A scale set once per instance: it holds at the first opening only.
class Questions : public Form {
  public:
    Questions() { setClientSize(6000, 4500); }
    void Form_Initialize() override {
        ++initializations;
        Scale(0, 0, 12000, 9000);
    }
    int initializations = 0;
};
} // namespace

TEST_F(KernelLifetime, InitializeRunsOncePerInstanceAndWhatItSetsLastsUntilTheFirstUnload) {
    auto& q = form<Questions>();
    q.Show();
    EXPECT_DOUBLE_EQ(q.ScaleWidth(), 12000);
    q.Unload();
    q.Show();
    EXPECT_EQ(q.initializations, 1);
    EXPECT_DOUBLE_EQ(q.ScaleWidth(), 6000); // twips, as designed
    q.Unload();
    release<Questions>();
    EXPECT_EQ(form<Questions>().initializations, 1); // a new instance: once again
}

// The end of the desktop session (a logout's SIGTERM or SIGHUP): the main window closes as its
// close box would close it, told by its UnloadMode, with nobody there to answer: its question
// answers itself, its Cancel does not keep it, and the program ends, once.
TEST_F(KernelLifetime, TheSessionsEndClosesTheMainWindowOnceAskingNothing) {
    struct Main : Form {
        void Form_QueryUnload(int& Cancel, int UnloadMode) override {
            events << QStringLiteral("QueryUnload %1").arg(UnloadMode);
            const int answer = MsgBox(QStringLiteral("Souhaitez-vous FERMER ?"), vbYesNo | vbDefaultButton2);
            events << QStringLiteral("answer %1").arg(answer);
            Cancel = answer != vbYes;
        }
        void Form_Unload(int& Cancel) override {
            events << QStringLiteral("Unload");
            Cancel = 1; // refused all the same
        }
    } main;
    setMainForm(&main);
    main.Show();
    form<A>().Show(); // the active window is another one
    events.clear();
    forms::closeAtSessionEnd();
    for (int signal : {SIGTERM, SIGHUP}) {
        ASSERT_EQ(std::raise(signal), 0);
        QCoreApplication::processEvents(); // the event loop reads what the signal left
    }
    EXPECT_EQ(events, (QStringList{QStringLiteral("QueryUnload %1").arg(vbAppWindows),
                                   QStringLiteral("answer %1").arg(vbYes), QStringLiteral("Unload")}));
    EXPECT_TRUE(ft::msgBoxes().empty()); // none was shown
    EXPECT_TRUE(ft::ended());
    EXPECT_EQ(ft::recorded(QStringLiteral("ended")).size(), 1);
}

// A logout that comes while the user's own close waits on its question: the box is answered as
// the session's end answers it, the close goes on and the program ends then, not when (if ever) the
// user would have answered; the window's Unload, which writes the run, has run.
// A main window that asks before it closes, and tells its unload.
struct AskingMain : Form {
    void Form_QueryUnload(int& Cancel, int) override {
        Cancel = MsgBox(QStringLiteral("Souhaitez-vous FERMER ?"), vbYesNo | vbDefaultButton2) != vbYes;
    }
    void Form_Unload(int&) override { events << QStringLiteral("Unload"); }
};

TEST_F(KernelLifetime, TheSessionsEndAnswersTheQuestionOfACloseAlreadyUnderWay) {
    AskingMain main;
    setMainForm(&main);
    main.Show();
    events.clear();
    forms::closeAtSessionEnd();
    ft::expectMsgBox(vbNo, 600); // the user would think it over, then stay
    ft::at(1, [] { ASSERT_EQ(std::raise(SIGTERM), 0); });
    const double start = forms::clock().Monotonic();
    ft::closeBox(main);
    EXPECT_LT(forms::clock().Monotonic() - start, 2) << "the question held the close past the session's end";
    EXPECT_EQ(events, QStringList{QStringLiteral("Unload")});
    EXPECT_TRUE(ft::ended());
    EXPECT_EQ(ft::recorded(QStringLiteral("ended")).size(), 1);
}

// A second order to end the session (the session manager's order to leave after the signal, or a
// second signal) while the first one's close is still writing the run: that close goes on alone;
// no other window is asked to close, the run is written once and the program ends once.
TEST(KernelLifetimeSessionEnd, AnotherEndDuringTheFirstChangesNothing) {
    const std::vector<std::pair<const char*, std::function<void()>>> again = {
        {"signal", [] { ASSERT_EQ(std::raise(SIGHUP), 0); }},
        {"session manager's order to leave",
         [] {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &quit);
         }},
    };
    for (const auto& [name, endAgain] : again) {
        SCOPED_TRACE(name);
        ft::Session session;
        events.clear();
        struct Main : Form {
            void Form_Unload(int&) override {
                events << QStringLiteral("Unload");
                forms::Wait(2); // the run written, a while
                events << QStringLiteral("written");
            }
        } main;
        setMainForm(&main);
        main.Show();
        // An exercise under way, which asks before it closes, the main window put aside meanwhile.
        auto& exercise = form<A>();
        exercise.onQueryUnload = [] { events << QStringLiteral("exercise asked"); };
        exercise.Show();
        main.Hide();
        events.clear();
        forms::closeAtSessionEnd();
        ft::at(1, endAgain);
        ASSERT_EQ(std::raise(SIGTERM), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(events, (QStringList{QStringLiteral("Unload"), QStringLiteral("written")}));
        EXPECT_TRUE(ft::ended());
        EXPECT_EQ(ft::recorded(QStringLiteral("ended")).size(), 1);
        release<A>();
    }
}

// The session manager's request to save, before a logout the user may still cancel: what the
// program registered to keep its run safe runs, once a request, and nothing closes; the signal that
// ends the session then closes the program as before.
TEST_F(KernelLifetime, TheSessionManagersRequestToSaveKeepsTheRunSafeAndClosesNothing) {
    struct Main : Form {
        void Form_Unload(int&) override { events << QStringLiteral("Unload"); }
    } main;
    setMainForm(&main);
    main.Show();
    events.clear();
    forms::onSessionSave([] { events << QStringLiteral("saved"); });
    forms::closeAtSessionEnd();
    auto* manager = qGuiApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    emit qGuiApp->commitDataRequest(*manager);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, QStringList{QStringLiteral("saved")});
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(ft::ended());

    ASSERT_EQ(std::raise(SIGTERM), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (QStringList{QStringLiteral("saved"), QStringLiteral("Unload")}));
    EXPECT_TRUE(ft::ended());
}

// The session manager's order to leave, as Qt hands it to the application (its Quit, sent as Qt's
// session management sends it): the program closes as the session's signal closes it, though its
// main window holds its close behind a question, and nobody is asked.
TEST_F(KernelLifetime, TheSessionManagersOrderToLeaveClosesTheProgramThoughAWindowHoldsItsClose) {
    AskingMain main;
    setMainForm(&main);
    main.Show();
    events.clear();
    forms::closeAtSessionEnd();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_EQ(events, QStringList{QStringLiteral("Unload")});
    EXPECT_TRUE(ft::ended());
    EXPECT_TRUE(ft::msgBoxes().empty()) << "a question put to nobody";
}

// A failure told during the request to save, where the session manager lets the program interact
// with nobody (Qt's platforms without session management answer so too): no box holds the save, and
// the message is told where it blocks nothing.
TEST_F(KernelLifetime, ABoxDuringTheRequestToSaveIsNotShownWithoutTheManagersLeave) {
    struct Main : Form {
    } main;
    setMainForm(&main);
    main.Show();
    const QString failure = QStringLiteral("Le fichier DEMO.KM4 ne peut pas être écrit.");
    int answer = 0;
    forms::onSessionSave([&] { answer = MsgBox(failure, vbExclamation, QStringLiteral("TAVERNO")); });
    forms::closeAtSessionEnd();
    auto* manager = qGuiApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->allowsErrorInteraction());
    emit qGuiApp->commitDataRequest(*manager);
    EXPECT_TRUE(ft::msgBoxes().empty());
    EXPECT_EQ(ft::recorded(QStringLiteral("unshown")), QStringList{failure});
    EXPECT_EQ(answer, vbOK);
    // Outside the request, the box is shown as ever.
    ft::expectMsgBox(vbOK);
    EXPECT_EQ(MsgBox(failure, vbExclamation, QStringLiteral("TAVERNO")), vbOK);
    EXPECT_EQ(ft::msgBoxes().size(), 1u);
    EXPECT_FALSE(ft::ended());
}
