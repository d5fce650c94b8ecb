/*
 * Steps the molecule round the circuit one tick at a time from kTrajet, and replays a count of
 * steps from a fresh window.
 */
#include "basics/trajet.h"

namespace basics {

void PasTrajet(int& compteurTrajet, Molecule& m, double echelle, double gaucheDepart, double hautDepart) {
    const int n = ++compteurTrajet;
    if (n >= kTicksParTour) {
        compteurTrajet = 0;
        m.Top = hautDepart;
        m.Left = gaucheDepart;
        m.Taille = kTailleMolecule;
        m.Bordure = 9;
        return;
    }
    for (const LigneTrajet& row : kTrajet) {
        // The rows' ranges do not overlap, so at most one row applies. The special changes test
        // the row's first tick, so they repeat on each tick of that row: ticks 609 to 631 each
        // hide the molecule.
        if (n < row.premier || n > row.dernier) continue;
        if (row.premier == 1) m.Remplissage = 9;
        if (row.premier == 609) m.Visible = false;
        if (row.premier == 632) m.Visible = true;
        m.Left += row.dx * echelle;
        m.Top += row.dy * echelle;
        if (row.premier == 363) {
            m.Taille = 70;
            m.Remplissage = 12;
        }
        if (row.premier == 504) m.Taille = 60;
        if (row.premier == 538) {
            m.Remplissage = 14;
            m.Taille = 50;
            m.Bordure = 14;
        }
        return;
    }
}

// The start place is scaled once here and reused as the lap's return point; at scale 0.5 it is
// (1990, 1455).
Molecule MoleculeApres(int ticks, double echelle) {
    Molecule m;
    m.Left *= echelle;
    m.Top *= echelle;
    const double gauche = m.Left, haut = m.Top;
    int compteur = 0;
    for (int i = 0; i < ticks; ++i)
        PasTrajet(compteur, m, echelle, gauche, haut);
    return m;
}

} // namespace basics
