// What the launcher's secondary windows share: the main window's Enabled state and the grey
// background of the log-in windows. (They are opened through forms::form<T>() like every window.)
#pragma once

namespace forms {
class Form;
}

namespace launcher {

// Every secondary window but the password box disables the main window while it is active.
void setMainEnabled(bool on);

// The vertical grey gradient of the log-in windows, from 245 at the top to 135 at the bottom, in
// the window's own drawing units.
void drawGreyGradient(forms::Form& window);

} // namespace launcher
