// Every press ends: whatever a press started (an arrow's repeat, a thumb drag, a slider's paging,
// a drag and drop) stops when the press ends, by its release or because its control or window
// stopped taking input; and nothing is raised on a window that is gone.
#include "forms/animation.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/commandbutton.h"
#include "forms/detail/widgets.h"
#include "forms/drag.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/msgbox.h"
#include "forms/picturebox.h"
#include "forms/press.h"
#include "forms/scrollbar.h"
#include "forms/slider.h"
#include "forms/statusbar.h"
#include "forms/testing.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;
namespace t = forms::testing;

namespace {
// A bar of 200 x 17 pixels (arrows and thumb 17 pixels, 149 of room for the thumb) from 0 to 100,
// a slider as the circuit's speed setting, and a button.
struct Setting : Form {
    HScrollBar Wide{this};
    Slider Speed{this};
    CommandButton OK{this};
    QStringList events;
    std::function<void()> onChange; // what the bar's Change handler does besides logging
    Setting() {
        setClientSize(6000, 4000);
        Wide.Move(300, 300, 3000, 255);
        Wide.setMax(100);
        Wide.setLargeChange(10);
        Speed.Move(300, 1500, 2122, 340);
        Speed.setMin(4);
        Speed.setMax(42);
        Speed.setValue(23);
        OK.Move(300, 3000, 1200, 400);
        Wide.Change = [this] {
            events << u"Change %1"_s.arg(Wide.Value());
            if (onChange) onChange();
        };
        Wide.Scroll = [this] { events << u"Scroll %1"_s.arg(Wide.Value()); };
        Speed.Change = [this] { events << u"Speed %1"_s.arg(Speed.Value()); };
        Speed.Scroll = [this] { events << u"Speed scroll %1"_s.arg(Speed.Value()); };
    }
};

// Pixels of the bar, in the window's twips.
constexpr double px = 15;
constexpr double moreArrowX = 195 * px, barY = 8 * px;

QRect sliderPart(Slider& s, QStyle::SubControl part) {
    auto* q = static_cast<QSlider*>(forms::testing::widget(s));
    QStyleOptionSlider opt;
    opt.initFrom(q);
    opt.orientation = q->orientation();
    opt.minimum = q->minimum();
    opt.maximum = q->maximum();
    opt.sliderPosition = q->sliderPosition();
    opt.sliderValue = q->value();
    opt.tickPosition = q->tickPosition();
    opt.tickInterval = q->tickInterval();
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return q->style()->subControlRect(QStyle::CC_Slider, &opt, part, q);
}
QPoint sliderHandleCentre(Slider& s) {
    return sliderPart(s, QStyle::SC_SliderHandle).center();
}
} // namespace

TEST(Press, AHeldArrowRepeatsOnTheClockUntilItsRelease) {
    t::Session session;
    Setting f;
    f.Show();
    t::press(f.Wide, moreArrowX, barY);
    EXPECT_EQ(f.Wide.Value(), 1);
    t::advance(0.3); // the pause before the repeat
    EXPECT_EQ(f.Wide.Value(), 1);
    t::advance(0.68); // then twenty steps a second
    EXPECT_EQ(f.Wide.Value(), 14);
    t::release();
    t::advance(2);
    EXPECT_EQ(f.Wide.Value(), 14);
    EXPECT_EQ(f.events.size(), 14);
}

