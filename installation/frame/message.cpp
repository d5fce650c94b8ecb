#include "installation/frame/message.h"

#include "forms/app.h"
#include "forms/clock.h"
#include "installation/fenetres.h"
#include "installation/frame/etatsession.h"

namespace installation {

namespace {

struct Tenue {
    Fenetre fenetre;
    qint16 EtatSession::*ouvert;
    bool toutDrapeau = false; // open at any value but 0, not only at 1
};

// The windows the box holds while it is open, each only when its flag says it is open. The
// low-pressure switch questions are held too: an answer typed on behind the box would be judged
// while the box still shows the last one. The accumulator calculation, which leaves the main
// window enabled, is held as well.
const Tenue kTenues[] = {
    {Fenetre::PaluVoyLiquide, &EtatSession::PaluVoyLiquideOuvert},
    {Fenetre::PaluCompresseur, &EtatSession::PaluCompresseurOuvert},
    {Fenetre::PaluCondenseur, &EtatSession::PaluCondenseurOuvert},
    {Fenetre::PaluDeshydrateur, &EtatSession::PaluDeshydrateurOuvert},
    {Fenetre::PaluVem, &EtatSession::PaluVemOuvert},
    {Fenetre::PaluBoutAntCoup, &EtatSession::PaluBoutAntCoupOuvert},
    {Fenetre::PaluPressHuil, &EtatSession::PaluPressHuilOuvert},
    {Fenetre::DétendeurQ, &EtatSession::DétendeurQOuvert},
    {Fenetre::DétendeurQ2, &EtatSession::DétendeurQ2Ouvert},
    {Fenetre::PressHP, &EtatSession::PressHPOuvert},
    {Fenetre::PrHuil2, &EtatSession::PrHuil2Ouvert},
    {Fenetre::CF_VEM2, &EtatSession::CF_VEM2Ouvert},
    {Fenetre::CfPreSecBP, &EtatSession::CfPreSecBPOuvert},
    {Fenetre::PaluBouAntCoup2, &EtatSession::PaluBouAntCoup2Ouvert, true},
};

void tenir(bool enabled) {
    EtatSession& e = etat();
    for (const Tenue& t : kTenues) {
        const qint16 drapeau = e.*t.ouvert;
        if (drapeau == 1 || (t.toutDrapeau && drapeau != 0))
            if (forms::Form* w = instanceExistante(t.fenetre)) w->setEnabled(enabled);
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
    forms::Font f;
    f.bold = true;
    setFont(f);
    setClientSize(5265, 3270);

    Label1.Move(0, 0, 4095, 3250);
    Label1.setBackColor(forms::colors::White);
    Label1.setForeColor(forms::RGB(0, 0, 128));
    Label1.setBorderStyle(1);
    Label1.setAlignment(forms::Alignment::Center);
    f.size = 9.75;
    Label1.setFont(f);
    Label1.setUseMnemonic(false);

    B_OK.Move(4200, 2835, 960, 360);
    B_OK.setCaption(QStringLiteral("&OK"));
    f.size = 8.25;
    B_OK.setFont(f);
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
