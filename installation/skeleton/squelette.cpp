/*
 * A two-question yes/no exercise. OK runs one step through etape_, and juger does the scoring,
 * verdict, answer box, score and pause within that step. question_ goes 1, 2, then 3, and at 3
 * poserQuestion shows the end and disables the controls. The main window is disabled from
 * Form_Load until Form_Unload.
 */
#include "installation/skeleton/squelette.h"

#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/message.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/vestramo.h"

namespace installation::skeleton {

namespace {

struct Question {
    const char* texte;
    int juste; // the right box, 1 or 2
    const char* attendu;
};
// Indexed by question_ − 1, so question_ must be 1 or 2 wherever it is read.
const Question kQuestions[2] = {
    {"Le compresseur aspire-t-il des vapeurs ?", 1, "Oui, il aspire des vapeurs surchauffées."},
    {"Le condenseur absorbe-t-il de la chaleur ?", 2, "Non, il rejette la chaleur."},
};

} // namespace

Squelette::Squelette() {
    setName(QStringLiteral("Squelette"));
    setCaption(QStringLiteral("Exercice"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setClientSize(5000, 2400);
    Label1.Move(120, 120, 4700, 300);
    Check1.Move(120, 600, 2000, 300);
    Check1.setCaption(QStringLiteral("Oui"));
    Check2.Move(120, 1000, 2000, 300);
    Check2.setCaption(QStringLiteral("Non"));
    B_OK.Move(3900, 1800, 900, 400);
    B_OK.setCaption(QStringLiteral("&OK"));
    B_OK.Click = [this] { B_OK_Click(); };
}

void Squelette::Form_Load() {
    placerEnBasADroite(*this);
    // Form_Unload enables the main window again.
    if (Vestramo* m = principale()) m->setEnabled(false);
    question_ = 1;
    poserQuestion();
}

void Squelette::poserQuestion() {
    // At 3, once both questions are answered, every control is disabled and no text is indexed.
    if (question_ > 2) {
        Label1.setCaption(QStringLiteral("Terminé."));
        Check1.setEnabled(false);
        Check2.setEnabled(false);
        B_OK.setEnabled(false);
        return;
    }
    Label1.setCaption(QString::fromUtf8(kQuestions[question_ - 1].texte));
}

void Squelette::B_OK_Click() {
    // commencer refuses while a step is already running, so a second OK during the waits does
    // nothing.
    if (!etape_.commencer()) return;
    juger();
    etape_.finir();
}

void Squelette::juger() {
    EtatSession& e = etat();
    const Question& q = kQuestions[question_ - 1];
    // A right answer needs exactly the right box ticked. Both ticked or none ticked is wrong. For
    // example, with juste 2 and only Check2 ticked, (false == false) && (true == true) is true.
    const bool juste = (Check1.Value() == 1) == (q.juste == 1) && (Check2.Value() == 1) == (q.juste == 2);
    // A right answer earns 10 points and a wrong one −1, out of 10.
    const int gagnes = juste ? 10 : -1;
    // The answer counts now, whole: whatever happens during the waits below, it counts once.
    e.PointsPossibles = 10; // AfficherScore chooses the sound by it
    e.PointsGagnes = static_cast<qint16>(gagnes);
    compterReponse(gagnes, 10);
    montrerVisage(juste ? common::Verdict::Full : common::Verdict::Nothing);
    if (!juste) {
        e.TexteReponse = QString::fromUtf8(q.attendu);
        forms::form<Message>().Show(); // goes on once the box has closed
        // The step stops here if the window was closed while the box was open.
        if (!etape_.vivant()) return;
    }
    if (!etape_.afficherScore()) return;
    Check1.setValue(0);
    Check2.setValue(0);
    // After a one-unit wait the next question is put, unless the window closed during the wait.
    if (!etape_.pause(1)) return;
    ++question_;
    poserQuestion();
}

void Squelette::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // etape_ decides through Cancel whether the window may close now or only at the step's end.
    etape_.retenirFermeture(Cancel, UnloadMode);
}

void Squelette::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (Vestramo* m = principale()) m->setEnabled(true);
    // The answer text is emptied so the next window does not show this one's answer.
    etat().TexteReponse.clear();
}

} // namespace installation::skeleton
