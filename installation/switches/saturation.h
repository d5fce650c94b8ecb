// The saturation tables the high-pressure switch test reads: one 36-byte record per tenth of a
// degree, record n at T = n / 10 - 273 degC, the pressure in bar as a little-endian double at byte
// 16. Each fluid the test can draw has its own table of this layout (R404A's is "sat404a.kor",
// also the one used for a fluid without a table of its own). The file is opened read-only for each
// read and never created: a missing file, or a record it does not hold whole, reads as a record of
// zeros, whose pressure of 0 sends the gauge and the setting to their fallbacks.
#pragma once

#include <QString>

namespace installation {

struct FicheSaturation {
    static constexpr int kLongueur = 36;
    static constexpr int kOffsetPression = 16;
    double Pression = 0; // bar
};

// The table of a fluid by its name in the test ("R134a", "R404A", "R22"); R404A's otherwise.
QString fichierSaturation(const QString& nomFluide);

// Record `numero` of the table `fichier` of the program folder.
FicheSaturation lireSaturation(const QString& fichier, int numero);

} // namespace installation
