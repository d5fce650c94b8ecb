#include "forms/form.h"
#include "forms/label.h"
#include "forms/testing.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;

namespace {
Picture square(int side, QColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

// A window whose label and background show pictures of their own as pointers.
struct Pointers : Form {
    Label Label1{this};
    Pointers() {
        Label1.Move(300, 300, 1200, 300);
        Label1.setMousePointer(MousePointer::Custom);
        Label1.setMouseIcon(square(32, Qt::red));
        setMouseIcon(square(32, Qt::blue), 3, 5);
    }
};

QSize pixmapSize(const QWidget* w) {
    return w->cursor().pixmap().size();
}
} // namespace

TEST(Pointer, CustomShowsTheIconWithItsHotSpot) {
    forms::testing::Session session;
    Pointers f;
    f.Show();
    const QCursor label = forms::testing::widget(f.Label1)->cursor();
    EXPECT_EQ(label.shape(), Qt::BitmapCursor);
    EXPECT_EQ(label.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(label.pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(label.hotSpot(), QPoint(16, 16)); // an icon's centre unless given

    // The window's icon waits for its pointer to be Custom; the platform's number is kept.
    EXPECT_FALSE(forms::testing::clientArea(f)->testAttribute(Qt::WA_SetCursor));
    f.setMousePointer(MousePointer::Custom);
    EXPECT_EQ(static_cast<int>(f.MousePointer()), 99);
    EXPECT_EQ(forms::testing::clientArea(f)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(forms::testing::clientArea(f)->cursor().hotSpot(), QPoint(3, 5));

    // A new icon shows at once; without a picture, Custom is the default pointer.
    f.Label1.setMouseIcon(square(16, Qt::green), 0, 0);
    EXPECT_EQ(pixmapSize(forms::testing::widget(f.Label1)), QSize(16, 16));
    EXPECT_EQ(forms::testing::widget(f.Label1)->cursor().hotSpot(), QPoint(0, 0));
    f.Label1.setMouseIcon(Picture());
    EXPECT_FALSE(forms::testing::widget(f.Label1)->testAttribute(Qt::WA_SetCursor));

    // The system's hand is a pointer apart from Custom.
    f.Label1.setMousePointer(MousePointer::Hand);
    EXPECT_EQ(forms::testing::widget(f.Label1)->cursor().shape(), Qt::PointingHandCursor);
}

TEST(Pointer, IconsComeBackWithTheDesignAtEachLoad) {
    forms::testing::Session session;
    Pointers f;
    f.Show();
    f.Label1.setMousePointer(MousePointer::Cross);
    f.Label1.setMouseIcon(square(16, Qt::green));
    f.setMousePointer(MousePointer::Custom);
    f.setMouseIcon(square(16, Qt::green));
    f.Unload();
    f.Show();
    EXPECT_EQ(f.Label1.MousePointer(), MousePointer::Custom);
    EXPECT_EQ(f.Label1.MouseIcon().widthPixels(), 32);
    EXPECT_EQ(pixmapSize(forms::testing::widget(f.Label1)), QSize(32, 32));
    EXPECT_EQ(f.MousePointer(), MousePointer::Default);
    EXPECT_EQ(f.MouseIcon().widthPixels(), 32);
    EXPECT_EQ(f.pointerIcon().hotX, 3);
    EXPECT_FALSE(forms::testing::clientArea(f)->testAttribute(Qt::WA_SetCursor));
}
