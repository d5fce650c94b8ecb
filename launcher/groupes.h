// The group files as the launcher's windows read them: the folder's "*.KM4" files and their
// twenty trainees.
#pragma once

#include "common/ficheutilisateur.h"

#include <QList>
#include <QString>

namespace launcher {

// The path of a group file of the groups folder (`CheminGroupes` followed by its name).
QString cheminGroupe(const QString& nomFichier);

struct GroupeLu {
    QList<common::FicheUtilisateur> fiches; // always twenty; what is missing reads blank
    QString probleme;                       // French; empty when the file holds its twenty records whole
    bool complet() const { return probleme.isEmpty(); }
};

// Records 1 to 20 of a group file in one opening.
GroupeLu lireGroupe(const QString& nomFichier);

// Told where a window finds no group file to show.
QString messageAucunGroupe();

// A name as the log-in compares it: upper case, trailing blanks ignored.
QString nomCompare(const QString& nom);

} // namespace launcher
