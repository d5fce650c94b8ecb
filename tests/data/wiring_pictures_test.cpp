// The drawings of the compressor's schematic, the low-pressure switch's help and the high-pressure
// setting, read on the shipped files as a trainee reads them: captions clear of the wires, a help
// text that no supply line crosses, and no setting drawn that the window does not set.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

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
TEST(WiringPictures, TheLowPressureSchematicsSupplyIsTodaysNetwork) {
    QFile source(QStringLiteral(SOURCE_DIR "/data/art/switches/schema_bp.svg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(source.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral("230/400 V")));
    EXPECT_FALSE(svg.contains(QStringLiteral("220/380")));
}

} // namespace
