// What a window shows after many small repaints (a moving molecule, a blinking picture) must be what
// it would show painted afresh: no trail left behind, no part of the picture put at a wrong place.
// The screen's copy of the window (the offscreen platform's backing store) is compared with a fresh
// painting of the whole window.
#include "forms/checkbox.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/screen.h"
#include "forms/shape.h"
#include "forms/testing.h"
#include "support/paintcount.h"
#include "support/pixels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {

// Every pixel different from its neighbours: a piece of it drawn at a wrong offset shows.
QImage pattern(int w, int h, QImage::Format format) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    return img.convertToFormat(format);
}

// 400 x 300 pixels of client area; the picture covers 300 x 200 of it, the back colour the rest.
struct Circuit : Form {
    Shape Molecule{this};
    Image Fan{this};
    Image Fan2{this};
    Label Caption{this};
    Circuit() {
        setClientSize(6000, 4500);
        setBackColor(RGB(74, 80, 187));
        setPicture(Picture::fromImage(pattern(300, 200, QImage::Format_RGB888)));
        Molecule.setShape(ShapeKind::Circle);
        Molecule.setFillStyle(FillStyle::Solid);
        Molecule.setBackStyle(1);
        Molecule.setFillColor(QBColor(9));
        Molecule.setBackColor(QBColor(9));
        Molecule.setBorderColor(QBColor(9));
        Molecule.Move(300, 300, 180, 180);
        Fan.setPicture(Picture::fromImage(pattern(40, 120, QImage::Format_RGB32)));
        Fan.Move(4800, 600);
        Fan2.setPicture(Picture::fromImage(pattern(30, 20, QImage::Format_Indexed8)));
        Fan2.Move(300, 3600);
        Caption.setBackColor(colors::Yellow);
        Caption.setCaption(u"Vapeur"_s);
        Caption.Move(1500, 3600, 900, 300);
    }
};

using pixels::onScreen;
using pixels::paintedAfresh;

} // namespace

namespace {
void leavesNoTrail(double twipsPerPixel);
}

TEST(KernelRepaint, AMovingShapeAndBlinkingPicturesLeaveTheWindowAsAFreshPaintingWould) {
    // At 100 % and at 125 % (12 twips a pixel, the layer drawing each physical pixel itself).
    for (double twipsPerPixel : {15.0, 12.0}) {
        SCOPED_TRACE(twipsPerPixel);
        leavesNoTrail(twipsPerPixel);
    }
}

TEST(KernelRepaint, A125PercentScreenIsScaledByTheLayerNotByQt) {
    struct Env {
        const char* name;
        QByteArray was;
        bool set;
    } env[] = {{"QT_SCALE_FACTOR", {}, false},
               {"QT_FONT_DPI", {}, false},
               {"QT_ENABLE_HIGHDPI_SCALING", {}, false},
               {"QT_SCREEN_SCALE_FACTORS", {}, false}};
    for (Env& e : env)
        e.set = qEnvironmentVariableIsSet(e.name), e.was = qgetenv(e.name);
    qputenv("QT_SCALE_FACTOR", "1.25");
    qunsetenv("QT_FONT_DPI");
    Screen::takeOverScaling();
    EXPECT_EQ(qgetenv("QT_FONT_DPI"), "120");
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    // A font dpi given by the user stays.
    qputenv("QT_SCALE_FACTOR", "1.5");
    qputenv("QT_FONT_DPI", "120");
    Screen::takeOverScaling();
    EXPECT_EQ(qgetenv("QT_FONT_DPI"), "120");
    for (const Env& e : env)
        e.set ? (void)qputenv(e.name, e.was) : (void)qunsetenv(e.name);
}

namespace {
void leavesNoTrail(double twipsPerPixel) {
    forms::testing::Session session;
    screen().setTwipsPerPixel(twipsPerPixel);
    Circuit f;
    f.Line(0, 2250, 6000, 2250, colors::Red); // a drawing over the picture and the back colour
    f.Show();
    ASSERT_EQ(onScreen(f), paintedAfresh(f));
    // Along the picture, out over the back colour and back, changing size and colour on the way,
    // while the pictures blink and the caption moves: each step is a repaint of a few pieces.
    for (int step = 0; step < 60; ++step) {
        const double x = 300 + step * 75, y = 300 + step * 45;
        const double size = step < 30 ? 180 : 120;
        f.Molecule.Move(x, y, size, size);
        if (step == 40) f.Molecule.setFillColor(QBColor(12));
        f.Fan.setVisible(step % 2 == 0);
        f.Fan2.setVisible(step % 3 != 0);
        f.Caption.Move(1500 + step * 15, 3600);
        QCoreApplication::processEvents();
    }
    const QImage now = onScreen(f);
    ASSERT_FALSE(now.isNull());
    EXPECT_EQ(now, paintedAfresh(f));
    // The molecule stands where it was moved last and nowhere else: no trail along its way.
    const QColor red = QColor(255, 0, 0);
    EXPECT_EQ(now.pixelColor(forms::testing::widget(f.Molecule)->geometry().center()), red);
    EXPECT_EQ(now.pixelColor(30, 30), QColor(pattern(300, 200, QImage::Format_RGB32).pixel(30, 30)));
    // The fan, hidden at the last step, left the back colour where it stood.
    ASSERT_FALSE(f.Fan.Visible());
    EXPECT_EQ(now.pixelColor(forms::testing::widget(f.Fan)->geometry().center()), QColor(74, 80, 187));
}
} // namespace

