// The module's windows as the main window and the answer box know them: which the box holds while
// it is open, and which the main window lets go of each time it becomes active again.
#include "installation_fixture.h"

#include "installation/exercises/cf_vem2.h"
#include "installation/exercises/compschema.h"
#include "installation/exercises/detendeurq.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/detendeurs.h"
#include "installation/exercises/palubouantcoup2.h"
#include "installation/exercises/prhuil2.h"
#include "installation/frame/message.h"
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

#include <functional>

namespace {

using installation::EtatSession;
using installation::Message;

struct Fenetre {
    const char* nom;
    std::function<forms::Form&()> instance; // created when needed
    std::function<bool()> existe;
};
template <class T> Fenetre fenetre(const char* nom) {
    return {nom, []() -> forms::Form& { return forms::form<T>(); }, [] { return forms::exists<T>(); }};
}

struct Windows : InstallationTest {};

// Every window that marks itself open is held by the box while it shows, and given back after.
TEST_F(Windows, TheAnswerBoxHoldsEachWindowThatMarksItselfOpen) {
    struct Cas {
        Fenetre fenetre;
        qint16 EtatSession::*ouvert;
        qint16 valeur; // what the window sets while it is open
    };
    using E = EtatSession;
    const Cas cas[] = {
        {fenetre<installation::PaluVoyLiquide>("PaluVoyLiquide"), &E::PaluVoyLiquideOuvert, 1},
        {fenetre<installation::PaluCompresseur>("PaluCompresseur"), &E::PaluCompresseurOuvert, 1},
        {fenetre<installation::PaluCondenseur>("PaluCondenseur"), &E::PaluCondenseurOuvert, 1},
        {fenetre<installation::PaluDeshydrateur>("PaluDeshydrateur"), &E::PaluDeshydrateurOuvert, 1},
        {fenetre<installation::PaluVem>("PaluVem"), &E::PaluVemOuvert, 1},
        {fenetre<installation::PaluBoutAntCoup>("PaluBoutAntCoup"), &E::PaluBoutAntCoupOuvert, 1},
        {fenetre<installation::PaluPressHuil>("PaluPressHuil"), &E::PaluPressHuilOuvert, 1},
        {fenetre<installation::DétendeurQ>("DétendeurQ"), &E::DétendeurQOuvert, 1},
        {fenetre<installation::DétendeurQ2>("DétendeurQ2"), &E::DétendeurQ2Ouvert, 1},
        {fenetre<installation::PressHP>("PressHP"), &E::PressHPOuvert, 1},
        {fenetre<installation::PrHuil2>("PrHuil2"), &E::PrHuil2Ouvert, 1},
        {fenetre<installation::CF_VEM2>("CF_VEM2"), &E::CF_VEM2Ouvert, 1},
        {fenetre<installation::CfPreSecBP>("CfPreSecBP"), &E::CfPreSecBPOuvert, 1},
        {fenetre<installation::PaluBouAntCoup2>("PaluBouAntCoup2"), &E::PaluBouAntCoup2Ouvert, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre.nom);
        forms::Form& w = c.fenetre.instance();
        w.Show();
        ASSERT_EQ(e().*c.ouvert, c.valeur);
        // A window that is not open (its flag down) is not touched, even while it exists.
        forms::Form& autre = forms::form<installation::CompSchéma>();
        ft::at(1, [&] {
            EXPECT_FALSE(w.Enabled());
            EXPECT_TRUE(autre.Enabled());
            ft::click(forms::form<Message>().B_OK);
        });
        e().TexteReponse = QStringLiteral("x");
        forms::form<Message>().Show();
        EXPECT_TRUE(w.Enabled());
        if (w.Loaded()) w.Unload();
        EXPECT_EQ(e().*c.ouvert, 0);
        forms::release<installation::CompSchéma>();
    }
}

// Each time the main window becomes active it lets go of these windows, so that the next opening
// is a fresh one; the others keep their instance.
TEST_F(Windows, TheMainWindowLetsGoOfItsFollowUpWindowsWhenActivated) {
    const Fenetre liberees[] = {
        fenetre<installation::PaluCompresseur>("PaluCompresseur"),
        fenetre<installation::CompSchéma>("CompSchéma"),
        fenetre<installation::DétendeurQ>("DétendeurQ"),
        fenetre<installation::DétendeurQ2>("DétendeurQ2"),
        fenetre<installation::DétendeurS>("DétendeurS"),
        fenetre<installation::PressHP>("PressHP"),
        fenetre<installation::RéglPresHP>("RéglPresHP"),
        fenetre<installation::CfPrSeBPsch>("CfPrSeBPsch"),
        fenetre<Message>("Message"),
        fenetre<installation::PressHP2>("PressHP2"),
    };
    const Fenetre gardees[] = {
        fenetre<installation::PaluVoyLiquide>("PaluVoyLiquide"),
        fenetre<installation::PaluVem>("PaluVem"),
        fenetre<installation::PrHuil2>("PrHuil2"),
    };
    handOver(0, 0);
    run([&] {
        for (const Fenetre& f : liberees)
            f.instance();
        for (const Fenetre& f : gardees)
            f.instance();
        main().Form_Activate();
        for (const Fenetre& f : liberees)
            EXPECT_FALSE(f.existe()) << f.nom;
        for (const Fenetre& f : gardees)
            EXPECT_TRUE(f.existe()) << f.nom;
    });
}

} // namespace
