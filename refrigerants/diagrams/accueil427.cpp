/*
 * Builds the cycle tool's about box on the module's about box. Loading it shows it, and oublier
 * releases its form.
 */
#include "refrigerants/diagrams/accueil427.h"

namespace refrigerants {

Accueil427::Accueil427() : BoiteAPropos(false) {
    setName(QStringLiteral("Accueil427"));
    lblProductName.setCaption(QStringLiteral("Taverno"));
}

void Accueil427::Form_Load() {
    BoiteAPropos::Form_Load();
    Show();
}

void Accueil427::oublier() {
    forms::release<Accueil427>();
}

} // namespace refrigerants
