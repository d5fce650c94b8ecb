#pragma once
// The programs that app().StartProgram started and whether each still runs, so that a program is
// not started twice over itself (two runs of one module would write over each other's result).
#include <QString>

namespace forms {

// Whether the program that app().StartProgram last started for the program `command` names
// (spelt any way StartProgram accepts) is still running. A program started otherwise, or by an
// earlier run of this program, is not known. In a test session a started program runs until the
// test ends it.
bool ProgramRunning(const QString& command);

namespace testing {
// A program that app().StartProgram started ends (file: as the "started" channel names it).
void exitProgram(const QString& file);
} // namespace testing

} // namespace forms
