// The pictures the build draws for the course book and the practical exercise, as the windows load
// them from the program folder.
#include "refrigerants/course/coursebook.h"
#include "refrigerants/practical/labelling.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

using namespace refrigerants;

namespace {

QString imTaverno(const QString& name) {
    return QStringLiteral(PROGRAM_DIR "/ImTaverno/") + name;
}

// A metafile name is served by the SVG of the same base name.
QString fileOf(const QString& name) {
    return name.endsWith(QLatin1String(".EMF"), Qt::CaseInsensitive) ? imTaverno(name.chopped(4) + ".svg")
                                                                     : imTaverno(name);
}

bool dark(const QImage& img, int x, int y) {
    const QColor c = img.pixelColor(x, y);
    return c.red() + c.green() + c.blue() < 3 * 200;
}

} // namespace

TEST(CourseBook, EveryPageAndExercisePictureIsThere) {
    QStringList names = {QStringLiteral("CouvKDT4-T10.JPG"), QStringLiteral("CoMaKDT3txt.JPG"),
                         QStringLiteral("VignetteCours.JPG")};
    for (int p = 1; p <= course::kPages; ++p)
        if (!course::page(p).picture.isEmpty()) names << course::page(p).picture;
    for (int k = 1; k <= course::kExercises; ++k) {
        const course::Exercise& e = course::exercise(k);
        names << e.picture << (e.wrongPicture.isEmpty() ? e.solutionPicture : e.wrongPicture);
    }
    EXPECT_EQ(names.size(), 3 + 81 + 16);
    for (const QString& n : names) {
        const QString file = fileOf(n);
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        if (!n.endsWith(QLatin1String(".EMF"))) {
            const QImage img(file);
            EXPECT_FALSE(img.isNull()) << file.toStdString();
        }
    }
    // A page fits beside the right-hand column of the window (its title starts 617 pixels in).
    const QImage page(imTaverno(QStringLiteral("KDT M110.JPG")));
    EXPECT_LE(page.width(), 610);
    EXPECT_LE(page.height(), 560);
}

// The exercise pictures leave room where the window lays its statements over them.
TEST(CourseBook, StatementsLieOnPlainPaper) {
    struct Case {
        const char* picture;
        int left, top, width, height; // pixels, where the statements go
    };
    // At 15 twips a pixel, then at 12, where the labels stand lower and take more pixels.
    const Case cases[] = {{"KDT M124ex1-34.JPG", 356, 136, 180, 260},
                          {"KDT M129ex1-35.JPG", 196, 216, 390, 100},
                          {"KDT M124ex1-34.JPG", 356, 167, 224, 215},
                          {"KDT M129ex1-35.JPG", 196, 267, 390, 125}};
    for (const Case& c : cases) {
        const QImage img(imTaverno(QString::fromUtf8(c.picture)));
        ASSERT_FALSE(img.isNull());
        for (int y = c.top; y < c.top + c.height; y += 4)
            for (int x = c.left; x < c.left + c.width && x < img.width() - 4; x += 4)
                ASSERT_FALSE(dark(img, x, y)) << c.picture << " at " << x << "," << y;
    }
}

// Every numbered mark of the labelling stands beside a drawn component, at both screen scales.
TEST(PracticalDrawings, EachMarkPointsAtAComponent) {
    for (auto [name, twipsPerPixel] :
         {std::pair{"VestramoCF.jpg", 15}, std::pair{"VestramoCF_125.jpg", 12}}) {
        const QImage img(imTaverno(QString::fromLatin1(name)));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.width(), qRound(551 * 15.0 / twipsPerPixel));
        for (int m = 1; m <= practical::kMarks; ++m) {
            const practical::Mark& mk = practical::mark(m);
            // The number's centre, and the drawing within 40 pixels (at 96 dpi) around it.
            const int cx = (mk.left + 120) / twipsPerPixel, cy = (mk.top + 100) / twipsPerPixel;
            const int r = 40 * 15 / twipsPerPixel;
            int drawn = 0;
            for (int y = std::max(0, cy - r); y < std::min(img.height(), cy + r); ++y)
                for (int x = std::max(0, cx - r); x < std::min(img.width(), cx + r); ++x)
                    if (dark(img, x, y)) ++drawn;
            EXPECT_GT(drawn, 40) << name << " mark " << m;
        }
    }
}