// What is printed and drawn on a shown window is painted again where it lands only: the screen
// must then hold every pixel of it, as a fresh painting would, whatever it is (text with its
// descenders and an italic's slant, lines of any width and style, boxes, points) and wherever it
// lands (over the picture, the back colour, a control, past the window's edge).
TEST(KernelRepaint, WhatIsDrawnOnAShownWindowReachesTheScreenWhole) {
    for (double twipsPerPixel : {15.0, 12.0}) {
        SCOPED_TRACE(twipsPerPixel);
        forms::testing::Session session;
        screen().setTwipsPerPixel(twipsPerPixel);
        Circuit f;
        f.Show();
        ASSERT_EQ(onScreen(f), paintedAfresh(f));
        f.setForeColor(colors::Red);
        f.setFontSize(14);
        f.setFontItalic(true);
        f.setCurrentX(600);
        f.setCurrentY(2700);
        QCoreApplication::processEvents(); // what the style's change repaints, before anything is drawn
        f.Print(u"Surchauffe à l'aspiration : 7 K\ngyp"_s);
        f.setFontItalic(false);
        f.setFontSize(8.25);
        f.setCurrentX(5200);
        f.setCurrentY(4200);
        QCoreApplication::processEvents();
        f.Print(u"Jusqu'au bord de la fenêtre"_s);
        f.setDrawWidth(5);
        f.Line(300, 300, 4500, 1500, colors::Yellow);
        f.setDrawWidth(1);
        f.setDrawStyle(DrawStyle::Dot);
        f.Line(300, 4000, 5800, 300, colors::White);
        f.setDrawStyle(DrawStyle::Solid);
        f.Box(1500, 3500, 2400, 4000, colors::Green, true);
        f.Box(4400, 2000, 5900, 2900, colors::Black, false);
        f.setDrawWidth(4);
        f.PSet(3000, 1000, colors::Blue);
        QCoreApplication::processEvents();
        EXPECT_EQ(onScreen(f), paintedAfresh(f));
    }
}

// Smoothed text drawn alone on a shown window, each piece painted again by itself before the next is
// drawn: the screen holds every pixel the smoothing touched, as a fresh painting would. The pieces
// stand apart, so that no repaint of one covers another's edge; among them a text whose only
// character takes no room (a soft hyphen), underlined, whose line falls a row below its glyphs' box.
TEST(KernelRepaint, SmoothedTextDrawnAloneReachesTheScreenWhole) {
    forms::testing::Session session;
    Circuit f;
    f.Show();
    const QString texts[] = {u"fj"_s, u"gÉ"_s, u"Wy"_s, u"\u00AD"_s, u"ƒ‰"_s};
    int cell = 0;
    for (double size : {7.5, 8.25, 12.0})
        for (int style = 0; style < 4; ++style)
            for (const QString& text : texts) {
                f.setFontSize(size);
                f.setFontItalic(style & 1);
                f.setFontBold(style & 2);
                f.setFontUnderline(true);
                f.setCurrentX(150 + (cell % 8) * 735);
                f.setCurrentY(150 + (cell / 8) * 555);
                ++cell;
                QCoreApplication::processEvents();
                f.Print(text);
                QCoreApplication::processEvents();
            }
    const QImage now = onScreen(f), afresh = paintedAfresh(f);
    EXPECT_EQ(now, afresh) << "pixels lost within (" << pixels::differences(now, afresh).x() << ", "
                           << pixels::differences(now, afresh).y() << ") "
                           << pixels::differences(now, afresh).width() << " x "
                           << pixels::differences(now, afresh).height();
}

namespace {
// Two answer boxes with captions of one and two lines, as on a question window.
struct TwoBoxes : Form {
    CheckBox First{this};
    CheckBox Second{this};
    TwoBoxes() {
        setClientSize(6000, 1500);
        First.setCaption(u"Avec des éliminateurs de vibration sur le tube d'aspiration"_s);
        First.Move(150, 150, 5700, 420);
        Second.setCaption(u"Avec un pressostat HP et un pressostat BP raccordés sur la tête de culasse, "
                          u"au plus près du compresseur"_s);
        Second.Move(150, 750, 2900, 420);
    }
};
} // namespace

// A check box that takes or loses the focus while no focus mark shows (the focus moved by the mouse or
// by code, the keyboard not used yet) is not painted again, its wrapped caption with it; once the
// keyboard moves the focus, the mark shows, and the screen holds what a fresh painting would, no mark
// left behind when the mouse takes the focus back.
TEST(KernelRepaint, AChangeOfFocusThatShowsNoMarkRepaintsNothing) {
    forms::testing::Session session;
    TwoBoxes f;
    f.Show();
    forms::testing::click(f.First);
    QCoreApplication::processEvents();
    PaintCount first, second;
    forms::testing::widget(f.First)->installEventFilter(&first);
    forms::testing::widget(f.Second)->installEventFilter(&second);

    f.Second.SetFocus();
    QCoreApplication::processEvents();
    f.First.SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(first.n, 0);
    EXPECT_EQ(second.n, 0);
    EXPECT_EQ(onScreen(f), paintedAfresh(f));

    const QImage unmarked = pixels::grab(f.Second);
    forms::testing::keyForm(f, 9); // Tab: from the first box to the second
    QCoreApplication::processEvents();
    ASSERT_TRUE(forms::testing::widget(f.Second)->hasFocus());
    EXPECT_NE(pixels::grab(f.Second), unmarked); // the mark shows
    EXPECT_EQ(onScreen(f), paintedAfresh(f));

    // A click as the window system sends it, which gives the focus and hides the marks again.
    QWidget* box = forms::testing::widget(f.First);
    const QPoint at = box->mapTo(box->window(), box->rect().center());
    QTest::mouseClick(box->window()->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(pixels::grab(f.Second), unmarked);
    EXPECT_EQ(onScreen(f), paintedAfresh(f));
}
