/*
 * Checks that platform font names map to installed families whose pixel size comes from fractional
 * points and the screen's twips per pixel. It also checks that colour longs are read as
 * blue-green-red, with the high bit selecting a fixed system colour, and that QBColor is a
 * sixteen-entry palette. Two further checks: a label painted with system colours shows their fixed
 * values, and the average character width is weighted rather than taken from Qt.
 */
#include "forms/detail/widgets.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/screen.h"
#include "forms/testing.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

TEST(KernelFonts, PlatformNamesMapToCloseFamiliesAndKeepFractionalSizes) {
    forms::testing::Session session;
    struct Window : Form {
        Label Label1{this};
    } f;
    const struct {
        const char* name;
        double points;
        QString family;
        int pixels; // at 15 twips per pixel
    } cases[] = {
        {"MS Sans Serif", 8.25, u"Liberation Sans"_s, 11}, {"MS Sans Serif", 9.75, u"Liberation Sans"_s, 13},
        {"MS Sans Serif", 12, u"Liberation Sans"_s, 16},   {"Arial", 8.25, u"Liberation Sans"_s, 11},
        {"arial", 11, u"Liberation Sans"_s, 15},           {"Arial", 11.25, u"Liberation Sans"_s, 15},
        {"Arial", 26.25, u"Liberation Sans"_s, 35},        {"System", 9.75, u"DejaVu Sans"_s, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.points));
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(mappedFamily(name), c.family);
        f.Label1.setFontName(name);
        f.Label1.setFontSize(c.points);
        // FontSize reports the fractional points exactly as set, even though the widget's pixel
        // size is rounded.
        EXPECT_EQ(f.Label1.FontSize(), c.points);
        EXPECT_EQ(f.Label1.FontName(), name);
        const QFont shown = forms::testing::widget(f.Label1)->font();
        // A point is 20 twips, then divided by the screen's twips per pixel and rounded to
        // nearest: 8.25 pt is 165 twips, 11 pixels; 11 pt is 220 twips, 14.67, shown as 15.
        EXPECT_EQ(shown.pixelSize(), c.pixels);
        EXPECT_EQ(QFontInfo(shown).family(), c.family); // installed, not a fallback
        // The form itself takes the same names and fractional sizes as its label.
        f.setFontName(name);
        f.setFontSize(c.points);
        EXPECT_EQ(f.FontSize(), c.points);
    }
    // At 120 dpi (12 twips per pixel) the same points take more pixels.
    screen().setTwipsPerPixel(12);
    // 165 twips / 12 = 13.75, rounded to 14; 195 twips / 12 = 16.25, rounded to 16.
    EXPECT_EQ(pixelSize(8.25), 14);
    EXPECT_EQ(pixelSize(9.75), 16);
    // Restored because the screen setting is shared by the tests that follow.
    screen().setTwipsPerPixel(15);
}

TEST(KernelFonts, ColoursAreBlueGreenRedAndThePaletteHasSixteenEntries) {
    const struct {
        std::uint32_t bgr;
        Color rgb;
    } longs[] = {
        {0x000000FF, {255, 0, 0}},     {0x00FF0000, {0, 0, 255}},
        {0x0080FF00, {0, 255, 128}},   {0x00C0C0C0, {192, 192, 192}},
        {0x00E0FFFF, {255, 255, 224}}, {0x80000018, {255, 255, 225}}, // tooltip
        {0x8000000E, {255, 255, 255}}, {0x8000000F, {240, 240, 240}}, // highlight text, button face
    };
    for (const auto& c : longs) {
        SCOPED_TRACE(c.bgr);
        // The low byte is red and the third is blue: 0x0080FF00 gives green 255 and blue 128.
        EXPECT_EQ(fromBGR(c.bgr), c.rgb);
        // With the high bit set, the long names a system colour, so converting the colour back
        // gives its plain value rather than the long.
        if (!(c.bgr & 0x80000000u)) {
            EXPECT_EQ(c.rgb.bgr(), c.bgr);
        }
    }
    const struct {
        int n;
        Color rgb;
    } palette[] = {{0, {0, 0, 0}},        {1, {0, 0, 128}}, {4, {128, 0, 0}},  {7, {192, 192, 192}},
                   {8, {128, 128, 128}},  {9, {0, 0, 255}}, {12, {255, 0, 0}}, {14, {255, 255, 0}},
                   {15, {255, 255, 255}}, {16, {0, 0, 0}},  {-1, {0, 0, 0}}};
    for (const auto& c : palette) {
        SCOPED_TRACE(c.n);
        // Indices 16 and -1 fall outside the palette and come back black.
        EXPECT_EQ(QBColor(c.n), c.rgb);
    }
}

TEST(KernelFonts, SystemColoursShowAsTheirFixedValues) {
    forms::testing::Session session;
    struct Window : Form {
        Label Label1{this};
        Window() {
            Label1.Move(0, 0, 1500, 300);
            Label1.setBackColor(fromBGR(0x80000018));
            Label1.setForeColor(fromBGR(0x8000000E));
        }
    } f;
    f.Show();
    const QImage img = forms::testing::widget(f.Label1)->grab().toImage();
    // The centre pixel lies inside the label, so it shows the background's fixed tooltip colour.
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(255, 255, 225));
}

// Arial carries an average character width of 904 units of its 2048-unit em; the weighted mean of
// the metric-compatible stand-in gives the same, where Qt's own average comes out far wider.
TEST(KernelFonts, AverageCharacterWidthIsThePlatforms) {
    QFont arial(forms::mappedFamily(QStringLiteral("Arial")));
    arial.setPixelSize(2048);
    const QFontMetricsF m(arial);
    // Allows 3 of the 2048 units either way.
    EXPECT_NEAR(forms::detail::averageCharWidth(m), 904, 3);
    EXPECT_GT(m.averageCharWidth(), 1000);
}
