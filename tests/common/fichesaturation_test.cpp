// The saturation tables' record.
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

} // namespace
