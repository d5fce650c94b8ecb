#include "forms/checkbox.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/optionbutton.h"
#include "forms/testing.h"
#include "support/pixels.h"
#include "support/systemmouse.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
struct Choices : Form {
    Frame Frame1{this};
    OptionButton A{&Frame1}, B{&Frame1};
    OptionButton Outside{this};
    CheckBox Check1{this};
    QStringList clicks;
    Choices() {
        setClientSize(7000, 3000);
        Frame1.Move(100, 100, 3000, 1500);
        A.Move(120, 300, 2000, 255);
        B.Move(120, 700, 2000, 255);
        Outside.Move(3500, 100, 2000, 255);
        Check1.Move(100, 1800, 6600, 562);
        A.Click = [this] { clicks << u"A"_s; };
        B.Click = [this] { clicks << u"B"_s; };
        Outside.Click = [this] { clicks << u"Outside"_s; };
        Check1.Click = [this] { clicks << u"Check1=%1"_s.arg(Check1.Value()); };
    }
};
} // namespace

TEST(CheckBox, ClickRunsOnEveryChangeOfValueAlsoByCode) {
    forms::testing::Session session;
    Choices f;
    f.Show();
    f.Check1.setValue(1);
    f.Check1.setValue(1); // the same value: no Click
    forms::testing::click(f.Check1);
    f.Check1.setValue(0);
    EXPECT_EQ(f.clicks, (QStringList{u"Check1=1"_s, u"Check1=0"_s}));
    forms::testing::click(f.Check1);
    EXPECT_EQ(f.Check1.Value(), 1);
    f.Check1.setEnabled(false);
    forms::testing::click(f.Check1);
    EXPECT_EQ(f.Check1.Value(), 1);
}

TEST(CheckBox, LongCaptionWrapsInsideItsHeight) {
    forms::testing::Session session;
    Choices f;
    f.Check1.setCaption(u"Le détendeur thermostatique règle la surchauffe des vapeurs à la sortie de "
                        u"l'évaporateur, quelle que soit la charge de l'installation frigorifique."_s);
    f.Show();
    QWidget* w = forms::testing::widget(f.Check1);
    ASSERT_EQ(w->height(), 37); // 562 twips
    const QImage img = w->grab().toImage();
    // Dark text pixels in the upper and the lower half of the box: two lines, both visible.
    auto inkIn = [&](int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 20; x < img.width(); ++x)
                ink += qGray(img.pixel(x, y)) < 100;
        return ink;
    };
    EXPECT_GT(inkIn(0, img.height() / 2), 20);
    EXPECT_GT(inkIn(img.height() / 2, img.height()), 20);
}

TEST(OptionButton, ExclusiveInItsContainerAndClearedByCode) {
    forms::testing::Session session;
    Choices f;
    f.Show();
    forms::testing::click(f.A);
    forms::testing::click(f.B);
    EXPECT_FALSE(f.A.Value());
    EXPECT_TRUE(f.B.Value());
    f.Outside.setValue(true); // another container: the frame's group is untouched
    EXPECT_TRUE(f.B.Value());
    f.B.setValue(false); // no selection left in the frame
    EXPECT_FALSE(f.A.Value());
    EXPECT_FALSE(f.B.Value());
    f.A.setValue(true);
    f.A.setValue(true);
    EXPECT_EQ(f.clicks, (QStringList{u"A"_s, u"B"_s, u"Outside"_s, u"A"_s}));
}

namespace {
// The part of a check box or option button right of its 13-pixel indicator: its caption, and the
// focus mark around it.
QImage captionPart(forms::Control& c) {
    const QImage img = forms::testing::widget(c)->grab().toImage();
    return img.copy(img.rect().adjusted(14, 0, 0, 0));
}
} // namespace

// As on the platform, a box that the mouse gave the focus shows no mark while the keyboard has not
// moved the focus in its window; once it has, the focused box shows a mark around its caption, gone
// when the focus leaves it.
TEST(CheckBox, AFocusMarkShowsAroundTheCaptionOnlyOnceTheKeyboardMovesTheFocus) {
    const std::vector<std::pair<const char*, std::function<forms::Control&(Choices&)>>> boxes = {
        {"check box", [](Choices& f) -> forms::Control& { return f.Check1; }},
        {"option button", [](Choices& f) -> forms::Control& { return f.Outside; }},
        {"option button in a frame", [](Choices& f) -> forms::Control& { return f.B; }},
    };
    for (const auto& [name, pick] : boxes) {
        SCOPED_TRACE(name);
        forms::testing::Session session;
        Choices f;
        f.Check1.setCaption(u"Pressostat &HP"_s);
        f.A.setCaption(u"Vanne &A"_s);
        f.B.setCaption(u"Vanne &B"_s);
        f.Outside.setCaption(u"&Détendeur"_s);
        f.Show();
        forms::Control& box = pick(f);
        QWidget* w = forms::testing::widget(box);
        SystemMouse mouse;
        auto clickOn = [&mouse](forms::Control& c) {
            QWidget* at = forms::testing::widget(c);
            mouse.pause(1000);
            mouse.click(at, QPoint(5, at->height() / 2));
            return at->hasFocus();
        };
        const QImage plain = captionPart(box);
        const QRect ink = pixels::extentIf(plain, {}, [](QColor p) { return p.lightness() < 100; });
        ASSERT_FALSE(ink.isEmpty()); // the caption's letters

        ASSERT_TRUE(clickOn(box));
        EXPECT_TRUE(captionPart(box) == plain) << "a mark after a mouse click";

        // Tab brings the focus round the window and back to the box.
        forms::testing::keyForm(f, 9);
        ASSERT_FALSE(w->hasFocus());
        for (int i = 0; i < 8 && !w->hasFocus(); ++i)
            forms::testing::keyForm(f, 9);
        ASSERT_TRUE(w->hasFocus());
        const QRect mark = pixels::differences(captionPart(box), plain);
        EXPECT_FALSE(mark.isEmpty()) << "no mark once the keyboard moved the focus";
        EXPECT_TRUE(mark.contains(ink)) << "the mark does not go round the caption";

        ASSERT_TRUE(clickOn(&box == &f.Check1 ? static_cast<forms::Control&>(f.Outside) : f.Check1));
        EXPECT_TRUE(captionPart(box) == plain) << "the mark left behind";
    }
}
