#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "forms/textbox.h"
#include "support/paintcount.h"
#include "support/pixels.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
using pixels::anyDark;
using pixels::grab;

// Measures as the tests expect them, independently of the layer: MS Sans Serif 8.25 pt is
// Liberation Sans at 11 pixels (15 twips per pixel), without kerning.
QFontMetrics sansMetrics() {
    QFont f(u"Liberation Sans"_s);
    f.setPixelSize(11);
    f.setKerning(false);
    return QFontMetrics(f);
}

struct Window : Form {
    Label Label1{this}, Label2{this};
    TextBox Text1{this}, Text2{this};
    Window() {
        setClientSize(9000, 6000);
        setBackColor(colors::White);
        Label1.Move(600, 300, 1500, 300);
        Label2.Move(600, 1500, 3000, 300);
        Text1.Move(600, 3000, 2000, 300);
        Text2.Move(600, 3600, 2000, 300);
    }
};

} // namespace

TEST(Label, AutoSizeTakesTheCaptionWithItsBlanksAndBorder) {
    forms::testing::Session session;
    Window f;
    const QFontMetrics fm = sansMetrics();
    struct Case {
        QString caption;
        int border;
        QString measured; // the text whose width the label takes
    } cases[] = {
        {u"Points :"_s, 0, u"Points :"_s},
        {u" Points :           "_s, 0, u" Points :           "_s},
        {u" Points :           "_s, 1, u" Points :           "_s},
        {u" Cliquez sur un élément de l'installation. "_s, 1,
         u" Cliquez sur un élément de l'installation. "_s},
        {u"&Votre nom :"_s, 0, u"Votre nom :"_s},
        {u"Froid && Climatisation"_s, 0, u"Froid & Climatisation"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        f.Label1.setBorderStyle(c.border);
        f.Label1.setAutoSize(true);
        f.Label1.setCaption(c.caption);
        EXPECT_EQ(f.Label1.Width(), (fm.horizontalAdvance(c.measured) + 4 * c.border) * 15.0);
        EXPECT_EQ(f.Label1.Height(), (fm.height() + 4 * c.border) * 15.0);
        EXPECT_EQ(f.Label1.Left(), 600);
        EXPECT_EQ(f.Label1.shownText(), c.measured);
    }
    // Blanks are measured, so trailing blanks make the label wider than its words.
    f.Label1.setBorderStyle(0);
    f.Label1.setCaption(u"Points :"_s);
    const double bare = f.Label1.Width();
    f.Label1.setCaption(u"Points :   "_s);
    EXPECT_EQ(f.Label1.Width() - bare, 3 * fm.horizontalAdvance(u' ') * 15.0);
    // Each line break starts a line; the widest line gives the width.
    f.Label1.setCaption(u"Bonjour\nà tous les techniciens"_s);
    EXPECT_EQ(f.Label1.Width(), fm.horizontalAdvance(u"à tous les techniciens"_s) * 15.0);
    EXPECT_EQ(f.Label1.Height(), 2 * fm.height() * 15.0);
    // The widget takes the same size in pixels.
    EXPECT_EQ(forms::testing::widget(f.Label1)->width(), fm.horizontalAdvance(u"à tous les techniciens"_s));
}

TEST(Label, AutoSizeKeepsTheWholeLastLetterOfAnItalicCaption) {
    forms::testing::Session session;
    Window f;
    f.Label1.setFontSize(12);
    f.Label1.setFontBold(true);
    f.Label1.setFontItalic(true);
    f.Label1.setBorderStyle(1);
    f.Label1.setBackColor(RGB(255, 255, 128));
    f.Label1.setForeColor(RGB(128, 0, 0));
    f.Label1.setAutoSize(true);
    f.Label1.setCaption(u"Fichier inexistant"_s);
    // The same caption drawn with room to spare: its ink is as wide as the label's.
    QImage free(forms::testing::widget(f.Label1)->width() + 40, forms::testing::widget(f.Label1)->height(),
                QImage::Format_RGB32);
    free.fill(QColor(255, 255, 128));
    {
        QPainter p(&free);
        p.setFont(forms::detail::toQFont(f.Label1.Font()));
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRect(20, 0, free.width() - 20, free.height()), Qt::AlignLeft | Qt::AlignTop,
                   f.Label1.Caption());
    }
    auto inkColumns = [](const QImage& img, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += pixels::countIf(img, QRect(x, 0, 1, img.height()),
                                 [](QColor c) { return c.red() < 200 && c.blue() < 60; }) > 0;
        return n;
    };
    const QImage shown = grab(f.Label1);
    const int b = Label::borderPixels;
    EXPECT_EQ(inkColumns(shown, b, shown.width() - b), inkColumns(free, 0, free.width()));
}

