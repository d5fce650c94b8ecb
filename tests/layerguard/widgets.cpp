// Program code that reaches a widget past the layer: must not compile (tests/CMakeLists.txt).
#include <QtWidgets/QPushButton>

int layerGuardProbeWidgets() {
    return 0;
}
