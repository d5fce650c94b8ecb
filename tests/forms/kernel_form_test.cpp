// Windows: instances, lifecycle, activation, the program's end, frame and scales.
#include "forms/clock.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "forms/timer.h"
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;

namespace {
// Every window event goes to one shared log, as "<window>.<event>".
QStringList events;

template <int N> class Logged : public Form {
  public:
    Logged() {
        setName(QStringLiteral("W%1").arg(N));
        B.setCaption(u"&OK"_qs);
        B.Click = [this] { events << Name() + ".Click"; };
    }
    void Form_Load() override { events << Name() + ".Load"; }
    void Form_Activate() override {
        events << Name() + ".Activate";
        if (onActivate) onActivate();
    }
    void Form_Deactivate() override { events << Name() + ".Deactivate"; }
    void Form_Unload(int& Cancel) override {
        events << Name() + ".Unload";
        Cancel = cancelUnload;
    }
    CommandButton B{this};
    std::function<void()> onActivate;
    int cancelUnload = 0;
    int state = 0; // window-level state that outlives Unload
};
using A = Logged<1>;
using B = Logged<2>;
using C = Logged<3>;

struct KernelForm : ::testing::Test {
    ft::Session session;
    void SetUp() override { events.clear(); }
};
} // namespace

TEST_F(KernelForm, ShowRunsLoadThenActivateBeforeReturning) {
    auto& a = form<A>();
    EXPECT_FALSE(a.Loaded()); // creating does not load
    bool lateClick = false;
    // The answer box pattern: the 25-second wait inside Activate holds Show until it has passed,
    // and clicks made meanwhile are handled.
    a.onActivate = [&] {
        Wait(25);
        events << "waited";
    };
    ft::at(3, [&] {
        ft::click(a.B);
        lateClick = true;
    });
    const double t0 = forms::clock().Monotonic();
    a.Show();
    events << "returned";
    EXPECT_EQ(events, (QStringList{"W1.Load", "W1.Activate", "W1.Click", "waited", "returned"}));
    EXPECT_TRUE(lateClick);
    EXPECT_DOUBLE_EQ(forms::clock().Monotonic() - t0, 25.0);
    EXPECT_EQ(ActiveForm(), &a);
    // Showing a window that is already active runs nothing again.
    events.clear();
    a.onActivate = nullptr;
    a.Show();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(KernelForm, ClosingActivatesTheMostRecentEnabledWindowAndNeverADisabledOne) {
    auto& a = form<A>();
    auto& b = form<B>();
    auto& c = form<C>();
    a.Show();
    b.Show();
    c.Show();
    EXPECT_EQ(events, (QStringList{"W1.Load", "W1.Activate", "W2.Load", "W1.Deactivate", "W2.Activate",
                                   "W3.Load", "W2.Deactivate", "W3.Activate"}));
    events.clear();
    b.setEnabled(false);
    ft::closeBox(c); // B is the window below, but disabled: A becomes active
    EXPECT_EQ(events, (QStringList{"W3.Unload", "W1.Activate"}));
    EXPECT_EQ(ActiveForm(), &a);
    events.clear();
    ft::click(b.B); // a disabled window takes no click and does not become active
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(ActiveForm(), &a);
    b.setEnabled(true);
    ft::click(b.B); // a click activates first, then acts
    EXPECT_EQ(events, (QStringList{"W1.Deactivate", "W2.Activate", "W2.Click"}));
    events.clear();
    b.Unload();
    EXPECT_EQ(events, (QStringList{"W2.Unload", "W1.Activate"}));
}

TEST_F(KernelForm, CancelledUnloadKeepsTheWindowOpen) {
    auto& a = form<A>();
    a.Show();
    a.cancelUnload = 1;
    ft::closeBox(a);
    EXPECT_TRUE(a.Loaded());
    EXPECT_TRUE(a.isVisible());
    a.cancelUnload = 0;
    a.Unload();
    EXPECT_FALSE(a.Loaded());
    a.Unload(); // closing a closed window does nothing
    EXPECT_EQ(events.count("W1.Unload"), 2);
}

TEST_F(KernelForm, UnloadKeepsStateUntilReleaseAndReleaseWhileOpenKeepsTheWindow) {
    auto& a = form<A>();
    a.state = 42;
    a.Show();
    a.Unload();
    EXPECT_EQ(&form<A>(), &a); // same instance, its state kept
    EXPECT_EQ(form<A>().state, 42);
    a.Show(); // Load runs again on the same instance
    EXPECT_EQ(events.count("W1.Load"), 2);

    release<A>(); // open: it stays open and works
    ft::advance(0.1);
    EXPECT_TRUE(a.isVisible());
    events.clear();
    ft::click(a.B);
    EXPECT_EQ(events, QStringList{"W1.Click"});
    auto& fresh = form<A>();
    EXPECT_NE(&fresh, &a);
    EXPECT_EQ(fresh.state, 0);
    EXPECT_EQ(allForms().size(), 2u);
    a.Unload(); // closed and released: destroyed once idle
    ft::advance(0.1);
    EXPECT_EQ(allForms().size(), 1u);
}

TEST_F(KernelForm, AWindowReleasedInsideItsOwnHandlerLivesUntilTheHandlerReturns) {
    auto& a = form<A>();
    a.Show();
    bool survived = false;
    a.B.Click = [&] {
        a.Unload();
        release<A>();
        Wait(1); // events are handled here, the window must not be destroyed under us
        a.state = 7;
        survived = true;
    };
    ft::click(a.B);
    EXPECT_TRUE(survived);
    ft::advance(0.1);
    EXPECT_EQ(allForms().size(), 0u);
}

TEST_F(KernelForm, ClosingTheMainWindowEndsTheProgramWithoutTheOthersUnload) {
    auto& a = form<A>();
    auto& b = form<B>();
    setMainForm(&a);
    a.Show();
    b.Show();
    Timer t(&b);
    int ticks = 0;
    t.Timer = [&] { ++ticks; };
    t.setInterval(100);
    bool afterWait = false;
    ft::at(1, [&] { ft::closeBox(a); });
    b.B.Click = [&] {
        Wait(10); // the end breaks this wait
        afterWait = true;
    };
    ft::click(b.B);
    EXPECT_TRUE(afterWait);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(ft::ended());
    EXPECT_TRUE(events.contains("W1.Unload"));
    EXPECT_FALSE(events.contains("W2.Unload"));
    EXPECT_FALSE(b.isVisible());
    const int before = ticks;
    ft::advance(1);
    EXPECT_EQ(ticks, before); // nothing runs after the end
}

TEST_F(KernelForm, ModalShowReturnsWhenTheWindowCloses) {
    auto& a = form<A>();
    auto& b = form<B>();
    a.Show();
    ft::at(2, [&] {
        ft::click(a.B); // behind the modal window: no input
        ft::closeBox(b);
    });
    b.Show(Modal::Yes);
    events << "returned";
    EXPECT_FALSE(events.contains("W1.Click"));
    EXPECT_EQ(events.mid(events.indexOf("W2.Unload")), (QStringList{"W2.Unload", "W1.Activate", "returned"}));
    ft::click(a.B);
    EXPECT_TRUE(events.contains("W1.Click"));
}

TEST_F(KernelForm, OuterFrameAndClientAreaConvertWithFixedMetrics) {
    struct Cases {
        Border border;
        bool menu;
        double dw, dh; // outer less client, twips at 15 twips per pixel
    };
    for (const Cases& c :
         {Cases{Border::Sizable, false, 120, 405}, Cases{Border::FixedSingle, false, 90, 375},
          Cases{Border::FixedDialog, false, 90, 375}, Cases{Border::FixedToolWindow, false, 90, 315},
          Cases{Border::None, false, 0, 0}}) {
        A f;
        f.setBorderStyle(c.border);
        f.setClientSize(6000, 4000);
        EXPECT_DOUBLE_EQ(f.Width(), 6000 + c.dw) << int(c.border);
        EXPECT_DOUBLE_EQ(f.Height(), 4000 + c.dh) << int(c.border);
        EXPECT_DOUBLE_EQ(f.ScaleWidth(), 6000);
        f.setHeight(8560); // the client follows the outer size
        EXPECT_DOUBLE_EQ(f.ScaleHeight(), 8560 - c.dh);
    }
    A f;
    f.setBorderStyle(Border::FixedDialog);
    f.setCaption({});
    f.setControlBox(false);
    EXPECT_EQ(f.frame().caption, 0); // no caption, no buttons: no caption bar
    f.setCaption(u"Titre"_qs);
    EXPECT_EQ(f.frame().caption, Form::captionHeight);
}

TEST_F(KernelForm, CentredOnTheScreenByOuterSizeAndKeepsFractionalPositions) {
    A f;
    f.setBorderStyle(Border::FixedDialog);
    f.setClientSize(6000, 4000);
    f.setStartUpPosition(StartUp::CenterScreen);
    f.Show();
    EXPECT_DOUBLE_EQ(f.Left(), (1024 * 15 - 6090) / 2.0);
    EXPECT_DOUBLE_EQ(f.Top(), (768 * 15 - 4375) / 2.0);
    f.Move(3224.44, 100.5);
    EXPECT_DOUBLE_EQ(f.Left(), 3224.44);
    EXPECT_EQ(forms::testing::window(f)->geometry().x(),
              215 + 3); // rounded only when placed, plus the border
    screen().setTwipsPerPixel(12);
    EXPECT_DOUBLE_EQ(screen().Width(), 1024 * 12);
    screen().setTwipsPerPixel(15);
}

TEST_F(KernelForm, UserScalesMeasureControlsWhileTheWindowStaysInTwips) {
    A f;
    f.setBorderStyle(Border::FixedSingle);
    f.setClientSize(5400, 4320);
    Label l(&f);
    f.Scale(0, 0, 5000, 4000); // 1.08 twips per unit across and down
    l.Move(1000, 500, 2000, 250);
    EXPECT_DOUBLE_EQ(l.Left(), 1000);
    EXPECT_DOUBLE_EQ(forms::testing::widget(l)->x(), 72);      // 1080 twips
    EXPECT_DOUBLE_EQ(forms::testing::widget(l)->width(), 144); // 2160 twips
    EXPECT_DOUBLE_EQ(f.Width(), 5490);                         // the window's own size stays in twips
    f.setWidth(f.Width() + 1080);                              // growing keeps the unit size
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 6000);
    EXPECT_DOUBLE_EQ(l.Left(), 1000);

    f.setScaleMode(ScaleMode::Millimeters);
    EXPECT_NEAR(l.Left(), 1080 / (1440 / 25.4), 1e-9);
    f.setScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(l.Left(), 72);
    f.Scale(-100, 0, 5900, 4320); // an origin shifted left: x = -100 is the left edge
    l.setLeft(-100);
    EXPECT_EQ(forms::testing::widget(l)->x(), 0);
}