// On a 120 dpi screen (12 twips per pixel) the font takes 14 pixels and each pixel 12 twips.
TEST(Label, AutoSizeMeasuresInTheScreensTwipsPerPixel) {
    forms::testing::Session session;
    screen().setTwipsPerPixel(12);
    struct Restore {
        ~Restore() { screen().setTwipsPerPixel(15); }
    } restore;
    Window f;
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(14);
    font.setKerning(false);
    const QFontMetrics fm(font);
    f.Label1.setAutoSize(true);
    f.Label1.setCaption(u"Pression de refoulement"_s);
    EXPECT_EQ(f.Label1.Width(), fm.horizontalAdvance(u"Pression de refoulement"_s) * 12.0);
    EXPECT_EQ(f.Label1.Height(), fm.height() * 12.0);
    EXPECT_EQ(forms::testing::widget(f.Label1)->width(), fm.horizontalAdvance(u"Pression de refoulement"_s));
    EXPECT_EQ(forms::testing::widget(f.Label1)->height(), fm.height());
}

TEST(Label, AutoSizeWithWordWrapKeepsTheWidthAndGrowsTheHeight) {
    forms::testing::Session session;
    Window f;
    const QFontMetrics fm = sansMetrics();
    f.Label2.setWordWrap(true);
    f.Label2.setAutoSize(true);
    f.Label2.setCaption(u"Le détendeur thermostatique règle le débit de fluide frigorigène "
                        "injecté dans l'évaporateur selon la surchauffe."_s);
    EXPECT_EQ(f.Label2.Width(), 3000);
    const QStringList lines = f.Label2.lines();
    ASSERT_GE(lines.size(), 3);
    for (const QString& l : lines)
        EXPECT_LE(fm.horizontalAdvance(l), 200) << l.toStdString();
    EXPECT_EQ(lines.join(u' '), u"Le détendeur thermostatique règle le débit de fluide frigorigène injecté "
                                "dans l'évaporateur selon la surchauffe."_s);
    EXPECT_EQ(f.Label2.Height(), lines.size() * fm.height() * 15.0);
    // A shorter caption shrinks it back to one line, still as wide.
    f.Label2.setCaption(u"Question 1"_s);
    EXPECT_EQ(f.Label2.Width(), 3000);
    EXPECT_EQ(f.Label2.Height(), fm.height() * 15.0);
}

TEST(Label, FixedSizeWrapsAtItsWidthAndClipsAtItsHeight) {
    forms::testing::Session session;
    Window f;
    f.setBackColor(colors::White);
    f.Label2.Move(600, 600, 1500, 400); // 100 x 26 pixels: two lines of text
    f.Label2.setBackStyle(BackStyle::Transparent);
    f.Label2.setCaption(
        u"Le compresseur aspire les vapeurs et les refoule vers le condenseur à haute pression."_s);
    f.Show();
    EXPECT_EQ(f.Label2.Width(), 1500);
    EXPECT_EQ(f.Label2.Height(), 400);
    const QStringList lines = f.Label2.lines();
    EXPECT_GT(lines.size(), 3);
    const QFontMetrics fm = sansMetrics();
    for (const QString& l : lines)
        EXPECT_LE(fm.horizontalAdvance(l), 100) << l.toStdString();
    // A word wider than the label stays whole on its line.
    f.Label2.setCaption(u"Thermodynamiquement parlant"_s);
    EXPECT_EQ(f.Label2.lines(), (QStringList{u"Thermodynamiquement"_s, u"parlant"_s}));
    // Text beyond the height is not drawn: nothing dark below the label's bottom edge.
    f.Label2.setCaption(lines.join(u'\n'));
    const QImage img = grab(f);
    EXPECT_TRUE(anyDark(img, QRect(40, 40, 100, 27)));
    EXPECT_FALSE(anyDark(img, QRect(40, 67, 100, 5 * fm.height())));
}

