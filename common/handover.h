// What a module may trust in the hand-over record before it touches a group file: the group name
// must be a plain "*.KM4" name of an existing file of the groups folder and the user number 0 to 20.
// Anything else sends the module into training mode with a message, and no group file is written.
#pragma once

#include "common/fichepilote.h"

#include <QString>

namespace common {

struct HandOver {
    bool evaluation = false; // a trainee's record is to be read and written
    QString groupFile;       // full path of the group file, when evaluation
    int userNumber = 0;      // 1 to 20 when evaluation, 0 otherwise
    QString reason;          // French; set when the record asked for a trainee but cannot be trusted
};

HandOver checkHandOver(const FichePilote& pilote);

} // namespace common
