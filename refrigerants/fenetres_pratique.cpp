// The practical exercise and the course: their entries in the main window's menus and close list.
#include "refrigerants/fenetres.h"

namespace refrigerants {

void entrerFenetresPratique() {
    // entrer(Fenetre::Cours, accesDe<Cours>());
    // entrer(Fenetre::Questions, ...);
}

} // namespace refrigerants