TEST(Label, AlignedAutoSizedLabelKeepsItsRightEdgeOrCentre) {
    forms::testing::Session session;
    Window f;
    f.Label1.Move(3000, 300, 2000, 300);
    f.Label1.setAlignment(Alignment::Right);
    f.Label1.setAutoSize(true);
    f.Label1.setCaption(u"Version 5.0.26"_s);
    EXPECT_DOUBLE_EQ(f.Label1.Left() + f.Label1.Width(), 5000);
    f.Label1.setCaption(u"Kormilan - formation aux métiers du froid"_s);
    EXPECT_DOUBLE_EQ(f.Label1.Left() + f.Label1.Width(), 5000);
    EXPECT_LT(f.Label1.Left(), 3000);

    f.Label2.Move(3000, 1500, 2000, 300);
    f.Label2.setAlignment(Alignment::Center);
    f.Label2.setAutoSize(true);
    f.Label2.setCaption(u"Bonjour"_s);
    EXPECT_DOUBLE_EQ(f.Label2.Left() + f.Label2.Width() / 2, 4000);
    f.Label2.setCaption(u"Bonjour à tous"_s);
    EXPECT_DOUBLE_EQ(f.Label2.Left() + f.Label2.Width() / 2, 4000);
}

// A window that places its labels again where they stand and gives them the caption they show (a
// course page turned) paints none of them again; a real change still reaches the screen.
TEST(Label, PlacedAgainWithItsCaptionItIsNotPaintedAgain) {
    forms::testing::Session session;
    Window f;
    f.Label1.setCaption(u"12"_s);
    f.Label2.setAutoSize(true);
    f.Label2.setAlignment(Alignment::Right);
    f.Label2.setCaption(u"Le détendeur"_s);
    f.Show();
    QCoreApplication::processEvents();
    PaintCount paints1, paints2;
    forms::testing::widget(f.Label1)->installEventFilter(&paints1);
    forms::testing::widget(f.Label2)->installEventFilter(&paints2);
    const auto paintsAfter = [&](const std::function<void()>& change) {
        paints1.n = paints2.n = 0;
        change();
        QCoreApplication::processEvents();
        return std::pair{paints1.n, paints2.n};
    };
    const double left2 = f.Label2.Left(), width2 = f.Label2.Width();
    EXPECT_EQ(paintsAfter([&] {
                  f.Label1.Move(600, 300);
                  f.Label1.setWidth(1500);
                  f.Label1.Move(600, 300, 1500, 300);
                  f.Label1.setCaption(u"12"_s);
                  f.Label2.Move(left2, 1500);
                  f.Label2.setWidth(width2);
                  f.Label2.setCaption(u"Le détendeur"_s);
              }),
              std::pair(0, 0));
    EXPECT_EQ(f.Label2.Left(), left2);
    EXPECT_EQ(f.Label2.Width(), width2);

    EXPECT_GE(paintsAfter([&] { f.Label1.setCaption(u"13"_s); }).first, 1);
    EXPECT_EQ(f.Label1.shownText(), u"13"_s);
    EXPECT_GE(paintsAfter([&] { f.Label1.Move(615, 300); }).first, 1);
    EXPECT_EQ(forms::testing::widget(f.Label1)->x(), 41);
    // An auto-sized label keeps its right edge when its caption changes, and shows it.
    const auto [ignored, painted2] = paintsAfter([&] { f.Label2.setCaption(u"Le compresseur"_s); });
    EXPECT_GE(painted2, 1);
    EXPECT_DOUBLE_EQ(f.Label2.Left() + f.Label2.Width(), left2 + width2);
    EXPECT_NE(f.Label2.Width(), width2);
}

TEST(Label, AccessKeyMovesTheFocusToTheNextControlInTabOrder) {
    forms::testing::Session session;
    Window f;
    f.Label1.setCaption(u"&Votre nom :"_s);
    f.Label2.setCaption(u"Froid && Clim"_s);
    f.Label1.setTabIndex(0);
    f.Text1.setTabIndex(1);
    f.Label2.setTabIndex(2);
    f.Text2.setTabIndex(3);
    f.Show();
    EXPECT_EQ(f.Label1.shownText(), u"Votre nom :"_s);
    EXPECT_EQ(f.Label2.shownText(), u"Froid & Clim"_s);
    f.Text2.SetFocus();
    forms::testing::keyForm(f, 'V', vbAltMask);
    EXPECT_EQ(forms::testing::window(f)->focusWidget(), forms::testing::widget(f.Text1));
    EXPECT_EQ(f.Text2.Text(), u""_s);
    // "&&" marks no key, and a key no caption marks types nothing.
    forms::testing::keyForm(f, 'C', vbAltMask);
    EXPECT_EQ(forms::testing::window(f)->focusWidget(), forms::testing::widget(f.Text1));
    EXPECT_EQ(f.Text1.Text(), u""_s);
}

