// What the launcher's typing boxes share: the whole text selected, as the focus's arrival selects
// it in the log-in and group windows, and a typed value refused.
#pragma once

#include "forms/textbox.h"

#include <QString>

namespace launcher {

void selectionnerTout(forms::TextBox& box);
// The message, then the box focused with its text selected, ready to be typed again.
void refuser(forms::TextBox& box, const QString& message, const QString& titre);

} // namespace launcher