// On a 120 dpi screen a pixel is 12 twips: the pixel scale and the controls' pixels follow it.
TEST_F(KernelForm, ThePixelScaleFollowsTheScreensTwipsPerPixel) {
    screen().setTwipsPerPixel(12);
    struct Restore {
        ~Restore() { screen().setTwipsPerPixel(15); }
    } restore;
    A f;
    f.setClientSize(6000, 4800);
    Label l(&f);
    l.Move(1200, 600, 2400, 360);
    EXPECT_EQ(forms::testing::widget(l)->geometry(), QRect(100, 50, 200, 30));
    f.setScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 500);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 400);
    EXPECT_DOUBLE_EQ(l.Left(), 100);
    EXPECT_DOUBLE_EQ(l.Width(), 200);
    l.Move(10, 20, 30, 40);
    EXPECT_EQ(forms::testing::widget(l)->geometry(), QRect(10, 20, 30, 40));
}

// A size below zero, given by code that computes it (a window made smaller than its margins), is no
// size: the control measures zero that way and takes no pixel, the other way as given.
TEST_F(KernelForm, ASizeBelowZeroMeasuresZero) {
    A f;
    f.setClientSize(6000, 4800);
    Label l(&f);
    const struct {
        double width, height, shownWidth, shownHeight;
    } cases[] = {
        {-150, 300, 0, 300}, {300, -150, 300, 0}, {-0.5, -0.5, 0, 0}, {0, 0, 0, 0}, {150, 150, 150, 150}};
    for (const auto& c : cases) {
        l.Move(150, 150, c.width, c.height);
        EXPECT_EQ(l.Width(), c.shownWidth) << c.width << " x " << c.height;
        EXPECT_EQ(l.Height(), c.shownHeight) << c.width << " x " << c.height;
        EXPECT_EQ(forms::testing::widget(l)->size(), QSize(int(c.shownWidth / 15), int(c.shownHeight / 15)))
            << c.width << " x " << c.height;
    }
}
