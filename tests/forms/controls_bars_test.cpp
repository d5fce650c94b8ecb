/*
 * Tests the toolbar, status bar, animated picture, scroll bar and slider controls on a main window
 * laid out like the basics module's. Main builds an image list, a toolbar whose buttons take their
 * pictures from it, a picture box docked at the top and a status bar with date, time, text and
 * caps panels. Each test opens a forms::testing::Session, whose clock drives the clock panels and
 * the animation through advance. Sizes are set in twips, while grabbed images are in pixels, 15
 * twips to a pixel here.
 */
#include "forms/animation.h"
#include "forms/app.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/imagelist.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/slider.h"
#include "forms/statusbar.h"
#include "forms/testing.h"
#include "forms/toolbar.h"
#include "support/pixels.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
// A picture of one flat colour, so a test can find where it is drawn by counting that colour's
// pixels.
Picture solid(QColor c, int w = 16, int h = 16) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return Picture::fromImage(img);
}

// A main window as the basics module lays it out: toolbar, a title area docked under it, and a
// status bar with the clock's panels and a face.
struct Main : Form {
    ImageList ImageList1{this};
    Toolbar Toolbar1{this};
    PictureBox Picture1{this};
    StatusBar StatusBar1{this};
    QStringList clicks;
    Main() {
        setClientSize(9000, 6000);
        ImageList1.Add(solid(Qt::red), u"supprimer"_s);
        ImageList1.Add(solid(Qt::green), u"continuer"_s);
        ImageList1.Add(solid(Qt::yellow), u"Normal"_s);
        Toolbar1.setImageList(&ImageList1);
        Toolbar1.addButton(u"&Fermer  "_s, u"FERMER"_s, u"Sortir"_s, u"supprimer"_s);
        // The picture key "2" matches no name in the list, so it is taken as an index; the icon
        // check below expects a picture from it. The button starts disabled, so the first click on
        // it must be ignored.
        Toolbar1.addButton(u"&Suite  "_s, u"SUITE"_s, u"Continuer"_s, u"2"_s).setEnabled(false);
        Toolbar1.addButton(u"&Info   "_s, u"KORMILAN"_s);
        // Each click is logged as "index key", so the test checks both which button was clicked
        // and in what order.
        Toolbar1.ButtonClick = [this](ToolbarButton& b) { clicks << u"%1 %2"_s.arg(b.Index()).arg(b.Key()); };
        Picture1.Move(0, 0, 9000, 1500);
        Picture1.setAlign(Align::Top);
        // Panel widths are in twips; the face test below adds the first three of them to find
        // where the fourth panel starts.
        StatusBar1.addPanel(PanelStyle::Date, {}, 1140).setToolTipText(u"Date"_s);
        StatusBar1.addPanel(PanelStyle::Time, {}, 600).setToolTipText(u"Heure actuelle"_s);
        StatusBar1.addPanel(PanelStyle::Text, u"   Utilisateur :"_s, 1240);
        StatusBar1.addPanel(PanelStyle::Caps, {}, 510).setToolTipText(u"Je veux être content"_s);
    }
};
} // namespace

TEST(Toolbar, AClickRaisesButtonClickWithTheButtonUnlessItOrItsWindowIsDisabled) {
    forms::testing::Session session;
    Main f;
    f.Show();
    // The click goes to the Qt button behind the toolbar button, as a real mouse click would.
    auto click = [&](int i) {
        QTest::mouseClick(forms::detail::buttonOf(f.Toolbar1.Buttons(i)), Qt::LeftButton);
    };
    click(1);
    click(2); // disabled
    f.Toolbar1.Buttons(u"SUITE"_s).setEnabled(true);
    click(2);
    f.setEnabled(false);
    click(3);
    EXPECT_EQ(f.clicks, (QStringList{u"1 FERMER"_s, u"2 SUITE"_s}));
    EXPECT_EQ(f.Toolbar1.Buttons(3).Key(), u"KORMILAN"_s);
    EXPECT_EQ(f.Toolbar1.Buttons(2).ToolTipText(), u"Continuer"_s);
    // Pictures come from the image list by key or by index; an unknown one leaves the button bare.
    EXPECT_FALSE(forms::detail::buttonOf(f.Toolbar1.Buttons(1))->icon().isNull());
    EXPECT_FALSE(forms::detail::buttonOf(f.Toolbar1.Buttons(2))->icon().isNull());
    EXPECT_TRUE(forms::detail::buttonOf(f.Toolbar1.Buttons(3))->icon().isNull());
    // A button that is not there is the program's mistake, reported by the handler guard.
    EXPECT_FALSE(guard([&] { f.Toolbar1.Buttons(7); }));
}

