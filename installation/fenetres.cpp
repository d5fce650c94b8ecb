/*
 * Maps each Fenetre name to an Acces, a set of function pointers that test for, create and release
 * one window class's instance. The map is a single static table built from the module's list at
 * first use. fenetre returns an empty Acces for Count or beyond, so callers test it before use.
 * brancher replaces one entry, and reinitialiserFenetres rebuilds the whole list, dropping every
 * replaced entry. instanceExistante never creates a window, while montrer creates one through
 * instance() when there is none.
 */
#include "installation/fenetres.h"

#include "installation/exercises/cf_vem2.h"
#include "installation/exercises/compschema.h"
#include "installation/exercises/condenseur2.h"
#include "installation/exercises/detendeurq.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/detendeurs.h"
#include "installation/exercises/palubouantcoup2.h"
#include "installation/exercises/prhuil2.h"
#include "installation/questions/paluboutantcoup.h"
#include "installation/questions/palucompresseur.h"
#include "installation/questions/palucondenseur.h"
#include "installation/questions/paludeshydrateur.h"
#include "installation/questions/palupresshuil.h"
#include "installation/questions/paluvem.h"
#include "installation/questions/paluvoyliquide.h"
#include "installation/switches/cfpresecbp.h"
#include "installation/switches/cfprsebpsch.h"
#include "installation/switches/presshp.h"
#include "installation/switches/reglpreshp.h"

#include <array>

namespace installation {

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(Fenetre::Count);

std::size_t i(Fenetre f) {
    return static_cast<std::size_t>(f);
}

// The module's windows. Each component window, once it exists, is put under its name here, and
// from then on its hot spot opens it and the answer box holds it:
//     t[i(Fenetre::PaluVem)] = acces<PaluVem>();
std::array<Acces, kCount> windowsOfTheModule() {
    // Value-initialized, so a name left unset keeps null pointers and tests false: its hot spot
    // reaches nothing.
    std::array<Acces, kCount> t{};
    t[i(Fenetre::PaluVoyLiquide)] = acces<PaluVoyLiquide>();
    t[i(Fenetre::PaluPressHuil)] = acces<PaluPressHuil>();
    t[i(Fenetre::PaluBoutAntCoup)] = acces<PaluBoutAntCoup>();
    t[i(Fenetre::PaluCondenseur)] = acces<PaluCondenseur>();
    t[i(Fenetre::PaluVem)] = acces<PaluVem>();
    t[i(Fenetre::PaluDeshydrateur)] = acces<PaluDeshydrateur>();
    t[i(Fenetre::PaluCompresseur)] = acces<PaluCompresseur>();
    t[i(Fenetre::PressHP)] = acces<PressHP>();
    t[i(Fenetre::CfPreSecBP)] = acces<CfPreSecBP>();
    t[i(Fenetre::CfPrSeBPsch)] = acces<CfPrSeBPsch>();
    t[i(Fenetre::RéglPresHP)] = acces<RéglPresHP>();
    t[i(Fenetre::Condenseur2)] = acces<Condenseur2>();
    t[i(Fenetre::CompSchéma)] = acces<CompSchéma>();
    t[i(Fenetre::CF_VEM2)] = acces<CF_VEM2>();
    t[i(Fenetre::DétendeurQ)] = acces<DétendeurQ>();
    t[i(Fenetre::DétendeurS)] = acces<DétendeurS>();
    t[i(Fenetre::DétendeurQ2)] = acces<DétendeurQ2>();
    t[i(Fenetre::PaluBouAntCoup2)] = acces<PaluBouAntCoup2>();
    t[i(Fenetre::PrHuil2)] = acces<PrHuil2>();
    return t;
}

std::array<Acces, kCount>& table() {
    // A function-local static, so the list is built on the first call from any of the functions
    // below. The language makes that first build happen once even across threads.
    static std::array<Acces, kCount> t = windowsOfTheModule();
    return t;
}

} // namespace

Acces fenetre(Fenetre f) {
    // Count itself and anything past it get an empty Acces rather than indexing outside the table.
    return f < Fenetre::Count ? table()[i(f)] : Acces{};
}

void brancher(Fenetre f, Acces a) {
    if (f < Fenetre::Count) table()[i(f)] = a;
}

void reinitialiserFenetres() {
    // Assigns a freshly built list, so entries put by brancher are lost, not merged.
    table() = windowsOfTheModule();
}

forms::Form* instanceExistante(Fenetre f) {
    const Acces a = fenetre(f);
    // existe is asked first because instance() would create the window, and this function must
    // never do so.
    return a && a.existe() ? &a.instance() : nullptr;
}

bool montrer(Fenetre f) {
    const Acces a = fenetre(f);
    if (!a) return false;
    // instance() creates the window when the module holds none, so showing a name for the first
    // time also builds it.
    a.instance().Show();
    return true;
}

void fermer(Fenetre f) {
    // An instance that exists but is not loaded is left alone, so closing an unopened window does
    // nothing.
    if (forms::Form* w = instanceExistante(f); w && w->Loaded()) w->Unload();
}

void liberer(Fenetre f) {
    if (const Acces a = fenetre(f)) a.liberer();
}

} // namespace installation
