// The module's windows as the frame reaches them: the main window's hot spots, the answer box and
// the notes pages open, disable, close and release the question, exercise and safety-switch windows
// by name, without knowing their classes. A name whose window the module does not have yet reaches
// nothing: its hot spot does nothing, and the answer box has nothing to disable.
#pragma once

#include "forms/form.h"

#include <cstddef>

namespace installation {

enum class Fenetre {
    // Opened by the installation picture's hot spots.
    PaluVoyLiquide,
    PaluPressHuil,
    PaluBoutAntCoup,
    PaluCondenseur,
    PaluVem,
    PaluDeshydrateur,
    PaluCompresseur,
    DétendeurQ,
    CfPreSecBP,
    PressHP,
    // Further on in the components' chains.
    DétendeurQ2,
    DétendeurS,
    PrHuil2,
    CF_VEM2,
    CompSchéma,
    PaluBouAntCoup2,
    RéglPresHP,
    CfPrSeBPsch,
    Condenseur2,
    Count
};

// How to reach one window class.
struct Acces {
    bool (*existe)() = nullptr;           // the module holds an instance
    forms::Form& (*instance)() = nullptr; // the instance, created when there is none
    void (*liberer)() = nullptr;          // drops the module's reference to it
    explicit operator bool() const { return instance != nullptr; }
};

template <class T> Acces acces() {
    return {&forms::exists<T>, []() -> forms::Form& { return forms::form<T>(); }, &forms::release<T>};
}

// The window's access; an empty one while the module has no such window.
Acces fenetre(Fenetre f);
// Puts a window class under a name (the module's own list does it at first use; tests put stand-ins).
void brancher(Fenetre f, Acces a);
// Forgets every stand-in and goes back to the module's own list (tests).
void reinitialiserFenetres();

// The window's instance when it has one, without creating it.
forms::Form* instanceExistante(Fenetre f);
// Shows it without blocking; false (and nothing shown) when the module has no such window.
bool montrer(Fenetre f);
// Closes it when it is loaded; nothing when it is not.
void fermer(Fenetre f);
void liberer(Fenetre f);

} // namespace installation
