// Which pixels of an exercise chart show its isotherms and its dome, and the run of a line through
// a point of a row: the rule the generator reads its readings tables by, and the tests their
// pictures by. Each colour is one the charts draw (their pens, a pen's smoothed edge over the white
// or a crossing of two lines); each run is laid out by hand in a small picture.
#include "thermo/gen/linepixels.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(LinePixels, TellTheIsothermsRedAndTheDomesBlueFromEveryOtherInk) {
    const struct {
        const char* what;
        QColor colour;
        bool isotherm, dome;
    } cases[] = {
        {"the isotherms' pen", QColor(200, 20, 20), true, false},
        {"the isotherms' pen through the picture's compression", QColor(190, 32, 36), true, false},
        {"the dome's pen", QColor(0, 0, 150), false, true},
        {"the dome's pen through the picture's compression", QColor(12, 16, 162), false, true},
        {"the dome's pale edge over the white", QColor(150, 150, 215), false, false},
        {"the isentropes' green", QColor(0, 130, 0), false, false},
        {"an isotherm crossing an isentrope", QColor(100, 75, 10), false, false},
        {"the grid", QColor(214, 214, 214), false, false},
        {"the text's black", QColor(0, 0, 0), false, false},
        {"the paper", QColor(255, 255, 255), false, false},
        {"a dashed quality line's grey", QColor(110, 110, 110), false, false},
        {"a blue and red blend where the dome meets an isotherm", QColor(100, 10, 85), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(thermogen::isothermRed(c.colour), c.isotherm);
        EXPECT_EQ(thermogen::domeBlue(c.colour), c.dome);
    }
}

TEST(LinePixels, ARunIsTheOneThroughTheNearestPixelThatShowsTheLine) {
    // Row 1 of a 20 x 3 picture: red at columns 3 to 5, 9 to 10 and 18 to 19 (the picture's edge);
    // row 0 red at column 7 alone, at the picture's first column and at column 2, row 2 blank.
    QImage img(20, 3, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x : {3, 4, 5, 9, 10, 18, 19})
        img.setPixelColor(x, 1, QColor(200, 20, 20));
    img.setPixelColor(7, 0, QColor(200, 20, 20));
    img.setPixelColor(0, 0, QColor(200, 20, 20));
    img.setPixelColor(2, 0, QColor(200, 20, 20));
    const struct {
        double x;
        int y, reach, first, last; // first > last: none
    } cases[] = {
        {4.5, 1, 0, 3, 5},    // on the run
        {3.0, 1, 0, 3, 5},    // on its first pixel
        {7.0, 1, 2, 3, 5},    // two runs two pixels away: the left one
        {7.9, 1, 2, 3, 5},    // the pixel is column 7, whatever the fraction
        {8.0, 1, 1, 9, 10},   // the right one nearer
        {7.0, 1, 1, 0, -1},   // none within reach
        {6.0, 1, 0, 0, -1},   // between runs, no reach
        {19.0, 1, 0, 18, 19}, // a run to the picture's edge
        {0.0, 1, 3, 3, 5},    // searched to the right only inside the picture
        {7.0, 0, 0, 7, 7},    // the row asked, not another
        {1.0, 0, 1, 0, 0},    // a run at the picture's first column, found first: the left one kept
        {4.0, 2, 3, 0, -1},   // a blank row
        {4.0, -1, 3, 0, -1},  // rows outside the picture
        {4.0, 3, 3, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", row " << c.y << ", reach " << c.reach);
        const auto [first, last] = thermogen::runThrough(img, c.y, c.x, c.reach, thermogen::isothermRed);
        if (c.first > c.last) {
            EXPECT_GT(first, last);
        } else {
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
    }
}

} // namespace
