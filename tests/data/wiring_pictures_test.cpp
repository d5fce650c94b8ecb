// The drawings of the compressor's schematic, the low-pressure switch's help and the high-pressure
// setting, read on the shipped files as a trainee reads them: captions clear of the wires, a help
// text that no supply line crosses, and no setting drawn that the window does not set.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

QImage shipped(const char* name) {
    const QImage image(QStringLiteral(SOURCE_DIR "/data/program/") + QString::fromUtf8(name));
    EXPECT_FALSE(image.isNull()) << name;
    return image.convertToFormat(QImage::Format_RGB32);
}

bool black(QColor c) {
    return c.red() < 70 && c.green() < 70 && c.blue() < 70;
}
bool darkRed(QColor c) {
    return c.red() > 70 && c.red() > c.green() + 50 && c.red() > c.blue() + 50;
}

// CompSchéma.gif's two supply lines: the top row of each, and the column where its long run starts.
std::vector<QPoint> supplyLines(const QImage& img) {
    std::vector<QPoint> lines;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0, best = 0, start = 0;
        for (int x = 0; x < img.width(); ++x) {
            run = black(img.pixelColor(x, y)) ? run + 1 : 0;
            if (run > best) best = run, start = x - run + 1;
        }
        if (best > img.width() * 3 / 4 && (lines.empty() || y > lines.back().y() + 1))
            lines.emplace_back(start, y);
    }
    return lines;
}

bool ink(const QImage& img, int x, int y) {
    return img.rect().contains(x, y) && img.pixelColor(x, y).lightness() < 140;
}

// The heater branch's heading in CompSchéma.gif: tall enough to read, and no wire through it.
TEST(WiringPictures, TheCompressorSchematicsHeaterHeadingIsReadableAndUncrossed) {
    const QImage img = shipped("CompSchéma.gif");
    // The heading's red letters, right of the compressor branch, under the title.
    QRect box;
    for (int y = 14; y < 60; ++y)
        for (int x = 110; x < img.width(); ++x)
            if (darkRed(img.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.height(), 7);
    int crossing = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            crossing += black(img.pixelColor(x, y));
    EXPECT_EQ(crossing, 0) << "wire through the heading";
}

// CompSchéma.gif: the supply switch Q1 stands whole inside the picture, which the window draws from
// its left edge: nothing runs off that edge, and each of its two poles begins at a terminal of its
// own left of its blade, on the phase line's and the neutral line's rows.
TEST(WiringPictures, TheCompressorSchematicsSupplySwitchIsWhole) {
    const QImage img = shipped("CompSchéma.gif");
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 3; ++x)
            ASSERT_FALSE(black(img.pixelColor(x, y))) << "drawn off the left edge at row " << y;
    const std::vector<QPoint> lines = supplyLines(img);
    ASSERT_EQ(lines.size(), 2u);
    for (const QPoint& line : lines) {
        const int y = line.y();
        // The terminal: its ring a few columns in, on the line's rows.
        int ink = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int x = 3; x < 11; ++x)
                ink += img.pixelColor(x, y + dy).lightness() < 140;
        EXPECT_GE(ink, 8) << "no terminal at the start of the line at row " << y;
    }
}

// CompSchéma.gif: Q1 is drawn open, as a switch at rest is: on each supply line a fixed contact stands
// up at the line's start, and the pole's blade, raised from its supply terminal, stops short of it.
TEST(WiringPictures, TheCompressorSchematicsSupplySwitchStandsOpenOnItsFixedContacts) {
    const QImage img = shipped("CompSchéma.gif");
    const std::vector<QPoint> lines = supplyLines(img);
    ASSERT_EQ(lines.size(), 2u);
    for (const QPoint& line : lines) {
        SCOPED_TRACE(line.y());
        const int x0 = line.x(), y = line.y();
        // The fixed contact: a stub standing on the line's start.
        int contactTop = y;
        for (int r = y - 1; r >= y - 6 && (ink(img, x0, r) || ink(img, x0 + 1, r)); --r)
            contactTop = r;
        EXPECT_LE(contactTop, y - 2) << "no fixed contact at the start of the line";
        // The pole: the ink joined to the supply terminal, near the switch.
        const QRect near(0, y - 10, x0 + 10, 15);
        std::vector<QPoint> todo, pole;
        for (int r = y - 3; r <= y + 3; ++r)
            for (int x = 3; x < 10; ++x)
                if (ink(img, x, r)) todo.emplace_back(x, r);
        ASSERT_FALSE(todo.empty()) << "no supply terminal";
        std::vector<bool> seen(std::size_t(img.width() * img.height()));
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            if (!near.contains(p) || !ink(img, p.x(), p.y()) ||
                seen[std::size_t(p.y() * img.width() + p.x())])
                continue;
            seen[std::size_t(p.y() * img.width() + p.x())] = true;
            pole.push_back(p);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    todo.emplace_back(p.x() + dx, p.y() + dy);
        }
        const bool closed =
            std::any_of(pole.begin(), pole.end(), [&](QPoint p) { return p.x() >= x0 && p.y() >= y; });
        EXPECT_FALSE(closed) << "the blade touches the line";
        int bladeTop = y;
        for (const QPoint& p : pole)
            if (p.x() > 10) bladeTop = std::min(bladeTop, p.y());
        EXPECT_LT(bladeTop, contactTop) << "the blade is not raised above its fixed contact";
    }
}

