// Program code that includes the layer's inside: must not compile (tests/CMakeLists.txt).
#include "forms/detail/widgets.h"

int layerGuardProbeDetail() {
    return 0;
}
