// The saturation tables the high-pressure switch's gauges and its setting read: one 36-byte record
// per tenth of a degree (common/fichesaturation.h), a fluid's own table where the catalogue of
// fluids gives it one, else the one it marks as serving the others. The file is opened read-only
// for each read and never created: a missing file, or a record it does not hold whole, reads as a
// record of zeros, whose pressure of 0 sends the gauge and the setting to their fallbacks.
#pragma once

#include "common/fichesaturation.h"

#include <QString>

namespace installation {

using common::FicheSaturation;

// The table of the fluid the suite shows as `nomFluide`, a file of the program folder.
QString fichierSaturation(const QString& nomFluide);

// Record `numero` of the table `fichier` of the program folder.
FicheSaturation lireSaturation(const QString& fichier, int numero);

} // namespace installation
