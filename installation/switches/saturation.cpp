#include "installation/switches/saturation.h"

#include "common/paths.h"
#include "common/recordfile.h"

namespace installation {

FicheSaturation lireSaturation(const QString& fichier, int numero) {
    if (numero < 1) return {};
    common::RecordFile table(common::programPath(fichier), FicheSaturation::kLength,
                             common::Creation::ReadOnly);
    const common::RecordRead r = table.read(numero);
    if (!r.whole()) return {};
    return FicheSaturation::fromBytes(r.bytes);
}

} // namespace installation
