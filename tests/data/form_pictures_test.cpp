// Pictures of the launcher, the about box and the installation module's question forms, answer box
// and notes pages. The windows load them by bare name and their images take the picture's size, so a
// wrong name, a wrong size or a picture that outgrows the room its window leaves breaks a layout.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

struct FormPicture {
    const char* name;
    int width, height;
};

const FormPicture kFormPictures[] = {
    {"Kormilan5.gif", 500, 300}, {"Logo.bmp", 246, 129},         {"ImRire.bmp", 32, 32},
    {"ImSourir.bmp", 32, 32},    {"ImTriste.bmp", 32, 32},       {"ImNormal.bmp", 32, 32},
    {"Info.bmp", 32, 32},        {"Aide.bmp", 32, 24},           {"Vem.bmp", 29, 36},
    {"Condenseur.bmp", 29, 59},  {"Déshydrateur.bmp", 40, 80},   {"Voyant.jpg", 100, 275},
    {"PressHuile.bmp", 54, 55},  {"BoutAnti-coup.bmp", 64, 132}, {"Déshy1.gif", 540, 200},
    {"azote.jpg", 340, 320},     {"Déshy5.jpg", 600, 260},       {"Déshy2.gif", 480, 260},
    {"Déshy4.gif", 300, 340},    {"Voyant4.jpg", 215, 350},      {"Voyant2.jpg", 200, 165},
    {"Voyant3.bmp", 310, 480},   {"Voyant5.jpg", 150, 220},
};

QString inFolder(const char* folder, const QString& name) {
    return QString::fromUtf8(folder) + QStringLiteral("/") + name;
}

QImage load(const char* folder, const char* name) {
    return QImage(inFolder(folder, QString::fromUtf8(name)));
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Both the committed copy and the assembled program folder must hold the picture: the programs
// read the latter, the build copies the former.
TEST(FormPictures, EachPictureHasItsNameAndPixelSize) {
    for (const auto& picture : kFormPictures) {
        for (const char* folder : {PROGRAM_DIR, SOURCE_DIR "/data/program"}) {
            SCOPED_TRACE(std::string(folder) + "/" + picture.name);
            const QImage image = load(folder, picture.name);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), picture.width);
            EXPECT_EQ(image.height(), picture.height);
        }
    }
}

// A picture that rendered to a flat box (missing source, failed rasterising) still has its size.
TEST(FormPictures, NoPictureIsABlankBox) {
    for (const auto& picture : kFormPictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = load(PROGRAM_DIR, picture.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(distinctColours(image), 12);
    }
}

// The rendered files must be those the art manifest describes, so re-rendering changes nothing.
TEST(FormPictures, ManifestAndRenderedFilesAgree) {
    QFile manifest(QStringLiteral(SOURCE_DIR "/data/art/questions/manifest.txt"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&manifest);
    int entries = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 3) << line.toStdString();
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(QFile::exists(QStringLiteral(SOURCE_DIR "/data/art/questions/") + fields[0]));
        const QStringList size = fields[2].split(QLatin1Char('x'));
        ASSERT_EQ(size.size(), 2);
        const QImage image(inFolder(SOURCE_DIR "/data/program", fields[1]));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), size[0].toInt());
        EXPECT_EQ(image.height(), size[1].toInt());
        ++entries;
    }
    EXPECT_EQ(entries, static_cast<int>(std::size(kFormPictures)));
}

