#pragma once
// The start of a program: the layer's own scaling, the application object and the program's names.

#include <QString>
#include <memory>

class QApplication;

namespace forms {

// Makes the program's application object, named `title`, after Screen::takeOverScaling, and reads
// the screen. A display that cannot be opened (no DISPLAY, a platform that fails) ends the program
// with a French message on the error output and status 1: Qt itself would abort, leaving a core
// dump and no word the trainee can read.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& title);

// Takes SIGTERM, SIGHUP and the session manager's order to leave (Qt's Quit) as a close of the main
// window by its close box, without a question; runs the hooks of onSessionSave at the manager's
// request to save; keeps the program running when the session manager goes away (sessionend.cpp);
// and, when the connection to the display breaks, runs those hooks before the program ends
// (displayloss.cpp). Once; startApplication calls it.
void closeAtSessionEnd();

// A write past the process's file-size limit (`ulimit -f`) fails as a write to a full disk does, and
// the program tells it as it tells the others, instead of ending at once by SIGXFSZ without a word.
// startApplication calls it.
void failWritesPastTheFileSizeLimit();

// Loads the sounds' and printing's libraries on another core once the program's first window is on
// screen, so that its first sound, a scored answer's, does not hold the window while they load.
void loadServicesSoon();

} // namespace forms
