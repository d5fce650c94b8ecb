// The four frames of the elementary circuit's compressor: its valves open in step with the piston.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Dark pixels of a reed's open position: along a row of the head, over the valve's width.
int sombres(const QImage& image, int y, int x1, int x2) {
    int n = 0;
    for (int x = x1; x <= x2; ++x)
        n += image.pixelColor(x, y).lightness() < 90;
    return n;
}

} // namespace

// The crank turns a quarter a frame from the top: frames 1 and 2 take the piston down (the suction
// valve open below the valve plate, the discharge valve shut), frames 3 and 4 bring it up (the
// discharge valve open above the plate, the suction valve shut). Both reeds stay in sight.
TEST(CompressorFrames, EachValveOpensOnItsOwnStroke) {
    for (int k = 1; k <= 4; ++k) {
        const QImage frame(QStringLiteral(SOURCE_DIR "/data/program/ComCap%1.bmp").arg(k));
        ASSERT_EQ(frame.size(), QSize(68, 109)) << k;
        const bool intake = k <= 2;
        EXPECT_EQ(sombres(frame, 28, 23, 29) >= 3, intake) << "suction valve, frame " << k;
        EXPECT_EQ(sombres(frame, 20, 39, 45) >= 3, !intake) << "discharge valve, frame " << k;
    }
}
