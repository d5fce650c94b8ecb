/*
 * Keeps one EtatSession for the whole run in a function-local static; reinitialiserEtat replaces
 * it with a default one.
 */
#include "installation/frame/etatsession.h"

namespace installation {

namespace {
EtatSession& instance() {
    static EtatSession state;
    return state;
}
} // namespace

EtatSession& etat() {
    return instance();
}

void reinitialiserEtat() {
    instance() = EtatSession{};
}

} // namespace installation
