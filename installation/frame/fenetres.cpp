#include "installation/frame/fenetres.h"

#include "forms/find.h"
#include "installation/exercises/cf_vem2.h"
#include "installation/exercises/compschema.h"
#include "installation/exercises/detendeurq.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/detendeurs.h"
#include "installation/exercises/palubouantcoup2.h"
#include "installation/exercises/prhuil2.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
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
#include "installation/switches/presshp2.h"
#include "installation/switches/reglpreshp.h"

#include <algorithm>

namespace installation {

namespace {

template <class T> FenetreModule fenetre(RoleFenetre role) {
    return {[]() -> forms::Form* { return forms::find<T>(); }, [] { forms::form<T>().Show(); },
            [] { forms::release<T>(); }, role};
}

// A question window's row: its open flag, and behind a hot spot the component it takes up, are
// the window's own (`kDrapeaux`).
template <class T> FenetreModule question(RoleFenetre role) {
    role.ouvert = T::kDrapeaux.ouvert;
    if (role.pointChaud) role.fait = T::kDrapeaux.fait;
    return fenetre<T>(role);
}

using E = EtatSession;
using V = Vestramo;

// The low-pressure switch questions are held by the answer box too: an answer typed on behind the
// box would be judged while the box still shows the last one. The accumulator calculation, which
// leaves the main window enabled, is held as well; it marks itself open with -1.
const FenetreModule kFenetres[] = {
    // The component question windows, each behind its hot spot.
    question<PaluVoyLiquide>({.tenueParMessage = true, .pointChaud = &V::Image1}),
    question<PaluPressHuil>({.tenueParMessage = true, .pointChaud = &V::Image11}),
    question<PaluBoutAntCoup>({.tenueParMessage = true, .pointChaud = &V::Image7}),
    question<PaluCondenseur>({.tenueParMessage = true, .pointChaud = &V::ImClicCond}),
    question<PaluVem>({.tenueParMessage = true, .pointChaud = &V::ImClicVem}),
    question<PaluDeshydrateur>({.tenueParMessage = true, .pointChaud = &V::ImClikDeshy}),
    question<PaluCompresseur>(
        {.tenueParMessage = true, .pointChaud = &V::ImCompresseur, .libereeParPrincipale = true}),
    question<DétendeurQ>(
        {.tenueParMessage = true, .pointChaud = &V::ImClikDet, .libereeParPrincipale = true}),
    question<CfPreSecBP>(
        {.tenueParMessage = true, .pointChaud = &V::ImClikPrBPsec, .avant = AvantOuverture::DesactiverTout}),
    question<PressHP>({.tenueParMessage = true,
                       .pointChaud = &V::ImClikPresHP,
                       .avant = AvantOuverture::Rien,
                       .libereeParPrincipale = true}),
    // The windows that follow them.
    question<DétendeurQ2>({.tenueParMessage = true, .libereeParPrincipale = true}),
    fenetre<PrHuil2>({.ouvert = &E::PrHuil2Ouvert, .tenueParMessage = true}),
    fenetre<CF_VEM2>({.ouvert = &E::CF_VEM2Ouvert, .tenueParMessage = true}),
    fenetre<PaluBouAntCoup2>(
        {.ouvert = &E::PaluBouAntCoup2Ouvert, .tenueParMessage = true, .toutDrapeau = true}),
    fenetre<CompSchéma>({.libereeParPrincipale = true}),
    fenetre<DétendeurS>({.libereeParPrincipale = true}),
    fenetre<RéglPresHP>({.libereeParPrincipale = true}),
    fenetre<CfPrSeBPsch>({.libereeParPrincipale = true}),
    fenetre<PressHP2>({.libereeParPrincipale = true}),
    // The answer box itself.
    fenetre<Message>({.ouvert = &E::MessageOuvert, .libereeParPrincipale = true}),
};

} // namespace

std::span<const FenetreModule> fenetresModule() {
    return kFenetres;
}

qint16 nombreComposants() {
    return static_cast<qint16>(
        std::ranges::count_if(kFenetres, [](const FenetreModule& f) { return f.role.fait != nullptr; }));
}

} // namespace installation
