/*
 * Builds the dialog that chooses a quiz to change or creates a new numbered quiz in the "QCM"
 * folder. "Modifier" enables the file list. A click on a file loads that quiz's first record.
 * "Créer" reserves the first free number after the counter in "pilote.kor". "Valider" checks the
 * theme, creates the file for a new quiz, then shows `NouvelQCM`. The chosen file name and
 * question record pass to that window through `etatQCM()`. The counter passes through the
 * launcher's record image.
 */
#include "launcher/quiz/choixqcm.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "common/writeback.h"
#include "forms/msgbox.h"
#include "launcher/etatlanceur.h"
#include "launcher/quiz/etatqcm.h"
#include "launcher/quiz/nouvelqcm.h"
#include "launcher/windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace launcher {

namespace {
// For example, 12 gives "QCM12.kor".
QString nomQuestionnaire(int numero) {
    return QStringLiteral("QCM%1.kor").arg(numero);
}
} // namespace

ChoixQCM::ChoixQCM() {
    setName(QStringLiteral("ChoixQCM"));
    setCaption(QStringLiteral(" Que desirez vous ?"));
    setBorderStyle(forms::Border::FixedDialog);
    setShowInTaskbar(false);
    setBackColor(forms::fromBGR(0x00E7E8E3));
    setClientSize(5625, 3915);
    setStartUpPosition(forms::StartUp::CenterScreen);

    B_Modif.Move(200, 210, 1800, 500);
    B_Modif.setCaption(QStringLiteral("Modifier un QCM"));
    B_NouvelQCM.Move(3675, 210, 1800, 500);
    B_NouvelQCM.setCaption(QStringLiteral("Créer un QCM"));
    Label3.Move(210, 840, 1800, 500);
    Label3.setCaption(QStringLiteral("Sélectionnez le questionnaire."));
    Label3.setForeColor(forms::QBColor(1));
    Label3.setBackStyle(forms::BackStyle::Transparent);
    Label3.setWordWrap(true);
    // The list and its label stay disabled until "Modifier un QCM" is chosen.
    Label3.setEnabled(false);
    File1.Move(210, 1470, 1800, 1650);
    File1.setEnabled(false);
    Label1.Move(2730, 1290);
    Label1.setAutoSize(true);
    Label1.setCaption(QStringLiteral("Questionnaire :"));
    Label1.setBackStyle(forms::BackStyle::Transparent);
    L_NomQCM.Move(4140, 1290, 1305, 330);
    L_NomQCM.setBackColor(forms::colors::White);
    L_NomQCM.setBorderStyle(1);
    L_NomQCM.setUseMnemonic(false);
    Label2.Move(2730, 1995);
    Label2.setAutoSize(true);
    Label2.setCaption(QStringLiteral("Thème :"));
    Label2.setBackStyle(forms::BackStyle::Transparent);
    T_teme.Move(3930, 1995, 1500, 330);
    // The theme box is limited to the width of the theme field in a question record.
    T_teme.setMaxLength(common::FicheQuestionQCM::kThemeWidth);
    L_saisir.Move(3800, 2415, 1800, 330);
    L_saisir.setCaption(QStringLiteral("Saissir le thème"));
    L_saisir.setForeColor(forms::QBColor(12));
    L_saisir.setFontBold(true);
    L_saisir.setFontItalic(true);
    L_saisir.setBackStyle(forms::BackStyle::Transparent);
    // Shown only after "Valider" with an empty theme.
    L_saisir.setVisible(false);
    B_Anuler.Move(525, 3300, 1215, 375);
    B_Anuler.setCaption(QStringLiteral("Annuler"));
    B_Valider.Move(3990, 3300, 1215, 375);
    B_Valider.setCaption(QStringLiteral("Valider"));
    // Nothing to confirm until a quiz is picked or a new one proposed.
    B_Valider.setEnabled(false);

    B_Modif.Click = [this] { B_Modif_Click(); };
    File1.Click = [this] { File1_Click(); };
    B_NouvelQCM.Click = [this] { B_NouvelQCM_Click(); };
    B_Valider.Click = [this] { B_Valider_Click(); };
    B_Anuler.Click = [this] { Unload(); };
}

