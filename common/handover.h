// What a module may trust in the hand-over record before it touches a group file: the group name
// must be a plain "*.KM4" name of an existing file of the groups folder and the user number 0 to 20.
// Anything else sends the module into training mode with a message, and no group file is written.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"

#include <QString>
#include <QStringList>

namespace common {

// The trainee a run writes back to: all a module keeps of its start once the start is done.
struct Trainee {
    bool evaluation = false; // a trainee's record is to be read and written
    QString groupFile;       // full path of the group file, when evaluation
    int userNumber = 0;      // 1 to 20 when evaluation, 0 otherwise
    // Who ran: the record's name and code, without padding, as the run read them at its start. The
    // group editor may change one of them during the run (a rename); a record where both changed
    // is another trainee's (isTraineesRecord).
    QString name = {};
    QString code = {};

    // Whether a run writes its result into the trainee's record, the one rule of the three modules:
    // only an evaluation, and only once an answer was scored in it (a run that scored nothing leaves
    // the record as the last run left it).
    bool writesBack(bool answerScored) const { return evaluation && answerScored; }
};

struct HandOver {
    Trainee trainee;
    QString reason; // French; set when the record asked for a trainee but cannot be trusted
};

HandOver checkHandOver(const FichePilote& pilote);

// What a module does with the hand-over record at start (and the refrigerants module at each later
// read): read record 1 and check the values. A launch belongs to one module and one live launcher:
// the module takes it only when the record names it (`program`, as "VESTRAMO") and the launcher
// that wrote it still runs (launcherRuns: its run lock is held). Then `Lancement` = 0 is written back
// at once (that field only); a launch that cannot be cleared so is not taken, and the messages say
// why. Any other record (no launch, another module's, one left by a launcher gone) gives training
// mode, whatever it names, and stays on file as it is.
struct ModuleStart {
    FichePilote pilote;     // as read, `Lancement` 0
    bool launched = false;  // the launch was this module's, and taken
    bool uncleared = false; // the launch was this module's, but could not be cleared
    HandOver handOver;
    QStringList messages; // French: a missing or short file, a failed write, a distrusted trainee
};
ModuleStart takeHandOver(const QString& program, bool launcherRuns);

// What a module does when the launcher did not start it: run in training, or refuse to run when
// the hand-over record cannot be read or holds no launch for it (and, with RefuseAlsoShort, when
// the record is short).
enum class WhenNotLaunched { Training, Refuse, RefuseAlsoShort };

// A module's start, the same in the three modules: the hand-over taken and, when it names a trainee
// that can be trusted, the trainee's record read whole. Anything less is training: `user` stays
// blank and `pilote.NumUtilisateur` 0, so that nothing writes a user record, and `messages` says
// why, ending with the training notice.
struct ModuleRun {
    bool refused = false;      // the module must not run: nothing was written; `messages` may say why
    FichePilote pilote;        // as read, `Lancement` 0; `NumUtilisateur` 0 in training
    bool launched = false;     // the launch was this module's, and taken
    bool namedTrainee = false; // the record named a trainee, trusted or not
    Trainee trainee;           // evaluation only when the trainee's record was read whole
    FicheUtilisateur user;     // the trainee's record as on file, when evaluation
    QStringList messages;      // French, in the order they arose
};
ModuleRun startModule(const QString& program, WhenNotLaunched rule, bool launcherRuns);

// The notice that ends a message sending a module into training (it begins with a blank).
QString trainingNotice();

} // namespace common
