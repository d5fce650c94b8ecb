// The three teaching modules and how the launcher starts them.
#pragma once

#include <QString>

namespace launcher {

enum class Module { Palundre, Vestramo, Taverno };

// The command lines, as the menus give them: training, evaluation of a trainee already logged in,
// and evaluation kept for the log-in.
QString trainingCommand(Module m);
QString evaluationCommand(Module m);
QString loginCommand(Module m);

// Hands the command to the system (no arguments, no wait). When the program cannot be started the
// user is told and false is returned.
bool launchProgram(const QString& command);

// Whether the module that command starts is running already from the program folder, whoever
// started it (this launcher, a launcher of before, a user by hand): then the user is told, and
// nothing may start it again (two runs of one module would write over each other's result).
// Another module may run beside it.
bool moduleDejaOuvert(const QString& command);

// The three starts of the menus.
void startTraining(Module m);
void startEvaluation(Module m);

} // namespace launcher
