// The launcher's numbered texts: the captions, tooltips and prompts its windows look up by number.
#pragma once

#include <QString>

namespace launcher {

// The text of number n; an unknown number gives an empty text.
QString TexteNumerote(int n);

} // namespace launcher
