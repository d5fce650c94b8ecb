#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/optionbutton.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include "support/pixels.h"
#include "support/systemmouse.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
using pixels::count;
using pixels::grab;

struct Dialog : Form {
    TextBox Text1{this};
    CommandButton B_OK{this}, B_Annuler{this}, B_Aide{this};
    QStringList clicks;
    Dialog() {
        setClientSize(6000, 3000);
        Text1.Move(300, 300, 3000, 300);
        B_OK.Move(300, 2000, 1200, 450);
        B_Annuler.Move(1700, 2000, 1200, 450);
        B_Aide.Move(3100, 2000, 1200, 450);
        B_OK.setCaption(u"&OK"_s);
        B_Annuler.setCaption(u"&Annuler"_s);
        B_Aide.setCaption(u"Ai&de"_s);
        B_OK.setDefault(true);
        B_Annuler.setCancel(true);
        B_OK.Click = [this] { clicks << u"OK"_s; };
        B_Annuler.Click = [this] { clicks << u"Annuler"_s; };
        B_Aide.Click = [this] { clicks << u"Aide"_s; };
    }
};

// The help button in the graphical style, with a back colour of its own, on the dialog shown.
void showGraphicalHelp(Dialog& f) {
    f.B_Aide.setBackColor(RGB(128, 128, 255));
    f.B_Aide.setStyle(ButtonStyle::Graphical);
    f.Show();
}

// A graphical button made afresh on the dialog where its help button stands, with the same caption:
// what the help button shows when it keeps no face drawn before.
std::unique_ptr<CommandButton> freshGraphicalHelp(Dialog& f) {
    auto b = std::make_unique<CommandButton>(&f);
    b->Move(3100, 2000, 1200, 450);
    b->setCaption(u"Ai&de"_s);
    b->setStyle(ButtonStyle::Graphical);
    return b;
}

// Whether two faces of one size show the same pixels along their edges, `width` pixels deep.
bool sameBorder(const QImage& a, const QImage& b, int width) {
    if (a.size() != b.size()) return false;
    const QRect inside = a.rect().adjusted(width, width, -width, -width);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!inside.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}
// Qt's own button with the look of `w` and no caption: the border alone, as the platform draws it.
QImage qtsButtonLike(QWidget* w) {
    QPushButton plain;
    plain.setStyleSheet(w->styleSheet());
    plain.resize(w->size());
    return plain.grab().toImage();
}

} // namespace

TEST(CommandButton, EnterAndEscPressTheDefaultAndCancelButtons) {
    forms::testing::Session session;
    Dialog f;
    f.Show();
    f.Text1.SetFocus();
    forms::testing::key(f.Text1, 13);
    forms::testing::key(f.Text1, 27);
    EXPECT_EQ(f.clicks, (QStringList{u"OK"_s, u"Annuler"_s}));
    EXPECT_EQ(f.Text1.Text(), u""_s);
    // Enter on a focused button presses that one; Esc still cancels.
    f.clicks.clear();
    f.B_Aide.SetFocus();
    forms::testing::keyForm(f, 13);
    forms::testing::keyForm(f, 27);
    EXPECT_EQ(f.clicks, (QStringList{u"Aide"_s, u"Annuler"_s}));
    // A disabled or hidden default button is not pressed; neither are the buttons of a disabled
    // window.
    f.clicks.clear();
    f.Text1.SetFocus();
    f.B_OK.setEnabled(false);
    forms::testing::key(f.Text1, 13);
    f.B_Annuler.setVisible(false);
    forms::testing::key(f.Text1, 27);
    f.B_OK.setEnabled(true);
    f.B_Annuler.setVisible(true);
    f.setEnabled(false);
    forms::testing::key(f.Text1, 13);
    forms::testing::key(f.Text1, 27);
    EXPECT_TRUE(f.clicks.isEmpty()) << f.clicks.join(u',').toStdString();
    // Moving the default to another button takes it from the first.
    f.setEnabled(true);
    f.Text1.SetFocus();
    f.B_Aide.setDefault(true);
    EXPECT_FALSE(f.B_OK.Default());
    forms::testing::key(f.Text1, 13);
    EXPECT_EQ(f.clicks, (QStringList{u"Aide"_s}));
}

