#include "forms/event.h"
#include "forms/testing.h"
#include <cstdio>

namespace forms::detail {

void reportHandlerError(const char* what) noexcept {
    std::fprintf(stderr, "forms: a handler failed: %s\n", what);
    try {
        testing::record(QStringLiteral("handler-error"), QString::fromUtf8(what));
    } catch (...) {
    }
}

} // namespace forms::detail
