/*
 * Derives the air conditioner's temperatures from its range by one linear rule and looks both
 * gauge pressures up in per-degree tables, each indexed from its first temperature.
 */
#include "basics/climtemp.h"

#include "forms/numbers.h"

namespace basics {
namespace {

// R22 saturation pressures (gauge, bar) at whole degrees: evaporation 3 to 7 °C, condensation
// 46 to 57 °C.
constexpr float kAspiration[] = {4.479f, 4.656f, 4.836f, 5.021f, 5.211f};
constexpr int kPremiereEvaporation = 3;
constexpr float kRefoulement[] = {16.7f,   17.119f, 17.545f, 17.979f, 18.42f,  18.869f,
                                  19.326f, 19.79f,  20.262f, 20.742f, 21.229f, 21.725f};
constexpr int kPremiereCondensation = 46;

// Indexes by offset from the table's first degree; a temperature below or past the table reads 0,
// so condensation 50 with first 46 reads entry 4.
template <std::size_t N> float lire(const float (&table)[N], int premiere, int t) {
    const int i = t - premiere;
    return i >= 0 && i < int(N) ? table[i] : 0.0f;
}

} // namespace

qint16 ClimTemp::temperature(int k, int c) const {
    // For condensation at Gamme 5: 9 × 5 / 10 + 46 = 50.5, rounded to 50.
    return forms::CInt(double(qint64(k) * Gamme) / 10.0 + c);
}

float ClimTemp::PressionAspiration() const {
    return lire(kAspiration, kPremiereEvaporation, TemperatureEvaporation());
}

float ClimTemp::PressionRefoulement() const {
    return lire(kRefoulement, kPremiereCondensation, TemperatureCondensation());
}

} // namespace basics
