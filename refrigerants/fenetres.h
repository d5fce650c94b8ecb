// The windows that the main window opens and closes by its menus and its close list, reached
// without the main window knowing their classes: each is entered once, by the file of the windows it
// belongs to (fenetres.cpp for the frame's own, fenetres_pratique.cpp, fenetres_diagrammes.cpp).
// A window nobody entered leaves its menu without effect.
#pragma once

#include "forms/form.h"

#include <functional>

namespace refrigerants {

enum class Fenetre {
    QCMfluide,
    Accueil,
    Calculator,
    Cours,
    Diag134a,
    Diag410A,
    Fluide,
    Schema,
    Questions, // whichever of Questions and MisService is open
    CycleR427A,
};

struct Acces {
    std::function<void()> montrer; // shows it (loading it first)
    std::function<void()> fermer;  // closes it, with its close step, when it is loaded
    std::function<void()> oublier; // discards its instance, so that its next opening starts afresh
};

// The usual access to a window class.
template <class T> Acces accesDe() {
    return {[] { forms::form<T>().Show(); },
            [] {
                if (forms::exists<T>() && forms::form<T>().Loaded()) forms::form<T>().Unload();
            },
            [] {
                if (forms::exists<T>()) forms::release<T>();
            }};
}

// The access entered for that window (empty functions when none was).
const Acces& acces(Fenetre f);
void entrer(Fenetre f, Acces a);

// Back to the entries of the three groups below (tests that entered windows of their own).
void reinitialiserFenetres();

// The entries of each group of windows.
void entrerFenetresModule();
void entrerFenetresPratique();
void entrerFenetresDiagrammes();

} // namespace refrigerants
