/*
 * Looks up launcher text n in the numbered-text file of Qt's resources.
 */
#include "launcher/textes.h"

#include "common/textes.h"

namespace launcher {

QString TexteNumerote(int n) {
    return common::texteNumerote(QStringLiteral(":/launcher/kormilan_textes.txt"), n);
}

} // namespace launcher
