#include "forms/clock.h"
#include "forms/detail/widgets.h"
#include "forms/drag.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/testing.h"
#include "support/systemmouse.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
Picture solid(QColor c) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(c);
    return Picture::fromImage(img);
}

// Tiles dragged onto cells, and symbols dragged onto empty slots, as the exercises have them.
struct Board : Form {
    PictureBox Schema{this};
    Label Tile{this}, Cell{this}, Plain{this};
    Image Symbol{this}, Slot{&Schema};
    QStringList log;
    Board() {
        setClientSize(6000, 4500);
        Schema.Move(3000, 0, 3000, 3000);
        Tile.Move(300, 300, 900, 300);
        Tile.setCaption(u"13,9 b"_s);
        Tile.setDragMode(DragMode::Automatic);
        Cell.Move(300, 2000, 1500, 400);
        Cell.setBackStyle(BackStyle::Transparent);
        Plain.Move(300, 3000, 1500, 400);
        Symbol.Move(1500, 300, 300, 300);
        Symbol.setPicture(solid(Qt::red));
        Symbol.setDragMode(DragMode::Automatic);
        Slot.Move(600, 600, 900, 900); // empty: invisible, still a target
        Tile.Click = [this] { log << u"Tile click"_s; };
        Tile.MouseDown = [this](int, int, double, double) { log << u"Tile down"_s; };
        Cell.DragDrop = [this](Control& source, double x, double y) {
            log << u"Cell <- %1 at %2,%3"_s.arg(static_cast<Label&>(source).Caption()).arg(x).arg(y);
        };
        Slot.DragDrop = [this](Control& source, double, double) {
            Slot.setPicture(static_cast<Image&>(source).Picture());
            log << u"Slot"_s;
        };
    }
    void Form_DragDrop(Control& source, double x, double y) override {
        log << u"Form <- %1 at %2,%3"_s.arg(source.Name()).arg(x).arg(y);
    }
};

QWidget* outlineOf(Form& f) {
    for (QWidget* w : forms::testing::clientArea(f)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!forms::detail::controlOf(w) && w->isVisible()) return w;
    return nullptr;
}

void send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

TEST(DragDrop, DroppingATileRaisesDragDropOnTheTargetWithTheSourceLeftInPlace) {
    forms::testing::Session session;
    Board f;
    f.Tile.setName(u"Tile"_s);
    f.Show();
    forms::testing::drag(f.Tile, f.Cell);
    // Cell is 100 x 27 pixels: the pointer at (49, 13) pixels is (735, 195) twips from its corner.
    EXPECT_EQ(f.log, QStringList{u"Cell <- 13,9 b at 735,195"_s});
    EXPECT_EQ(f.Tile.Left(), 300);
    EXPECT_EQ(f.Tile.Top(), 300);
    EXPECT_TRUE(f.Tile.Visible());
    // Dropped on the window's surface, on a control without a handler, or outside: no target but
    // the window's own.
    f.log.clear();
    forms::testing::drag(f.Tile, f, 2400, 1200);
    forms::testing::drag(f.Tile, f.Plain);
    forms::testing::drag(f.Tile, f, 9000, 1200);
    EXPECT_EQ(f.log, QStringList{u"Form <- Tile at 2400,1200"_s});
    // A picture dropped on an empty slot in a picture box: the slot shows the very same picture.
    forms::testing::drag(f.Symbol, f.Slot);
    EXPECT_EQ(f.log.back(), u"Slot"_s);
    EXPECT_EQ(&forms::testing::image(f.Slot.Picture()), &forms::testing::image(f.Symbol.Picture()));
}

