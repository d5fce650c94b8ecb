// The installation window's pictures: each is loaded by its bare name from the program folder,
// and the images take their picture's size, so a wrong name or size breaks the window's layout.
// The pictures laid over the installation picture must also match what lies beneath them.
#include "support/svgpipes.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Picture {
    const char* name;
    int width, height;
    // where the window lays it over the installation picture, in twips (-1: not laid over it)
    int leftTwips, topTwips;
};

const Picture kPictures[] = {
    {"Installation.bmp", 707, 459, -1, -1},
    {"Faç_cf.bmp", 396, 438, 4560, 285},
    {"compresseur.bmp", 121, 94, 686, 5280},
    {"ComCoupe3.bmp", 116, 98, 709, 5160},
    {"evap_vb.bmp", 137, 95, 5561, 720},
    {"evap_vb2.bmp", 137, 95, 5561, 720},
    {"VentEvap.bmp", 17, 65, 7285, 918},
    {"BouteilleFermee.bmp", 39, 78, 17, 5329},
    {"PalesVentilateur.bmp", 29, 77, 2682, 5295},
    {"ReservoirFerme.bmp", 54, 108, 3742, 5006},
    {"DejaFait2.gif", 29, 22, -1, -1},
};

void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.name;
}

QString inFolder(const char* folder, const char* name) {
    return QString::fromUtf8(folder) + QStringLiteral("/") + QString::fromUtf8(name);
}

int toPixels(int twips) {
    return static_cast<int>(std::floor(twips / 15.0 + 0.5));
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
           std::abs(qBlue(a) - qBlue(b)) <= 12;
}

class InstallationPictures : public ::testing::TestWithParam<Picture> {};
class InstallationOverlays : public ::testing::TestWithParam<Picture> {};

TEST_P(InstallationPictures, ShipUnderTheirNameAtTheirSize) {
    const Picture& p = GetParam();
    for (const char* folder : {SOURCE_DIR "/data/program", PROGRAM_DIR}) {
        const QString path = inFolder(folder, p.name);
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.width(), p.width) << p.name;
        EXPECT_EQ(image.height(), p.height) << p.name;
    }
}

// Laid at its place, an overlay's outer edge shows the same drawing as the installation picture;
// only the cold-room front, which hides the room, differs over its whole area.
TEST_P(InstallationOverlays, EdgesMatchThePictureBeneath) {
    const Picture& p = GetParam();
    const QImage base(inFolder(SOURCE_DIR "/data/program", "Installation.bmp"));
    const QImage over(inFolder(SOURCE_DIR "/data/program", p.name));
    ASSERT_FALSE(base.isNull());
    ASSERT_FALSE(over.isNull());
    const int x0 = toPixels(p.leftTwips), y0 = toPixels(p.topTwips);
    int edge = 0, same = 0;
    for (int y = 0; y < over.height(); ++y)
        for (int x = 0; x < over.width(); ++x) {
            if (x != 0 && y != 0 && x != over.width() - 1 && y != over.height() - 1) continue;
            ++edge;
            if (near(over.pixel(x, y), base.pixel(x0 + x, y0 + y))) ++same;
        }
    EXPECT_GE(same, edge * 95 / 100) << p.name << ": " << same << " of " << edge << " edge pixels match";
}

