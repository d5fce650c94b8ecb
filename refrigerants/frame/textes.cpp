/*
 * Looks the number up in the module's text resource through the shared numbered-text reader.
 */
#include "refrigerants/frame/textes.h"

#include "common/textes.h"

namespace refrigerants {

QString Texte(int numero) {
    return common::texteNumerote(QStringLiteral(":/refrigerants/taverno_textes.txt"), numero);
}

} // namespace refrigerants