TEST(DragDrop, OutlineFollowsThePointerAndTheDropRunsAfterTheRelease) {
    forms::testing::Session session;
    Board f;
    f.Show();
    QWidget* tile = forms::testing::widget(f.Tile); // 60 x 20 pixels at (20, 20)
    send(tile, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
    QWidget* outline = outlineOf(f);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->geometry(), QRect(20, 20, 60, 20));
    const QPoint overCell = tile->mapFromGlobal(forms::testing::widget(f.Cell)->mapToGlobal(QPoint(30, 10)));
    send(tile, QEvent::MouseMove, overCell, Qt::LeftButton);
    EXPECT_EQ(outline->geometry(), QRect(20 + 30 - 10, 133 + 10 - 5, 60, 20));
    send(tile, QEvent::MouseButtonRelease, overCell, Qt::NoButton);
    EXPECT_TRUE(f.log.isEmpty()); // not inside the release
    EXPECT_EQ(detail::dragSource(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.log.size(), 1);
    EXPECT_EQ(outlineOf(f), nullptr);
}

// From every point of the tile, with real mouse events: also when the press comes right after a
// click on the same spot (a double-click to the toolkit, which then sends the tile no press), the
// outline follows the pointer and the drop lands.
TEST(DragDrop, APressAnywhereOnTheTileDragsAlsoRightAfterAClick) {
    forms::testing::Session session;
    Board f;
    f.Show();
    QWidget* tile = forms::testing::widget(f.Tile); // 60 x 20 pixels at (20, 20)
    QWidget* cell = forms::testing::widget(f.Cell);
    SystemMouse mouse;
    for (bool afterAClick : {false, true})
        for (int x = 1; x < 60; x += 6)
            for (int y = 1; y < 20; y += 4) {
                const QPoint at(x, y);
                f.log.clear();
                mouse.pause(2000);
                if (afterAClick) {
                    mouse.click(tile, at); // dropped where it was taken: on the tile itself, no handler
                    QCoreApplication::processEvents();
                    mouse.pause(150);
                }
                mouse.press(tile, at);
                mouse.moveTo(cell, QPoint(30, 10));
                QWidget* outline = outlineOf(f);
                ASSERT_NE(outline, nullptr) << x << "," << y << (afterAClick ? " after a click" : "");
                EXPECT_EQ(outline->geometry(), QRect(QPoint(20, 133) + QPoint(30, 10) - at, QSize(60, 20)))
                    << x << "," << y;
                mouse.release(cell, QPoint(30, 10));
                QCoreApplication::processEvents();
                EXPECT_EQ(f.log, QStringList{u"Cell <- 13,9 b at 450,150"_s}) << x << "," << y;
            }
}

TEST(DragDrop, NothingIsDraggedFromADisabledWindowOrADisabledSource) {
    forms::testing::Session session;
    Board f;
    f.Show();
    f.setEnabled(false);
    forms::testing::drag(f.Tile, f.Cell);
    f.setEnabled(true);
    f.Tile.setEnabled(false);
    forms::testing::drag(f.Tile, f.Cell);
    EXPECT_TRUE(f.log.isEmpty());
    // A window disabled during the drag (a score display) drops nothing and keeps no outline.
    f.Tile.setEnabled(true);
    QWidget* tile = forms::testing::widget(f.Tile);
    send(tile, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
    f.setEnabled(false);
    send(tile, QEvent::MouseButtonRelease,
         tile->mapFromGlobal(forms::testing::widget(f.Cell)->mapToGlobal(QPoint(5, 5))), Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(outlineOf(f), nullptr);
}

TEST(DragDrop, ADropHandlerThatWaitsLetsAnotherDropRunMeanwhile) {
    forms::testing::Session session;
    Board f;
    f.Show();
    int depth = 0;
    f.Cell.DragDrop = [&](Control&, double, double) {
        ++depth;
        f.log << u"drop %1"_s.arg(depth);
        if (depth == 1) {
            forms::testing::at(0.5, [&] { forms::testing::drag(f.Tile, f.Cell); });
            Wait(1);
        }
        f.log << u"end %1"_s.arg(depth);
        --depth;
    };
    forms::testing::drag(f.Tile, f.Cell);
    EXPECT_EQ(f.log, (QStringList{u"drop 1"_s, u"drop 2"_s, u"end 2"_s, u"end 1"_s}));
}
