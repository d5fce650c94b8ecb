#pragma once
// The run locks of the programs that run once (forms/programs.h). Layer use.
#include <QString>

namespace forms::detail {

// Whether a run of `program` ("VESTRAMO") holds its lock for the program folder now.
bool runLockHeld(const QString& program);
// Gives back every run lock that this program holds, their files removed: the program ends.
void giveBackRunLocks();

} // namespace forms::detail