TEST(CommandButton, AccessKeysPressTheControlTheirCaptionMarks) {
    forms::testing::Session session;
    Dialog f;
    CheckBox Son(&f);
    Frame Frame1(&f);
    OptionButton Gaz(&Frame1), Liquide(&Frame1);
    Son.Move(300, 800, 2000, 300);
    Son.setCaption(u"Couper le &son"_s);
    Frame1.Move(3500, 600, 2000, 1200);
    Frame1.setCaption(u"É&tat"_s);
    Gaz.Move(100, 300, 1500, 300);
    Gaz.setCaption(u"&Gaz"_s);
    Liquide.Move(100, 700, 1500, 300);
    Liquide.setCaption(u"&Liquide"_s);
    f.Show();
    f.Text1.SetFocus();
    EXPECT_EQ(detail::accessKeyOf(u"Ai&de"_s), u'D');
    EXPECT_EQ(detail::accessKeyOf(u"R && D"_s), QChar());

    forms::testing::key(f.Text1, 'D', vbAltMask);
    forms::testing::key(f.Text1, 'A', vbAltMask);
    EXPECT_EQ(f.clicks, (QStringList{u"Aide"_s, u"Annuler"_s}));
    EXPECT_EQ(forms::testing::window(f)->focusWidget(), forms::testing::widget(f.B_Annuler));
    forms::testing::keyForm(f, 'S', vbAltMask);
    EXPECT_EQ(Son.Value(), 1);
    forms::testing::keyForm(f, 'L', vbAltMask);
    EXPECT_TRUE(Liquide.Value());
    // A frame's key sends the focus on to the next control, here the first option in it.
    forms::testing::keyForm(f, 'T', vbAltMask);
    EXPECT_EQ(forms::testing::window(f)->focusWidget(), forms::testing::widget(Gaz));
    EXPECT_EQ(f.Text1.Text(), u""_s);

    // A caption changed at run time takes its new key. Two controls with one key: the first after
    // the focus, in tab order, takes it.
    f.clicks.clear();
    f.B_OK.setCaption(u"&Suite"_s);
    forms::testing::keyForm(f, 'O', vbAltMask);
    EXPECT_TRUE(f.clicks.isEmpty());
    forms::testing::keyForm(f, 'S', vbAltMask);
    EXPECT_EQ(f.clicks, (QStringList{u"OK"_s}));
    EXPECT_EQ(Son.Value(), 1);
    forms::testing::keyForm(f, 'S', vbAltMask);
    EXPECT_EQ(Son.Value(), 0);
    // A disabled button takes none.
    f.clicks.clear();
    f.B_Aide.setEnabled(false);
    forms::testing::keyForm(f, 'D', vbAltMask);
    EXPECT_TRUE(f.clicks.isEmpty());
    // The button's own caption keeps its marker for the platform's underline.
    EXPECT_EQ(static_cast<QPushButton*>(forms::testing::widget(f.B_OK))->text(), u"&Suite"_s);
}

// Clicks in quick succession, with real mouse events: the toolkit tells each second press as a
// double-click, which a button does not have; every click is a press, a release and a Click at
// once, as on the platform, however close together they come.
TEST(CommandButton, ClicksInQuickSuccessionAreEachAClickAtOnce) {
    forms::testing::Session session;
    Dialog f;
    f.B_OK.MouseDown = [&](int, int, double, double) { f.clicks << u"down"_s; };
    f.B_OK.MouseUp = [&](int, int, double, double) { f.clicks << u"up"_s; };
    f.Show();
    QWidget* b = forms::testing::widget(f.B_OK);
    SystemMouse mouse;
    mouse.pause(2000);
    for (int gap : {300, 300, 100, 500}) {
        f.clicks.clear();
        mouse.click(b, QPoint(10, 10));
        EXPECT_EQ(f.clicks, (QStringList{u"down"_s, u"up"_s, u"OK"_s})) << gap;
        EXPECT_FALSE(static_cast<QPushButton*>(b)->isDown());
        mouse.pause(gap);
    }
}

