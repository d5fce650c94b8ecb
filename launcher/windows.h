// The secondary windows the main window's menus open: the trainee log-in, the manager password
// box, the quiz runner and the about box. Each shows its window when this build has it, and does
// nothing otherwise.
#pragma once

namespace launcher {

void openLogin();
void openManagerPassword();
void openQuizRunner();
void openAbout();

} // namespace launcher
