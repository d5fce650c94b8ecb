/*
 * Maps each module to the record fields it owns and builds the totals and the guarded writes of a
 * trainee's group record on them. Every user write goes through changeUserRecord: it checks the
 * number, reads the record, lets an optional check refuse it, applies a change and writes the
 * record back in place. The pilote record is handled the same way as record 1 of its file. The
 * field writers copy only the fields a mask names from an image, so the other fields keep what is
 * on file.
 */
#include "common/writeback.h"

#include "common/paths.h"

#include <algorithm>

namespace common {
namespace {

using U = FicheUtilisateur;

// The refrigerants module owns six parts, each with a progress field; the other two modules own
// one part each and have none.
const ScoreFields kInstallation[] = {{&U::PointsVestramo, &U::PossibleVestramo}};
const ScoreFields kBasics[] = {{&U::PointsPalundre, &U::PossiblePalundre}};
const ScoreFields kRefrigerants[] = {
    {&U::PointsFluide, &U::PossibleFluide, &U::AvancementFluide},
    {&U::PointsCours, &U::PossibleCours, &U::AvancementCours},
    {&U::PointsDiag134a, &U::PossibleDiag134a, &U::AvancementDiag134a},
    {&U::PointsDiag410A, &U::PossibleDiag410A, &U::AvancementDiag410A},
    {&U::PointsQCM, &U::PossibleQCM, &U::AvancementQCM},
    {&U::PointsPratique, &U::PossiblePratique, &U::AvancementPratique},
};

// Plain int sums with no floor: a module's pair may be negative here; only flooredTotals clamps at
// zero.
ScorePair pairOf(const FicheUtilisateur& r, std::span<const ScoreFields> parts) {
    ScorePair sum;
    for (const ScoreFields& f : parts) {
        sum.points += r.*f.points;
        sum.possible += r.*f.possible;
    }
    return sum;
}

// othersPair subtracts a span from this sum, so for parts taken from these tables the difference
// is exactly the other parts' pair.
ScorePair allPairs(const FicheUtilisateur& r) {
    return pairOf(r, kInstallation) + pairOf(r, kBasics) + pairOf(r, kRefrigerants);
}

// A part is identified by its points member alone.
bool owns(std::span<const ScoreFields> parts, const ScoreFields& f) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const ScoreFields& p) { return p.points == f.points; });
}

} // namespace

std::span<const ScoreFields> moduleFields(Module module) {
    switch (module) {
    case Module::Installation:
        return kInstallation;
    case Module::Basics:
        return kBasics;
    case Module::Refrigerants:
        return kRefrigerants;
    }
    // For a value outside the enum an empty span, whose pair is 0 of 0.
    return {};
}

ScorePair modulePair(const FicheUtilisateur& r, Module module) {
    return pairOf(r, moduleFields(module));
}

ScorePair othersPair(const FicheUtilisateur& r, std::span<const ScoreFields> parts) {
    return allPairs(r) - pairOf(r, parts);
}

ScorePair othersPair(const FicheUtilisateur& r, Module module) {
    return othersPair(r, moduleFields(module));
}

ScorePair recordTotals(const FicheUtilisateur& r) {
    return flooredTotals(allPairs(r));
}

bool namesTrainee(const FicheUtilisateur& r) {
    // QString::trimmed takes off every white space, the tab and the non-breaking space included.
    return !r.name().trimmed().isEmpty();
}

bool isTraineesRecord(const Trainee& trainee, const FicheUtilisateur& r) {
    // A record naming nobody never matches, even when both codes are equal; otherwise a matching
    // name or a matching code is enough.
    return namesTrainee(r) && (r.name() == trainee.name || r.code() == trainee.code);
}

