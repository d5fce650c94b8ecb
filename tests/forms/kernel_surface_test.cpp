#include "forms/commandbutton.h"
#include "forms/dot.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/picturebox.h"
#include "forms/screen.h"
#include "forms/shape.h"
#include "forms/testing.h"
#include "support/pixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
using pixels::count;
using pixels::extent;
using pixels::grab;

QFontMetrics metrics(const QString& family, int pixels, bool bold = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setKerning(false);
    return QFontMetrics(f);
}

// 400 x 300 pixels of white client area.
struct Page : Form {
    CommandButton B_OK{this};
    Page() {
        setClientSize(6000, 4500);
        setBackColor(colors::White);
        B_OK.Move(4500, 3600, 1200, 600);
        B_OK.setCaption(u"OK"_s);
    }
};

} // namespace

TEST(KernelSurface, PrintsAtTheCurrentPositionAndMovesDownALine) {
    forms::testing::Session session;
    Page f;
    f.Show();
    const QFontMetrics fm = metrics(u"Liberation Sans"_s, 11);
    const double line = fm.height() * 15.0;

    f.setCurrentX(300);
    f.setCurrentY(150);
    f.Print(u"Pression HP"_s);
    EXPECT_EQ(f.CurrentX(), 0);
    EXPECT_EQ(f.CurrentY(), 150 + line);
    EXPECT_EQ(f.TextHeight(u"Pression HP"_s), line);
    EXPECT_EQ(f.TextWidth(u"Pression HP"_s), fm.horizontalAdvance(u"Pression HP"_s) * 15.0);

    // Later lines of a text with line breaks start at x = 0.
    f.setCurrentX(600);
    f.Print(u"BP\nHP\r\nTemp."_s);
    // An empty print only moves down.
    f.Print();
    f.Print(u""_s);
    EXPECT_EQ(f.CurrentY(), 150 + 6 * line);
    // Printing "inline" keeps the position after the text: after its last line.
    f.PrintInline(u"Sonde\nP = "_s);
    EXPECT_EQ(f.CurrentX(), fm.horizontalAdvance(u"P = "_s) * 15.0);
    // Nothing printed inline moves nothing.
    f.PrintInline(u""_s);
    EXPECT_EQ(f.CurrentX(), fm.horizontalAdvance(u"P = "_s) * 15.0);
    f.Print(u"12 bar"_s);

    struct Where {
        QString text;
        double x, y;
    };
    const std::vector<Where> expected{{u"Pression HP"_s, 300, 150},
                                      {u"BP"_s, 600, 150 + line},
                                      {u"HP"_s, 0, 150 + 2 * line},
                                      {u"Temp."_s, 0, 150 + 3 * line},
                                      {u"Sonde"_s, 0, 150 + 6 * line},
                                      {u"P = "_s, 0, 150 + 7 * line},
                                      {u"12 bar"_s, fm.horizontalAdvance(u"P = "_s) * 15.0, 150 + 7 * line}};
    ASSERT_EQ(f.items().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.items()[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(f.items()[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(f.items()[i].y, expected[i].y);
    }
    EXPECT_EQ(f.printedTexts().size(), 7);
}

TEST(KernelSurface, TextTakesTheWindowsFontAndColourAsTheyAreWhenPrinted) {
    forms::testing::Session session;
    Page f;
    f.Show();
    f.setFontName(u"arial"_s);
    f.setFontSize(11);
    f.setFontBold(true);
    f.setForeColor(QBColor(12));
    f.setCurrentX(1500);
    f.setCurrentY(750);
    f.Print(u"HHHH"_s);
    f.setForeColor(QBColor(1));
    f.Print(u"HHHH"_s);

    const QFontMetrics fm = metrics(u"Liberation Sans"_s, 15, true); // 11 pt
    EXPECT_EQ(f.CurrentY(), 750 + 2 * fm.height() * 15.0);
    ASSERT_EQ(f.items().size(), 2u);
    EXPECT_EQ(f.items()[0].font, (forms::Font{u"arial"_s, 11, true}));
    EXPECT_EQ(f.items()[0].color, Color(255, 0, 0));
    EXPECT_EQ(f.items()[1].color, Color(0, 0, 128));

    // The red text lies in its line's box, from (100, 50) pixels; the transparent background
    // between the letters leaves the window's white.
    const QImage img = grab(f);
    const QRect red = extent(img, Qt::red);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_TRUE(QRect(100, 50, fm.horizontalAdvance(u"HHHH"_s), fm.height()).contains(red))
        << red.x() << "," << red.y();
    EXPECT_LE(red.left(), 102);
    EXPECT_EQ(img.pixelColor(red.center().x(), red.center().y() - 1), QColor(Qt::white)); // inside an "H"
    const QRect navy = extent(img, QColor(0, 0, 128));
    EXPECT_EQ(navy.left(), red.left() - 100); // the second line starts at x = 0
    EXPECT_GE(navy.top(), red.bottom());
}

TEST(KernelSurface, PrintColumnsAreAsWideAsTheFontsAverageCharacter) {
    forms::testing::Session session;
    Page f;
    f.Show();
    const struct {
        forms::Font font;
        QFontMetrics fm;
    } cases[] = {
        {forms::Font{}, metrics(u"Liberation Sans"_s, 11)},
        {forms::Font{u"Arial"_s, 11.25, true}, metrics(u"Liberation Sans"_s, 15, true)},
        {forms::Font{u"System"_s, 9.75, true}, metrics(u"DejaVu Sans"_s, 13, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font.name.toStdString());
        f.Cls();
        f.setFont(c.font);
        f.setCurrentY(300);
        f.PrintColumn(15, u"Débit"_s);
        f.PrintColumn(1, u"Nom"_s);
        ASSERT_EQ(f.items().size(), 2u);
        EXPECT_DOUBLE_EQ(f.items()[0].x, 14 * c.fm.averageCharWidth() * 15.0);
        EXPECT_DOUBLE_EQ(f.items()[0].y, 300);
        EXPECT_DOUBLE_EQ(f.items()[1].x, 0);
        EXPECT_DOUBLE_EQ(f.items()[1].y, 300 + c.fm.height() * 15.0);
    }
}

TEST(KernelSurface, ClsErasesTheDrawingAndThePositionButKeepsFontColourAndControls) {
    forms::testing::Session session;
    Page f;
    Shape Shape1(&f);
    Shape1.Move(300, 3000, 1500, 900);
    Shape1.setFillStyle(FillStyle::Solid);
    Shape1.setFillColor(colors::Green);
    f.Show();
    f.setFontSize(14);
    f.setForeColor(colors::Red);
    f.setCurrentX(1500);
    f.setCurrentY(1500);
    f.Print(u"Page 1"_s);
    f.setDrawWidth(4);
    f.Line(0, 2500, 6000, 2500, colors::Blue);
    f.Cls();
    EXPECT_TRUE(f.items().empty());
    EXPECT_EQ(f.CurrentX(), 0);
    EXPECT_EQ(f.CurrentY(), 0);
    EXPECT_EQ(f.FontSize(), 14);
    EXPECT_EQ(f.ForeColor(), colors::Red);
    EXPECT_EQ(f.DrawWidth(), 4);
    QImage img = grab(f);
    EXPECT_TRUE(extent(img, Qt::red).isEmpty());
    EXPECT_TRUE(extent(img, Qt::blue).isEmpty());
    EXPECT_EQ(extent(img, Qt::green), QRect(20 + 1, 200 + 1, 100 - 2, 60 - 2)); // inside its border
    EXPECT_TRUE(forms::testing::widget(f.B_OK)->isVisible());

    f.Print(u"Page 2"_s);
    ASSERT_EQ(f.items().size(), 1u);
    EXPECT_EQ(f.items()[0].x, 0);
    EXPECT_EQ(f.items()[0].y, 0);
    EXPECT_EQ(f.items()[0].font.size, 14);
    img = grab(f);
    EXPECT_TRUE(QRect(0, 0, 200, 30).contains(extent(img, Qt::red)));
}

TEST(KernelSurface, LinesAndBoxesTakePixelWidthsAndStyles) {
    forms::testing::Session session;
    Page f;
    f.Show();
    // A 3-pixel solid line across y = 100 pixels.
    f.setDrawWidth(3);
    f.Line(1500, 1500, 4500, 1500, colors::Red);
    // A dotted rule: dots and gaps along its length; a wide pen draws it solid.
    f.setDrawWidth(1);
    f.setDrawStyle(DrawStyle::Dot);
    f.Line(1500, 2250, 4500, 2250, colors::Blue);
    f.setDrawWidth(2);
    f.Line(1500, 2700, 4500, 2700, colors::Green);
    // A filled box, its corners included, and an outlined one.
    f.setDrawWidth(1);
    f.setDrawStyle(DrawStyle::Solid);
    f.Box(150, 150, 750, 600, colors::Yellow, true);
    f.Box(1500, 150, 2250, 600, QBColor(4));

    const QImage img = grab(f);
    const QRect red = extent(img, Qt::red);
    EXPECT_EQ(red.height(), 3);
    EXPECT_TRUE(red.contains(QPoint(200, 100)));
    EXPECT_EQ(count(img, Qt::red, QRect(110, 97, 180, 7)), 3 * 180); // solid in the middle
    const QRect dotted(100, 150, 200, 1);
    const int dots = count(img, Qt::blue, dotted);
    EXPECT_GT(dots, 50);
    EXPECT_LT(dots, 150);
    EXPECT_EQ(count(img, Qt::green, QRect(110, 179, 180, 2)), 2 * 180);

    EXPECT_EQ(extent(img, Qt::yellow), QRect(QPoint(10, 10), QPoint(50, 40)));
    EXPECT_EQ(count(img, Qt::yellow, QRect(QPoint(10, 10), QPoint(50, 40))), 41 * 31);
    const QColor maroon(128, 0, 0);
    EXPECT_EQ(extent(img, maroon), QRect(QPoint(100, 10), QPoint(150, 40)));
    EXPECT_EQ(count(img, maroon, QRect(101, 11, 49, 29)), 0); // hollow

    ASSERT_EQ(f.items().size(), 5u);
    EXPECT_EQ(f.items()[0].width, 3);
    EXPECT_EQ(f.items()[3].kind, SurfaceItem::Box);
    EXPECT_TRUE(f.items()[3].filled);
    // The position follows the last drawing.
    EXPECT_EQ(f.CurrentX(), 2250);
    EXPECT_EQ(f.CurrentY(), 600);
}

TEST(KernelSurface, DrawingSurvivesRepaintsCoveringAndGrowing) {
    forms::testing::Session session;
    Page f;
    struct Cover : Form {
        Cover() {
            setClientSize(6000, 4500);
            setBackColor(colors::Black);
        }
    } cover;
    f.setFontSize(14);
    f.setForeColor(colors::Red);
    f.Print(u"Printed before the window shows"_s);
    f.Show();
    f.Print(u"and after"_s);
    f.Line(100, 3000, 5000, 3000, colors::Blue);
    // Drawn beyond the client area: it shows once the window grows.
    f.Line(6300, 300, 6300, 900, colors::Green);
    const QImage before = grab(f);
    ASSERT_FALSE(extent(before, Qt::red).isEmpty());
    ASSERT_FALSE(extent(before, Qt::blue).isEmpty());

    cover.Move(f.Left(), f.Top());
    cover.Show();
    cover.Unload();
    f.Refresh();
    forms::testing::window(f)->repaint();
    EXPECT_EQ(grab(f), before);

    f.setWidth(f.Width() + 1500);
    const QImage grown = grab(f);
    EXPECT_EQ(grown.copy(before.rect()), before);
    const QRect green = extent(grown, Qt::green);
    EXPECT_EQ(green.left(), 420);
    EXPECT_EQ(green.top(), 20);
    EXPECT_GE(green.height(), 40);
}

TEST(KernelSurface, ControlsStandOverPrintedText) {
    forms::testing::Session session;
    Page f;
    Label Label1(&f);
    forms::Line Line1(&f);
    Label1.Move(300, 300, 3000, 600);
    Label1.setBackColor(colors::Yellow);
    Line1.setBorderColor(colors::Green);
    Line1.setBorderWidth(5);
    Line1.setEnds(0, 2400, 6000, 2400);
    f.Show();
    f.setFontSize(26.25);
    f.setForeColor(colors::Red);
    for (double y : {150.0, 2100.0, 3450.0}) {
        f.setCurrentX(0);
        f.setCurrentY(y);
        f.Print(u"██████████████████████████"_s);
    }
    const QImage img = grab(f);
    EXPECT_EQ(count(img, Qt::red, QRect(20, 20, 200, 40)), 0);  // the label
    EXPECT_EQ(count(img, Qt::red, QRect(0, 158, 400, 5)), 0);   // the line control
    EXPECT_EQ(count(img, Qt::red, QRect(302, 242, 76, 36)), 0); // the button (its corners are round)
    EXPECT_GT(count(img, Qt::red, QRect(0, 140, 400, 18)), 0);  // around the line
    EXPECT_GT(count(img, Qt::red, QRect(0, 240, 300, 40)), 0);  // beside the button
}

TEST(KernelSurface, UserScalePlacesPrintedTextAndDrawingInItsUnits) {
    forms::testing::Session session;
    Page f;
    f.Scale(0, 0, 100, 100); // 60 x 45 twips a unit
    f.Show();
    const QFontMetrics fm = metrics(u"Liberation Sans"_s, 19); // 14 pt
    f.setFontSize(14);
    f.setForeColor(colors::Red);
    f.setCurrentX(50);
    f.setCurrentY(50);
    f.Print(u"H"_s);
    EXPECT_DOUBLE_EQ(f.CurrentY(), 50 + fm.height() * 15.0 / 45);
    EXPECT_DOUBLE_EQ(f.TextWidth(u"HH"_s), fm.horizontalAdvance(u"HH"_s) * 15.0 / 60);
    f.PrintColumn(3, u"H"_s);
    EXPECT_DOUBLE_EQ(f.items()[1].x, 2 * metrics(u"Liberation Sans"_s, 19).averageCharWidth() * 15.0 / 60);
    f.setDrawWidth(1);
    f.Box(10, 80, 20, 90, colors::Blue, true);

    const QImage img = grab(f);
    const QRect red = extent(img, Qt::red, QRect(150, 0, 250, 300));
    ASSERT_FALSE(red.isEmpty());
    EXPECT_GE(red.left(), 200);
    EXPECT_LE(red.left(), 203);
    EXPECT_GE(red.top(), 150);
    EXPECT_LT(red.bottom(), 150 + fm.height());
    EXPECT_EQ(extent(img, Qt::blue), QRect(QPoint(40, 240), QPoint(80, 270)));
}

TEST(KernelSurface, PictureBoxKeepsItsOwnDrawingInItsScale) {
    forms::testing::Session session;
    Page f;
    PictureBox Picture1(&f);
    Picture1.Move(1500, 1500, 3000, 1500); // 200 x 100 pixels with a 2-pixel border
    Picture1.setBackColor(colors::White);
    Picture1.setScaleMode(ScaleMode::Pixels);
    f.Show();
    Picture1.Box(10, 10, 29, 19, colors::Yellow, true); // the lamp
    f.Cls();
    const QImage img = grab(f);
    EXPECT_EQ(extent(img, Qt::yellow), QRect(100 + 2 + 10, 100 + 2 + 10, 20, 10));
    ASSERT_EQ(Picture1.items().size(), 1u);
    Picture1.Cls();
    EXPECT_TRUE(extent(grab(f), Qt::yellow).isEmpty());
}

// What is drawn stays over a back colour or a picture given to the window or the box after it: the
// drawing's own pixels as drawn, the new back colour or picture wherever nothing was drawn, and
// nothing left of the former back colour.
TEST(KernelSurface, ADrawingStaysOverTheBackColourAndPictureGivenAfterIt) {
    forms::testing::Session session;
    Page f;
    PictureBox Picture1(&f);
    Picture1.Move(3000, 300, 1500, 1500); // 100 x 100 pixels with a 2-pixel border
    Picture1.setBackColor(colors::White);
    Picture1.setScaleMode(ScaleMode::Pixels);
    f.Show();
    f.Box(300, 300, 1500, 1500, colors::Red, true); // pixels 20 to 100
    f.Line(300, 2250, 3000, 2250, colors::Blue);    // row 150, from 20 to 200
    Picture1.Box(10, 10, 29, 29, colors::Red, true);
    f.setBackColor(colors::Yellow);
    QImage green(100, 100, QImage::Format_RGB32);
    green.fill(Qt::green);
    Picture1.setPicture(Picture::fromImage(green));

    const QImage shown = grab(f);
    // Beside the box's border and the button, whose faces have white edges of their own.
    EXPECT_EQ(count(shown, Qt::white, QRect(0, 0, 195, 300)), 0);
    EXPECT_EQ(count(shown, Qt::white, QRect(202, 22, 96, 96)), 0);
    EXPECT_EQ(count(shown, Qt::red, QRect(20, 20, 81, 81)), 81 * 81);
    // A line ends short of its last point.
    EXPECT_EQ(count(shown, Qt::blue, QRect(20, 150, 181, 1)), 180);
    EXPECT_EQ(shown.pixelColor(250, 200), QColor(Qt::yellow));
    EXPECT_EQ(count(shown, Qt::red, QRect(200 + 2 + 10, 20 + 2 + 10, 20, 20)), 20 * 20);
    EXPECT_EQ(shown.pixelColor(200 + 2 + 60, 20 + 2 + 60), QColor(Qt::green));
}

// A window made again, or a drawing erased, shows only what is drawn on it since: nothing of the
// window before it or of the drawing before the erasing, whatever memory its drawing is given.
TEST(KernelSurface, AWindowMadeAgainOrErasedShowsOnlyWhatIsDrawnSince) {
    forms::testing::Session session;
    auto first = std::make_unique<Page>();
    first->Show();
    first->Box(0, 0, 4500, 3000, colors::Red, true);
    first->Unload();
    first.reset();

    Page again;
    again.Show();
    again.Line(300, 2250, 3000, 2250, colors::Blue);
    EXPECT_EQ(count(grab(again), Qt::red), 0);
    EXPECT_EQ(count(grab(again), Qt::blue), 180);
    again.Box(0, 0, 4500, 3000, colors::Red, true);
    again.Cls();
    again.Line(300, 2250, 3000, 2250, colors::Blue);
    EXPECT_EQ(count(grab(again), Qt::red), 0);
    EXPECT_EQ(count(grab(again), Qt::blue), 180);
}

// A window with a picture made where one without a picture was, of the same size: what it draws
// stands over its picture, which shows everywhere else, whatever drawing the other one left behind.
TEST(KernelSurface, AWindowWithAPictureShowsItUnderItsDrawingAfterOneWithoutAPicture) {
    forms::testing::Session session;
    auto plain = std::make_unique<Page>();
    plain->Show();
    plain->Line(300, 2250, 3000, 2250, colors::Blue);
    plain->Unload();
    plain.reset();

    Page pictured;
    QImage green(400, 300, QImage::Format_RGB32);
    green.fill(Qt::green);
    pictured.setPicture(Picture::fromImage(green));
    pictured.Show();
    pictured.Line(300, 750, 3000, 750, colors::Blue); // row 50, from 20 to 200
    const QImage shown = grab(pictured);
    EXPECT_EQ(count(shown, Qt::blue, QRect(20, 50, 181, 1)), 180);
    EXPECT_EQ(shown.pixelColor(100, 150), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::green));
}

// A filled box hides what lies wholly under it: the record drops it, so that what is drawn over and
// over (a blinking lamp) stays one item. What shows at all stays, and so does what an outline crosses.
TEST(KernelSurface, AFilledBoxDropsFromTheRecordOnlyWhatItHidesWholly) {
    forms::testing::Session session;
    Page f;
    PictureBox Picture1(&f);
    Picture1.Move(1500, 1500, 3000, 1500); // 200 x 100 pixels with a 2-pixel border
    Picture1.setScaleMode(ScaleMode::Pixels);
    f.Show();
    Picture1.setCurrentX(5);
    Picture1.setCurrentY(5);
    Picture1.PrintInline(u"Voyant"_s);
    Picture1.Line(20, 60, 40, 60, colors::Red);
    Picture1.PSet(50, 60, colors::Blue);
    Picture1.Box(100, 10, 150, 40, colors::Black);     // an outline, crossed below
    Picture1.Box(10, 50, 60, 70, colors::Green, true); // over the line and the point
    Picture1.Box(0, 0, 10, 10, colors::Yellow, true);  // over the text's first letter only
    Picture1.Box(90, 20, 160, 30, colors::Red, true);  // across the outline
    Picture1.Box(5, 45, 65, 75, colors::Black);        // an outline round the green box
    for (int i = 0; i < 1000; ++i)
        Picture1.Box(120, 60, 130, 65, i % 2 ? colors::Yellow : colors::Green, true);

    const auto& items = Picture1.items();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].text, u"Voyant"_s);
    EXPECT_EQ(items[1].kind, SurfaceItem::Box);
    EXPECT_FALSE(items[1].filled);
    EXPECT_EQ(items[2].color, colors::Green);
    EXPECT_EQ(items[3].color, colors::Yellow);
    EXPECT_EQ(items[4].color, colors::Red);
    EXPECT_FALSE(items[5].filled);
    EXPECT_EQ(items[6].color, colors::Yellow) << "the lamp as it was drawn last";
    EXPECT_DOUBLE_EQ(items[6].x, 120);
    EXPECT_EQ(Picture1.drawings(), 1008u);
    // The drawing itself keeps every pixel as it was painted.
    EXPECT_EQ(extent(grab(f), Qt::green), QRect(100 + 2 + 10, 100 + 2 + 50, 51, 21));
    Picture1.Cls();
    EXPECT_EQ(Picture1.drawings(), 0u);
}

TEST(KernelSurface, ADrawingIsAsLargeAsItsBoxGrownOnlyForWhatIsDrawnBeyond) {
    forms::testing::Session session;
    Page f;
    std::vector<std::unique_ptr<PictureBox>> lamps;
    for (int i = 0; i < 40; ++i) {
        lamps.push_back(std::make_unique<PictureBox>(&f));
        lamps.back()->Move(150.0 * i, 0, 300, 300); // 20 x 20 pixels, 16 x 16 inside the border
        lamps.back()->Box(0, 0, 100, 100, colors::Red, true);
    }
    f.Show();
    for (const auto& p : lamps) {
        const auto [w, h] = p->drawingSizePixels();
        EXPECT_LE(w * h, 20 * 20) << w << " x " << h;
    }
    // Drawn beyond the edge: grown to hold it, no more.
    lamps[0]->setScaleMode(ScaleMode::Pixels);
    lamps[0]->PSet(60, 10, colors::Blue);
    EXPECT_EQ(lamps[0]->drawingSizePixels(), std::make_pair(62, 16));
    // A text printed across the edge: grown to hold the whole of it.
    lamps[1]->setScaleMode(ScaleMode::Pixels);
    lamps[1]->setCurrentX(10);
    lamps[1]->setCurrentY(2);
    lamps[1]->PrintInline(u"Pression HP"_s);
    EXPECT_GE(lamps[1]->drawingSizePixels().first, 10 + lamps[1]->TextWidth(u"Pression HP"_s));
    EXPECT_GE(lamps[1]->drawingSizePixels().second, 2 + lamps[1]->TextHeight(u"Pression HP"_s));
    // Erased: nothing kept.
    lamps[0]->Cls();
    EXPECT_EQ(lamps[0]->drawingSizePixels(), std::make_pair(0, 0));
}

// A round dot covers the pixels its surface says it covers, no more and no fewer: at both sizes of
// the screen, on a box with a scale of its own, for pen widths from 1 to 7 and places between
// pixels, every pixel painted is one DotCovers names (read at its centre and at its corners) and
// every one it names is painted, as many as a round dot of that width holds about the pixel corner
// nearest its point: those whose centre lies within half the width of it (counted by hand: a
// 3-pixel dot holds the same 2 x 2 pixels as a 2-pixel one, the next centres lying 1.58 away). A
// program judging a click on the dot counts the pixels drawn.
TEST(KernelSurface, ADotCoversThePixelsItsSurfaceSaysItCovers) {
    for (const double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(::testing::Message() << tpp << " twips a pixel");
        forms::testing::Session session;
        screen().setTwipsPerPixel(tpp);
        Page f;
        PictureBox box{&f};
        box.Move(0, 0, 4800, 3600);
        box.setBackColor(colors::White);
        box.Scale(126, 0, 606, 450); // the R134a chart's own scale
        f.Show();
        const QWidget* area = forms::testing::clientArea(box);
        const double ux = 480.0 / area->width(), uy = 450.0 / area->height(); // units a pixel
        int n = 0;
        for (int width = 1; width <= 7; ++width)
            for (const double frac : {0.0, 0.2, 0.5, 0.71}) {
                SCOPED_TRACE(::testing::Message() << "width " << width << ", " << frac << " of a pixel");
                box.Cls();
                const double x = 126 + (40 + 37 * (n % 8) + frac) * ux, y = (40 + 31 * (n / 8) + frac) * uy;
                ++n;
                box.setDrawWidth(width);
                box.PSet(x, y, colors::Blue);
                const QImage shown = forms::testing::clientArea(box)->grab().toImage();
                const int cx = int(std::floor((x - 126) / ux)), cy = int(std::floor(y / uy));
                int painted = 0;
                for (int j = cy - 6; j <= cy + 6; ++j)
                    for (int i = cx - 6; i <= cx + 6; ++i) {
                        const bool blue = shown.pixelColor(i, j) == QColor(Qt::blue);
                        painted += blue;
                        for (const auto& [di, dj] : {std::pair{0.5, 0.5}, {0.01, 0.01}, {0.99, 0.99}})
                            EXPECT_EQ(DotCovers(box, x, y, width, 126 + (i + di) * ux, (j + dj) * uy), blue)
                                << "pixel " << i << ", " << j << " read at " << di << ", " << dj;
                    }
                const int held[] = {0, 1, 4, 4, 12, 16, 32, 32}; // by width
                EXPECT_EQ(painted, held[width]);
            }
    }
}
