// The saturation tables' record and which file serves which fluid.
#include "common/fichesaturation.h"

#include <gtest/gtest.h>

namespace {

using common::FicheSaturation;

TEST(FicheSaturation, ThePressureIsALittleEndianDoubleAtByte16) {
    // Hand-made: 16 zero bytes, 14.096 as a little-endian double, 12 zero bytes.
    QByteArray fixture(36, '\0');
    fixture.replace(16, 8, QByteArray::fromHex("fed478e926312c40"));
    FicheSaturation f;
    f.Pression = 14.096;
    EXPECT_EQ(f.toBytes(), fixture);
    EXPECT_EQ(FicheSaturation::fromBytes(fixture).Pression, 14.096);
}

TEST(FicheSaturation, EachFluidHasItsTableAndR404AServesTheOthers) {
    const std::pair<const char*, const char*> cas[] = {
        {"R404A", "sat404a.kor"}, {"R134a", "sat134a.kor"}, {"R22", "sat22.kor"},
        {"R407C", "sat404a.kor"}, {"", "sat404a.kor"},
    };
    for (const auto& [fluide, fichier] : cas)
        EXPECT_EQ(common::fichierSaturation(QString::fromLatin1(fluide)), QString::fromLatin1(fichier))
            << fluide;
}

} // namespace
