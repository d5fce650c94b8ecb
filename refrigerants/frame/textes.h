// The refrigerants module's numbered texts: captions, instructions and notices that the windows
// take by number.
#pragma once

#include <QString>

namespace refrigerants {

// The text of that number; empty for a number the table does not hold.
QString Texte(int numero);

} // namespace refrigerants
