// Windows' lifetime under nesting: releases during another handler's wait, an Activate that waits,
// an Unload asked from its own Unload, modal windows and what is shown above them, and each Load
// starting from the window's design.
#include "forms/clock.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/testing.h"
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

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
        ownerKept = b.window()->windowHandle() &&
                    b.window()->windowHandle()->transientParent() == a.window()->windowHandle();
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
