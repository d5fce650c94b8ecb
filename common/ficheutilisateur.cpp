/*
 * Implements the user record's reset and the two group-file reads; both reads open the file with
 * Creation::Never and turn each RecordRead into a Loaded record that keeps its read state and
 * message.
 */
#include "common/ficheutilisateur.h"

namespace common {

// Saves the four kept fields, assigns a default-constructed record, then restores them, so every
// other field returns to its default: blanks in texts, zeros elsewhere.
void EffacerResultatsUtilisateur(FicheUtilisateur& u) {
    const FicheUtilisateur blank;
    const QString code = u.CodeUtilisateur;
    const QString name = u.NomUtilisateur;
    const float efficacite = u.EfficaciteMini;
    const QByteArray reserve6 = u.Reserve6;
    u = blank;
    u.CodeUtilisateur = code;
    u.NomUtilisateur = name;
    u.EfficaciteMini = efficacite;
    u.Reserve6 = reserve6;
}

Loaded<FicheUtilisateur> readUserRecord(const QString& groupFile, int number) {
    RecordFile file(groupFile, FicheUtilisateur::kLength, Creation::Never);
    RecordRead r = file.read(number);
    return {FicheUtilisateur::fromBytes(r.bytes), r.state, r.message};
}

QList<Loaded<FicheUtilisateur>> readGroup(const QString& groupFile) {
    RecordFile file(groupFile, FicheUtilisateur::kLength, Creation::Never);
    QList<Loaded<FicheUtilisateur>> out;
    for (int n = 1; n <= kUsersPerGroup; ++n) {
        RecordRead r = file.read(n);
        out.append({FicheUtilisateur::fromBytes(r.bytes), r.state, r.message});
    }
    return out;
}

} // namespace common
