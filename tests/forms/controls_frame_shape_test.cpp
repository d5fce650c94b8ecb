/*
 * Builds one window holding a filled shape, two labels in the same place, a frame holding a label,
 * a button and an image, then checks each control's drawing, placement, stacking and pointer
 * settings through its Qt widget. Each test opens a testing session before making the window, and
 * shows the window before grabbing pixels or mapping positions. Click handlers append the
 * control's name to clicks, so that list records which controls received clicks and in what order.
 */
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "forms/testing.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
// The status bar of the installation window: a shape with labels over it, and a frame of choices.
struct Installation : Form {
    Shape Shape1{this};
    // Both labels get the same rectangle below; Label2, built second, starts on top of Label1
    // where they overlap.
    Label Label1{this}, Label2{this};
    Frame Frame1{this};
    // Parented to Frame1, not to the form, so its Left is measured from the frame and it moves
    // with the frame.
    Label Label3{&Frame1};
    CommandButton B_Aide{this};
    Image Image4{this};
    QStringList clicks;
    Installation() {
        // At 15 twips per pixel this is a 600 x 400 pixel client area.
        setClientSize(9000, 6000);
        setBackColor(colors::White);
        Shape1.Move(150, 4500, 3000, 900);
        Shape1.setFillStyle(FillStyle::Solid);
        Shape1.setFillColor(fromBGR(0x00C0C0C0));
        Shape1.setBorderColor(QBColor(1));
        // The 2-pixel border is drawn inside the shape's rectangle: rows and columns 0-1 and the
        // last two on each side are border, the rest is fill.
        Shape1.setBorderWidth(2);
        Label1.Move(300, 4650, 1200, 300);
        Label2.Move(300, 4650, 1200, 300);
        Frame1.Move(4500, 300, 3000, 2000);
        Frame1.setCaption(u"Choix"_s);
        Frame1.setBackColor(colors::Yellow);
        // The frame's 4500, 300 twips plus these 300, 600 give 320, 60 pixels in the client area.
        Label3.Move(300, 600, 1500, 300);
        B_Aide.Move(4500, 3000, 1200, 450);
        Image4.Move(6000, 3000, 600, 600);
        Frame1.Click = [this] { clicks << u"Frame1"_s; };
        Label1.Click = [this] { clicks << u"Label1"_s; };
        Label2.Click = [this] { clicks << u"Label2"_s; };
        Label3.Click = [this] { clicks << u"Label3"_s; };
    }
};
} // namespace

TEST(Shape, FilledRectangleWithItsBorderInsideAndNoMouse) {
    forms::testing::Session session;
    Installation f;
    f.Label1.setVisible(false);
    f.Label2.setVisible(false);
    f.Show();
    EXPECT_EQ(f.Shape1.Height(), 900); // the placement formulas read it
    const QImage img = forms::testing::widget(f.Shape1)->grab().toImage();
    // 3000 x 900 twips at 15 twips per pixel.
    ASSERT_EQ(img.size(), QSize(200, 60));
    const QColor navy(0, 0, 128), silver(192, 192, 192);
    // Corners and edge points lying within the 2-pixel border on every side.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(199, 59), QPoint(198, 30), QPoint(100, 58)})
        EXPECT_EQ(img.pixelColor(p), navy) << p.x() << "," << p.y();
    // Just inside the border, at the centre and near the far corner: the fill.
    for (QPoint p : {QPoint(2, 2), QPoint(100, 30), QPoint(197, 57)})
        EXPECT_EQ(img.pixelColor(p), silver) << p.x() << "," << p.y();
    // A click on the shape falls to the window, not to the shape.
    EXPECT_TRUE(forms::testing::widget(f.Shape1)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(Frame, HoldsControlsAtRelativePlacesAndTakesClicks) {
    forms::testing::Session session;
    Installation f;
    f.Show();
    EXPECT_EQ(f.Label3.Left(), 300);
    EXPECT_EQ(forms::testing::widget(f.Label3)->mapTo(forms::testing::clientArea(f), QPoint(0, 0)),
              QPoint(320, 60));
    // Moving the frame carries its controls along.
    f.Frame1.setLeft(3000);
    // 3000 twips is 200 pixels, plus the label's 20 inside the frame; Label3's own Left stays 300.
    EXPECT_EQ(forms::testing::widget(f.Label3)->mapTo(forms::testing::clientArea(f), QPoint(0, 0)),
              QPoint(220, 60));
    const QImage img = forms::testing::widget(f.Frame1)->grab().toImage();
    // The frame is 200 x 133 pixels; this point is clear of Label3, which spans 20-120 by 40-60.
    EXPECT_EQ(img.pixelColor(150, 100), QColor(Qt::yellow));
    forms::testing::click(f.Frame1);
    forms::testing::click(f.Label3);
    // Clicking Label3 adds only Label3, not the frame holding it as well.
    EXPECT_EQ(f.clicks, (QStringList{u"Frame1"_s, u"Label3"_s}));
}

TEST(Label, BroughtToTheFrontItCoversTheOneItOverlaps) {
    forms::testing::Session session;
    Installation f;
    f.Label1.setBackColor(colors::Red);
    f.Label2.setBackColor(colors::Green);
    f.Show();
    // Both labels span 20-100 by 310-330 pixels, so this point lies where they overlap.
    const QPoint middle(60, 320);
    auto onTop = [&] { return forms::testing::clientArea(f)->grab().toImage().pixelColor(middle); };
    EXPECT_EQ(forms::testing::clientArea(f)->childAt(middle), forms::testing::widget(f.Label2));
    EXPECT_EQ(onTop(), QColor(Qt::green));
    // 0 brings Label1 to the front; the 1 below sends it back, so Label2 shows again.
    f.Label1.ZOrder(0);
    EXPECT_EQ(forms::testing::clientArea(f)->childAt(middle), forms::testing::widget(f.Label1));
    EXPECT_EQ(onTop(), QColor(Qt::red));
    f.Label1.ZOrder(1);
    EXPECT_EQ(onTop(), QColor(Qt::green));
}

TEST(Control, PointersAndTooltipsReachTheWidget) {
    forms::testing::Session session;
    Installation f;
    f.Label1.setMousePointer(MousePointer::Hand);
    f.B_Aide.setMousePointer(MousePointer::ArrowQuestion);
    f.Image4.setMousePointer(MousePointer::Arrow);
    f.Image4.setToolTipText(u"Cliquer"_s);
    f.Show();
    EXPECT_EQ(forms::testing::widget(f.Label1)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(forms::testing::widget(f.B_Aide)->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(forms::testing::widget(f.Image4)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(forms::testing::widget(f.Image4)->toolTip(), u"Cliquer"_s);
    f.Image4.setToolTipText(u""_s);
    EXPECT_EQ(forms::testing::widget(f.Image4)->toolTip(), u""_s);
    f.Label1.setMousePointer(MousePointer::Default);
    // Default leaves no cursor set on the widget, so it takes its parent's.
    EXPECT_FALSE(forms::testing::widget(f.Label1)->testAttribute(Qt::WA_SetCursor));
}
