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

using E = EtatSession;
using V = Vestramo;

// The low-pressure switch questions are held by the answer box too: an answer typed on behind the
// box would be judged while the box still shows the last one. The accumulator calculation, which
// leaves the main window enabled, is held as well; it marks itself open with -1.
const FenetreModule kFenetres[] = {
    // The component question windows, each behind its hot spot.
    fenetre<PaluVoyLiquide>({.ouvert = &E::PaluVoyLiquideOuvert,
                             .tenueParMessage = true,
                             .fait = &E::VoyLiquideFait,
                             .pointChaud = &V::Image1}),
    fenetre<PaluPressHuil>({.ouvert = &E::PaluPressHuilOuvert,
                            .tenueParMessage = true,
                            .fait = &E::PressHuilFait,
                            .pointChaud = &V::Image11}),
    fenetre<PaluBoutAntCoup>({.ouvert = &E::PaluBoutAntCoupOuvert,
                              .tenueParMessage = true,
                              .fait = &E::BoutAntCoupFait,
                              .pointChaud = &V::Image7}),
    fenetre<PaluCondenseur>({.ouvert = &E::PaluCondenseurOuvert,
                             .tenueParMessage = true,
                             .fait = &E::CondenseurFait,
                             .pointChaud = &V::ImClicCond}),
    fenetre<PaluVem>({.ouvert = &E::PaluVemOuvert,
                      .tenueParMessage = true,
                      .fait = &E::VemFait,
                      .pointChaud = &V::ImClicVem}),
    fenetre<PaluDeshydrateur>({.ouvert = &E::PaluDeshydrateurOuvert,
                               .tenueParMessage = true,
                               .fait = &E::DeshydrateurFait,
                               .pointChaud = &V::ImClikDeshy}),
    fenetre<PaluCompresseur>({.ouvert = &E::PaluCompresseurOuvert,
                              .tenueParMessage = true,
                              .fait = &E::CompresseurFait,
                              .pointChaud = &V::ImCompresseur,
                              .libereeParPrincipale = true}),
    fenetre<DétendeurQ>({.ouvert = &E::DétendeurQOuvert,
                         .tenueParMessage = true,
                         .fait = &E::DétendeurFait,
                         .pointChaud = &V::ImClikDet,
                         .libereeParPrincipale = true}),
    fenetre<CfPreSecBP>({.ouvert = &E::CfPreSecBPOuvert,
                         .tenueParMessage = true,
                         .fait = &E::PressBPFait,
                         .pointChaud = &V::ImClikPrBPsec,
                         .avant = AvantOuverture::DesactiverTout}),
    fenetre<PressHP>({.ouvert = &E::PressHPOuvert,
                      .tenueParMessage = true,
                      .fait = &E::PressHPFait,
                      .pointChaud = &V::ImClikPresHP,
                      .avant = AvantOuverture::Rien,
                      .libereeParPrincipale = true}),
    // The windows that follow them.
    fenetre<DétendeurQ2>(
        {.ouvert = &E::DétendeurQ2Ouvert, .tenueParMessage = true, .libereeParPrincipale = true}),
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