// In evaluation, every part outside `parts` is copied into `known` from the trainee's record on
// file, and `stored` takes the record's pair for `parts`. With no evaluation, or a record that is
// not the trainee's, `known` is left as passed and `stored` stays 0 of 0. Example: others on file
// 30 of 40, own 5 of 10: floored totals of 35 of 50.
ScorePair bandTotals(const Trainee& trainee, std::span<const ScoreFields> parts, std::optional<ScorePair> own,
                     FicheUtilisateur& known) {
    ScorePair stored;
    if (trainee.evaluation) {
        const Loaded<FicheUtilisateur> onFile = readUserRecord(trainee.groupFile, trainee.userNumber);
        if (onFile.whole() && isTraineesRecord(trainee, onFile.record)) {
            for (Module m : {Module::Installation, Module::Basics, Module::Refrigerants})
                for (const ScoreFields& f : moduleFields(m)) {
                    if (owns(parts, f)) continue;
                    known.*f.points = onFile.record.*f.points;
                    known.*f.possible = onFile.record.*f.possible;
                }
            stored = pairOf(onFile.record, parts);
        }
    }
    return flooredTotals(othersPair(known, parts) + own.value_or(stored));
}

// Only an unreadable file stops here; a missing or short pilote file is read as what fromBytes
// makes of the bytes found and written back as record 1, which creates the file. `written` is set
// only on success.
FileStatus updatePilote(const std::function<void(FichePilote&)>& change, FichePilote* written) {
    RecordFile file(pilotePath(), FichePilote::kLength, Creation::OnWrite);
    const RecordRead read = file.read(1);
    if (read.state == RecordState::Unreadable) return FileStatus::failure(read.message);
    FichePilote record = FichePilote::fromBytes(read.bytes);
    change(record);
    FileStatus status = file.write(1, record.toBytes());
    if (status.ok && written) *written = record;
    return status;
}

// Fields outside the mask stay as read, so a launch pending for another module is not overwritten
// by a stale image.
FileStatus writePiloteFields(const FichePilote& image, PiloteFields fields, FichePilote* written) {
    return updatePilote(
        [&](FichePilote& p) {
            if (fields & PiloteField::Lancement) p.Lancement = image.Lancement;
            if (fields & PiloteField::MotPasse) p.MotPasse = image.MotPasse;
            if (fields & PiloteField::NumUtilisateur) p.NumUtilisateur = image.NumUtilisateur;
            if (fields & PiloteField::BipCoupe) p.BipCoupe = image.BipCoupe;
            if (fields & PiloteField::NomGroupe) p.NomGroupe = image.NomGroupe;
            if (fields & PiloteField::CompteurQCM) p.CompteurQCM = image.CompteurQCM;
            if (fields & PiloteField::Reserve2) p.Reserve2 = image.Reserve2;
        },
        written);
}

namespace {

// Why the record read may not be written, or nothing: a check that runs on what is on file.
using RecordCheck = std::function<QString(const RecordRead&, const FicheUtilisateur&, const QString& file)>;

FileStatus changeUserRecord(const QString& groupFile, int number, const RecordCheck& check,
                            const std::function<void(FicheUtilisateur&)>& change, FicheUtilisateur* written) {
    // Refused before any file is opened.
    if (number < 1 || number > kUsersPerGroup)
        return FileStatus::failure(QStringLiteral("Le numéro de stagiaire %1 n’est pas valable (de 1 à %2) : "
                                                  "l’enregistrement n’a pas été fait.")
                                       .arg(number)
                                       .arg(kUsersPerGroup));
    RecordFile file(groupFile, FicheUtilisateur::kLength, Creation::Never);
    const RecordRead read = file.read(number);
    FicheUtilisateur record = FicheUtilisateur::fromBytes(read.bytes);
    // The check runs before the state test so that it can word its own refusal for a missing,
    // absent or cut record; it sees the decoded record even when the read failed.
    if (check)
        if (const QString refused = check(read, record, file.displayName()); !refused.isEmpty())
            return FileStatus::failure(refused);
    // Absent and Partial reads go on: the change is applied to the decoded record and written at
    // its place.
    if (read.state == RecordState::Unreadable || read.state == RecordState::FileMissing)
        return FileStatus::failure(read.message + QStringLiteral(" L’enregistrement n’a pas été fait."));
    change(record);
    // With the blank record as gap filler, writing record 5 into a file of 3 records fills record
    // 4 with blank record bytes rather than zeros.
    FileStatus status = file.write(number, record.toBytes(), FicheUtilisateur::blank());
    if (status.ok && written) *written = record;
    return status;
}

} // namespace

