/*
 * A single function-local static EtatLanceur serves the whole run, and reinitialiserEtat
 * overwrites it with a default-built one.
 */
#include "launcher/etatlanceur.h"

namespace launcher {

namespace {
EtatLanceur& instance() {
    static EtatLanceur state;
    return state;
}
} // namespace

EtatLanceur& etat() {
    return instance();
}

void reinitialiserEtat() {
    instance() = EtatLanceur{};
}

} // namespace launcher
