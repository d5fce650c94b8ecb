#include "forms/form.h"
#include "forms/testing.h"
#include "support/pixels.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace forms;

namespace {
struct Schematic : Form {
    Schematic() {
        setClientSize(6000, 4500); // 400 x 300 pixels
        setBackColor(colors::White);
    }
};
} // namespace

// A wire drawn as a route: a first line from an absolute point, steps from the last point, and a
// last line to an absolute point; each carries on from where the previous one ended.
TEST(Surface, RouteInStepsCarriesOnFromTheLastPoint) {
    forms::testing::Session session;
    Schematic f;
    f.Show();
    f.setForeColor(colors::Blue);
    f.Line(300, 300, 300, 1500);      // down to (20, 100) px
    f.LineStep(1500, 0);              // right to (120, 100)
    f.LineStep(0, -600, colors::Red); // up to (120, 60), in red
    f.LineTo(3000, 900);              // right to (200, 60)
    EXPECT_EQ(f.CurrentX(), 3000);
    EXPECT_EQ(f.CurrentY(), 900);
    const auto& items = f.items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[2].x, 1800);
    EXPECT_EQ(items[2].y, 1500);
    EXPECT_EQ(items[2].y2, 900);
    EXPECT_EQ(items[3].color, colors::Blue);
    const QImage img = pixels::grab(f);
    EXPECT_EQ(img.pixelColor(70, 100), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(120, 80), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(160, 60), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(160, 100), QColor(Qt::white));
}
