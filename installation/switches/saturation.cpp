#include "installation/switches/saturation.h"

#include "common/paths.h"
#include "common/recordfile.h"

#include <QtEndian>
#include <cstring>

namespace installation {

QString fichierSaturation(const QString& nomFluide) {
    if (nomFluide == QStringLiteral("R134a")) return QStringLiteral("sat134a.kor");
    if (nomFluide == QStringLiteral("R22")) return QStringLiteral("sat22.kor");
    return QStringLiteral("sat404a.kor");
}

FicheSaturation lireSaturation(const QString& fichier, int numero) {
    FicheSaturation f;
    if (numero < 1) return f;
    common::RecordFile table(common::programPath(fichier), FicheSaturation::kLongueur,
                             common::Creation::ReadOnly);
    const common::RecordRead r = table.read(numero);
    if (!r.whole()) return f;
    f.Pression = qFromLittleEndian<double>(r.bytes.constData() + FicheSaturation::kOffsetPression);
    return f;
}

} // namespace installation
