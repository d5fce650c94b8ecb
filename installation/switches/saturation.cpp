/*
 * Finds the saturation table a fluid uses and reads one record of it, opening the file afresh for
 * each read.
 */
#include "installation/switches/saturation.h"

#include "common/paths.h"
#include "common/recordfile.h"
#include "fluids/fluids.h"

namespace installation {

QString fichierSaturation(const QString& nomFluide) {
    const QByteArray nom = nomFluide.toLatin1();
    const fluids::FluidEntry* f =
        fluids::findFluid(std::string_view(nom.constData(), std::size_t(nom.size())));
    // An unknown fluid name, or a fluid whose entry has no table of its own, falls back to the
    // catalogue's serving table.
    return QString::fromLatin1((f && f->table ? f->table : fluids::tableServingOthers()).file);
}

FicheSaturation lireSaturation(const QString& fichier, int numero) {
    // Records are numbered from 1, so 0 or less returns an empty-initialised record without
    // opening the file, just as a record that was not read whole does.
    if (numero < 1) return {};
    common::RecordFile table(common::programPath(fichier), FicheSaturation::kLength,
                             common::Creation::ReadOnly);
    const common::RecordRead r = table.read(numero);
    if (!r.whole()) return {};
    return FicheSaturation::fromBytes(r.bytes);
}

} // namespace installation
