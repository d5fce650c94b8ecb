// A test of a source tree that the guard's check must refuse (tests/CMakeLists.txt).
#include "forms/detail/widgets.h"
