#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/screen.h"
#include "forms/scrollbar.h"
#include "forms/slider.h"
#include "forms/testing.h"
#include "support/wheel.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
// The bars of the exercises, at their design sizes, and a large one for thumb drags.
struct Bars : Form {
    HScrollBar Screw{this};  // 450 x 190: 30 x 12 pixels, backwards (610 at the left end)
    VScrollBar Volume{this}; // 270 x 350: 18 x 23 pixels, backwards (55 at the top)
    HScrollBar Wide{this};   // 3000 x 255: 200 x 17 pixels
    QStringList events;
    Bars() {
        setClientSize(6000, 4000);
        Screw.Move(1115, 910, 450, 190);
        Screw.setMin(610);
        Screw.setMax(240);
        Screw.setValue(260);
        Volume.Move(3300, 1290, 270, 350);
        Volume.setMin(55);
        Volume.setMax(0);
        Volume.setValue(0);
        Wide.Move(300, 3000, 3000, 255);
        Wide.setMax(100);
        Wide.setLargeChange(10);
        Screw.Change = [this] { events << u"Screw %1"_s.arg(Screw.Value()); };
        Volume.Change = [this] { events << u"Volume %1"_s.arg(Volume.Value()); };
        Wide.Change = [this] { events << u"Change %1"_s.arg(Wide.Value()); };
        Wide.Scroll = [this] { events << u"Scroll %1"_s.arg(Wide.Value()); };
    }
};

void clickAt(Control& c, QPoint p) {
    QTest::mouseClick(forms::testing::widget(c), Qt::LeftButton, {}, p);
}
QPoint lessArrow(Control&) {
    return QPoint(2, 2);
}
QPoint moreArrow(Control& c) {
    return QPoint(forms::testing::widget(c)->width() - 3, forms::testing::widget(c)->height() - 3);
}
} // namespace

TEST(ScrollBar, ArrowsOfTinyBarsStepTowardsTheirEndsWhateverTheRangeOrder) {
    forms::testing::Session session;
    Bars f;
    f.Show();
    ASSERT_EQ(forms::testing::widget(f.Screw)->size(), QSize(30, 12));
    ASSERT_EQ(forms::testing::widget(f.Volume)->size(), QSize(18, 23));
    struct Case {
        Control* bar;
        bool more;
        const char* expected;
    } cases[] = {
        {&f.Screw, true, "Screw 259"},                                  // right arrow: towards 240, colder
        {&f.Screw, false, "Screw 260"},                                 // left arrow: towards 610
        {&f.Screw, false, "Screw 261"}, {&f.Volume, false, "Volume 1"}, // up arrow: towards 55
        {&f.Volume, false, "Volume 2"}, {&f.Volume, true, "Volume 1"},  // down arrow: towards 0
    };
    for (const Case& c : cases) {
        f.events.clear();
        clickAt(*c.bar, c.more ? moreArrow(*c.bar) : lessArrow(*c.bar));
        EXPECT_EQ(f.events, QStringList{QString::fromLatin1(c.expected)});
    }
    // At an end the arrow does nothing and raises nothing.
    f.Volume.setValue(0);
    f.events.clear();
    clickAt(f.Volume, moreArrow(f.Volume));
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_EQ(f.Volume.Value(), 0);
}

TEST(ScrollBar, ThumbDragScrollsAndChangesOnceAtTheRelease) {
    forms::testing::Session session;
    Bars f;
    f.Show();
    QWidget* w = forms::testing::widget(f.Wide);
    // Thumb of 17 pixels after the 17-pixel left arrow; the track leaves it 149 pixels of travel.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(25, 8));
    QTest::mouseMove(w, QPoint(25 + 30, 8));
    QTest::mouseMove(w, QPoint(25 + 75, 8));
    EXPECT_EQ(f.events, (QStringList{u"Scroll 20"_s, u"Scroll 50"_s}));
    QTest::mouseMove(w, QPoint(400, 8)); // beyond the end: stops at Max
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(400, 8));
    EXPECT_EQ(f.events, (QStringList{u"Scroll 20"_s, u"Scroll 50"_s, u"Scroll 100"_s, u"Change 100"_s}));
    // A drag that comes back where it started changes nothing.
    f.events.clear();
    const int thumb = 17 + 149; // at Max
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(thumb + 5, 8));
    QTest::mouseMove(w, QPoint(thumb - 40, 8));
    QTest::mouseMove(w, QPoint(thumb + 5, 8));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(thumb + 5, 8));
    EXPECT_EQ(f.Wide.Value(), 100);
    EXPECT_FALSE(f.events.contains(u"Change 100"_s));
    // A click in the track pages towards the pointer.
    f.events.clear();
    clickAt(f.Wide, QPoint(60, 8));
    EXPECT_EQ(f.events, QStringList{u"Change 90"_s});
}