TEST(CommandButton, DisabledOrHiddenButtonTakesNoClick) {
    forms::testing::Session session;
    Dialog f;
    f.Show();
    f.B_OK.setEnabled(false);
    forms::testing::click(f.B_OK);
    f.B_OK.press();
    f.B_Aide.setVisible(false);
    forms::testing::click(f.B_Aide);
    EXPECT_TRUE(f.clicks.isEmpty());
    f.B_OK.setEnabled(true);
    forms::testing::click(f.B_OK);
    EXPECT_EQ(f.clicks, (QStringList{u"OK"_s}));
}

TEST(CommandButton, GraphicalStyleShowsItsBackColourAndPicture) {
    forms::testing::Session session;
    Dialog f;
    QImage pic(16, 16, QImage::Format_RGB32);
    pic.fill(QColor(255, 0, 255));
    f.B_Aide.setPicture(Picture::fromImage(pic));
    f.B_OK.setBackColor(fromBGR(0x0000FFFF)); // yellow
    f.B_Annuler.setBackColor(fromBGR(0x0000FFFF));
    f.B_Annuler.setStyle(ButtonStyle::Graphical);
    f.Show();
    // The standard style keeps the platform's face and shows no picture.
    EXPECT_LT(count(grab(f.B_OK), Qt::yellow), 100);
    EXPECT_EQ(count(grab(f.B_Aide), QColor(255, 0, 255)), 0);
    EXPECT_GT(count(grab(f.B_Annuler), Qt::yellow), 70 * 20);
    f.B_Aide.setStyle(ButtonStyle::Graphical);
    EXPECT_EQ(count(grab(f.B_Aide), QColor(255, 0, 255)), 16 * 16);
    // The back colour can change at run time.
    f.B_Annuler.setBackColor(QBColor(10));
    EXPECT_EQ(count(grab(f.B_Annuler), Qt::yellow), 0);
    EXPECT_GT(count(grab(f.B_Annuler), Qt::green), 70 * 20);
}

// The graphical style stacks its picture above its caption, both centred, and wraps a caption
// too long for one line inside the button instead of cutting it off.
TEST(CommandButton, GraphicalStylePutsThePictureAboveTheWrappedCaption) {
    forms::testing::Session session;
    Dialog f;
    QImage pic(32, 24, QImage::Format_RGB32);
    pic.fill(QColor(255, 0, 255));
    f.B_Aide.Move(3100, 1000, 1500, 986);
    f.B_Aide.setCaption(u"&Cliquez ici, pour en savoir plus"_s);
    f.B_Aide.setFont(Font{u"MS Sans Serif"_s, 8.25, true});
    f.B_Aide.setPicture(Picture::fromImage(pic));
    f.B_Aide.setStyle(ButtonStyle::Graphical);
    f.Show();
    const QImage img = grab(f.B_Aide);
    const QRect picture = pixels::extent(img, QColor(255, 0, 255));
    EXPECT_EQ(picture.size(), QSize(32, 24));
    EXPECT_NEAR(picture.center().x(), (img.width() - 1) / 2.0, 1);
    // The caption's ink, inside the 2-pixel border: under the picture, on more than one line, and
    // clear of the button's edges on both sides.
    const QRect inside = img.rect().adjusted(3, 3, -3, -3);
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (img.pixelColor(x, y).lightness() < 60) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.top(), picture.bottom());
    EXPECT_GT(ink.height(), 2 * QFontMetrics(forms::testing::widget(f.B_Aide)->font()).ascent());
    EXPECT_GT(ink.left(), inside.left());
    EXPECT_LT(ink.right(), inside.right());
    EXPECT_LT(ink.bottom(), inside.bottom());
    EXPECT_NEAR(ink.center().x(), (img.width() - 1) / 2.0, 3);
}

