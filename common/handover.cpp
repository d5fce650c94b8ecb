#include "common/handover.h"

#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "common/writeback.h"

#include <QFileInfo>

namespace common {
QString trainingNotice() {
    return QStringLiteral(" Le module fonctionne en mode entraînement : aucun résultat ne sera enregistré.");
}

HandOver checkHandOver(const FichePilote& pilote) {
    HandOver h;
    const int number = pilote.NumUtilisateur;
    if (number == 0) return h;
    if (number < 0 || number > kUsersPerGroup) {
        h.reason = QStringLiteral("Le numéro de stagiaire %1 transmis par le lanceur n’est pas valable "
                                  "(de 0 à %2).")
                       .arg(number)
                       .arg(kUsersPerGroup) +
                   trainingNotice();
        return h;
    }
    const QString name = pilote.groupName();
    if (name.isEmpty()) {
        h.reason = QStringLiteral("Aucun nom de groupe n’a été transmis par le lanceur.") + trainingNotice();
        return h;
    }
    if (!isPlainName(name) || !name.endsWith(QLatin1String(".KM4"), Qt::CaseInsensitive) ||
        name.size() == 4) {
        h.reason = QStringLiteral("Le nom de groupe « %1 » transmis par le lanceur n’est pas un nom de "
                                  "fichier de groupe valable.")
                       .arg(name) +
                   trainingNotice();
        return h;
    }
    const QString path = findEntry(groupsFolder(), name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        h.reason =
            QStringLiteral("Le fichier de groupe « %1 » est introuvable dans le dossier Groupes.").arg(name) +
            trainingNotice();
        return h;
    }
    h.trainee = {true, path, number};
    return h;
}

ModuleStart takeHandOver() {
    ModuleStart start;
    const Loaded<FichePilote> read = readPilote();
    if (!read.whole()) start.messages << read.message;
    if (read.failed()) return start;
    start.pilote = read.record;
    start.launched = read.record.Lancement != 0;
    start.pilote.Lancement = 0;
    const FileStatus cleared = writePiloteFields(start.pilote, PiloteField::Lancement);
    if (!cleared.ok) start.messages << cleared.message;
    if (start.launched) {
        start.handOver = checkHandOver(start.pilote);
        if (!start.handOver.reason.isEmpty()) start.messages << start.handOver.reason;
    }
    return start;
}

ModuleRun startModule(WhenNotLaunched rule) {
    ModuleRun run;
    if (rule != WhenNotLaunched::Training) {
        // Refused before anything is written.
        const Loaded<FichePilote> read = readPilote();
        if (read.failed() || (rule == WhenNotLaunched::RefuseAlsoShort && !read.whole()) ||
            read.record.Lancement == 0) {
            run.refused = true;
            return run;
        }
    }
    const ModuleStart start = takeHandOver();
    run.pilote = start.pilote;
    run.launched = start.launched;
    run.namedTrainee = start.pilote.NumUtilisateur != 0;
    run.messages = start.messages;
    const Trainee& named = start.handOver.trainee;
    if (named.evaluation) {
        const Loaded<FicheUtilisateur> read = readUserRecord(named.groupFile, named.userNumber);
        if (read.whole()) {
            run.trainee = named;
            run.user = read.record;
        } else {
            run.messages << read.message + trainingNotice();
        }
    }
    if (!run.trainee.evaluation) run.pilote.NumUtilisateur = 0;
    return run;
}

} // namespace common