void ChoixQCM::Form_Load() {
    // Reset at each load. A `NumeroEnregistrement` of 1 means a file was picked from the list, and
    // 0 means none, or that a new name is proposed.
    ModeModification = false;
    NumeroEnregistrement = 0;
    common::makeProgramFolderCurrent();
    CheminQCM = common::quizFolder();
    // A missing folder leaves the list on its own path. Each action that needs the folder then
    // tells the user.
    if (QFileInfo(CheminQCM).isDir()) File1.setPath(CheminQCM);
}

void ChoixQCM::Form_Activate() {
    // Each activation empties the name and theme boxes.
    L_NomQCM.setCaption({});
    T_teme.setText({});
    // The main window stays disabled while this dialog is open. `Form_Unload` enables it again.
    setMainEnabled(false);
}

void ChoixQCM::Form_Unload(int&) {
    setMainEnabled(true);
    forms::release<ChoixQCM>();
}

void ChoixQCM::B_Modif_Click() {
    Label3.setEnabled(true);
    File1.setEnabled(true);
    ModeModification = true;
    // A name proposed for a new quiz is not one to modify.
    if (NumeroEnregistrement == 0) {
        L_NomQCM.setCaption({});
        B_Valider.setEnabled(false);
        // Clears the list's selection, so the same file can be clicked again.
        File1.setListIndex(-1);
    }
    // The warning does not disable the list again.
    if (!QFileInfo(CheminQCM).isDir())
        forms::MsgBox(QStringLiteral("Le dossier « QCM » est introuvable dans le dossier du programme : "
                                     "aucun questionnaire ne peut être modifié."),
                      forms::vbExclamation);
}

void ChoixQCM::File1_Click() {
    const QString nom = File1.FileName();
    if (nom.isEmpty()) return;
    EtatQCM& q = etatQCM();
    q.NomFichierQCM = nom;
    L_NomQCM.setCaption(nom);
    NumeroEnregistrement = 1;
    // Reads record 1 of the chosen file. Its theme is shown, and the record is kept for the
    // editor.
    q.QuestionQCM = common::readQuestion(QDir(CheminQCM).filePath(nom), 1).record;
    // Without the field's padding: a click into the box and typing then add to the theme.
    T_teme.setText(common::withoutPadding(q.QuestionQCM.Theme));
    B_Valider.setEnabled(true);
}

void ChoixQCM::B_NouvelQCM_Click() {
    EtatLanceur& e = etat();
    if (!QFileInfo(CheminQCM).isDir()) {
        forms::MsgBox(QStringLiteral("Le dossier « QCM » est introuvable dans le dossier du programme : "
                                     "aucun questionnaire ne peut être créé."),
                      forms::vbExclamation);
        return;
    }
    // Reread from file so the counter is the one stored now. A failed read stops the creation
    // before any number is taken.
    const auto lu = common::readPilote();
    if (lu.failed()) {
        forms::MsgBox(lu.message, forms::vbExclamation);
        return;
    }
    e.Pilote = lu.record;
    // The counter may lag behind the folder (a restored "pilote.kor", a quiz copied in): the new
    // quiz takes the first free number after it, so that no quiz is ever written over.
    int numero = e.Pilote.CompteurQCM + 1;
    while (numero <= 32767 && !common::findEntry(CheminQCM, nomQuestionnaire(numero)).isEmpty())
        ++numero;
    // A stored counter below 0 gives a number below 1. A counter of 32767 gives 32768. Both are
    // refused, since the counter is a 16-bit field.
    if (numero < 1 || numero > 32767) {
        forms::MsgBox(QStringLiteral("Le compteur des questionnaires est arrivé à son maximum : aucun "
                                     "questionnaire ne peut plus être créé."),
                      forms::vbExclamation);
        return;
    }
    // Raised only in the image; the file gets the new counter after the quiz file exists.
    e.Pilote.CompteurQCM = static_cast<qint16>(numero);
    etatQCM().NomFichierQCM = nomQuestionnaire(numero);
    L_NomQCM.setCaption(u' ' + etatQCM().NomFichierQCM);
    T_teme.setText({});
    T_teme.SetFocus();
    Label3.setEnabled(false);
    File1.setEnabled(false);
    ModeModification = false;
    // Marks a proposed name, so a later "Modifier" click clears it.
    NumeroEnregistrement = 0;
    B_Valider.setEnabled(true);
}