// A graphical button draws its own face, where the style's focus mark does not show: a keyboard user
// sees which button Space presses by a dotted ring inside its border, gone when the focus moves on.
TEST(CommandButton, AGraphicalButtonShowsThatItHasTheFocus) {
    forms::testing::Session session;
    Dialog f;
    f.B_Annuler.setCaption(u"\u25C4"_s);
    f.B_Annuler.setStyle(ButtonStyle::Graphical);
    f.Show();
    QWidget* button = forms::testing::widget(f.B_Annuler);
    const QImage without = grab(f.B_Annuler);
    for (int i = 0; i < 4 && QApplication::focusWidget() != button; ++i)
        forms::testing::keyForm(f, 9);
    ASSERT_EQ(QApplication::focusWidget(), button);
    const QImage with = grab(f.B_Annuler);
    ASSERT_EQ(with.size(), without.size());
    // Along a row inside the border: dots and gaps, no two neighbours alike, over most of the width.
    int best = 0;
    for (int y = 2; y < 8; ++y) {
        int alternating = 0;
        for (int x = 4; x + 1 < with.width() - 4; ++x)
            alternating +=
                with.pixel(x, y) != with.pixel(x + 1, y) && with.pixel(x, y) != without.pixel(x, y);
        best = std::max(best, alternating);
    }
    EXPECT_GT(best, with.width() / 3) << "no focus ring inside the button";
    forms::testing::keyForm(f, 9);
    EXPECT_EQ(grab(f.B_Annuler), without);
}

// Each change of what a graphical button shows, in turn.
static std::vector<std::pair<const char*, std::function<void(CommandButton&)>>> faceChanges() {
    QImage pic(16, 12, QImage::Format_RGB32);
    pic.fill(QColor(255, 0, 255));
    return {
        {"caption", [](CommandButton& b) { b.setCaption(u"&Suite"_s); }},
        {"picture", [pic](CommandButton& b) { b.setPicture(Picture::fromImage(pic)); }},
        {"font", [](CommandButton& b) { b.setFontSize(14); }},
        {"back colour", [](CommandButton& b) { b.setBackColor(QBColor(10)); }},
        {"fore colour", [](CommandButton& b) { b.setForeColor(QBColor(12)); }},
        {"disabled", [](CommandButton& b) { b.setEnabled(false); }},
        {"enabled", [](CommandButton& b) { b.setEnabled(true); }},
        {"standard", [](CommandButton& b) { b.setStyle(ButtonStyle::Standard); }},
        {"graphical", [](CommandButton& b) { b.setStyle(ButtonStyle::Graphical); }},
        {"size", [](CommandButton& b) { b.Move(3100, 2000, 1500, 600); }},
    };
}

// A graphical button draws its face once for each state it shows (pressed at each page turn, it
// paints a copy), and draws it again whenever what it shows changes: after each change, it looks as
// a button given the same settings from the start does.
TEST(CommandButton, AGraphicalFaceFollowsEveryChangeOfWhatItShows) {
    const auto changes = faceChanges();
    forms::testing::Session session;
    Dialog f;
    f.B_Aide.setStyle(ButtonStyle::Graphical);
    f.Show();
    for (std::size_t n = 0; n < changes.size(); ++n) {
        SCOPED_TRACE(changes[n].first);
        (void)grab(f.B_Aide); // its face as it stands, drawn
        changes[n].second(f.B_Aide);
        const auto fresh = freshGraphicalHelp(f);
        for (std::size_t k = 0; k <= n; ++k)
            changes[k].second(*fresh);
        EXPECT_EQ(grab(f.B_Aide), grab(*fresh));
    }
}

// A graphical button held down shows its pressed face and, let go, its raised one, as a button that
// never showed the other state does; and the window shows it at once, as a fresh painting would.
TEST(CommandButton, AGraphicalFaceShowsTheStateItIsIn) {
    forms::testing::Session session;
    Dialog f;
    f.B_Aide.setStyle(ButtonStyle::Graphical);
    f.Show();
    auto button = [](CommandButton& b) { return static_cast<QPushButton*>(forms::testing::widget(b)); };
    auto freshButton = [&f](bool down) {
        auto b = freshGraphicalHelp(f);
        static_cast<QPushButton*>(forms::testing::widget(*b))->setDown(down);
        return b;
    };
    for (bool down : {true, false}) {
        SCOPED_TRACE(down ? "held down" : "let go");
        (void)grab(f.B_Aide); // the face of the state before, drawn
        button(f.B_Aide)->setDown(down);
        const QImage shown = grab(f.B_Aide);
        const auto fresh = freshButton(down);
        EXPECT_EQ(shown, grab(*fresh));
        fresh->setVisible(false);
        EXPECT_EQ(pixels::onScreen(f), pixels::paintedAfresh(f));
    }
    ASSERT_NE(grab(*freshButton(true)), grab(*freshButton(false))); // the two faces differ
}

