#pragma once
// The run locks of the programs that run once (forms/programs.h). Layer use.
#include <QString>

namespace forms::detail {

// Whether a run of `program` ("VESTRAMO") holds its lock for the program folder now.
bool runLockHeld(const QString& program);

} // namespace forms::detail
