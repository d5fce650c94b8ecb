// What the component exercises share: the main window reached when it exists, the placement at
// its bottom right just above its status band, and the positions drawn over a picture, which
// follow the installation picture's scale while sizes stay as designed.
#pragma once

#include "forms/control.h"
#include "forms/form.h"
#include "forms/image.h"
#include "installation/frame/vestramo.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace installation {

// At the bottom right of the main window, when there is one (outer frames, screen twips): Top =
// main Top + main Height - own Height - `marge`, by default the status band's height + 100, just
// above the band; Left = main Left + main Width - own Width - `droite`.
void placerEnBasADroite(forms::Form& f, std::optional<double> marge = {}, double droite = 60);

// Left and Top multiplied by Echelle; sizes unchanged.
void mettreAEchelle(std::initializer_list<forms::Control*> controles);

// A symbol of a drag-and-drop exercise's pool at design: its name, its place and its picture file.
struct DesignSymbole {
    const char* nom;
    double left, top;
    const char* fichier;
};
// Each symbol named, placed and pictured after its design, and dragged by the mouse.
void poserSymboles(std::span<forms::Image* const> symboles, std::span<const DesignSymbole> design);

} // namespace installation