// Pictures stored with a window are drawn on the colour they sit on, since they have no
// transparency: the faces on the status band, the sign on the answer box, the logo on the about box.
TEST(FormPictures, StoredPicturesBlendWithTheirWindow) {
    struct Case {
        const char* name;
        QColor background;
    };
    const Case cases[] = {
        {"ImRire.bmp", QColor(192, 192, 192)},   {"ImSourir.bmp", QColor(192, 192, 192)},
        {"ImTriste.bmp", QColor(192, 192, 192)}, {"ImNormal.bmp", QColor(192, 192, 192)},
        {"Info.bmp", QColor(227, 232, 231)},     {"Logo.bmp", QColor(192, 192, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = load(PROGRAM_DIR, c.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(QColor(image.pixel(0, 0)), c.background);
        EXPECT_EQ(QColor(image.pixel(image.width() - 1, 0)), c.background);
    }
}

// Pictures placed at fixed points beside text or controls: in twips at 15 twips a pixel, each must
// end before the text, label or band that follows it.
TEST(FormPictures, PicturesFitTheRoomTheirWindowLeaves) {
    struct Room {
        const char* name;
        double left, top;     // where the window puts it, twips
        double right, bottom; // first twip it must not reach
    };
    // The drier form's user scale: 0.9881657 twip across, 0.9125877 twip down a unit.
    const double ux = 0.9881657, uy = 0.9125877;
    const Room rooms[] = {
        // drier question form: moved to 0,0 beside the explanation at x 660 units; centred at top 80
        // units above Label1 at 1446 units
        {"Déshydrateur.bmp", 0, 80 * uy, 660 * ux, 1446 * uy},
        // accumulator form: explanations printed from x 1000, Label1 at 2010
        {"BoutAnti-coup.bmp", 0, 0, 1000, 2010},
        // condenser form: explanations printed from x 1700, Label1 at 1490
        {"Condenseur.bmp", 0, 0, 1700, 1490},
        // oil switch form: centred, 40 down, above Label1 at 1200
        {"PressHuile.bmp", 0, 40, 7095, 1200},
        // sight glass form: above Label1 at 1700, left of the boxes at 1575
        {"Voyant.jpg", 0, 0, 1575, 4125},
        // drier notes pages: the button band starts at 9645, the bottom frame line at 7595
        {"Déshy1.gif", 360, 360, 9645, 3500},   // page 2, text from y 3500
        {"azote.jpg", 2170, 2430, 9645, 7595},  // page 3
        {"Déshy5.jpg", 0, 0, 9645, 4200},       // page 5, text from y 4200
        {"Déshy2.gif", 1600, 3400, 9645, 7595}, // page 6
        {"Déshy4.gif", 5040, 2160, 9645, 7595}, // page 7
        // sight glass notes: band from 9778, client area 8115 high; the text stands at print columns
        // 38 (page 1, with column 4 from the 27th line) and 55 (page 2), counted here with a narrow
        // 6-pixel average character and a 14-pixel line so that any likely font leaves the room
        {"Voyant4.jpg", 0, 0, 37 * 90, 26 * 210},
        {"Voyant2.jpg", 6600, 5500, 9778, 8115},
        {"Voyant3.bmp", 0, 0, 54 * 90, 8115},
        {"Voyant5.jpg", 7410, 4640, 9778, 8115},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.name);
        const QImage image = load(PROGRAM_DIR, room.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(room.left + image.width() * 15.0, room.right);
        EXPECT_LE(room.top + image.height() * 15.0, room.bottom);
    }
}

} // namespace

namespace {

bool near(QColor c, QColor want, int tolerance = 40) {
    return std::abs(c.red() - want.red()) < tolerance && std::abs(c.green() - want.green()) < tolerance &&
           std::abs(c.blue() - want.blue()) < tolerance;
}

// Pixels of that colour in a rectangle of the picture.
int countNear(const QImage& image, QRect r, QColor want) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(image.pixelColor(x, y), want);
    return n;
}

} // namespace

// Pictures that teach: the circuit drawn must be the one the course describes.
TEST(FormPictures, TheyShowTheRefrigerantFlowingTheRightWay) {
    // The sight glass is fed from below: the flow arrow stamped on its body points up.
    const QImage voyant = load(SOURCE_DIR "/data/program", "Voyant.jpg");
    const QColor stamp(0x5e, 0x42, 0x0a);
    EXPECT_GT(countNear(voyant, QRect(17, 90, 15, 16), stamp),
              3 * countNear(voyant, QRect(17, 170, 15, 16), stamp) / 2);

    // The title picture's condensing unit: the discharge line enters the coil at its top, the liquid
    // leaves it at its bottom towards the receiver, and no pipe leaves the coil's top side.
    const QImage titre = load(SOURCE_DIR "/data/program", "Kormilan5.gif");
    EXPECT_TRUE(near(titre.pixelColor(166, 193), QColor(0xc0, 0x39, 0x1b)));
    EXPECT_TRUE(near(titre.pixelColor(192, 268), QColor(0xa2, 0x4e, 0x20)));
    EXPECT_FALSE(near(titre.pixelColor(185, 211), QColor(0xa2, 0x4e, 0x20)));
}
