/*
 * Looks up a numbered text in the module's resource text table.
 */
#include "basics/textes.h"

#include "common/textes.h"

namespace basics {

QString Texte(int numero) {
    return common::texteNumerote(QStringLiteral(":/basics/palundre_textes.txt"), numero);
}

} // namespace basics