// The commissioning window prints over the cold room: the situation, the room temperature, the
// data sheet and the name; those places are plain.
TEST(PracticalDrawings, TheColdRoomLeavesRoomForTheWindowsTexts) {
    const QImage img(imTaverno(QStringLiteral("Instal_Positive.jpg")));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(550, 544));
    struct Area {
        int left, top, width, height; // twips
    };
    for (const Area& a : {Area{4900, 3980, 3010, 2310}, Area{6120, 3240, 900, 350}, Area{0, 0, 2500, 2300}}) {
        for (int y = a.top / 15 + 3; y < (a.top + a.height) / 15 - 3; y += 3)
            for (int x = a.left / 15 + 3; x < (a.left + a.width) / 15 - 3; x += 3)
                ASSERT_FALSE(dark(img, x, y)) << x << "," << y;
    }
    EXPECT_EQ(QImage(imTaverno(QStringLiteral("Instal_Positive_5.BMP"))).size(), QSize(688, 680));
}

namespace {

// The colour classes of the practical drawings' pipes and fittings, as a JPEG keeps them.
bool copper(QColor c) {
    return c.red() > 140 && c.red() > c.green() + 40 && c.red() > c.blue() + 70;
}
bool suctionBlue(QColor c) {
    return c.blue() > c.red() + 60 && c.blue() > 110;
}
bool brass(QColor c) {
    return c.red() > 170 && c.green() > 120 && c.blue() < 120;
}
bool plain(QColor c) {
    return c.red() + c.green() + c.blue() > 3 * 225;
}

// Samples every 50 twips along a polyline given in twips; `ok` must hold at each.
template <typename Pred>
void alongPath(const QImage& img, double twipsPerPixel, std::initializer_list<QPoint> path, Pred ok,
               const char* what) {
    const QPoint* prev = nullptr;
    for (const QPoint& p : path) {
        if (prev) {
            const double len = std::hypot(p.x() - prev->x(), p.y() - prev->y());
            for (double d = 0; d <= len; d += 50) {
                const double x = prev->x() + (p.x() - prev->x()) * d / len;
                const double y = prev->y() + (p.y() - prev->y()) * d / len;
                const QColor c = img.pixelColor(int(x / twipsPerPixel), int(y / twipsPerPixel));
                ASSERT_TRUE(ok(c)) << what << " at " << x << "," << y << " twips: " << c.name().toStdString();
            }
        }
        prev = &p;
    }
}

} // namespace

// The installation is a circuit a technician can follow: the suction line from the vibration
// eliminator enters the compressor through its suction valve (mark 10); the liquid line from the
// condenser runs to the receiver clear of the compressor's body; the expansion valve has its bulb on
// the evaporator's outlet, with its capillary up to the valve's head.
TEST(PracticalDrawings, TheInstallationsLinesGoWhereTheCircuitGoes) {
    for (auto [name, tpp] : {std::pair{"VestramoCF.jpg", 15.0}, std::pair{"VestramoCF_125.jpg", 12.0}}) {
        SCOPED_TRACE(name);
        const QImage img(imTaverno(QString::fromLatin1(name)));
        ASSERT_FALSE(img.isNull());
        auto at = [&](int x, int y) { return img.pixelColor(int(x / tpp), int(y / tpp)); };
        alongPath(img, tpp, {{2300, 6560}, {3250, 6560}, {3250, 7100}, {3200, 7100}}, suctionBlue, "suction");
        alongPath(img, tpp, {{2880, 7100}, {2830, 7100}}, suctionBlue, "suction into the compressor");
        EXPECT_TRUE(brass(at(2975, 7100))) << "the suction valve on that line";
        // It passes behind the compressor's two mounts (x 2000 to 2120 and 2580 to 2700).
        for (auto [from, to] : {std::pair{1340, 1980}, std::pair{2140, 2560}, std::pair{2720, 3380}})
            alongPath(img, tpp, {{from, 7610}, {to, 7610}}, copper, "liquid line to the receiver");
        for (int x = 2180; x <= 2520; x += 60)
            EXPECT_TRUE(plain(at(x, 7495))) << "a gap between the compressor and the liquid line at " << x;
        EXPECT_TRUE(brass(at(5950, 3510))) << "the bulb";
        alongPath(
            img, tpp, {{8100, 3600}, {8100, 700}}, [](QColor c) { return !plain(c); }, "the capillary");
    }
}

// The cold room's liquid line rises whole from the condensing unit to the evaporator.
TEST(PracticalDrawings, TheColdRoomsLiquidLineIsWhole) {
    for (auto [name, tpp] :
         {std::pair{"Instal_Positive.jpg", 15.0}, std::pair{"Instal_Positive_5.BMP", 12.0}}) {
        SCOPED_TRACE(name);
        const QImage img(imTaverno(QString::fromLatin1(name)));
        ASSERT_FALSE(img.isNull());
        alongPath(img, tpp, {{2420, 5500}, {2545, 5500}, {2545, 2100}, {4280, 2100}}, copper, "liquid line");
    }
}