// Each change that a graphical button shows reaches the window at once: the window holds what a
// fresh painting of it would.
TEST(CommandButton, AChangedGraphicalFaceReachesTheWindow) {
    const auto changes = faceChanges();
    forms::testing::Session session;
    Dialog f;
    f.B_Aide.setStyle(ButtonStyle::Graphical);
    f.Show();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ASSERT_EQ(pixels::onScreen(f), pixels::paintedAfresh(f));
        change(f.B_Aide);
        EXPECT_EQ(pixels::onScreen(f), pixels::paintedAfresh(f));
    }
}

// The face covers the whole button, its border at the edges as the platform draws it, and the
// focus ring stands inside that border with 2 pixels between them on the top and the left sides.
TEST(CommandButton, AGraphicalFaceLiesOnTheButtonAndTheFocusRingInsideItsBorder) {
    forms::testing::Session session;
    Dialog f;
    showGraphicalHelp(f);
    QWidget* w = forms::testing::widget(f.B_Aide);
    const QImage face = grab(f.B_Aide);
    EXPECT_TRUE(sameBorder(face, qtsButtonLike(w), 2));
    for (int i = 0; i < 4 && QApplication::focusWidget() != w; ++i)
        forms::testing::keyForm(f, 9);
    ASSERT_EQ(QApplication::focusWidget(), w);
    const QRect ring = pixels::differences(grab(f.B_Aide), face);
    EXPECT_EQ(ring, QRect(QPoint(4, 4), QPoint(face.width() - 6, face.height() - 6)));
}

// On a screen of two device pixels a point (a high-resolution screen the desktop scales by 2), the
// face is drawn with the screen's pixels, as the platform's button is: its border as Qt's own button
// with the same look draws it, its caption sharp rather than blown up from a face of half the
// resolution. Checked in a process of its own, started at that scale.
TEST(CommandButton, AGraphicalFaceIsDrawnAtTheScreensResolution) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray was = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", "2");
    EXPECT_EXIT(
        {
            forms::testing::Session session;
            Dialog f;
            showGraphicalHelp(f);
            QWidget* w = forms::testing::widget(f.B_Aide);
            const QImage face = grab(f.B_Aide);
            const int ratio = qRound(w->devicePixelRatio());
            const bool border = sameBorder(face, qtsButtonLike(w), 2 * ratio); // 2 points at each edge
            const QRect inside = face.rect().adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
            // The caption: blown up from half the resolution, every square of 2 x 2 pixels would be
            // of one colour.
            int finer = 0;
            for (int y = inside.top(); y + 1 <= inside.bottom(); y += 2)
                for (int x = inside.left(); x + 1 <= inside.right(); x += 2) {
                    const QRgb p = face.pixel(x, y);
                    finer += face.pixel(x + 1, y) != p || face.pixel(x, y + 1) != p ||
                             face.pixel(x + 1, y + 1) != p;
                }
            std::fprintf(stderr, "device pixels a point: %d\nborder: %s\ncaption: %s\n", ratio,
                         border ? "as Qt's" : "unlike Qt's",
                         finer > 10 ? "at the screen's resolution" : "blown up");
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "device pixels a point: 2\nborder: as Qt's\ncaption: at the screen's resolution\n");
    wasSet ? (void)qputenv("QT_SCALE_FACTOR", was) : (void)qunsetenv("QT_SCALE_FACTOR");
}

// A window taken to a screen of twice the scale as its button is given half its size (the same
// number of the screen's pixels): the button's face is drawn for that screen, as a button made
// there shows it, not kept from the screen it came from. Checked in a process of its own, started
// on two screens.
TEST(CommandButton, AGraphicalFaceFollowsItsWindowToAScreenOfAnotherScale) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile screens(dir.filePath(u"screens.json"_s));
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "two", "x": 1024, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 2}]})");
    screens.close();
    const bool wasSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray was = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    EXPECT_EXIT(
        {
            forms::testing::Session session;
            Dialog f;
            showGraphicalHelp(f);
            (void)grab(f.B_Aide); // its face on the first screen, drawn
            // Both between two paints.
            f.B_Aide.Move(3100, 2000, 600, 225);
            forms::testing::window(f)->window()->windowHandle()->setScreen(QGuiApplication::screens().at(1));
            const QImage shown = grab(f.B_Aide);
            auto fresh = freshGraphicalHelp(f);
            fresh->setBackColor(RGB(128, 128, 255));
            fresh->Move(3100, 2000, 600, 225);
            std::fprintf(stderr, "device pixels a point: %g\nface: %s\n",
                         forms::testing::widget(f.B_Aide)->devicePixelRatio(),
                         shown == grab(*fresh) ? "as a fresh button's" : "unlike a fresh button's");
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "device pixels a point: 2\nface: as a fresh button's\n");
    wasSet ? (void)qputenv("QT_QPA_PLATFORM", was) : (void)qunsetenv("QT_QPA_PLATFORM");
}

