// The saturation tables' record `FicheSaturation` (36 bytes): record n of a fluid's table holds its
// saturation pressure at n / 10 - 273 degC, in bar, as a little-endian double at byte 16; the
// other bytes are zeros. The refrigerant data generator writes the tables and the high-pressure
// switch's gauges read them, both through this one layout; which fluid has which table is the
// catalogue's (fluids/fluids.txt), which the installation reads for its gauges.
#pragma once

#include "common/recordfields.h"

#include <QString>

namespace common {

struct FicheSaturation {
    static constexpr int kLength = 36;

    QByteArray Reserve1 = QByteArray(16, '\0');
    double Pression = 0; // bar
    QByteArray Reserve2 = QByteArray(12, '\0');

    QByteArray toBytes() const;
    // Shorter input (a record cut by the end of its file) reads the rest as zeros.
    static FicheSaturation fromBytes(QByteArrayView bytes);
};

inline constexpr std::array<Field<FicheSaturation>, 3> kFicheSaturationFields = {{
    COMMON_FIELD(FicheSaturation, Reserve1, 0, 16, Bytes),
    COMMON_FIELD(FicheSaturation, Pression, 16, 8, Double),
    COMMON_FIELD(FicheSaturation, Reserve2, 24, 12, Bytes),
}};
static_assert(contiguous(kFicheSaturationFields, FicheSaturation::kLength));

inline QByteArray FicheSaturation::toBytes() const {
    return encode(*this, kFicheSaturationFields, kLength);
}
inline FicheSaturation FicheSaturation::fromBytes(QByteArrayView bytes) {
    FicheSaturation f;
    decode(f, bytes, kFicheSaturationFields, kLength);
    return f;
}

} // namespace common
