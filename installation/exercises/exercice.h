// What the component exercises share: the main window reached when it exists, the placement at
// its bottom right just above its status band, and the positions drawn over a picture, which
// follow the installation picture's scale while sizes stay as designed.
#pragma once

#include "forms/control.h"
#include "forms/form.h"
#include "forms/image.h"
#include "installation/frame/vestramo.h"

#include <initializer_list>
#include <span>

namespace installation {

// Top = main Top + main Height - own Height - main Shape1 Height - 100; Left = main Left + main
// Width - own Width - 60 (outer frames, screen twips).
void placerEnBasADroite(forms::Form& f);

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
