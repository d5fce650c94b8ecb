// The module's windows, one row each: what the main window, the answer box and the start of a run
// know of a window without naming it. A new window of the module registers here, in fenetres.cpp,
// and nowhere else; installation/skeleton/ says which columns an exercise fills.
#pragma once

#include "installation/frame/etatsession.h"

#include <span>

namespace forms {
class Form;
class Image;
} // namespace forms

namespace installation {

class Vestramo;

// What a hot spot does to the main window before its window opens.
enum class AvantOuverture {
    Desactiver,     // the main window disabled; the window gives it back
    DesactiverTout, // also its close button and prompt (Vestramo::retenir)
    Rien,           // the window holds the main window itself
};

struct RoleFenetre {
    // Set while the window is loaded. The answer box holds the window (no input) while it is set
    // at 1, or at any value but 0 with `toutDrapeau`.
    qint16 EtatSession::*ouvert = nullptr;
    bool tenueParMessage = false;
    bool toutDrapeau = false;
    // The component this window takes up: one of the run's series. The main window refuses its hot
    // spot once the flag is set.
    qint16 EtatSession::*fait = nullptr;
    forms::Image Vestramo::*pointChaud = nullptr;
    AvantOuverture avant = AvantOuverture::Desactiver;
    // Released whenever the main window becomes active again: the next opening is a fresh window.
    bool libereeParPrincipale = false;
};

struct FenetreModule {
    forms::Form* (*instance)(); // the window when it has an instance, never created
    void (*ouvrir)();           // shown without blocking, created at first use
    void (*liberer)();          // its instance dropped
    RoleFenetre role;
};

std::span<const FenetreModule> fenetresModule();

// The components a run has to take up: the windows with a done flag.
qint16 nombreComposants();

} // namespace installation
