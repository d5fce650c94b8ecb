// The molecule's lap: where it is at the end of each row, how it looks, how it scales, and that the
// circuit picture has a tube wherever it passes.
#include "basics/trajet.h"
#include "basics/zones.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

using basics::MoleculeApres;

namespace {

struct Atteint {
    int tick;
    double left, top;
};

// The last tick of every row and the place it reaches, at scale 1.
const Atteint kAtteints[] = {
    {5, 3730, 2910},    {29, 2530, 2934},   {43, 1830, 2934},   {59, 1638, 2822},  {70, 1561, 2646},
    {80, 1591, 2516},   {90, 1691, 2376},   {124, 3391, 2376},  {137, 3586, 2207}, {149, 3586, 2003},
    {159, 3376, 1853},  {193, 1676, 1853},  {205, 1520, 1637},  {217, 1736, 1325}, {337, 7856, 1325},
    {350, 7856, 1598},  {362, 8204, 1598},  {363, 8204, 1598},  {370, 8204, 1311}, {381, 8919, 1311},
    {393, 8919, 1959},  {427, 10823, 1959}, {434, 10823, 2337}, {464, 9353, 2337}, {471, 9353, 2708},
    {496, 10828, 2708}, {503, 10828, 3086}, {537, 8890, 3086},  {540, 8890, 3206}, {594, 5866, 3206},
    {600, 5866, 2924},  {608, 5466, 2924},  {631, 4316, 2924},  {643, 4076, 2924}, {644, 3980, 2910},
};

TEST(Trajet, ReachesEveryRowsPlaceAndComesBackToItsStart) {
    for (const Atteint& a : kAtteints) {
        const auto m = MoleculeApres(a.tick);
        EXPECT_DOUBLE_EQ(m.Left, a.left) << "tick " << a.tick;
        EXPECT_DOUBLE_EQ(m.Top, a.top) << "tick " << a.tick;
    }
    // The second lap runs as the first.
    EXPECT_DOUBLE_EQ(MoleculeApres(644 + 300).Left, MoleculeApres(300).Left);
    EXPECT_DOUBLE_EQ(MoleculeApres(644 + 300).Top, MoleculeApres(300).Top);
}

TEST(Trajet, SizeAndColoursChangeWhereTheRefrigerantDoes) {
    struct Look {
        int tick, taille, fill, border;
        bool visible;
    };
    const Look looks[] = {
        {1, 105, 9, 9, true},     {362, 105, 9, 9, true},   {363, 70, 12, 9, true},  {503, 70, 12, 9, true},
        {504, 60, 12, 9, true},   {537, 60, 12, 9, true},   {538, 50, 14, 14, true}, {608, 50, 14, 14, true},
        {609, 50, 14, 14, false}, {631, 50, 14, 14, false}, {632, 50, 14, 14, true}, {643, 50, 14, 14, true},
        {644, 105, 14, 9, true},  {645, 105, 9, 9, true},
    };
    for (const Look& l : looks) {
        const auto m = MoleculeApres(l.tick);
        EXPECT_EQ(m.Taille, l.taille) << "tick " << l.tick;
        EXPECT_EQ(m.Remplissage, l.fill) << "tick " << l.tick;
        EXPECT_EQ(m.Bordure, l.border) << "tick " << l.tick;
        EXPECT_EQ(m.Visible, l.visible) << "tick " << l.tick;
    }
}

TEST(Trajet, EveryStepAndPlaceScalesWithTheTitlePicture) {
    for (int tick : {1, 217, 363, 540, 631, 643}) {
        const auto un = MoleculeApres(tick, 1), petit = MoleculeApres(tick, 0.8);
        EXPECT_NEAR(petit.Left, un.Left * 0.8, 1e-9) << tick;
        EXPECT_NEAR(petit.Top, un.Top * 0.8, 1e-9) << tick;
        EXPECT_EQ(petit.Taille, un.Taille) << tick; // sizes are not scaled
    }
    EXPECT_DOUBLE_EQ(MoleculeApres(644, 0.8).Left, 3980 * 0.8);
}

TEST(Trajet, PicturesTurnThroughFivePhases) {
    int phase = 0, evap = 0, cond = 0, ondes = 0;
    bool evapShown = false, condShown = false, ondesShown = false;
    std::vector<int> cadres;
    for (int i = 0; i < 10; ++i) {
        const auto& p = basics::kPhases[phase];
        phase = p.suivante;
        cadres.push_back(p.cadreCompresseur);
        auto apply = [](basics::Montrer m, bool& shown) {
            if (m != basics::Montrer::Inchange) shown = m == basics::Montrer::Oui;
        };
        apply(p.ventilateurEvaporateur, evapShown);
        apply(p.ventilateurCondenseur, condShown);
        apply(p.ondes, ondesShown);
        evap += evapShown, cond += condShown, ondes += ondesShown;
    }
    EXPECT_EQ(cadres, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    EXPECT_EQ(evap, 6);  // three ticks in five
    EXPECT_EQ(cond, 4);  // the other two
    EXPECT_EQ(ondes, 6); // phases 2, 3 and 4
}

// The circuit picture is drawn for the lap: at every tick the molecule's centre lies on a copper tube
// (its core or its edge, the capillary's thin tube included) or in the filter drier that the liquid
// line runs through, so it never crosses the blank background.
TEST(Trajet, EveryPlaceOfTheLapLiesOnATubeOfTheCircuitPicture) {
    QImage picture(QStringLiteral(SOURCE_DIR "/data/program/ImPalundre/CirElem.bmp"));
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), QSize(800, 321));
    auto near = [](QColor c, QRgb to) {
        return std::abs(c.red() - qRed(to)) < 28 && std::abs(c.green() - qGreen(to)) < 28 &&
               std::abs(c.blue() - qBlue(to)) < 28;
    };
    auto copper = [&](QColor c) {
        return near(c, 0xb0602c) || near(c, 0x6e3510) || near(c, 0x3d6f3a) || near(c, 0x1c3a1a);
    };
    for (int tick = 0; tick <= 644; ++tick) {
        const auto m = MoleculeApres(tick);
        const int x = int((m.Left + m.Taille / 2.0) / 15), y = int((m.Top + m.Taille / 2.0) / 15);
        EXPECT_TRUE(copper(picture.pixelColor(x, y)))
            << "tick " << tick << " at " << x << "," << y << " colour "
            << picture.pixelColor(x, y).name().toStdString();
    }
    // And the background is not all tube: far from the path it is the window's colour.
    EXPECT_FALSE(copper(picture.pixelColor(400, 20)));
}

} // namespace
