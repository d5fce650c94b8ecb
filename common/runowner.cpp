/*
 * Ties a module to its program name and keeps the trainee from the run's start, so that the status
 * band and the write-back both work on that trainee. start must come before band or writeBack,
 * since both read the trainee that start stores. writeBack collects failures rather than stopping:
 * the score write and, when a pilote image is given, the `BipCoupe` write are each tried, and each
 * failure adds one French message.
 */
#include "common/runowner.h"

namespace common {

namespace {
// The program name handed to startModule for each module; empty for a value outside the three.
QString programOf(Module module) {
    switch (module) {
    case Module::Installation:
        return QStringLiteral("VESTRAMO");
    case Module::Basics:
        return QStringLiteral("PALUNDRE");
    case Module::Refrigerants:
        return QStringLiteral("TAVERNO");
    }
    return {};
}
} // namespace

RunOwner::RunOwner(Module module) : module_(module) {}

ModuleRun RunOwner::start(WhenNotLaunched rule, bool launcherRuns) {
    ModuleRun run = startModule(programOf(module_), rule, launcherRuns);
    trainee_ = run.trainee;
    return run;
}

ScorePair RunOwner::band(std::optional<ScorePair> own, FicheUtilisateur& known) const {
    return band(moduleFields(module_), own, known);
}

ScorePair RunOwner::band(std::span<const ScoreFields> parts, std::optional<ScorePair> own,
                         FicheUtilisateur& known) const {
    return bandTotals(trainee_, parts, own, known);
}

QStringList RunOwner::writeBack(std::span<const ScoreFields> parts, const FicheUtilisateur& image,
                                const FichePilote* pilote, const PerformanceRule& rule) const {
    QStringList failures;
    if (const FileStatus user = writeScore(trainee_, parts, image, rule); !user.ok) failures << user.message;
    // When the score write succeeded, the pilote file's generic message is replaced by one saying
    // the result was saved; after a score failure, the pilote's own message follows the score's.
    if (pilote)
        if (const FileStatus bip = writePiloteFields(*pilote, PiloteField::BipCoupe); !bip.ok)
            // Told as what failed: the result itself may well be on file.
            failures << (failures.isEmpty()
                             ? QStringLiteral("Le résultat a été enregistré, mais le fichier « pilote.kor » "
                                              "ne peut pas être écrit (fichier ou dossier protégé en "
                                              "écriture ?) : le réglage du son n’y a pas été enregistré.")
                             : bip.message);
    return failures;
}

QStringList RunOwner::writeBack(const FicheUtilisateur& image, const FichePilote* pilote) const {
    return writeBack(moduleFields(module_), image, pilote);
}

} // namespace common