TEST(Label, TransparentLabelLetsThePrintedTextShowThrough) {
    forms::testing::Session session;
    Window f;
    f.setFontSize(14);
    f.setForeColor(colors::Red);
    f.Label1.Move(600, 300, 3000, 600);
    f.Label1.setBackColor(colors::Yellow);
    f.Label1.setCaption(u""_s);
    f.Show();
    f.setCurrentX(900);
    f.setCurrentY(375);
    f.Print(u"HHHH"_s);
    const QRect under(40, 20, 200, 40);
    EXPECT_FALSE(pixels::any(grab(f), under, Qt::red));
    EXPECT_TRUE(pixels::any(grab(f), under, Qt::yellow));
    f.Label1.setBackStyle(BackStyle::Transparent);
    const QImage img = grab(f);
    EXPECT_TRUE(pixels::any(img, under, Qt::red));
    EXPECT_FALSE(pixels::any(img, under, Qt::yellow));
    EXPECT_TRUE(pixels::any(img, under, Qt::white));
}

// Where a label breaks its lines, as the platform breaks them: only at blanks (never after a
// hyphen), a line's trailing blanks not counted against the width, a word wider than the label
// kept whole on a line of its own, every explicit line break kept, the "&" markers not measured.
// Each width is that of a piece of the caption in the font, so that the expected lines follow
// from the rule alone.
TEST(Label, WordWrapBreaksWhereThePlatformDoes) {
    forms::testing::Session session;
    Window f;
    const QFontMetrics fm = sansMetrics();
    struct Case {
        const char* what;
        QString caption;
        int pixels; // the label's width
        int border;
        QStringList lines; // as shown, "&" markers removed
    } cases[] = {
        {"a line exactly as wide as the label stays whole",
         u"Pression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de refoulement"_s),
         0,
         {u"Pression de refoulement"_s}},
        {"one pixel less breaks before the last word",
         u"Pression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de refoulement"_s) - 1,
         0,
         {u"Pression de"_s, u"refoulement"_s}},
        {"the blank ending a line is not counted",
         u"Pression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de"_s),
         0,
         {u"Pression de"_s, u"refoulement"_s}},
        {"one pixel less moves the word before",
         u"Pression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de"_s) - 1,
         0,
         {u"Pression"_s, u"de"_s, u"refoulement"_s}},
        {"no break after a hyphen",
         u"basse-pression et haute-pression"_s,
         fm.horizontalAdvance(u"basse-pression et"_s),
         0,
         {u"basse-pression et"_s, u"haute-pression"_s}},
        {"a hyphenated word wider than the label stays whole",
         u"basse-pression et haute-pression"_s,
         fm.horizontalAdvance(u"basse-pression"_s) - 1,
         0,
         {u"basse-pression"_s, u"et"_s, u"haute-pression"_s}},
        {"a word wider than the label has a line of its own",
         u"Le thermodynamiquement parlant"_s,
         fm.horizontalAdvance(u"Le"_s) + 5,
         0,
         {u"Le"_s, u"thermodynamiquement"_s, u"parlant"_s}},
        {"explicit breaks, an empty line kept",
         u"Question 1\r\nQuelle est la pression ?\n\nRéponse :"_s,
         600,
         0,
         {u"Question 1"_s, u"Quelle est la pression ?"_s, u""_s, u"Réponse :"_s}},
        {"each paragraph wraps on its own",
         u"Pression de refoulement\nPression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de"_s),
         0,
         {u"Pression de"_s, u"refoulement"_s, u"Pression de"_s, u"refoulement"_s}},
        {"accented letters measured as drawn",
         u"Température d'évaporation à −10 °C"_s,
         fm.horizontalAdvance(u"Température d'évaporation"_s),
         0,
         {u"Température d'évaporation"_s, u"à −10 °C"_s}},
        {"the access key's marker is not measured",
         u"&Pression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de"_s),
         0,
         {u"Pression de"_s, u"refoulement"_s}},
        {"a border takes two pixels each side",
         u"Pression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de"_s) + 4,
         1,
         {u"Pression de"_s, u"refoulement"_s}},
        {"a border, one pixel less",
         u"Pression de refoulement"_s,
         fm.horizontalAdvance(u"Pression de"_s) + 3,
         1,
         {u"Pression"_s, u"de"_s, u"refoulement"_s}},
        {"leading blanks are kept and never break",
         u"   Pression de refoulement"_s,
         fm.horizontalAdvance(u"   Pression de"_s),
         0,
         {u"   Pression de"_s, u"refoulement"_s}},
        {"blanks inside a line kept, dropped where it breaks",
         u"Pression  de    refoulement"_s,
         fm.horizontalAdvance(u"Pression  de"_s),
         0,
         {u"Pression  de"_s, u"refoulement"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.Label2.setBorderStyle(c.border);
        f.Label2.Move(600, 1500, c.pixels * 15.0, 2000);
        f.Label2.setCaption(c.caption);
        EXPECT_EQ(f.Label2.lines(), c.lines);
    }
}

