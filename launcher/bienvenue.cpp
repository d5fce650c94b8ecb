/*
 * The launcher's main window sets its look and binds each menu entry to a handler. The management
 * entries put a target in `CibleConnexion` and a mode in `EditionQCM` in the shared state, then
 * open a log-in or password window, so what opens next is carried by that state rather than by
 * call arguments. Module entries call startTraining or startEvaluation directly. Form_Load fixes
 * the program folder and the groups path before any window reads a group file, places the picture,
 * rereads the hand-over record and registers FinDuLanceur with forms::onEnd.
 */
#include "launcher/bienvenue.h"

#include "common/paths.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/screen.h"
#include "launcher/accueil.h"
#include "launcher/etatlanceur.h"
#include "launcher/login.h"
#include "launcher/login1.h"
#include "launcher/modulestart.h"
#include "launcher/modulkorm.h"
#include "launcher/quiz/qcmkm4.h"

#include <QDir>

namespace launcher {

Bienvenue::Bienvenue() {
    setName(QStringLiteral("Bienvenue"));
    setCaption(QStringLiteral(" KORMILAN 5"));
    setBorderStyle(forms::Border::Sizable);
    setMaxButton(true);
    setMinButton(true);
    setWindowState(forms::WindowState::Maximized);
    setMovable(false);
    setBackColor(forms::RGB(154, 169, 228));
    Picture1.setBackColor(forms::RGB(227, 232, 231));
    Picture1.setAutoSize(true);

    MenuQuitter.Click = [this] { MenuQuitter_Click(); };
    MenuGestionNouvelUtilisateur.Click = [this] { MenuGestionNouvelUtilisateur_Click(); };
    MenuBilanQCM.Click = [this] { MenuBilanQCM_Click(); };
    MenuGestionVoirResultat.Click = [this] { MenuGestionVoirResultat_Click(); };
    MenuGestionModifierListe.Click = [this] { MenuGestionModifierListe_Click(); };
    MenuCréerQCM.Click = [this] { MenuCréerQCM_Click(); };
    // These lambdas capture nothing: a module entry starts its module at once, with no log-in step
    // here.
    MenuPalundreEntrainement.Click = [] { startTraining(Module::Palundre); };
    MenuPalundreEvaluation.Click = [] { startEvaluation(Module::Palundre); };
    MenuVestramoEntrainement.Click = [] { startTraining(Module::Vestramo); };
    MenuVestramoEvaluation.Click = [] { startEvaluation(Module::Vestramo); };
    MenuTavernoEntrainement.Click = [] { startTraining(Module::Taverno); };
    MenuTavernoEvaluation.Click = [] { startEvaluation(Module::Taverno); };
    MenuRepondreQCM.Click = [this] { MenuRepondreQCM_Click(); };
    MenuAide.Click = [this] { MenuAide_Click(); };
}

void Bienvenue::Form_Load() {
    forms::app().Beep();
    common::makeProgramFolderCurrent();
    // If groupsFolder() is relative, absolutePath() resolves it against the current folder, which
    // the line above has just made the program's. The trailing '/' lets cheminGroupe simply append
    // a file name.
    etat().CheminGroupes = QDir(common::groupsFolder()).absolutePath() + u'/';

    // Without its picture the window still gives every menu (the picture box stays empty).
    Picture1.setPictureFile(QStringLiteral("Kormilan5.gif"));
    const forms::Screen& screen = forms::screen();
    Picture1.setLeft((screen.Width() - Picture1.Width()) / 2);
    // On screens taller than 9100 the picture sits a third of the free height from the top,
    // otherwise a sixth: with a height of 11520 and a 3000-high picture, the top is (11520 - 3000)
    // / 3 = 2840.
    const double divisor = screen.Height() > 9100 ? 3 : 6;
    Picture1.setTop((screen.Height() - Picture1.Height()) / divisor);

    setVisible(true);
    Refresh();
    RelirePilote();
    forms::onEnd(FinDuLanceur);
}

void Bienvenue::MenuQuitter_Click() {
    EtatLanceur& e = etat();
    e.MsgTexte = QStringLiteral("Souhaitez-vous QUITTER ?");
    // vbDefaultButton2 makes "No" the default, so pressing Enter does not quit.
    e.MsgBoutons = forms::vbYesNo | forms::vbCritical | forms::vbDefaultButton2;
    e.MsgTitre = QStringLiteral("KORMILAN");
    e.MsgReponse = forms::MsgBox(e.MsgTexte, e.MsgBoutons, e.MsgTitre);
    // Unloading this window ends the launcher.
    if (e.MsgReponse == forms::vbYes) Unload();
}

void Bienvenue::MenuGestionNouvelUtilisateur_Click() {
    // The target is emptied so that one left by an earlier menu entry does not carry over to this
    // log-in.
    etat().CibleConnexion.clear();
    forms::form<Login>().Show();
}

void Bienvenue::MenuBilanQCM_Click() {
    // EditionQCM is set back to 0 because the shared state keeps the -1 a quiz-editing entry may
    // have left.
    etat().EditionQCM = 0;
    etat().CibleConnexion = QStringLiteral("ResultatQCM.Show");
    forms::form<Login1>().Show();
}

// Trainees' results are personal: the group results are opened behind the manager password like
// the other management entries, and no module start is prepared for them.
void Bienvenue::MenuGestionVoirResultat_Click() {
    etat().EditionQCM = 0;
    etat().CibleConnexion = QStringLiteral("ResGrp.Show");
    forms::form<Login1>().Show();
}

void Bienvenue::MenuGestionModifierListe_Click() {
    etat().EditionQCM = 0;
    etat().CibleConnexion.clear();
    forms::form<Login1>().Show();
}

void Bienvenue::MenuCréerQCM_Click() {
    // -1 marks this password request as the one for editing quizzes.
    etat().EditionQCM = -1;
    forms::form<Login1>().Show();
}

void Bienvenue::MenuRepondreQCM_Click() {
    // A trainee who is already logged in goes straight to the quiz. Otherwise the log-in is opened
    // with the quiz as its target.
    if (!etat().NomConnecte.isEmpty()) {
        forms::form<QCMkm4>().Show();
        return;
    }
    etat().CibleConnexion = QStringLiteral("QCMkm4.Show");
    forms::form<Login>().Show();
}

void Bienvenue::MenuAide_Click() {
    forms::form<Accueil>().Show();
}

} // namespace launcher
