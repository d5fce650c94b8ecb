// Writing a record back without losing what another program stored meanwhile.
// Programs run side by side and never lock a file, so a program never writes back the image it read
// earlier: each write re-reads the record, changes only the fields the writer owns, and writes it at
// once. A module's write recomputes the totals from the modules' stored pairs as they are on file
// then, so they are the same whatever order the modules write in.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/handover.h"

#include <QFlags>
#include <functional>
#include <optional>
#include <span>

namespace common {

enum class PiloteField : unsigned {
    Lancement = 1,
    MotPasse = 2,
    NumUtilisateur = 4,
    BipCoupe = 8,
    NomGroupe = 16,
    CompteurQCM = 32,
    Reserve2 = 64, // the module a launch was written for (FichePilote::moduleName)
};
Q_DECLARE_FLAGS(PiloteFields, PiloteField)

enum class UserField : unsigned {
    CodeUtilisateur = 1,
    NomUtilisateur = 2,
    EfficaciteMini = 4,
    Reserve2 = 8,
};
Q_DECLARE_FLAGS(UserFields, UserField)

// Whose points: the installation module owns `PointsVestramo`/`PossibleVestramo`, the basics module
// `PointsPalundre`/`PossiblePalundre`, the refrigerants module its six groups of three (offsets 58-93).
enum class Module { Installation, Basics, Refrigerants };

// The fields of one scored part of a record: its points, its possible points and, for the
// refrigerants module's exercises, its progress. A writer owns one or more of them.
struct ScoreFields {
    qint16 FicheUtilisateur::*points;
    qint16 FicheUtilisateur::*possible;
    qint16 FicheUtilisateur::*progress = nullptr;
};

// The parts a module owns: one for the installation and basics modules, the six exercises of the
// refrigerants module.
std::span<const ScoreFields> moduleFields(Module module);

// A module's points on a record (the refrigerants module's six pairs summed).
ScorePair modulePair(const FicheUtilisateur& record, Module module);

// The sums of the stored pairs of every part but `parts`, not floored: the base that a run's own
// pair is added to, so that what a module shows during its run is what its write will store.
ScorePair othersPair(const FicheUtilisateur& record, std::span<const ScoreFields> parts);
ScorePair othersPair(const FicheUtilisateur& record, Module module);

// The totals a record holds: the sums of all the modules' stored pairs, floored at zero
// (flooredTotals). Every write of a score computes them afresh from the pairs, so that the totals
// are the same whatever order the modules write in and whatever totals the file held before.
ScorePair recordTotals(const FicheUtilisateur& record);

// Whether a record names a trainee: its name is not blank (a name of only white space, a tab or a
// non-breaking space included, is blank).
bool namesTrainee(const FicheUtilisateur& record);

// Whether a record is still the trainee's who ran: it names a trainee, and not both its name and its
// code differ from what the run read at its start. The group editor may rename the trainee or change
// the code meanwhile; a record that names nobody, or whose name and code both changed (the line given
// to another trainee, the file replaced by another group's), is no longer the trainee's.
bool isTraineesRecord(const Trainee& trainee, const FicheUtilisateur& record);

// The totals a status band shows: those the trainee's record will hold once the run's own pair, as
// its write will store it, is stored in parts. The other parts' pairs are those of known, whose
// points and possible points are brought up to date first from the trainee's record as it is on file
// now (a module running beside this one writes there too); where that record cannot be read whole or
// is no longer the trainee's, the pairs last read stand. In training nothing is read. Before the
// run's first score (own empty) nothing of the run is to be written: the band shows the record's own
// totals, the run's parts as the file holds them.
ScorePair bandTotals(const Trainee& trainee, std::span<const ScoreFields> parts, std::optional<ScorePair> own,
                     FicheUtilisateur& known);

// Re-reads record 1 of "pilote.kor" (a blank image when the file is missing or short), lets change
// alter it, writes it (creating a missing file). written, when given, receives what was written.
FileStatus updatePilote(const std::function<void(FichePilote&)>& change, FichePilote* written = nullptr);

// The fields of image named in fields go to the file; the others keep what the file holds.
FileStatus writePiloteFields(const FichePilote& image, PiloteFields fields, FichePilote* written = nullptr);

// The same for record number (1 to 20) of an existing group file; the file is never created.
FileStatus updateUserRecord(const QString& groupFile, int number,
                            const std::function<void(FicheUtilisateur&)>& change,
                            FicheUtilisateur* written = nullptr);

// The group editor's fields.
FileStatus writeUserFields(const QString& groupFile, int number, const FicheUtilisateur& image,
                           UserFields fields, FicheUtilisateur* written = nullptr);

// EffacerResultatsUtilisateur applied to the record as it is on file.
FileStatus resetUserRecord(const QString& groupFile, int number, FicheUtilisateur* written = nullptr);

// Computes `Performance` from the record as it will be written (totals already moved; `Performance`
// still as found on file).
using PerformanceRule = std::function<float(const FicheUtilisateur&)>;

// The totals' performance under the modules' rule (ScoreRule::Capped): `TotalPoints` /
// `TotalPossible`, at most 1; 0 when there are no points; the stored one, at most 1, when nothing is
// possible.
float performanceFromTotals(const FicheUtilisateur& record);

// A write-back of the parts a writer owns into the trainee's record: their fields from image, the
// totals recomputed (recordTotals), then `Performance` from rule. The totals and `Performance` image
// holds are not used. Where the record is missing, cut short or no longer the trainee's
// (isTraineesRecord), nothing is written and the failure's message gives the points that could not
// be recorded.
FileStatus writeScore(const Trainee& trainee, std::span<const ScoreFields> parts,
                      const FicheUtilisateur& image, const PerformanceRule& rule = performanceFromTotals,
                      FicheUtilisateur* written = nullptr);

// writeScore with the parts module owns.
FileStatus writeModuleScore(const Trainee& trainee, Module module, const FicheUtilisateur& image,
                            const PerformanceRule& rule = performanceFromTotals,
                            FicheUtilisateur* written = nullptr);

} // namespace common

Q_DECLARE_OPERATORS_FOR_FLAGS(common::PiloteFields)
Q_DECLARE_OPERATORS_FOR_FLAGS(common::UserFields)
