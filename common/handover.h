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
// read): read record 1, write `Lancement` = 0 back at once (that field only), check the values. A
// record whose launch flag was not set gives training mode, whatever it names.
struct ModuleStart {
    FichePilote pilote;    // as read, `Lancement` already 0
    bool launched = false; // `Lancement` was not 0 on file
    HandOver handOver;
    QStringList messages; // French: a missing or short file, a failed write, a distrusted trainee
};
ModuleStart takeHandOver();

// What a module does when the launcher did not start it: run in training, or refuse to run when
// the hand-over record cannot be read or its launch flag is not set (and, with RefuseAlsoShort, when
// the record is short).
enum class WhenNotLaunched { Training, Refuse, RefuseAlsoShort };

// A module's start, the same in the three modules: the hand-over taken and, when it names a trainee
// that can be trusted, the trainee's record read whole. Anything less is training: `user` stays
// blank and `pilote.NumUtilisateur` 0, so that nothing writes a user record, and `messages` says
// why, ending with the training notice.
struct ModuleRun {
    bool refused = false;      // the module must not run: nothing was written, the rest is blank
    FichePilote pilote;        // as read, `Lancement` already 0; `NumUtilisateur` 0 in training
    bool launched = false;     // `Lancement` was not 0 on file
    bool namedTrainee = false; // the record named a trainee, trusted or not
    Trainee trainee;           // evaluation only when the trainee's record was read whole
    FicheUtilisateur user;     // the trainee's record as on file, when evaluation
    QStringList messages;      // French, in the order they arose
};
ModuleRun startModule(WhenNotLaunched rule);

// The notice that ends a message sending a module into training (it begins with a blank).
QString trainingNotice();

} // namespace common
