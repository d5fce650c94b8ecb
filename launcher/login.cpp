#include "launcher/login.h"

#include "common/cp1252.h"
#include "common/writeback.h"
#include "forms/msgbox.h"
#include "launcher/etatlanceur.h"
#include "launcher/groupes.h"
#include "launcher/modulestart.h"
#include "launcher/modulkorm.h"
#include "launcher/quiz/qcmkm4.h"
#include "launcher/saisie.h"
#include "launcher/textes.h"
#include "launcher/windows.h"

namespace launcher {

namespace {
const QString kContact = QStringLiteral("Contact");
// Nothing typed matches it: the code of "nobody found".
const QString kAucunCode = QString(3, u'\x1');

QString codeCompare(const QString& code) {
    return common::withoutPadding(code).toUpper();
}
} // namespace

Login::Login() {
    setName(QStringLiteral("Login"));
    setCaption(QStringLiteral("   UTILISATEURS"));
    setBorderStyle(forms::Border::FixedSingle);
    setControlBox(false);
    setMovable(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setBackColor(forms::colors::White);
    setClientSize(5805, 5070);

    List1.Move(135, 90, 1700, 4900);
    List1.setBackColor(forms::RGB(220, 240, 241));
    List1.setSorted(true);
    // A group's name of eleven letters and its ".KM4" read whole, beside the list's scroll bar.
    File1.Move(1890, 105, 2000, 675);
    File1.setPattern(QStringLiteral("*.KM4"));

    Label1.Move(2415, 1050);
    Label1.setAutoSize(true);
    Label1.setCaption(QStringLiteral("Faites-vous connaître"));
    Label1.setFontBold(true);
    Label1.setFontSize(12);
    Label1.setForeColor(forms::RGB(64, 0, 0));
    Label1.setBackStyle(forms::BackStyle::Transparent);

    // The control array lblLabels(0) and lblLabels(1).
    lblLabel0.setName(QStringLiteral("lblLabels"));
    lblLabel0.setIndex(0);
    lblLabel1.setName(QStringLiteral("lblLabels"));
    lblLabel1.setIndex(1);
    lblLabel0.Move(2100, 1785);
    lblLabel0.setAutoSize(true);
    lblLabel0.setCaption(QStringLiteral("&Votre nom :"));
    lblLabel0.setFontBold(true);
    lblLabel0.setBackStyle(forms::BackStyle::Transparent);
    txtUserName.Move(3270, 1680, 2024, 345);
    txtUserName.setMaxLength(common::FicheUtilisateur::kNameWidth);

    lblLabel1.Move(2100, 2730);
    lblLabel1.setAutoSize(true);
    lblLabel1.setCaption(QStringLiteral("&Votre code :"));
    lblLabel1.setFontBold(true);
    txtPassword.Move(3270, 2625, 2024, 360);
    txtPassword.setPasswordChar(QStringLiteral("#"));
    txtPassword.setMaxLength(8);

    cmdCancel.Move(2115, 4590, 1140, 390);
    cmdCancel.setCaption(QStringLiteral("&Annuler"));
    cmdCancel.setCancel(true);
    cmdOK.Move(4380, 4590, 1140, 390);
    cmdOK.setCaption(QStringLiteral("&OK"));

    int tab = 0;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&txtUserName, &txtPassword, &cmdOK,
                                                                    &cmdCancel, &List1, &File1})
        c->setTabIndex(tab++);

    // The code's label stands transparent in front of the other controls.
    lblLabel1.setBackStyle(forms::BackStyle::Transparent);
    lblLabel1.ZOrder(0);
    List1.setToolTipText(TexteNumerote(487));

