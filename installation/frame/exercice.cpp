/*
 * Helps exercise windows place themselves under the main window and scale their drawn positions.
 * It also fills a drag-and-drop pool from a design table.
 */
#include "installation/frame/exercice.h"

#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"

namespace installation {

void placerEnBasADroite(forms::Form& f, std::optional<double> marge, double droite) {
    Vestramo* m = principale();
    if (!m) return;
    // Example: main Top 1000, Height 6000, own Height 2000, band height 400 gives 1000 + 6000 -
    // 2000 - 500 = 4500.
    f.setTop(m->Top() + m->Height() - f.Height() - marge.value_or(m->Shape1.Height() + 100));
    f.setLeft(m->Left() + m->Width() - f.Width() - droite);
}

void mettreAEchelle(std::initializer_list<forms::Control*> controles) {
    const double echelle = etat().Echelle;
    for (forms::Control* c : controles)
        c->Move(c->Left() * echelle, c->Top() * echelle);
}

void poserSymboles(std::span<forms::Image* const> symboles, std::span<const DesignSymbole> design) {
    // Stops at the shorter of the two spans, so extra images or extra design rows are left
    // untouched.
    for (std::size_t i = 0; i < symboles.size() && i < design.size(); ++i) {
        forms::Image& s = *symboles[i];
        s.setName(QString::fromUtf8(design[i].nom));
        s.Move(design[i].left, design[i].top);
        s.setPictureFile(QString::fromUtf8(design[i].fichier));
        s.setDragMode(forms::DragMode::Automatic);
    }
}

} // namespace installation
