// The launcher's operations on the hand-over record "pilote.kor".
#pragma once

#include <QString>

namespace launcher {

// Writes the hand-over record for the start of the module that command names: `Lancement` = 1,
// `NumUtilisateur` = numUtilisateur (0 = training), the module's name in `Reserve2` and, for a
// trainee, his group in `NomGroupe`, leaving every other field as the file holds it. For a trainee
// it then waits two seconds, handling events, so that the module starts at least two seconds after
// the record that names him. Returns false, after telling the user, when the record could not be
// written or another start is already waiting: the caller then starts nothing.
bool PreparerLancement(int numUtilisateur, const QString& command);
// After a start that does not happen (it failed, the log-in was cancelled, the module runs
// already): the hand-over record back as it was before the start, byte for byte, so that no module
// started later by hand runs as this trainee's evaluation.
void AnnulerLancement();
// The launcher's end (its close, a signal, a logout), which may come during a start: that start
// never happens, and its hand-over is put back.
void FinDuLanceur();
// Writes the trainee of a log-in that opens no module (NumUtilisateur only, no wait).
bool EnregistrerConnexion(int numUtilisateur);

// Reads the hand-over record into the launcher's image; a missing or short file leaves a blank
// image, and the user is told (unless tell is false: a window that reads it at each activation
// would tell it again and again).
void RelirePilote(bool tell = true);

// Writes the manager password of the launcher's image into the hand-over record.
bool EcrirePilote();

} // namespace launcher
