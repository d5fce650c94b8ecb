#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/testing.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
// A thermometer dragged by the window's own mouse events: the picture is disabled, so presses
// over it (and over the labels it holds) reach the window, which then gets every move and the
// release wherever the pointer goes.
struct Circuit : Form {
    PictureBox PiTheEle{this};
    Label LaTerElec{&PiTheEle};
    CommandButton B_Manos{this};
    QStringList log;
    Circuit() {
        setClientSize(6000, 4500);
        PiTheEle.Move(600, 600, 900, 600);
        PiTheEle.setEnabled(false);
        LaTerElec.Move(50, 75, 290, 230);
        LaTerElec.setCaption(u"00"_s);
        LaTerElec.Click = [this] { log << u"label click"_s; };
        B_Manos.Move(3000, 600, 1200, 600);
        B_Manos.Click = [this] { log << u"button click"_s; };
    }
    void Form_MouseDown(int, int, double x, double y) override { log << u"down %1,%2"_s.arg(x).arg(y); }
    void Form_MouseMove(int button, int, double x, double y) override {
        if (button) log << u"move %1,%2"_s.arg(x).arg(y);
    }
    void Form_MouseUp(int, int, double x, double y) override { log << u"up %1,%2"_s.arg(x).arg(y); }
};
} // namespace

TEST(Capture, PressesOverADisabledPictureReachTheWindowWhichKeepsThePointerUntilRelease) {
    forms::testing::Session session;
    Circuit f;
    f.Show();
    QWindow* win = forms::testing::window(f)->windowHandle();
    ASSERT_NE(win, nullptr);
    // Through the window system's entry: Qt finds the widget under the pointer and grabs it.
    const QPoint overLabel(40 + 5, 40 + 7); // LaTerElec inside PiTheEle
    QTest::mousePress(win, Qt::LeftButton, {}, overLabel);
    QTest::mouseMove(win, QPoint(230, 60));  // over the button
    QTest::mouseMove(win, QPoint(700, 500)); // outside the window
    QTest::mouseMove(win, QPoint(230, 60));  // back over the button
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(230, 60));
    f.log.removeDuplicates(); // the release may bring its own move to where it happens
    EXPECT_EQ(f.log,
              (QStringList{u"down 675,705"_s, u"move 3450,900"_s, u"move 10500,7500"_s, u"up 3450,900"_s}));
}
