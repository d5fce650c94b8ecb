#include "forms/app.h"
#include "forms/pictures.h"
#include "forms/testing.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {

class Pictures : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(u"ImQcm"_s);
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(dir.filePath(u"ImQcm/Déshydrateur.bmp"_s)));
        ASSERT_TRUE(image.save(dir.filePath(u"ImQcm/Faç_cf.jpg"_s)));
        ASSERT_TRUE(image.save(dir.filePath(u"ImQcm/Vanne.png"_s)));
        // The smallest GIF: one white pixel (no GIF writer here).
        write(u"ImQcm/Déshy1.gif"_s,
              QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000"
                                  "010001000002024401003b"));
        write(u"ImQcm/Schéma.svg"_s, "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='25'>"
                                     "<rect width='40' height='25' fill='blue'/></svg>");
        write(u"ImQcm/Abîmé.bmp"_s, "not a picture");
        app().setPath(dir.path());
    }
    void TearDown() override { app().setPath({}); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Pictures, LoadsEveryFormatWhateverTheCaseOfItsName) {
    const struct {
        const char* name;
        int w, h;
    } cases[] = {{"\\IMQCM\\déshydrateur.BMP", 30, 20}, {"ImQcm/FAÇ_CF.jpg", 30, 20},
                 {"imqcm\\vanne.png", 30, 20},          {"\\ImQcm\\DÉSHY1.gif", 1, 1},
                 {"\\ImQcm\\Schéma.wmf", 40, 25},       {"ImQcm/schéma.EMF", 40, 25}};
    for (const auto& c : cases) {
        bool ok = false;
        const Picture p = LoadPicture(QString::fromUtf8(c.name), &ok);
        EXPECT_TRUE(ok) << c.name;
        EXPECT_EQ(p.widthPixels(), c.w) << c.name;
        EXPECT_EQ(p.heightPixels(), c.h) << c.name;
    }
    EXPECT_FALSE(LoadPicture(dir.filePath(u"imqcm/VANNE.png"_s)).isNull());
    EXPECT_EQ(pictureFile(u"\\imqcm\\SCHÉMA.wmf"_s), dir.filePath(u"ImQcm/Schéma.svg"_s));
}

TEST_F(Pictures, MissingOrUnreadableFilesGiveAnEmptyPictureAndAFailure) {
    for (const char* name : {"ImQcm/Absent.bmp", "ImQcm/Abîmé.bmp", "ImQcm/Vanne.wmf", "Rien/x.gif"}) {
        bool ok = true;
        EXPECT_TRUE(LoadPicture(QString::fromUtf8(name), &ok).isNull()) << name;
        EXPECT_FALSE(ok) << name;
    }
    bool ok = false;
    EXPECT_TRUE(LoadPicture(u""_s, &ok).isNull());
    EXPECT_TRUE(ok);
    // A name that would leave the program folder reads nothing, though the file is there.
    EXPECT_FALSE(LoadPicture(u"ImQcm/Vanne.png"_s).isNull());
    for (const char* name : {"..\\%1\\ImQcm\\Vanne.png", "ImQcm\\..\\ImQcm\\Vanne.png"}) {
        const QString n = QString::fromUtf8(name).replace(u"%1"_s, QFileInfo(dir.path()).fileName());
        EXPECT_TRUE(LoadPicture(n, &ok).isNull()) << name;
        EXPECT_FALSE(ok) << name;
    }
}

TEST_F(Pictures, APreloadedPictureIsTakenOnceAndTheFileReadAgainAfter) {
    preloadPictures({u"\\imqcm\\VANNE.png"_s, u"ImQcm/Absent.bmp"_s, u"ImQcm/Abîmé.bmp"_s, u"..\\x.bmp"_s});
    bool ok = false;
    const Picture first = LoadPicture(u"ImQcm/vanne.PNG"_s, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(first.widthPixels(), 30);
    EXPECT_EQ(forms::testing::image(first).pixelColor(0, 0), QColor(Qt::red));
    // Taken, it is dropped: the next load reads the file, unlike an expected picture's.
    EXPECT_NE(forms::testing::image(LoadPicture(u"ImQcm/Vanne.png"_s)).constBits(),
              forms::testing::image(first).constBits());
    // The file changed since: it is read again, not served from the preload.
    QImage blue(12, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.filePath(u"ImQcm/Vanne.png"_s)));
    const Picture second = LoadPicture(u"ImQcm/Vanne.png"_s, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(second.widthPixels(), 12);
    EXPECT_EQ(forms::testing::image(second).pixelColor(0, 0), QColor(Qt::blue));
    // Missing, unreadable and refused names fail as without a preload.
    for (const char* name : {"ImQcm/Absent.bmp", "ImQcm/Abîmé.bmp", "..\\x.bmp"}) {
        EXPECT_TRUE(LoadPicture(QString::fromUtf8(name), &ok).isNull()) << name;
        EXPECT_FALSE(ok) << name;
    }
}

// Read ahead, a picture is taken decoded as long as it is expected; a file changed or removed since
// it was read is read again, and the names LoadPicture refuses fail as they do without.
TEST_F(Pictures, AnExpectedPictureIsTakenDecodedUnlessItsFileChangedSince) {
    expectPictures({u"\\imqcm\\VANNE.png"_s, u"ImQcm/Déshydrateur.bmp"_s, u"ImQcm/Absent.bmp"_s,
                    u"ImQcm/Abîmé.bmp"_s, u"..\\x.bmp"_s});
    bool ok = false;
    const Picture first = LoadPicture(u"ImQcm/vanne.PNG"_s, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(forms::testing::image(first).pixelColor(0, 0), QColor(Qt::red));
    // Taken again, it is the same decoded picture: nothing was read.
    EXPECT_EQ(forms::testing::image(LoadPicture(u"ImQcm/Vanne.png"_s)).constBits(),
              forms::testing::image(first).constBits());
    ASSERT_FALSE(LoadPicture(u"ImQcm/Déshydrateur.bmp"_s).isNull());

    QImage blue(12, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.filePath(u"ImQcm/Vanne.png"_s)));
    ASSERT_TRUE(QFile::remove(dir.filePath(u"ImQcm/Déshydrateur.bmp"_s)));
    const Picture changed = LoadPicture(u"ImQcm/Vanne.png"_s, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(changed.widthPixels(), 12);
    EXPECT_EQ(forms::testing::image(changed).pixelColor(0, 0), QColor(Qt::blue));
    for (const char* name : {"ImQcm/Déshydrateur.bmp", "ImQcm/Absent.bmp", "ImQcm/Abîmé.bmp", "..\\x.bmp"}) {
        EXPECT_TRUE(LoadPicture(QString::fromUtf8(name), &ok).isNull()) << name;
        EXPECT_FALSE(ok) << name;
    }
    // A set that does not name it again drops it: it is read anew.
    expectPictures({u"ImQcm/Faç_cf.jpg"_s});
    EXPECT_NE(forms::testing::image(LoadPicture(u"ImQcm/Vanne.png"_s)).constBits(),
              forms::testing::image(changed).constBits());
    expectPictures({});
}