    File1.Click = [this] { File1_Click(); };
    List1.Click = [this] { List1_Click(); };
    txtPassword.GotFocus = [this] { txtPassword_GotFocus(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { Unload(); };
}

void Login::Form_Load() {
    cmdOK.setEnabled(false);
    File1.setPath(etat().CheminGroupes);
    if (File1.ListCount() == 0) {
        forms::MsgBox(messageAucunGroupe(), forms::vbExclamation, kContact);
        return;
    }
    File1.setListIndex(0);
}

void Login::Form_Activate() {
    setMainEnabled(false);
    Cls();
    drawGreyGradient(*this);
}

void Login::Form_Unload(int&) {
    setMainEnabled(true);
    // A log-in for a module that closes before the module's start: every byte that the log-in or
    // the start wrote into the hand-over record goes back.
    if (!demarrage_) AnnulerLancement();
    // Each showing starts from the window's design.
    forms::release<Login>();
}

void Login::File1_Click() {
    List1.Clear();
    if (File1.FileName().isEmpty()) return;
    const GroupeLu groupe = lireGroupe(File1.FileName());
    for (const auto& fiche : groupe.fiches)
        List1.AddItem(fiche.NomUtilisateur);
    if (!groupe.complet()) forms::MsgBox(groupe.probleme, forms::vbExclamation, kContact);
}

void Login::List1_Click() {
    if (List1.ListIndex() < 0) return;
    txtUserName.setText(List1.Text());
    txtPassword.SetFocus();
}

void Login::txtPassword_GotFocus() {
    cmdOK.setEnabled(true);
    // A start waits for its two seconds: a lookup now would write another group into the hand-over
    // record that the module is about to read.
    if (etat().lancement.attend()) return;
    // Nothing typed yet: the name is asked for when the code is confirmed.
    if (common::withoutPadding(txtUserName.Text()).isEmpty()) return;
    rechercherNom();
}

bool Login::rechercherNom() {
    EtatLanceur& e = etat();
    // A failed lookup hands nobody over: the trainee found before is forgotten.
    e.NumConnecte = 0;
    e.CodeConnecte = kAucunCode;
    const QString voulu = nomCompare(txtUserName.Text());
    if (voulu.isEmpty()) {
        refuser(txtUserName, QStringLiteral("Tapez votre nom, ou cliquez sur votre nom dans la liste."),
                kContact);
        return false;
    }
    const QString fichier = File1.FileName();
    if (fichier.isEmpty()) {
        refuser(txtUserName, messageAucunGroupe(), kContact);
        return false;
    }
    if (fichier.size() > common::FichePilote::kGroupNameWidth || !common::unencodable(fichier).isEmpty()) {
        refuser(txtUserName,
                QStringLiteral("Le nom du fichier de groupe « %1 » a plus de %2 caractères, ou des "
                               "caractères que le programme ne sait pas enregistrer : les modules ne "
                               "pourraient pas le retrouver. Le responsable doit le renommer.")
                    .arg(fichier)
                    .arg(common::FichePilote::kGroupNameWidth),
                kContact);
        return false;
    }
    const GroupeLu groupe = lireGroupe(fichier);
    if (!groupe.complet()) {
        refuser(txtUserName, groupe.probleme, kContact);
        return false;
    }
    for (int n = 1; n <= common::kUsersPerGroup; ++n) {
        const common::FicheUtilisateur& fiche = groupe.fiches[n - 1];
        // A blank slot is nobody: it cannot be logged into.
        if (nomCompare(fiche.NomUtilisateur) != voulu) continue;
        if (codeCompare(fiche.CodeUtilisateur).isEmpty()) {
            refuser(txtUserName,
                    QStringLiteral("Aucun code n'est enregistré pour ce nom : demandez votre code "
                                   "au responsable."),
                    kContact);
            return false;
        }
        e.Utilisateur = fiche;
        e.CodeConnecte = fiche.CodeUtilisateur;
        e.NumConnecte = n;
        e.Pilote.NomGroupe = common::fitted(fichier, common::FichePilote::kGroupNameWidth);
        common::FichePilote ecrit;
        const auto status = common::writePiloteFields(e.Pilote, common::PiloteField::NomGroupe, &ecrit);
        if (!status.ok) {
            forms::MsgBox(status.message, forms::vbExclamation);
            return false;
        }
        e.Pilote = ecrit;
        return true;
    }
    refuser(txtUserName, QStringLiteral("Nom inconu, réessayez !"), kContact);
    return false;
}

void Login::cmdOK_Click() {
    EtatLanceur& e = etat();
    // A start already waits for its two seconds: this one would start a second module.
    if (e.lancement.attend()) return;
    // The name is looked up again: the name box or the group file may have changed since the code
    // box took the focus.
    if (!rechercherNom()) return;
    if (codeCompare(txtPassword.Text()) != codeCompare(e.CodeConnecte)) {
        refuser(txtPassword, QStringLiteral("Mot de passe non valide, réessayez !"), kContact);
        return;
    }
    e.NomConnecte = e.Utilisateur.NomUtilisateur;
    e.GroupeConnecte = File1.FileName();
    e.Pilote.NumUtilisateur = static_cast<qint16>(e.NumConnecte);
    const QString cible = e.CibleConnexion;
    const bool quiz = cible == QStringLiteral("QCMkm4.Show");
    if (cible.isEmpty() || quiz) {
        if (!EnregistrerConnexion(e.NumConnecte)) return;
        Unload();
        if (quiz) forms::form<QCMkm4>().Show();
        return;
    }
    // Started meanwhile by other means, the module is not started again, and nobody is handed over.
    if (moduleDejaOuvert(cible)) return;
    if (!PreparerLancement(e.NumConnecte, cible)) return;
    // Cancelled during the wait: the trainee stays logged in, nothing opens, and the hand-over has
    // been put back as the log-in closed.
    if (!Visible()) return;
    demarrage_ = true;
    Unload();
    launchProgram(cible);
}

} // namespace launcher