std::string testName(const ::testing::TestParamInfo<Picture>& info) {
    std::string n;
    for (const char* c = info.param.name; *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
    return n;
}

INSTANTIATE_TEST_SUITE_P(Shipped, InstallationPictures, ::testing::ValuesIn(kPictures), testName);

// Every picture laid over the drawing, except the front (it hides the room) and the badge.
INSTANTIATE_TEST_SUITE_P(Shipped, InstallationOverlays,
                         ::testing::Values(kPictures[2], kPictures[3], kPictures[4], kPictures[5],
                                           kPictures[6], kPictures[7], kPictures[8], kPictures[9]),
                         testName);

// The front hides the room: it must really differ from the open room it is laid over.
TEST(InstallationPictures, FrontHidesTheRoom) {
    const QImage base(inFolder(SOURCE_DIR "/data/program", "Installation.bmp"));
    const QImage front(inFolder(SOURCE_DIR "/data/program", "Faç_cf.bmp"));
    ASSERT_FALSE(base.isNull());
    ASSERT_FALSE(front.isNull());
    const QImage beneath = base.copy(toPixels(4560), toPixels(285), front.width(), front.height());
    int differ = 0;
    for (int y = 0; y < front.height(); y += 2)
        for (int x = 0; x < front.width(); x += 2)
            differ += near(front.pixel(x, y), beneath.pixel(x, y)) ? 0 : 1;
    EXPECT_GT(differ, front.width() * front.height() / 4 / 3);
}

// The ten hot spots are fixed places of the window: the drawing must keep each component under its
// rectangle. Over the machine-room wall, most of a rectangle must show something other than the bare
// wall; the expansion valve, inside the room, must show its brass body.
TEST(InstallationPictures, HotSpotsLieOverTheirComponents) {
    struct HotSpot {
        const char* component;
        int left, top, width, height; // twips
        bool brass;
    };
    const HotSpot spots[] = {
        {"voyant liquide", 3735, 3390, 375, 615, false},
        {"pressostat différentiel d'huile", 2273, 4680, 510, 471, false},
        {"bouteille anti-coups", 17, 5329, 585, 1170, false},
        {"condenseur", 2891, 5159, 680, 1417, false},
        {"vanne électromagnétique", 4139, 1304, 340, 397, false},
        {"déshydrateur", 3685, 4150, 495, 720, false},
        {"compresseur", 686, 5280, 1815, 1410, false},
        {"détendeur", 5783, 1304, 510, 510, true},
        {"pressostat de sécurité BP", 1389, 4762, 454, 369, false},
        {"pressostat de sécurité HP", 1871, 4762, 397, 380, false},
    };
    const QImage base(inFolder(SOURCE_DIR "/data/program", "Installation.bmp"));
    ASSERT_FALSE(base.isNull());
    // the wall's vertical gradient, top to bottom of the picture
    const auto wall = [&](int y) {
        const double t = y / double(base.height());
        return qRgb(int(228 - 28 * t), int(234 - 24 * t), int(240 - 20 * t));
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.component);
        const int x0 = toPixels(spot.left), y0 = toPixels(spot.top);
        const int x1 = toPixels(spot.left + spot.width), y1 = toPixels(spot.top + spot.height);
        int drawn = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const QRgb p = base.pixel(x, y);
                if (spot.brass)
                    drawn += qRed(p) - qBlue(p) > 60 && qRed(p) >= qGreen(p) && qGreen(p) >= qBlue(p);
                else
                    drawn += !near(p, wall(y));
            }
        const int area = (x1 - x0) * (y1 - y0);
        EXPECT_GE(drawn * 100, area * (spot.brass ? 45 : 40)) << drawn << " of " << area << " pixels";
    }
}

// The installation is a circuit that could work, as its drawing tool draws it now: the hot gas from
// the compressor reaches the condenser at the inlet header on top of its coil, and the liquid leaves
// the coil from the bottom, towards the receiver. The sources the pictures are rendered from are
// that tool's output.
TEST(InstallationPictures, TheDischargeEntersTheCondenserAtItsInletHeader) {
    const QString art = QStringLiteral(SOURCE_DIR "/data/art/installation");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(art + QStringLiteral("/draw.py"), dir.filePath(QStringLiteral("draw.py"))));
    QProcess tool;
    tool.start(QStringLiteral(PYTHON3), {dir.filePath(QStringLiteral("draw.py"))});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const svgpipes::Drawing d = svgpipes::Drawing::read(dir.filePath(QStringLiteral("installation.svg")));
    const QRectF condenser = d.box("condenser"), coil = d.box("condenser-coil");
    const QPointF in = d.pipe("discharge").points.back(), out = d.pipe("condenser-outlet").points.front();
    EXPECT_TRUE(condenser.contains(in)) << "the discharge ends in the condenser";
    EXPECT_TRUE(condenser.adjusted(0, 0, 1, 1).contains(out)) << "the liquid leaves from the condenser";
    EXPECT_GE(in.x(), coil.right()) << "on the header side of the coil";
    EXPECT_GE(out.x(), coil.right()) << "on the header side of the coil";
    EXPECT_GE(in.y(), coil.top());
    EXPECT_LT(in.y(), coil.center().y()) << "the hot gas enters at the top";
    EXPECT_GT(out.y(), coil.center().y()) << "the liquid leaves at the bottom";
    EXPECT_LE(out.y(), coil.bottom());

    for (const QString& name :
         QDir(dir.path()).entryList({QStringLiteral("*.svg"), QStringLiteral("manifest.txt")})) {
        QFile drawn(dir.filePath(name)), committed(art + u'/' + name);
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(drawn.readAll() == committed.readAll())
            << name.toStdString()
            << " is not what draw.py writes: run it, then tools/render-art.sh installation";
    }
}

} // namespace
