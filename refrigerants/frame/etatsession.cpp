/*
 * One function-local static state, built on first use; a reset assigns a default-constructed
 * value.
 */
#include "refrigerants/frame/etatsession.h"

namespace refrigerants {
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

} // namespace refrigerants