TEST(Toolbar, DockedBarsTakeTheWholeWidthAtTheirEdgesAndFollowTheWindow) {
    forms::testing::Session session;
    Main f;
    f.setClientSize(10000, 6000); // hidden: docked all the same
    EXPECT_EQ(f.Toolbar1.Width(), 10000);
    f.Show();
    EXPECT_EQ(f.Toolbar1.Top(), 0);
    // The toolbar is 405 twips high, and the title picture docks right under it.
    EXPECT_EQ(f.Toolbar1.Height(), 405);
    EXPECT_EQ(f.Picture1.Top(), 405); // under the toolbar
    EXPECT_EQ(f.StatusBar1.Top(), 6000 - 375);
    f.setClientSize(12000, 7500);
    for (const Control* c : std::initializer_list<const Control*>{&f.Toolbar1, &f.Picture1, &f.StatusBar1})
        EXPECT_EQ(c->Width(), 12000);
    EXPECT_EQ(f.StatusBar1.Top(), 7500 - 375);
    // The free area's top, 1905, is the toolbar's 405 plus the picture's 1500. Its height stops at
    // the status bar's top, 7500 - 375.
    EXPECT_EQ(detail::freeArea(f), QRectF(0, 1905, 12000, 7500 - 375 - 1905));
}

TEST(StatusBar, ClockPanelsFollowTheClockAndPanelsShowTheirPictures) {
    forms::testing::Session session(10 * 3600 + 59); // 14/03/2024 at 10:00:59
    Main f;
    f.Show();
    EXPECT_EQ(f.StatusBar1.Panels(1).shownText(), u"14/03/2024"_s);
    EXPECT_EQ(f.StatusBar1.Panels(2).shownText(), u"10:00"_s);
    // Two seconds take the clock past 10:01:00, so the time panel must update from the clock and
    // not only when the window is shown.
    forms::testing::advance(2);
    EXPECT_EQ(f.StatusBar1.Panels(2).shownText(), u"10:01"_s);
    EXPECT_EQ(f.StatusBar1.Panels(3).shownText(), u"   Utilisateur :"_s);
    // The face stands in the capitals-lock panel, beside its text.
    Panel& face = f.StatusBar1.Panels(4);
    face.setPicture(f.ImageList1.ListImages(3));
    const QImage img = pixels::grab(f.StatusBar1);
    const int faceLeft = (1140 + 600 + 1240) / 15 + 3 * 2; // three panels and their gaps
    // A 34-pixel strip must hold more than 100 yellow pixels. The 16 x 16 face has 256, so most of
    // it must show.
    EXPECT_GT(pixels::count(img, Qt::yellow, QRect(faceLeft, 0, 34, img.height())), 100);
    EXPECT_EQ(f.StatusBar1.panelAt(faceLeft + 5), &face);
    EXPECT_EQ(f.StatusBar1.panelAt(faceLeft + 5)->ToolTipText(), u"Je veux être content"_s);
}

TEST(AnimatedPicture, PlaysItsFramesOnTheClockAndTakesTheirSize) {
    forms::testing::Session session;
    Main f;
    AnimatedPicture banner(&f.Picture1);
    // Banners are named inside the program folder, as every picture is.
    forms::app().setPath(QStringLiteral(SOURCE_DIR "/tests/forms/fixtures"));
    const bool loaded = banner.setFile(u"banner.gif"_s);
    forms::app().setPath({});
    ASSERT_TRUE(loaded);
    f.Show();
    EXPECT_EQ(banner.frameCount(), 3);
    // The GIF is 8 pixels wide, and 8 x 15 twips gives 120.
    EXPECT_EQ(banner.Width(), 8 * 15);
    auto shown = [&] { return pixels::grab(banner).pixelColor(4, 3); };
    EXPECT_EQ(shown(), QColor(Qt::red));
    forms::testing::advance(0.21);
    EXPECT_EQ(shown(), QColor(Qt::green));
    // With its three frames, 0.61 s into the loop is back on the first frame.
    forms::testing::advance(0.4); // and round again
    EXPECT_EQ(shown(), QColor(Qt::red));
    banner.setPlaying(false);
    forms::testing::advance(1);
    // Once stopped, the clock no longer moves the banner off its first frame.
    EXPECT_EQ(banner.currentFrame(), 0);
    // A missing file makes setFile return false and leaves no frame to show.
    EXPECT_FALSE(banner.setFile(u"absent.gif"_s));
    EXPECT_TRUE(banner.frame().isNull());
}