// The expansion valve's screw is a bar of 430 x 170 twips, barely longer than its two arrows: its
// thumb must still carry the value from one end to the other in one drag, at 96 and at 120 dots
// per inch.
TEST(ScrollBar, TheThumbOfAShortBarStillDragsFromEndToEnd) {
    for (double twipsPerPixel : {15.0, 12.0}) {
        SCOPED_TRACE(twipsPerPixel);
        forms::testing::Session session;
        screen().setTwipsPerPixel(twipsPerPixel);
        struct Short : Form {
            HScrollBar Bar{this};
        } f;
        f.setClientSize(6000, 5000);
        f.Bar.Move(2360, 3610, 430, 170);
        f.Bar.setMin(163);
        f.Bar.setMax(680);
        QStringList changes;
        f.Bar.Change = [&] { changes << QString::number(f.Bar.Value()); };
        f.Show();
        QWidget* w = forms::testing::widget(f.Bar);
        const int thickness = w->height(), y = thickness / 2;
        // At Min the thumb stands just after the left arrow; dragged past the right end it stops at Max.
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(thickness + 1, y));
        QTest::mouseMove(w, QPoint(w->width() + 20, y));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(w->width() + 20, y));
        EXPECT_EQ(changes, QStringList{u"680"_s});
        // At Max it stands just before the right arrow; dragged past the left end it stops at Min.
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(w->width() - thickness - 2, y));
        QTest::mouseMove(w, QPoint(-20, y));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-20, y));
        EXPECT_EQ(changes, (QStringList{u"680"_s, u"163"_s}));
    }
}

TEST(ScrollBar, LimitsSetByItsOwnChangeHandlerClampTheValueWithoutRecursion) {
    forms::testing::Session session;
    Bars f;
    f.Wide.setMax(1191);
    f.Wide.setMin(63);
    f.Wide.setValue(63);
    int depth = 0, maxDepth = 0;
    QList<int> seen;
    f.Wide.Change = [&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        f.Wide.setMin(163);
        f.Wide.setMax(680);
        seen << f.Wide.Value();
        --depth;
    };
    f.Wide.Change(); // the window's load runs it once itself
    EXPECT_EQ(f.Wide.Value(), 163);
    EXPECT_EQ(maxDepth, 2);
    EXPECT_EQ(seen, (QList<int>{163, 163}));
    // Code setting a value out of range gets the nearer end.
    f.Wide.setValue(5000);
    EXPECT_EQ(f.Wide.Value(), 680);
    f.Wide.setValue(-7);
    EXPECT_EQ(f.Wide.Value(), 163);
}

TEST(ScrollBar, KeysFollowTheDirectionOfTheBarAndDisabledBarsTakeNothing) {
    forms::testing::Session session;
    Bars f;
    f.Show();
    f.Screw.SetFocus();
    forms::testing::key(f.Screw, 39); // right arrow: towards Max, here downwards
    forms::testing::key(f.Screw, 39);
    forms::testing::key(f.Screw, 37);
    EXPECT_EQ(f.events, (QStringList{u"Screw 259"_s, u"Screw 258"_s, u"Screw 259"_s}));
    f.events.clear();
    f.Screw.setEnabled(false);
    clickAt(f.Screw, moreArrow(f.Screw));
    f.Screw.setEnabled(true);
    f.setEnabled(false);
    clickAt(f.Screw, moreArrow(f.Screw));
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_EQ(f.Screw.Value(), 259);
}

