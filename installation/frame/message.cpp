#include "installation/frame/message.h"

#include "forms/app.h"
#include "forms/clock.h"
#include "forms/find.h"
#include "installation/exercises/cf_vem2.h"
#include "installation/exercises/detendeurq.h"
#include "installation/exercises/detendeurq2.h"
#include "installation/exercises/palubouantcoup2.h"
#include "installation/exercises/prhuil2.h"
#include "installation/frame/etatsession.h"
#include "installation/questions/paluboutantcoup.h"
#include "installation/questions/palucompresseur.h"
#include "installation/questions/palucondenseur.h"
#include "installation/questions/paludeshydrateur.h"
#include "installation/questions/palupresshuil.h"
#include "installation/questions/paluvem.h"
#include "installation/questions/paluvoyliquide.h"
#include "installation/switches/cfpresecbp.h"
#include "installation/switches/presshp.h"

namespace installation {

namespace {

// The window's instance when it has one, without creating it.
template <class T> forms::Form* instance() {
    return forms::find<T>();
}

struct Tenue {
    forms::Form* (*fenetre)();
    qint16 EtatSession::*ouvert;
    bool toutDrapeau = false; // open at any value but 0, not only at 1
};

// The windows the box holds while it is open, each only when its flag says it is open. The
// low-pressure switch questions are held too: an answer typed on behind the box would be judged
// while the box still shows the last one. The accumulator calculation, which leaves the main
// window enabled, is held as well.
const Tenue kTenues[] = {
    {&instance<PaluVoyLiquide>, &EtatSession::PaluVoyLiquideOuvert},
    {&instance<PaluCompresseur>, &EtatSession::PaluCompresseurOuvert},
    {&instance<PaluCondenseur>, &EtatSession::PaluCondenseurOuvert},
    {&instance<PaluDeshydrateur>, &EtatSession::PaluDeshydrateurOuvert},
    {&instance<PaluVem>, &EtatSession::PaluVemOuvert},
    {&instance<PaluBoutAntCoup>, &EtatSession::PaluBoutAntCoupOuvert},
    {&instance<PaluPressHuil>, &EtatSession::PaluPressHuilOuvert},
    {&instance<DétendeurQ>, &EtatSession::DétendeurQOuvert},
    {&instance<DétendeurQ2>, &EtatSession::DétendeurQ2Ouvert},
    {&instance<PressHP>, &EtatSession::PressHPOuvert},
    {&instance<PrHuil2>, &EtatSession::PrHuil2Ouvert},
    {&instance<CF_VEM2>, &EtatSession::CF_VEM2Ouvert},
    {&instance<CfPreSecBP>, &EtatSession::CfPreSecBPOuvert},
    {&instance<PaluBouAntCoup2>, &EtatSession::PaluBouAntCoup2Ouvert, true},
};

void tenir(bool enabled) {
    EtatSession& e = etat();
    for (const Tenue& t : kTenues) {
        const qint16 drapeau = e.*t.ouvert;
        if (drapeau == 1 || (t.toutDrapeau && drapeau != 0))
            if (forms::Form* w = t.fenetre()) w->setEnabled(enabled);
    }
}

} // namespace

Message::Message() {
    setName(QStringLiteral("Message"));
    setCaption(QStringLiteral(" Réponse"));
    setBorderStyle(forms::Border::FixedToolWindow);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setBackColor(forms::RGB(227, 232, 231));
    setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    setClientSize(5265, 3270);

    Label1.Move(0, 0, 4095, 3250);
    Label1.setBackColor(forms::colors::White);
    Label1.setForeColor(forms::RGB(0, 0, 128));
    Label1.setBorderStyle(1);
    Label1.setAlignment(forms::Alignment::Center);
    Label1.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label1.setUseMnemonic(false);

    B_OK.Move(4200, 2835, 960, 360);
    B_OK.setCaption(QStringLiteral("&OK"));
    B_OK.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    B_OK.Click = [this] { B_OK_Click(); };

    Image1.Move(4410, 315, 480, 480);
    Image1.setPictureFile(QStringLiteral("Info.bmp"));
}

void Message::Form_Load() {
    EtatSession& e = etat();
    attenteFaite_ = false;
    OKClique = false;
    Label1.setCaption(e.TexteReponse);
    tenir(false);
    e.MessageOuvert = 1;
    if (!e.SonCoupe) forms::app().Beep();
}

void Message::Form_Activate() {
    // Activated again (clicked after another window), the box does not start a second wait.
    if (attenteFaite_) return;
    attenteFaite_ = true;
    Label1.Refresh();
    DebutAttente = forms::Monotonic();
    // The box closed any way ends the wait: OK, its close box (which acts as OK), or a window
    // closing it.
    forms::WaitUntil([this] { return OKClique || !Loaded(); }, kAttente);
    if (Loaded()) Unload();
    OKClique = false;
}

void Message::B_OK_Click() {
    OKClique = true;
    Unload();
}

void Message::Form_Unload(int& Cancel) {
    (void)Cancel;
    EtatSession& e = etat();
    e.MessageOuvert = 0;
    tenir(true);
}

} // namespace installation
