/*
 * Texts come by number from the compiled-in resource table, and slices are cut at fixed positions.
 */
#include "installation/frame/textes.h"

#include "common/textes.h"

namespace installation {

QString Texte(int n) {
    return common::texteNumerote(QStringLiteral(":/installation/vestramo_textes.txt"), n);
}

QString tranche(const QString& texte, int debut, int longueur) {
    // tranche("ABCDEF", 2, 3) gives "BCD".
    if (debut < 1 || longueur <= 0) return {};
    return texte.mid(debut - 1, longueur);
}

} // namespace installation