void ChoixQCM::B_Valider_Click() {
    // The trimmed theme is put back into the box before the checks.
    T_teme.setText(T_teme.Text().trimmed());
    const QString theme = T_teme.Text();
    if (theme.isEmpty()) {
        L_saisir.setVisible(true);
        T_teme.SetFocus();
        return;
    }
    // A non-empty message means the theme cannot be stored as typed.
    const QString refus = common::refusalMessage(theme);
    if (!refus.isEmpty()) {
        forms::MsgBox(refus + QStringLiteral(" Modifiez le thème."), forms::vbExclamation);
        T_teme.SetFocus();
        return;
    }
    // A new quiz gets its file here. For a quiz being changed, only the theme in memory is
    // updated.
    if (!ModeModification) {
        if (!creerQuestionnaire(theme)) return;
    } else {
        etatQCM().QuestionQCM.Theme = common::fitted(theme, common::FicheQuestionQCM::kThemeWidth);
    }
    // This dialog is not unloaded here.
    forms::form<NouvelQCM>().Show();
}

bool ChoixQCM::creerQuestionnaire(const QString& theme) {
    EtatLanceur& e = etat();
    EtatQCM& q = etatQCM();
    // A new quiz starts from a blank first record that holds only its theme.
    common::FicheQuestionQCM premiere;
    premiere.Theme = common::fitted(theme, common::FicheQuestionQCM::kThemeWidth);
    QFile fichier(QDir(CheminQCM).filePath(q.NomFichierQCM));
    // Checked through the folder listing as well as by opening with `NewOnly`. `NewOnly` fails on
    // an existing file, so an existing quiz is never truncated.
    const bool pris = !common::findEntry(CheminQCM, q.NomFichierQCM).isEmpty();
    if (pris || !fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // The name is taken by now. A new number is proposed, and the theme is typed back because
        // that call empties the box.
        if (pris || fichier.exists()) {
            forms::MsgBox(QStringLiteral("Le questionnaire « %1 » vient d'être créé par ailleurs : un autre "
                                         "nom vous est proposé.")
                              .arg(q.NomFichierQCM),
                          forms::vbExclamation);
            B_NouvelQCM_Click();
            T_teme.setText(theme);
        } else {
            forms::MsgBox(QStringLiteral("Le questionnaire « %1 » ne peut pas être créé (dossier protégé en "
                                         "écriture ?).")
                              .arg(q.NomFichierQCM),
                          forms::vbExclamation);
        }
        return false;
    }
    const QByteArray octets = premiere.toBytes();
    // A short write or a failed flush removes the file, so no partial quiz is left, and nothing is
    // confirmed.
    const bool ecrit = fichier.write(octets) == octets.size() && fichier.flush();
    fichier.close();
    if (!ecrit) {
        fichier.remove();
        forms::MsgBox(QStringLiteral("Le questionnaire « %1 » ne peut pas être enregistré (disque plein ?).")
                          .arg(q.NomFichierQCM),
                      forms::vbExclamation);
        return false;
    }
    // Kept for the editor only once the file holds it.
    q.QuestionQCM = premiere;
    common::FichePilote ecrite;
    // Only the counter field is written. The other fields stay as the file holds them.
    const common::FileStatus compteur =
        common::writePiloteFields(e.Pilote, common::PiloteField::CompteurQCM, &ecrite);
    if (compteur.ok)
        e.Pilote = ecrite;
    else
        forms::MsgBox(compteur.message, forms::vbExclamation);
    // A failed counter write still returns true, because the quiz file exists. The next proposal
    // skips its number through the folder check.
    return true;
}

} // namespace launcher
