/*
 * Turns the hand-over record into a module's start. takeHandOver reads pilote.kor, clears a launch
 * meant for this module and has checkHandOver vet the trainee it names. startModule may refuse
 * before any of that, then reads the trainee's record. Any failed step leaves the run in training
 * with NumUtilisateur 0, and the messages gather in the order the steps run.
 */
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
    // User number 0 means no trainee: an empty HandOver with evaluation false and no reason, so no
    // message is added.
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
    // Besides names with separators, "..", or control characters, this refuses a name that is
    // exactly ".KM4", with nothing before the extension.
    if (!isPlainName(name) || !name.endsWith(QLatin1String(".KM4"), Qt::CaseInsensitive) ||
        name.size() == 4) {
        h.reason = QStringLiteral("Le nom de groupe « %1 » transmis par le lanceur n’est pas un nom de "
                                  "fichier de groupe valable.")
                       .arg(name) +
                   trainingNotice();
        return h;
    }
    // findEntry matches case-insensitively, so "groupe.km4" finds "GROUPE.KM4"; an empty result or
    // a folder of that name is refused.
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

namespace {
// Whether the record holds a launch for this module from a launcher that still runs.
bool launchFor(const Loaded<FichePilote>& read, const QString& program, bool launcherRuns) {
    return !read.failed() && read.record.Lancement != 0 && read.record.moduleName() == program &&
           launcherRuns;
}
} // namespace

ModuleStart takeHandOver(const QString& program, bool launcherRuns) {
    ModuleStart start;
    const Loaded<FichePilote> read = readPilote();
    // A short record is still used, with its message; only a failed read returns at once with the
    // default pilote.
    if (!read.whole()) start.messages << read.message;
    if (read.failed()) return start;
    start.pilote = read.record;
    // Lancement is zeroed in the copy whether or not the launch is taken; only the write below
    // puts that zero on file.
    start.pilote.Lancement = 0;
    if (!launchFor(read, program, launcherRuns)) return start;
    const FileStatus cleared = writePiloteFields(start.pilote, PiloteField::Lancement);
    if (!cleared.ok) {
        // Taken without being cleared, the launch would stay for the next start.
        start.messages << QStringLiteral(
            "Le fichier « pilote.kor » ne peut pas être écrit (fichier ou dossier "
            "protégé en écriture ?) : le lancement préparé par KORMILAN n’a pas "
            "pu y être effacé, et n’est pas pris.");
        start.uncleared = true;
        return start;
    }
    start.launched = true;
    start.handOver = checkHandOver(start.pilote);
    if (!start.handOver.reason.isEmpty()) start.messages << start.handOver.reason;
    return start;
}

ModuleRun startModule(const QString& program, WhenNotLaunched rule, bool launcherRuns) {
    ModuleRun run;
    if (rule != WhenNotLaunched::Training) {
        // Refused before anything is written.
        const Loaded<FichePilote> read = readPilote();
        // With RefuseAlsoShort, a short record refuses even when it holds this module's launch;
        // with Refuse, a short record that holds one is accepted.
        if ((rule == WhenNotLaunched::RefuseAlsoShort && !read.whole()) ||
            !launchFor(read, program, launcherRuns)) {
            run.refused = true;
            return run;
        }
    }
    const ModuleStart start = takeHandOver(program, launcherRuns);
    run.pilote = start.pilote;
    run.launched = start.launched;
    run.namedTrainee = start.pilote.NumUtilisateur != 0;
    run.messages = start.messages;
    // takeHandOver reads the record a second time; a launch not taken there, including one whose
    // clearing failed, still refuses outside Training.
    if (!start.launched && rule != WhenNotLaunched::Training) {
        run.refused = true;
        return run;
    }
    // The failed-clear message is the last one added, so the training notice is appended to that
    // message.
    if (start.uncleared) run.messages.last() += trainingNotice();
    const Trainee& named = start.handOver.trainee;
    if (named.evaluation) {
        const Loaded<FicheUtilisateur> read = readUserRecord(named.groupFile, named.userNumber);
        // A short or missing user record means training rather than evaluating against a blank
        // image.
        if (read.whole()) {
            run.trainee = named;
            run.trainee.name = read.record.name();
            run.trainee.code = read.record.code();
            run.user = read.record;
        } else {
            run.messages << read.message + trainingNotice();
        }
    }
    // NumUtilisateur is zeroed in every run that is not an evaluation, so the returned pilote
    // names no user record.
    if (!run.trainee.evaluation) run.pilote.NumUtilisateur = 0;
    return run;
}

} // namespace common
