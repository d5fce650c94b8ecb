/*
 * Judges an answer label against the molecule's position, comparing it with that label's scaled
 * rectangles.
 */
#include "basics/zones.h"

namespace basics {
namespace {

// A bound is scaled and kept in single precision, as the window stores its positions.
bool strictementEntre(double v, int borne1, int borne2, double echelle) {
    const float bas = float(borne1 * echelle), haut = float(borne2 * echelle);
    return v > bas && v < haut;
}

bool dansGauche(const Rectangle& r, double left, double echelle) {
    return strictementEntre(left, r.gauche1, r.gauche2, echelle);
}
bool dansHaut(const Rectangle& r, double top, double echelle) {
    return r.sansHaut || strictementEntre(top, r.haut1, r.haut2, echelle);
}

} // namespace

const Etiquette& etiquette(int numero) {
    // at() throws std::out_of_range for a number outside 1 to 20.
    return kEtiquettes.at(numero - 1);
}

bool ReponseJuste(int numero, double left, double top, double echelle) {
    const Etiquette& e = etiquette(numero);
    // Once left is inside zone1's horizontal bounds, zone1's vertical test alone decides. Label 10
    // at left 2000, top 3100 is wrong without zone2 being tried.
    if (dansGauche(e.zone1, left, echelle)) return dansHaut(e.zone1, top, echelle);
    // Label 4 at left 6000, top 3000 misses zone1's 8040 to 11040 and is right through zone2.
    return e.deuxZones && dansGauche(e.zone2, left, echelle) && dansHaut(e.zone2, top, echelle);
}

} // namespace basics
