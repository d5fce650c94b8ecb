// A program file of a source tree that the guard's check must refuse (tests/CMakeLists.txt).
#include <QtWidgets/QPushButton>
