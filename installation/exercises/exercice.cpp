/*
 * Helpers shared by the exercise windows. placerEnBasADroite and montrerVisage do nothing when
 * principale() returns null. mettreAEchelle multiplies only Left and Top by the session's Echelle.
 */
#include "installation/exercises/exercice.h"

#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"

namespace installation {

void placerEnBasADroite(forms::Form& f) {
    Vestramo* m = principale();
    if (!m) return;
    f.setTop(m->Top() + m->Height() - f.Height() - m->Shape1.Height() - 100);
    f.setLeft(m->Left() + m->Width() - f.Width() - 60);
}

void mettreAEchelle(std::initializer_list<forms::Control*> controles) {
    const double echelle = etat().Echelle;
    for (forms::Control* c : controles)
        c->Move(c->Left() * echelle, c->Top() * echelle);
}

void montrerVisage(Visage v) {
    Vestramo* m = principale();
    if (!m) return;
    // Rire shows ImRire, Sourire shows ImSourir, and any other value shows ImTriste; no face is
    // hidden here.
    forms::Image& face = v == Visage::Rire ? m->ImRire : v == Visage::Sourire ? m->ImSourir : m->ImTriste;
    face.setVisible(true);
}

} // namespace installation