// Each frame stays up for its own delay: 0.1 s red, 0.5 s green, 0.2 s blue, then round again.
TEST(AnimatedPicture, EachFrameKeepsItsOwnDelay) {
    forms::testing::Session session;
    Main f;
    AnimatedPicture banner(&f.Picture1);
    forms::app().setPath(QStringLiteral(SOURCE_DIR "/tests/forms/fixtures"));
    const bool loaded = banner.setFile(u"unequal.gif"_s);
    forms::app().setPath({});
    ASSERT_TRUE(loaded);
    f.Show();
    auto shown = [&] { return pixels::grab(banner).pixelColor(4, 3); };
    const struct {
        double at;
        QColor colour;
    } steps[] = {{0.05, Qt::red},  {0.15, QColor(0, 255, 0)}, {0.55, QColor(0, 255, 0)},
                 {0.65, Qt::blue}, {0.75, Qt::blue},          {0.85, Qt::red}};
    double now = 0;
    for (const auto& step : steps) {
        // The steps hold times since the start, so the clock is moved on by the gap from the step
        // before. At 0.85 s the 0.8 s loop has come round to red again.
        forms::testing::advance(step.at - now);
        now = step.at;
        EXPECT_EQ(shown(), step.colour) << step.at;
    }
}

// A panel set narrower than its MinWidth keeps its MinWidth on the bar.
TEST(StatusBar, APanelIsNeverNarrowerThanItsMinWidth) {
    forms::testing::Session session;
    Main f;
    Panel& name = f.StatusBar1.Panels(3);
    name.setMinWidth(1500);
    name.setWidth(600);
    f.Show();
    int left = 0;
    // Scans pixels from the left until the name panel is found; the 1000 cap turns a missing panel
    // into a failed assert rather than an endless loop.
    while (left < 1000 && f.StatusBar1.panelAt(left) != &name)
        ++left;
    ASSERT_LT(left, 1000);
    // MinWidth 1500 twips is 100 pixels: 5 pixels inside its right edge is still the panel, 10
    // pixels past it is not.
    EXPECT_EQ(f.StatusBar1.panelAt(left + 1500 / 15 - 5), &name);
    EXPECT_NE(f.StatusBar1.panelAt(left + 1500 / 15 + 10), &name);
}

namespace {
struct Setting : Main {
    HScrollBar Screw{this};
    Slider Speed{this};
    // These are the designed values that each new load must bring back, whatever was changed while
    // the window was up.
    Setting() {
        Screw.Move(1000, 1000, 450, 190);
        Screw.setMin(610);
        Screw.setMax(240);
        Screw.setValue(260);
        Speed.setMin(4);
        Speed.setMax(42);
        Speed.setValue(23);
        StatusBar1.Panels(3).setText(u"Nom"_s);
    }
};
} // namespace

TEST(Toolbar, EachLoadFindsTheBarsButtonsAndPanelsAsDesigned) {
    forms::testing::Session session;
    // form<Setting>() hands back the same instance each time, so Unload followed by Show reloads
    // this object and does not create a new one.
    Setting& f = form<Setting>();
    f.Show();
    f.Screw.setMin(163);
    f.Screw.setValue(300);
    f.Speed.setValue(40);
    f.Toolbar1.Buttons(1).setEnabled(false);
    f.Toolbar1.Buttons(2).setEnabled(true);
    f.StatusBar1.Panels(3).setText(u"Entraînement"_s);
    // Unload throws away every change made since Show. The next Show rebuilds the controls from
    // the constructor's settings.
    f.Unload();
    f.Show();
    EXPECT_EQ(f.Screw.Min(), 610);
    EXPECT_EQ(f.Screw.Value(), 260);
    EXPECT_EQ(f.Speed.Value(), 23);
    EXPECT_FALSE(f.Toolbar1.Buttons(2).Enabled());
    // Checks the Qt button itself, so a restored Enabled property alone does not pass.
    EXPECT_TRUE(forms::detail::buttonOf(f.Toolbar1.Buttons(1))->isEnabled());
    EXPECT_EQ(f.StatusBar1.Panels(3).Text(), u"Nom"_s);
}
