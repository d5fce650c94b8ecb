#include "forms/form.h"
#include "forms/image.h"
#include "forms/line.h"
#include "forms/picturebox.h"
#include "forms/testing.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
struct Installation : Form {
    PictureBox Picture1{this};
    Image Hot{&Picture1}, Lamp{&Picture1};
    forms::Line Line1{this};
    QStringList clicks;
    Installation() {
        setClientSize(12000, 8000);
        Hot.Move(600, 600, 900, 900);
        Lamp.Move(2000, 600, 900, 900);
        Hot.Click = [this] { clicks << u"Hot"_s; };
        Lamp.Click = [this] { clicks << u"Lamp"_s; };
    }
};
} // namespace

TEST(PictureBox, AutoSizeTakesThePictureAndItsBorder) {
    forms::testing::Session session;
    Installation f;
    QImage img(707, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    f.Picture1.setAutoSize(true);
    f.Picture1.setPicture(Picture::fromImage(img));
    EXPECT_EQ(f.Picture1.Width(), 10665);
    EXPECT_EQ(f.Picture1.Height(), 6060);
    EXPECT_EQ(f.Picture1.ScaleWidth(), 10605);
    f.Picture1.setBorderStyle(0);
    EXPECT_EQ(f.Picture1.Width(), 10605);
}

TEST(PictureBox, OneFontAndForeColourServeTheBoxAndWhatItPrints) {
    forms::testing::Session session;
    Installation f;
    f.Show();
    f.Picture1.setFontItalic(true);
    f.Picture1.setFontUnderline(true);
    f.Picture1.setFontSize(14);
    f.Picture1.setForeColor(colors::Red);
    f.Picture1.Print(u"Haute pression"_s);
    ASSERT_EQ(f.Picture1.items().size(), 1u);
    const SurfaceItem& printed = f.Picture1.items().front();
    EXPECT_TRUE(printed.font.italic);
    EXPECT_TRUE(printed.font.underline);
    EXPECT_DOUBLE_EQ(printed.font.size, 14);
    EXPECT_EQ(printed.color, colors::Red);
    EXPECT_TRUE(forms::testing::widget(f.Picture1)->font().italic());
    EXPECT_TRUE(f.Picture1.FontItalic());
}

TEST(Image, EmptyHotSpotsTakeClicksUnlessDisabled) {
    forms::testing::Session session;
    Installation f;
    f.Show();
    forms::testing::click(f.Hot); // no picture: invisible, still clickable
    f.Lamp.setEnabled(false);
    forms::testing::click(f.Lamp);
    EXPECT_EQ(f.clicks, QStringList{u"Hot"_s});
    f.Hot.setVisible(false);
    forms::testing::click(f.Hot);
    EXPECT_EQ(f.clicks, QStringList{u"Hot"_s});
}

TEST(Image, SizeFollowsThePictureUnlessStretched) {
    forms::testing::Session session;
    Installation f;
    QImage img(40, 30, QImage::Format_RGB32);
    f.Hot.setPicture(Picture::fromImage(img));
    EXPECT_EQ(f.Hot.Width(), 600);
    EXPECT_EQ(f.Hot.Height(), 450);
    f.Lamp.setStretch(true);
    f.Lamp.setPicture(Picture::fromImage(img));
    EXPECT_EQ(f.Lamp.Width(), 900);
    EXPECT_FALSE(f.Hot.setPictureFile(u"Absent.bmp"_s));
    EXPECT_TRUE(f.Hot.Picture().isNull());
}

TEST(Line, WideLineIsCentredOnItsEndsWithRoundCaps) {
    forms::testing::Session session;
    Installation f;
    f.Line1.setBorderColor(colors::Blue);
    f.Line1.setBorderWidth(10);
    f.Line1.setEnds(1500, 3000, 4500, 3000); // 100 to 300 px, y = 200 px
    f.Show();
    const QImage img = forms::testing::clientArea(f)->grab().toImage();
    auto blue = [&](int x, int y) { return img.pixelColor(x, y) == QColor(Qt::blue); };
    EXPECT_TRUE(blue(100, 196));
    EXPECT_TRUE(blue(299, 204));
    EXPECT_FALSE(blue(200, 190));
    // Round ends: half the width beyond each end on the line's axis, not at the corners.
    EXPECT_TRUE(blue(97, 200));
    EXPECT_TRUE(blue(302, 200));
    EXPECT_FALSE(blue(94, 200));
    EXPECT_FALSE(blue(95, 195));
    EXPECT_FALSE(blue(304, 204));
}

// A pointer over overlapping images reaches the one on top, or what lies under it when that one is
// hidden or disabled.
TEST(Image, APointReachesTheImageOnTopThatTakesTheMouse) {
    forms::testing::Session session;
    Installation f;
    f.Picture1.Move(0, 0, 9000, 6000);
    Image Cover{&f.Picture1}; // made last: on top
    Cover.Move(1200, 500, 1200, 600);
    Cover.Click = [&] { f.clicks << u"Cover"_s; };
    f.Show();
    forms::testing::clickPoint(f.Picture1, 1300, 700); // over Hot and Cover
    forms::testing::clickPoint(f.Picture1, 700, 700);  // over Hot alone
    Cover.setEnabled(false);
    forms::testing::clickPoint(f.Picture1, 1300, 700);
    Cover.setEnabled(true);
    Cover.setVisible(false);
    forms::testing::clickPoint(f.Picture1, 2100, 700);  // Lamp, under the hidden cover
    forms::testing::clickPoint(f.Picture1, 5000, 5000); // nothing there
    Cover.setEnabled(true);                             // enabled while hidden: still let through
    forms::testing::clickPoint(f.Picture1, 2100, 700);
    forms::testing::click(Cover); // a hidden control takes no click
    Cover.setVisible(true);
    forms::testing::clickPoint(f.Picture1, 2100, 700);
    EXPECT_EQ(f.clicks, (QStringList{u"Cover"_s, u"Hot"_s, u"Hot"_s, u"Lamp"_s, u"Lamp"_s, u"Cover"_s}));
}

// A diagram box drawn on a user scale reads the pointer in that scale, from its drawing area's top
// left: a click on the pixel under value (x, y) of the diagram gets (x, y), border or not.
TEST(PictureBox, RealMouseEventsArriveInTheBoxsOwnScale) {
    forms::testing::Session session;
    struct Diagram : Form {
        PictureBox Picture1{this};
        QList<QPointF> downs;
        Diagram() {
            setClientSize(12000, 8000);
            Picture1.Move(1500, 750, 6060, 4560); // a 400 x 300 pixel drawing area inside its border
            Picture1.Scale(100, 500, 500, 200);   // enthalpy across, pressure upwards
            Picture1.MouseDown = [this](int, int, double x, double y) { downs << QPointF(x, y); };
        }
    } f;
    f.Show();
    const struct {
        QPointF pixel; // in the box's widget, its border included
        QPointF units;
    } cases[] = {{{2, 2}, {100, 500}}, {{202, 152}, {300, 350}}, {{302, 32}, {400, 470}}};
    for (const auto& c : cases) {
        QMouseEvent press(QEvent::MouseButtonPress, c.pixel,
                          forms::testing::widget(f.Picture1)->mapToGlobal(c.pixel), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(forms::testing::widget(f.Picture1), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, c.pixel,
                            forms::testing::widget(f.Picture1)->mapToGlobal(c.pixel), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(forms::testing::widget(f.Picture1), &release);
    }
    ASSERT_EQ(f.downs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f.downs[i].x(), cases[i].units.x(), 1e-6) << i;
        EXPECT_NEAR(f.downs[i].y(), cases[i].units.y(), 1e-6) << i;
    }
}
