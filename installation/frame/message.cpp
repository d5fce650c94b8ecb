#include "installation/frame/message.h"

#include "forms/app.h"
#include "forms/clock.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/fenetres.h"

namespace installation {

namespace {

// The windows the box holds while it is open, each only while its flag says it is open.
void tenir(bool enabled) {
    const EtatSession& e = etat();
    for (const FenetreModule& f : fenetresModule()) {
        const RoleFenetre& r = f.role;
        if (!r.tenueParMessage) continue;
        const qint16 drapeau = e.*r.ouvert;
        if (drapeau == 1 || (r.toutDrapeau && drapeau != 0))
            if (forms::Form* w = f.instance()) w->setEnabled(enabled);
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
