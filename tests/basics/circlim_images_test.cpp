// The air conditioner's pictures against the thermometer's measurement zones: where the window
// expects the thermometer's probe for a temperature, the picture shows the matching feature, in
// both sets, also on the pictures laid over the background (the outdoor unit, the gauges).
#include "basics/thermometre.h"

#include <QColor>
#include <QImage>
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
