/*
 * Keeps a table that maps each window to its show, close and forget functions; the three group
 * functions fill it lazily on the first lookup. For a window nobody entered, acces answers a
 * do-nothing entry, and reinitialiserFenetres empties the table so the next lookup refills it.
 */
#include "refrigerants/fenetres.h"

#include "refrigerants/accueil.h"
#include "refrigerants/etatsession.h"
#include "refrigerants/fluide.h"
#include "refrigerants/qcmfluide.h"
#include "refrigerants/schema.h"
#include "sharedwindows/calculator.h"

#include <map>

namespace refrigerants {
namespace {

bool rempli = false;

std::map<Fenetre, Acces>& table() {
    static std::map<Fenetre, Acces> t;
    // The flag is raised before the group functions run because they call entrer, which calls
    // table() again; raised afterwards, that would recurse without end.
    if (!rempli) {
        rempli = true;
        entrerFenetresModule();
        entrerFenetresPratique();
        entrerFenetresDiagrammes();
    }
    return t;
}

} // namespace

const Acces& acces(Fenetre f) {
    // Static, so the reference returned for a window nobody entered stays valid.
    static const Acces vide{[] {}, [] {}, [] {}};
    const auto& t = table();
    const auto it = t.find(f);
    return it == t.end() ? vide : it->second;
}

void reinitialiserFenetres() {
    table().clear();
    rempli = false;
}

void entrer(Fenetre f, Acces a) {
    table()[f] = std::move(a);
}

void entrerFenetresModule() {
    Acces calculatrice = accesDe<modules::CalculatorTV>();
    calculatrice.montrer = [] {
        auto& c = forms::form<modules::CalculatorTV>();
        c.Activated = [] { etat().CalculatorOuvert = Vrai; };
        // Closing it disarms the scoring of the next answer of the open exercise.
        c.Closed = [] {
            etat().CalculatorOuvert = Faux;
            etat().NotationActive = Faux;
        };
        c.Show();
    };
    entrer(Fenetre::Calculator, calculatrice);
    entrer(Fenetre::Fluide, accesDe<Fluide>());
    entrer(Fenetre::Accueil, accesDe<Accueil>());
    entrer(Fenetre::QCMfluide, accesDe<QCMfluide>());
    entrer(Fenetre::Schema, accesDe<Schema>());
}

} // namespace refrigerants