// The lines follow whatever they depend on: the caption, the width, the font and its size, the
// border, the access-key markers; and an auto-sized label's height follows its lines.
TEST(Label, WordWrapFollowsEachChangeOfWhatItDependsOn) {
    forms::testing::Session session;
    Window f;
    const QFontMetrics fm = sansMetrics();
    const QString caption = u"Pression de refoulement"_s;
    f.Label2.setWordWrap(true);
    f.Label2.setAutoSize(true);
    f.Label2.Move(600, 1500, fm.horizontalAdvance(caption) * 15.0, 300);
    f.Label2.setCaption(caption);
    f.Show();
    EXPECT_EQ(f.Label2.lines(), QStringList{caption});
    EXPECT_EQ(f.Label2.Height(), fm.height() * 15.0);
    f.Label2.setWidth((fm.horizontalAdvance(caption) - 1) * 15.0);
    EXPECT_EQ(f.Label2.lines(), (QStringList{u"Pression de"_s, u"refoulement"_s}));
    EXPECT_EQ(f.Label2.Height(), 2 * fm.height() * 15.0);
    f.Label2.setWidth(fm.horizontalAdvance(caption) * 15.0);
    EXPECT_EQ(f.Label2.lines(), QStringList{caption});
    f.Label2.setFontBold(true); // wider letters
    EXPECT_EQ(f.Label2.lines(), (QStringList{u"Pression de"_s, u"refoulement"_s}));
    f.Label2.setFontBold(false);
    EXPECT_EQ(f.Label2.lines(), QStringList{caption});
    f.Label2.setFontSize(36); // each word wider than the label
    EXPECT_EQ(f.Label2.lines(), (QStringList{u"Pression"_s, u"de"_s, u"refoulement"_s}));
    f.Label2.setFontSize(8.25);
    f.Label2.setBorderStyle(1);
    EXPECT_EQ(f.Label2.lines(), (QStringList{u"Pression de"_s, u"refoulement"_s}));
    f.Label2.setBorderStyle(0);
    // "&&" shows and measures one "&"; without access keys both are shown and measured.
    f.Label2.setWidth(fm.horizontalAdvance(caption + u'&') * 15.0);
    f.Label2.setCaption(caption + u"&&"_s);
    EXPECT_EQ(f.Label2.lines(), QStringList{caption + u'&'});
    f.Label2.setUseMnemonic(false);
    EXPECT_EQ(f.Label2.lines(), (QStringList{u"Pression de"_s, u"refoulement&&"_s}));
    f.Label2.setCaption(u"Pression d'aspiration"_s);
    EXPECT_EQ(f.Label2.lines(), QStringList{u"Pression d'aspiration"_s});
    EXPECT_EQ(f.Label2.Height(), fm.height() * 15.0);
}

// A bordered label as narrow as its border has no room inside: each word stands on a line of its
// own. Made to size itself to one line, it shows its caption whole on one line, as wide as the
// caption: the lines cut for no room at all are not those of a label that does not wrap.
TEST(Label, AutoSizeAfterWrappingInNoRoomShowsTheCaptionOnOneLine) {
    forms::testing::Session session;
    Window f;
    const QFontMetrics fm = sansMetrics();
    const QString caption = u"Pression de refoulement"_s;
    f.Label2.setBorderStyle(1);
    f.Label2.Move(600, 1500, 2 * Label::borderPixels * 15.0, 2000);
    f.Label2.setCaption(caption);
    f.Show();
    grab(f);
    EXPECT_EQ(f.Label2.lines(), (QStringList{u"Pression"_s, u"de"_s, u"refoulement"_s}));
    f.Label2.setAutoSize(true);
    EXPECT_EQ(f.Label2.lines(), QStringList{caption});
    EXPECT_EQ(f.Label2.Width(), (fm.horizontalAdvance(caption) + 2 * Label::borderPixels) * 15.0);
    EXPECT_EQ(f.Label2.Height(), (fm.height() + 2 * Label::borderPixels) * 15.0);
}
