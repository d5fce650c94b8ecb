/*
 * Group files are resolved against the shared `CheminGroupes`. They are read through
 * common::readGroup, which yields one result per record, and names are normalized for the log-in's
 * comparison.
 */
#include "launcher/groupes.h"

#include "launcher/etatlanceur.h"

namespace launcher {

QString cheminGroupe(const QString& nomFichier) {
    return etat().CheminGroupes + nomFichier;
}

GroupeLu lireGroupe(const QString& nomFichier) {
    GroupeLu groupe;
    for (const auto& lu : common::readGroup(cheminGroupe(nomFichier))) {
        groupe.fiches.append(lu.record);
        // Only the first damaged record's message is kept, so the user sees one problem even when
        // several records are bad.
        if (!lu.whole() && groupe.probleme.isEmpty()) groupe.probleme = lu.message;
    }
    // The sentence about the expected count is added to any problem, including one reported by a
    // single record.
    if (!groupe.complet())
        groupe.probleme += QStringLiteral(" Un fichier de groupe doit contenir les fiches de %1 stagiaires.")
                               .arg(common::kUsersPerGroup);
    return groupe;
}

QString messageAucunGroupe() {
    return QStringLiteral("Aucun groupe : le dossier « Groupes » du programme ne contient aucun fichier de "
                          "groupe (*.KM4).");
}

QString nomCompare(const QString& nom) {
    return common::withoutPadding(nom).toUpper();
}

} // namespace launcher