FileStatus updateUserRecord(const QString& groupFile, int number,
                            const std::function<void(FicheUtilisateur&)>& change, FicheUtilisateur* written) {
    return changeUserRecord(groupFile, number, {}, change, written);
}

FileStatus writeUserFields(const QString& groupFile, int number, const FicheUtilisateur& image,
                           UserFields fields, FicheUtilisateur* written) {
    return updateUserRecord(
        groupFile, number,
        [&](FicheUtilisateur& u) {
            if (fields & UserField::CodeUtilisateur) u.CodeUtilisateur = image.CodeUtilisateur;
            if (fields & UserField::NomUtilisateur) u.NomUtilisateur = image.NomUtilisateur;
            if (fields & UserField::EfficaciteMini) u.EfficaciteMini = image.EfficaciteMini;
            if (fields & UserField::Reserve2) u.Reserve2 = image.Reserve2;
        },
        written);
}

FileStatus resetUserRecord(const QString& groupFile, int number, FicheUtilisateur* written) {
    return updateUserRecord(groupFile, number, EffacerResultatsUtilisateur, written);
}

// Capped on the record's own totals: 0 points gives 0, nothing possible keeps the stored
// performance.
float performanceFromTotals(const FicheUtilisateur& r) {
    return performance({r.TotalPoints, r.TotalPossible}, r.Performance, ScoreRule::Capped);
}

FileStatus writeScore(const Trainee& trainee, std::span<const ScoreFields> parts,
                      const FicheUtilisateur& image, const PerformanceRule& rule, FicheUtilisateur* written) {
    const int number = trainee.userNumber;
    // The record the run started from named its trainee (the launcher hands over no blank record):
    // one that is gone, names nobody or names another trainee now belongs to no one, or to whoever
    // the file holds there since it was cut, reset or replaced, and the run's points stay out of it.
    const auto gone = [&](const RecordRead& read, const FicheUtilisateur& onFile, const QString& file) {
        const auto refusal = [&](const QString& why) {
            const ScorePair pair = pairOf(image, parts);
            return QStringLiteral(
                       "Le résultat n’a pas pu être enregistré (%1 points sur %2) : la fiche n° %3 "
                       "du groupe %4 %5.")
                .arg(pair.points)
                .arg(pair.possible)
                .arg(number)
                .arg(file, why);
        };
        // Empty here so that changeUserRecord returns its own message for an unreadable file.
        if (read.state == RecordState::Unreadable) return QString();
        // A missing file, an absent record and a cut record all count as gone.
        if (!read.whole()) return refusal(QStringLiteral("n’existe plus"));
        if (!namesTrainee(onFile)) return refusal(QStringLiteral("ne porte plus le nom d’aucun stagiaire"));
        if (!isTraineesRecord(trainee, onFile))
            return refusal(
                QStringLiteral("est maintenant celle d’un autre stagiaire (%1)").arg(onFile.name()));
        return QString();
    };
    return changeUserRecord(
        trainee.groupFile, number, gone,
        [&](FicheUtilisateur& u) {
            // Only the run's parts are copied from the image; the other modules' fields stay as on
            // file, so a score another module wrote meanwhile is kept in the totals.
            for (const ScoreFields& f : parts) {
                u.*f.points = image.*f.points;
                u.*f.possible = image.*f.possible;
                if (f.progress) u.*f.progress = image.*f.progress;
            }
            const ScorePair totals = recordTotals(u);
            // Totals are recomputed over every part, floored at zero, then saturated into the
            // 16-bit fields.
            u.TotalPoints = sat16(totals.points);
            u.TotalPossible = sat16(totals.possible);
            // Set after the totals because the rule reads the record as changed, e.g.
            // performanceFromTotals reads TotalPoints and TotalPossible.
            u.Performance = rule(u);
        },
        written);
}

FileStatus writeModuleScore(const Trainee& trainee, Module module, const FicheUtilisateur& image,
                            const PerformanceRule& rule, FicheUtilisateur* written) {
    return writeScore(trainee, moduleFields(module), image, rule, written);
}

} // namespace common