// The tiny screw as a platform bar: a click on it gives it the focus, the keys then step it (the
// arrows by SmallChange, the Page keys by LargeChange), the wheel steps it a notch at a time, a click
// in its track pages; every move raises Change, and a disabled bar takes no wheel.
TEST(ScrollBar, TheWheelTheKeysAndTheTrackMoveATinyBarAsOnThePlatform) {
    forms::testing::Session session;
    Bars f;
    f.Screw.setLargeChange(5);
    f.Show();
    QWidget* w = forms::testing::widget(f.Screw);
    clickAt(f.Screw, lessArrow(f.Screw)); // towards 610
    EXPECT_EQ(w->window()->focusWidget(), w);
    struct Move {
        const char* what;
        std::function<void()> act;
        int value;
    };
    const Move moves[] = {
        {"right arrow key", [&] { forms::testing::keyForm(f, 39); }, 260},
        {"left arrow key", [&] { forms::testing::keyForm(f, 37); }, 261},
        {"Page Up", [&] { forms::testing::keyForm(f, 33); }, 266},
        {"Page Down", [&] { forms::testing::keyForm(f, 34); }, 261},
        {"wheel rolled up a notch", [&] { wheel::notches(f.Screw, 1); }, 262},
        {"wheel rolled down three notches", [&] { wheel::notches(f.Screw, -3); }, 259},
        {"a fine wheel's first half notch", [&] { wheel::turn(f.Screw, 60); }, 259},
        {"and its second", [&] { wheel::turn(f.Screw, 60); }, 260},
        {"a click in the track left of the thumb", [&] { clickAt(f.Screw, QPoint(13, 6)); }, 265},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        m.act();
        EXPECT_EQ(f.Screw.Value(), m.value);
    }
    // A Change for every step: the three notches are three.
    QStringList expected;
    for (int v : {261, 260, 261, 266, 261, 262, 261, 260, 259, 260, 265})
        expected << u"Screw %1"_s.arg(v);
    EXPECT_EQ(f.events, expected);
    f.Screw.setEnabled(false);
    wheel::notches(f.Screw, 2);
    f.Screw.setEnabled(true);
    f.setEnabled(false);
    wheel::notches(f.Screw, 2);
    EXPECT_EQ(f.Screw.Value(), 265);
}

namespace {
struct Speed : Form {
    Slider Slider1{this};
    CommandButton B_plus{this}, B_moins{this};
    QList<int> changes;
    Speed() {
        setClientSize(12000, 6000);
        Slider1.Move(9531, 4300, 2122, 340);
        Slider1.setMin(4);
        Slider1.setMax(42);
        Slider1.setValue(23);
        B_plus.Move(9000, 5000, 400, 300);
        B_moins.Move(9500, 5000, 400, 300);
        Slider1.Change = [this] { changes << Slider1.Value(); };
        B_plus.Click = [this] { Slider1.setValue(Slider1.Value() + 1); };
        B_moins.Click = [this] { Slider1.setValue(Slider1.Value() - 1); };
    }
};
} // namespace

TEST(Slider, ChangeRunsWhenCodeOrTheUserMovesItAndNeverLeavesTheRange) {
    forms::testing::Session session;
    Speed f;
    f.Show();
    forms::testing::click(f.B_plus);
    forms::testing::click(f.B_plus);
    forms::testing::click(f.B_moins);
    EXPECT_EQ(f.changes, (QList<int>{24, 25, 24}));
    f.Slider1.SetFocus();
    forms::testing::key(f.Slider1, 39);
    EXPECT_EQ(f.changes.back(), 25);
    f.changes.clear();
    f.Slider1.setValue(42);
    forms::testing::click(f.B_plus); // at the end: nothing moves, nothing runs
    f.Slider1.setValue(-3);
    EXPECT_EQ(f.changes, (QList<int>{42, 4}));
    f.Slider1.setValue(4);
    EXPECT_EQ(f.changes.size(), 2);
}