// SchPrSeBP.bmp: the phase and neutral rails are the picture's two long vertical lines; nothing
// (a text line) touches them from outside the ladder.
TEST(WiringPictures, TheLowPressureHelpTextIsClearOfItsSupplyLines) {
    const QImage img = shipped("SchPrSeBP.bmp");
    std::vector<int> rails;
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < img.width(); ++x) {
        int run = 0, best = 0, end = 0;
        for (int y = 0; y < img.height(); ++y) {
            run = img.pixelColor(x, y).lightness() < 100 ? run + 1 : 0;
            if (run > best) best = run, end = y;
        }
        if (best > 80 && (rails.empty() || x > rails.back() + 1)) {
            rails.push_back(x);
            runs.emplace_back(end - best + 1, end);
        }
    }
    ASSERT_EQ(rails.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const int outside = k == 0 ? rails[0] - 3 : rails[1] + 4;
        for (int y = runs[k].first; y <= runs[k].second; ++y)
            EXPECT_GT(img.pixelColor(outside, y).lightness(), 160) << "rail " << k << " crossed at row " << y;
    }
}

// regpreshp.bmp: the window sets the cut-out with its own readings; the switch's front shows no
// pointer of a setting of its own (it once showed 20 bar whatever the setting).
TEST(WiringPictures, TheSettingPictureDrawsNoFixedPointer) {
    const QImage img = shipped("regpreshp.bmp");
    int red = 0;
    for (int y = 40; y < 110; ++y)
        for (int x = 350; x < 460; ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_EQ(red, 0);
}

// SchPrSeBPcablage.png names today's supply.
QString switchesArt(const char* name) {
    QFile source(QStringLiteral(SOURCE_DIR "/data/art/switches/") + QString::fromUtf8(name));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(source.readAll());
}

TEST(WiringPictures, TheLowPressureSchematicsSupplyIsTodaysNetwork) {
    const QString svg = switchesArt("schema_bp.svg");
    EXPECT_TRUE(svg.contains(QStringLiteral("230/400 V")));
    EXPECT_FALSE(svg.contains(QStringLiteral("220/380")));
}

// The trainee chooses the motor's coupling from its plate: the schematic shows the plate, and the
// wrong board's message names the same motor and the same network, on which it couples in star.
TEST(WiringPictures, TheMotorsPlateAndTheWrongBoardsMessageAgreeWithTheSupply) {
    EXPECT_TRUE(switchesArt("schema_bp.svg").contains(QStringLiteral(">Moteur 230/400 V<")));
    const QString message = switchesArt("message_plaque.svg");
    EXPECT_FALSE(message.contains(QStringLiteral("380")));
    EXPECT_TRUE(message.contains(QStringLiteral("moteur 230/400 V")));
    EXPECT_TRUE(message.contains(QStringLiteral("réseau 400 V")));
}

// SchPrSeBPcablage.png: the door's captions stay on the door; the supply's protective conductor is
// green and yellow, as the strip's earth terminals are.
TEST(WiringPictures, TheLowPressureWiringsDoorAndEarthReadRight) {
    const QImage img = shipped("SchPrSeBPcablage.png");
    auto border = [](QColor c) { return std::abs(c.red() - 0x4a) < 20 && std::abs(c.blue() - 0x5b) < 20; };
    // The door's right edge: the first border column right of its lamps, along the door's height.
    int edge = -1;
    for (int x = 330; x < img.width() && edge < 0; ++x) {
        bool whole = true;
        for (int y = 30; y < 150; y += 10)
            whole = whole && border(img.pixelColor(x, y));
        if (whole) edge = x;
    }
    ASSERT_GT(edge, 0) << "no door edge";
    // No caption's letter runs past the edge.
    for (int y = 10; y < 160; ++y)
        for (int x = edge + 3; x < std::min(img.width(), edge + 60); ++x)
            ASSERT_GT(img.pixelColor(x, y).lightness(), 160)
                << "a caption runs past the door at " << x << "," << y;
    // The earth wire leaves terminal 1 (centre 52 px) straight down to the cable's bend.
    int green = 0, yellow = 0;
    for (int y = 216; y < 246; ++y) {
        const QColor c = img.pixelColor(52, y);
        green += c.green() > c.red() + 60 && c.green() > c.blue() + 40;
        yellow += c.red() > 190 && c.green() > 170 && c.blue() < 100;
    }
    EXPECT_GE(green, 6) << "the protective conductor's green";
    EXPECT_GE(yellow, 6) << "the protective conductor's yellow";
}

// Neutre.gif: the white words stand whole on the blue badge, clear of the flash and of the rim.
TEST(WiringPictures, TheNeutralFaultsBadgeShowsItsWordsWhole) {
    const QImage img = shipped("Neutre.gif");
    QRect words;
    // Inside the rim only: the picture's corners outside the badge are white.
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) words |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(words.isEmpty());
    EXPECT_GE(words.left(), 23) << "the words touch the flash";
    EXPECT_LE(words.right(), img.width() - 6) << "the words run to the badge's rim";
    EXPECT_GE(words.top(), 5);
    EXPECT_LE(words.bottom(), img.height() - 6);
}

} // namespace