// A desktop's style may draw a focus mark on any focused button, as the Windows style does. The
// platform shows none after a mouse click while the keyboard has not moved the focus in the window;
// once it has, the focused button shows its mark.
TEST(CommandButton, AFocusMarkWaitsForTheKeyboardWhateverTheDesktopsStyle) {
    forms::testing::Session session;
    Dialog f; // not shown yet: its controls take their look from the style at the first show
    auto* layer = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(layer, nullptr);
    struct BaseStyle { // the desktop's style given back, whatever the test's end
        QProxyStyle* layer;
        QString was;
        ~BaseStyle() { layer->setBaseStyle(QStyleFactory::create(was)); }
    } restore{layer, layer->baseStyle()->name()};
    layer->setBaseStyle(QStyleFactory::create(u"Windows"_s));
    f.Show();
    const QImage plain = grab(f.B_Aide);
    SystemMouse mouse;
    QWidget* w = forms::testing::widget(f.B_Aide);
    mouse.click(w, w->rect().center());
    ASSERT_TRUE(w->hasFocus());
    ASSERT_EQ(f.clicks, QStringList{u"Aide"_s});
    EXPECT_TRUE(grab(f.B_Aide) == plain) << "a mark after a mouse click";
    for (int i = 0; i < 4 && !w->hasFocus(); ++i)
        forms::testing::keyForm(f, 9);
    forms::testing::keyForm(f, 9);
    for (int i = 0; i < 4 && !w->hasFocus(); ++i)
        forms::testing::keyForm(f, 9);
    ASSERT_TRUE(w->hasFocus());
    EXPECT_FALSE(grab(f.B_Aide) == plain) << "no mark once the keyboard moved the focus";
}

TEST(CommandButton, ControlArrayShareOneHandlerByIndex) {
    forms::testing::Session session;
    struct Calculator : Form {
        std::deque<CommandButton> Number;
        QString display;
        Calculator() {
            for (int i = 0; i < 10; ++i) {
                Number.emplace_back(this);
                Number[i].setIndex(i);
                Number[i].setCaption(QString::number(i));
                Number[i].Move(300 + 500 * i, 300, 450, 450);
                Number[i].Click = [this, i] { Number_Click(Number[i].Index()); };
            }
        }
        void Number_Click(int Index) { display += Number[Index].Caption(); }
    } f;
    f.Show();
    for (int i : {4, 0, 7, 7})
        forms::testing::click(f.Number[i]);
    EXPECT_EQ(f.display, u"4077"_s);
}

TEST(CommandButton, ADisabledButtonShowsItsCaptionInGrey) {
    for (ButtonStyle style : {ButtonStyle::Standard, ButtonStyle::Graphical}) {
        SCOPED_TRACE(style == ButtonStyle::Standard ? "standard" : "graphical");
        forms::testing::Session session;
        Dialog f;
        for (CommandButton* b : {&f.B_OK, &f.B_Aide}) {
            b->setStyle(style);
            b->setBackColor(RGB(128, 128, 255));
        }
        f.Show();
        f.B_Aide.setEnabled(false);
        QApplication::processEvents();
        const QImage enabled = grab(f.B_OK), disabled = grab(f.B_Aide);
        auto black = [](QColor p) { return p.lightness() < 40; };
        EXPECT_GT(pixels::countIf(enabled, {}, black), 10);
        EXPECT_EQ(pixels::countIf(disabled, {}, black), 0);
        EXPECT_TRUE(pixels::anyDark(disabled, disabled.rect())); // the caption is still there, in grey
    }
}
