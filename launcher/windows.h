// The secondary windows of the launcher, as the menus and the log-in windows open them, and what
// they share: the main window's Enabled state and the grey background of the log-in windows.
#pragma once

namespace forms {
class Form;
}

namespace launcher {

void openLogin();           // the trainee log-in `Login`
void openManagerPassword(); // the manager password box `Login1`
void openGroupEditor();     // `GrpUtili`
void openGroupResults();    // `ResGrp`
void openAbout();           // `Accueil`
// The quiz windows.
void openQuizRunner();  // `QCMkm4`
void openQuizChooser(); // `ChoixQCM`
void openQuizResults(); // `ResultatQCM`

// Every secondary window but the password box disables the main window while it is active.
void setMainEnabled(bool on);

// The vertical grey gradient of the log-in windows, from 245 at the top to 135 at the bottom, in
// the window's own drawing units.
void drawGreyGradient(forms::Form& window);

} // namespace launcher
