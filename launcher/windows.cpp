#include "launcher/windows.h"

namespace launcher {

// The log-in, password, quiz and about windows are not part of this build yet.
void openLogin() {}
void openManagerPassword() {}
void openQuizRunner() {}
void openAbout() {}

} // namespace launcher
