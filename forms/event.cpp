/*
 * Writes a failed handler's message to stderr, then records it in the test session's hooks.
 */
#include "forms/event.h"
#include "forms/detail/services.h"
#include <cstdio>

namespace forms::detail {

void reportHandlerError(const char* what) noexcept {
    std::fprintf(stderr, "forms: a handler failed: %s\n", what);
    // The catch keeps this noexcept even when recording fails.
    try {
        if (auto* test = testHooks()) test->record(QStringLiteral("handler-error"), QString::fromUtf8(what));
    } catch (...) {
    }
}

} // namespace forms::detail
