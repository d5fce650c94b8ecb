#pragma once
// A window's own icon: the picture its title bar and the window manager's lists show. A window
// without one shows the program's.
#include "forms/surface.h"

namespace forms {

class Form;

void setIcon(Form& f, const Picture& icon);
// The icon set, or an empty picture.
Picture icon(const Form& f);

} // namespace forms
