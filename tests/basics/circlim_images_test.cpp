// The air conditioner's pictures against the thermometer's measurement zones: where the window
// expects the thermometer's probe for a temperature, the picture shows the matching feature, in
// both sets, also on the pictures laid over the background (the outdoor unit, the gauges).
#include "basics/thermometre.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Caracteristique {
    int zone;
    const char* quoi;
    QRgb couleur;
};

// The colours the drawing gives each feature (data/art/clim/draw.py).
const Caracteristique kCaracteristiques[] = {
    {1, "blown air", qRgb(0x8f, 0xd3, 0xff)},
    {4, "capillary inlet", qRgb(0xb8, 0x64, 0x2a)},
    {5, "evaporator outlet", qRgb(0x1d, 0x2f, 0x5a)},
    {8, "condenser outlet", qRgb(0xb8, 0x64, 0x2a)},
    {9, "discharge", qRgb(0xd2, 0x3a, 0x12)},
    {10, "air leaving the condenser", qRgb(0xff, 0x8a, 0x3d)},
    {12, "suction", qRgb(0x1d, 0x2f, 0x5a)},
    {13, "outdoor air", qRgb(0xff, 0xe2, 0x7a)},
};

bool proche(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

// Share of the zone's pixels showing the colour, on a picture laid at (left, top) twips.
double part(const QImage& image, double twipsParPixel, double left, double top,
            const basics::RectangleZone& z, QRgb couleur) {
    int total = 0, trouves = 0;
    for (int y = int((z.hautMin - top) / twipsParPixel) + 1; y < (z.hautMax - top) / twipsParPixel; ++y)
        for (int x = int((z.gaucheMin - left) / twipsParPixel) + 1; x < (z.gaucheMax - left) / twipsParPixel;
             ++x) {
            if (!image.valid(x, y)) continue;
            ++total;
            if (proche(image.pixel(x, y), couleur)) ++trouves;
        }
    return total ? double(trouves) / total : 0;
}

QImage image(const char* nom) {
    return QImage(QStringLiteral(SOURCE_DIR "/data/program/ImPalundre/") + QString::fromUtf8(nom));
}

} // namespace

TEST(CirClimImages, EveryMeasuringZoneLiesOnItsFeatureInBothSets) {
    for (const auto& [nom, tpp] : {std::pair{"CirClimUH.bmp", 15.0}, std::pair{"CirClimUH_125.bmp", 12.0}}) {
        const QImage fond = image(nom);
        ASSERT_FALSE(fond.isNull()) << nom;
        EXPECT_NEAR(fond.width() * tpp, 12000, tpp) << nom;
        for (const Caracteristique& c : kCaracteristiques)
            EXPECT_GE(part(fond, tpp, 0, 0, basics::Zone(c.zone), c.couleur), 0.25) << nom << ": " << c.quoi;
    }
}

TEST(CirClimImages, ThePicturesLaidOverTheBackgroundShowTheSameFeatures) {
    for (const auto& [nom, tpp] : {std::pair{"ComUH1.bmp", 15.0}, std::pair{"comUH2_125.bmp", 12.0}})
        EXPECT_GE(part(image(nom), tpp, 6530, 2895, basics::Zone(9), qRgb(0xd2, 0x3a, 0x12)), 0.25) << nom;
    for (const auto& [nom, tpp] : {std::pair{"Manomètres.bmp", 15.0}, std::pair{"Manomètres_125.bmp", 12.0}})
        EXPECT_GE(part(image(nom), tpp, 5470, 2050, basics::Zone(12), qRgb(0x1d, 0x2f, 0x5a)), 0.25) << nom;
    // A room-air place beside the indoor unit shows none of the measured features.
    const QImage fond = image("CirClimUH.bmp");
    for (const Caracteristique& c : kCaracteristiques)
        EXPECT_LT(part(fond, 15, 0, 0, {400, 900, 3000, 3500}, c.couleur), 0.05) << c.quoi;
}

namespace {

// The zone whose reading the thermometer shows with its probe at (left, top): the zones of the
// probe's side are applied in order, so the last one holding the probe wins (0: none).
int zoneLue(double left, double top) {
    int lue = 0;
    const int premiere = left < 3700 ? 1 : 7, derniere = left < 3700 ? 6 : 13;
    for (int z = premiere; z <= derniere; ++z) {
        const basics::RectangleZone r = basics::Zone(z);
        if (r.gaucheMin < left && left < r.gaucheMax && r.hautMin < top && top < r.hautMax) lue = z;
    }
    return lue;
}

} // namespace

// The reverse of the zones' test: wherever the picture draws an air stream, a trainee who puts the
// probe on it reads the temperature asked for that stream.
TEST(CirClimImages, AProbeOnEachDrawnAirStreamReadsItsValue) {
    const struct {
        int zone;
        const char* quoi;
        QRgb couleur;
    } flux[] = {
        {1, "blown air", qRgb(0x8f, 0xd3, 0xff)},
        {10, "air leaving the condenser", qRgb(0xff, 0x8a, 0x3d)},
        {13, "outdoor air", qRgb(0xff, 0xe2, 0x7a)},
    };
    for (const auto& [nom, tpp] : {std::pair{"CirClimUH.bmp", 15.0}, std::pair{"CirClimUH_125.bmp", 12.0}}) {
        const QImage fond = image(nom);
        ASSERT_FALSE(fond.isNull()) << nom;
        for (const auto& f : flux) {
            int dessines = 0, justes = 0;
            for (int y = 0; y < fond.height(); ++y)
                for (int x = 0; x < fond.width(); ++x) {
                    if (!proche(fond.pixel(x, y), f.couleur)) continue;
                    ++dessines;
                    justes += zoneLue((x + 0.5) * tpp, (y + 0.5) * tpp) == f.zone;
                }
            ASSERT_GT(dessines, 100) << nom << ": " << f.quoi;
            EXPECT_GE(double(justes) / dessines, 0.95)
                << nom << ": " << f.quoi << ", " << justes << " of " << dessines;
        }
    }
}

// The gauges' button is two dials a trainee recognises, not a red blob: white faces with their rims.
TEST(CirClimImages, TheGaugesButtonShowsTwoDials) {
    const QImage manos = image("Manos.bmp");
    ASSERT_EQ(manos.size(), QSize(48, 40));
    int blancs = 0, rouges = 0;
    for (int y = 0; y < manos.height(); ++y)
        for (int x = 0; x < manos.width(); ++x) {
            const QColor c = manos.pixelColor(x, y);
            blancs += c.lightness() > 220;
            rouges += c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(blancs, 48 * 40 / 10);
    EXPECT_LT(rouges, 48 * 40 / 8);
}

// The explanation pictures write a difference of two temperatures in kelvins, as the course teaches;
// the texts shown under them are the windows' own and keep their wording.
TEST(CirClimImages, ExplanationsWriteDifferencesInKelvins) {
    const QRegularExpression difference(QStringLiteral("= (\\d+) (°C|K)\\b"));
    for (const char* nom : {"SurAsp.svg", "DeltaTéEvap.svg", "DeltaTéCond.svg", "SousRefrCon.svg",
                            "SurchEvap.svg", "SousRefrCapil.svg"}) {
        QFile f(QStringLiteral(SOURCE_DIR "/data/program/") + QString::fromUtf8(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
        const QRegularExpressionMatch m = difference.match(QString::fromUtf8(f.readAll()));
        ASSERT_TRUE(m.hasMatch()) << nom << ": no difference";
        EXPECT_EQ(m.captured(2), u"K") << nom << ": " << m.captured(0).toStdString();
    }
}