TEST(Press, EveryWayAPressCanEndStopsTheRepeatAndRaisesNothingMore) {
    struct Case {
        const char* name;
        std::function<void(Setting&)> end;
    } cases[] = {
        {"bar disabled", [](Setting& f) { f.Wide.setEnabled(false); }},
        {"bar hidden", [](Setting& f) { f.Wide.setVisible(false); }},
        {"window disabled", [](Setting& f) { f.setEnabled(false); }},
        {"window hidden", [](Setting& f) { f.Hide(); }},
        {"window unloaded", [](Setting& f) { f.Unload(); }},
        {"message box",
         [](Setting&) {
             t::expectMsgBox(vbOK, 1);
             MsgBox(u"Attention"_s);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t::Session session;
        Setting f;
        f.Show();
        t::press(f.Wide, moreArrowX, barY);
        t::advance(0.48); // repeating: 1, 2, 3, 4
        c.end(f);
        const QStringList before = f.events;
        EXPECT_EQ(before.size(), 4);
        t::advance(2);
        t::release();
        t::advance(1);
        EXPECT_EQ(f.events, before);
        EXPECT_EQ(detail::pressedWidget(), nullptr);
    }
}

TEST(Press, AChangeHandlerThatHoldsInputOffEndsThePressThatRaisedIt) {
    t::Session session;
    Setting f;
    // A scoring step: the window takes no input for a second.
    f.onChange = [&f] {
        f.setEnabled(false);
        t::advance(1);
        f.setEnabled(true);
    };
    f.Show();
    t::press(f.Wide, moreArrowX, barY);
    t::advance(2); // still held
    t::release();
    EXPECT_EQ(f.events, QStringList{u"Change 1"_s});
    // The bar works again at the next click.
    f.onChange = nullptr;
    t::press(f.Wide, moreArrowX, barY);
    t::release();
    EXPECT_EQ(f.events.last(), u"Change 2"_s);
}

TEST(Press, AThumbDragEndedByALockGoesBackAndRaisesNoChange) {
    t::Session session;
    Setting f;
    f.Show();
    t::press(f.Wide, 25 * px, barY); // the thumb, 8 pixels in
    t::moveTo((25 + 74.5) * px, barY);
    EXPECT_EQ(f.Wide.Value(), 50);
    f.setEnabled(false);
    EXPECT_EQ(f.Wide.Value(), 0);
    t::release();
    EXPECT_EQ(f.events, QStringList{u"Scroll 50"_s});
    // A drag let go normally changes once.
    f.setEnabled(true);
    f.events.clear();
    t::press(f.Wide, 25 * px, barY);
    t::moveTo((25 + 74.5) * px, barY);
    t::release();
    EXPECT_EQ(f.events, (QStringList{u"Scroll 50"_s, u"Change 50"_s}));
}

TEST(Press, ASliderAndAScrollBarChangeValueAlikeDuringAThumbDrag) {
    t::Session session;
    Setting f;
    f.Show();
    const QPoint handle = sliderHandleCentre(f.Speed);
    t::press(f.Speed, handle.x() * px, handle.y() * px);
    t::moveTo((handle.x() + 40) * px, handle.y() * px);
    // Value follows the thumb during the drag, Scroll reports it; Change comes at the release.
    ASSERT_EQ(f.events.size(), 1);
    EXPECT_EQ(f.events.front(), u"Speed scroll %1"_s.arg(f.Speed.Value()));
    EXPECT_GT(f.Speed.Value(), 23);
    const int dragged = f.Speed.Value();
    t::release();
    EXPECT_EQ(f.events.last(), u"Speed %1"_s.arg(dragged));
    EXPECT_EQ(f.events.size(), 2);
    // A drag that a modal box interrupts goes back to where it started.
    f.events.clear();
    const QPoint again = sliderHandleCentre(f.Speed);
    t::press(f.Speed, again.x() * px, again.y() * px);
    t::moveTo((again.x() + 30) * px, again.y() * px);
    t::expectMsgBox(vbOK);
    MsgBox(u"Attention"_s);
    t::release();
    EXPECT_EQ(f.Speed.Value(), dragged);
    EXPECT_EQ(f.events.size(), 1); // its Scroll only
}

TEST(Press, AHeldSliderTrackPagesToThePointerAndAModalBoxStopsIt) {
    t::Session session;
    Setting f;
    f.Show();
    const QRect groove = sliderPart(f.Speed, QStyle::SC_SliderGroove);
    const double rightEnd = (groove.right() - 1) * px, middle = groove.center().y() * px;
    t::press(f.Speed, rightEnd, middle);
    EXPECT_EQ(f.Speed.Value(), 28); // a page at once
    t::advance(3);
    EXPECT_EQ(f.Speed.Value(), 42); // paged to the pointer at the end
    t::release();

    f.Speed.setValue(23);
    f.events.clear();
    t::at(0.2, [] {
        t::expectMsgBox(vbOK, 2);
        MsgBox(u"Attention"_s);
    });
    t::press(f.Speed, rightEnd, middle);
    t::advance(3);
    t::release();
    EXPECT_EQ(f.Speed.Value(), 28);
    EXPECT_EQ(f.events, QStringList{u"Speed 28"_s});
}

TEST(Press, AButtonPressedWhenInputIsLockedComesBackUpWithoutAClick) {
    t::Session session;
    Setting f;
    int clicks = 0;
    f.OK.Click = [&] { ++clicks; };
    f.Show();
    t::press(f.OK, 600, 200);
    EXPECT_TRUE(static_cast<QPushButton*>(forms::testing::widget(f.OK))->isDown());
    f.setEnabled(false);
    EXPECT_FALSE(static_cast<QPushButton*>(forms::testing::widget(f.OK))->isDown());
    f.setEnabled(true);
    t::release();
    EXPECT_EQ(clicks, 0);
}

namespace {
struct Board : Form {
    Label Tile{this}, Cell{this};
    Board() {
        setClientSize(6000, 4500);
        Tile.Move(300, 300, 900, 300);
        Tile.setDragMode(DragMode::Automatic);
        Cell.Move(300, 2000, 1500, 400);
    }
};
} // namespace

TEST(Press, ADragUnderWayDiesWithItsWindowAndWithAReleaseNeverSeen) {
    t::Session session;
    Board f;
    f.Show();
    t::press(f.Tile, 450, 150);
    t::moveTo(450, 900);
    ASSERT_EQ(detail::dragSource(), &f.Tile);
    f.Unload();
    EXPECT_EQ(detail::dragSource(), nullptr);
    f.Show();
    EXPECT_EQ(detail::dragSource(), nullptr);
    t::release();

    // A drag whose release went elsewhere ends at the next move with no button held.
    t::press(f.Tile, 450, 150);
    ASSERT_EQ(detail::dragSource(), &f.Tile);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(forms::testing::widget(f.Tile), &move);
    EXPECT_EQ(detail::dragSource(), nullptr);
}

TEST(Press, AnAnimatedPictureStopsWithItsWindowAndAStatusBarKeepsNoTimerUnderTheVirtualClock) {
    t::Session session;
    Setting f;
    AnimatedPicture banner(&f);
    StatusBar bar(&f);
    bar.addPanel(PanelStyle::Time);
    app().setPath(QStringLiteral(SOURCE_DIR "/tests/forms/fixtures"));
    ASSERT_TRUE(banner.setFile(u"banner.gif"_s));
    app().setPath({});
    f.Show();
    EXPECT_FALSE(bar.clockTimerRuns());
    t::advance(0.25);
    EXPECT_EQ(banner.currentFrame(), 1);
    f.Unload();
    t::advance(1);
    EXPECT_EQ(banner.currentFrame(), 0);
    f.Show();
    t::advance(0.25);
    EXPECT_EQ(banner.currentFrame(), 1);
}

namespace {
// The air-conditioning exercise's thermometer: a disabled picture box (its window drags it) with
// labels inside, over the outdoor unit's fan that blinks.
struct Holder : Form {
    Image Fan{this};
    PictureBox Thermometer{this};
    Label Reading{&Thermometer};
    QStringList seen;
    Holder() {
        setClientSize(6000, 4000);
        Fan.Move(1500, 1500, 1500, 1500);
        QImage img(100, 100, QImage::Format_RGB32);
        img.fill(Qt::blue);
        Fan.setPicture(Picture::fromImage(img));
        Fan.Click = [this] { seen << u"fan"_s; };
        Thermometer.Move(1800, 1800, 600, 900);
        Thermometer.setEnabled(false);
        Reading.Move(0, 0, 600, 300);
        Reading.setCaption(u"21"_s);
    }
    void Form_MouseDown(int, int, double x, double y) override { seen << u"down %1,%2"_s.arg(x).arg(y); }
    void Form_MouseMove(int button, int, double, double) override {
        if (button) seen << u"move"_s;
    }
};
} // namespace

TEST(Press, ADisabledPictureBoxOverABlinkingPicturePassesEveryPressAndDragToItsWindow) {
    t::Session session;
    Holder f;
    f.Show();
    QWindow* win = forms::testing::window(f)->windowHandle();
    ASSERT_NE(win, nullptr);
    const QPoint client = forms::testing::clientArea(f)->mapTo(forms::testing::window(f), QPoint(0, 0));
    for (int k = 0; k < 8; ++k) {
        f.seen.clear();
        f.Fan.setVisible(k % 2 == 0); // the fan blinks under the thermometer
        QCoreApplication::processEvents();
        const QPoint at = client + QPoint(130 + k, 140); // on the reading, inside the thermometer
        QTest::mousePress(win, Qt::LeftButton, {}, at);
        QTest::mouseMove(win, at + QPoint(10, 10));
        QTest::mouseRelease(win, Qt::LeftButton, {}, at + QPoint(10, 10));
        ASSERT_FALSE(f.seen.isEmpty()) << k;
        EXPECT_EQ(f.seen.front(), u"down %1,%2"_s.arg((130 + k) * 15).arg(140 * 15)) << k;
        EXPECT_TRUE(f.seen.contains(u"move"_s)) << k;
        EXPECT_FALSE(f.seen.contains(u"fan"_s)) << k;
    }
}
