/*
 * One function-local static holds the state; resetting assigns over it, so references taken
 * earlier stay valid.
 */
#include "basics/etatsession.h"

namespace basics {
namespace {
EtatSession& instance() {
    static EtatSession e;
    return e;
}
} // namespace

EtatSession& etat() {
    return instance();
}

void reinitialiserEtat() {
    instance() = EtatSession{};
}

} // namespace basics
