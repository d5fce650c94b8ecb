// The saturation tables the high-pressure switch test reads (common/fichesaturation.h: one 36-byte
// record per tenth of a degree, R404A's table also serving a fluid without a table of its own).
// The file is opened read-only for each read and never created: a missing file, or a record it
// does not hold whole, reads as a record of zeros, whose pressure of 0 sends the gauge and the
// setting to their fallbacks.
#pragma once

#include "common/fichesaturation.h"

namespace installation {

using common::FicheSaturation;
using common::fichierSaturation;

// Record `numero` of the table `fichier` of the program folder.
FicheSaturation lireSaturation(const QString& fichier, int numero);

} // namespace installation
