// The module's numbered texts: the answer labels' captions (1 to 20), the elementary circuit's title
// and instructions (21, 22, 24) and the main window's title (23). The runs of blanks inside 22 and
// 24 break the instruction box's lines where its layout needs it.
#pragma once

#include <QString>

namespace basics {

// The text of that number; empty for a number the table does not hold.
QString Texte(int numero);

} // namespace basics
