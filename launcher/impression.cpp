/*
 * Builds the path of the PDF file that one printout is written to. The folder comes from the file
 * path stored in the settings, and the documents folder is the default. The file name is the
 * sanitized subject with a prefix. A numbered suffix is added while the name is already taken.
 */
#include "launcher/impression.h"

#include "common/paths.h"
#include "forms/app.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace launcher {

QString fichierPdf(const QString& subject) {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is unknown or does not exist falls back to the home folder.
    if (dossier.isEmpty() || !QDir(dossier).exists()) dossier = QDir::homePath();
    const QString parDefaut = QDir(dossier).filePath(QStringLiteral("KORMILAN.pdf"));
    const QString reglage = forms::app().GetSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Impression"),
                                                    QStringLiteral("FichierPDF"), parDefaut);
    // Only the folder of the stored path is used; the file name it ends with is ignored.
    const QDir ou = QFileInfo(reglage).dir();
    // The subject comes from file names; it stays a plain name in the folder.
    const QString base = common::sanitizedName(QStringLiteral("KORMILAN - ") + subject.trimmed());
    QString chemin = ou.filePath(base + QStringLiteral(".pdf"));
    // When "KORMILAN - Groupe.pdf" exists, the names tried are "KORMILAN - Groupe (2).pdf", then
    // "(3)", and so on. The loop stops with n at 10000 and returns the name with "(9999)" without
    // checking it again.
    for (int n = 2; QFileInfo::exists(chemin) && n < 10000; ++n)
        chemin = ou.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return chemin;
}

} // namespace launcher
