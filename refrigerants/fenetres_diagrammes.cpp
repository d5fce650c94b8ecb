// The diagram exercises and the R427A cycle tool: their entries in the main window's menus and close
// list.
#include "refrigerants/fenetres.h"

#include "refrigerants/diagrams/cycler427a.h"
#include "refrigerants/diagrams/diag134a.h"
#include "refrigerants/diagrams/diag410a.h"

namespace refrigerants {

void entrerFenetresDiagrammes() {
    entrer(Fenetre::Diag134a, accesDe<Diag134a>());
    entrer(Fenetre::Diag410A, accesDe<Diag410A>());
    entrer(Fenetre::CycleR427A, accesDe<CycleR427A>());
}

} // namespace refrigerants
