/*
 * Edits the question file one record at a time. Form_Load counts the records from the file's size,
 * starts on the last one (or on 1 when the file is absent or empty) and shows it. lireEtAfficher
 * reads record NumeroFiche into the session's QuestionFluide; the option buttons write the right
 * letter straight into that record, and B_Enregistrer_Click fills the rest of it from the text
 * boxes before writing it back at the same number. "Précédent" and "Suivant" keep NumeroFiche
 * between 1 and one past the last record, so a new question is typed at the number after the end.
 */
#include "refrigerants/quiz/nouvelqcm.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "common/quiz.h"
#include "common/recordfile.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "refrigerants/frame/etatsession.h"

#include <QFileInfo>
#include <cmath>

namespace refrigerants {
namespace {

// One background shared by the window, the option buttons and both picture boxes.
const forms::Color kFond = forms::RGB(236, 236, 228);

// Every read, write and count of records goes through this path in the program folder.
QString fichier() {
    return common::programPath(QLatin1String(kFichierQCM));
}

// The bold, transparent caption style used by the window's titles and by the record-number label.
void etiquette(forms::Label& l, double x, double y, const QString& texte) {
    l.Move(x, y);
    l.setAutoSize(true);
    l.setCaption(texte);
    l.setFontBold(true);
    l.setForeColor(forms::QBColor(1));
    l.setBackStyle(forms::BackStyle::Transparent);
}

} // namespace

NouvelQCM::NouvelQCM() {
    setName(QStringLiteral("NouvelQCM"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setBackColor(kFond);

    // Places in the window's scale of 13000 x 9000.
    etiquette(Label1, 200, 300, QStringLiteral("Question"));
    Text1.setMultiLine(true);
    Text1.Move(1500, 250, 6500, 900);
    Text1.setMaxLength(FicheQuestionFluide::kTextWidth);
    etiquette(Label2, 200, 1350, QStringLiteral("Image éventuelle, exemple : bouteilles.jpg"));
    Text6.Move(5200, 1300, 2800, 400);
    Text6.setMaxLength(FicheQuestionFluide::kImageWidth);
    forms::OptionButton* options[] = {&OptionA, &OptionB, &OptionC, &OptionD};
    forms::TextBox* reponses[] = {&Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 4; ++i) {
        options[i]->Move(200, 2000 + 1150 * i, 600, 1000);
        options[i]->setCaption(QString(QChar(u'A' + i)));
        options[i]->setFontBold(true);
        options[i]->setBackColor(kFond);
        // The choice goes into the session's record, not into a field of the window: saving reads
        // the right letter from there, and each lireEtAfficher replaces it with the letter of the
        // record read.
        options[i]->Click = [lettre = common::quizLetter(i)] { etat().QuestionFluide.BonneReponse = lettre; };
        reponses[i]->setMultiLine(true);
        reponses[i]->Move(900, 2000 + 1150 * i, 7100, 1000);
        reponses[i]->setMaxLength(FicheQuestionFluide::kTextWidth);
    }
    etiquette(Label6, 200, 6700, QStringLiteral("Cochez la bonne réponse et enregistrez la question."));
    // Inside the window, the list and the preview under it: their frames stop short of its right
    // edge.
    File1.Move(8300, 250, 3900, 2200);
    File1.Click = [this] { File1_Click(); };
    Picture2.Move(8300, 2600, 3900, 3600);
    Picture2.setBackColor(kFond);
    Label3.setCaption(QStringLiteral("Fichier inexistant"));
    Label3.setFont({QStringLiteral("MS Sans Serif"), 9.75, true, true});
    Label3.setForeColor(forms::RGB(255, 0, 0));
    Label3.setBackColor(forms::RGB(255, 255, 192));
    Label3.setBorderStyle(1);
    Label3.setAutoSize(true);
    Label3.setVisible(false);
    Label3.Move(100, 100);
    Picture1.Move(8300, 6300, 4400, 1300);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(kFond);
    WebBrowser1.Move(0, 0, 4400, 1300);
    etiquette(Label7, 200, 7300, QStringLiteral("1"));
    struct Bouton {
        forms::CommandButton& b;
        const char* texte;
        double x;
    };
    // The four buttons share one row, 2000 units apart and 1800 wide.
    for (const Bouton& b : {Bouton{B_Qitter, "Quitter", 200}, Bouton{B_Précedent, "Précédent", 2200},
                            Bouton{B_Suivant, "Suivant", 4200}, Bouton{B_Enregistrer, "Enregistrer", 6200}}) {
        b.b.Move(b.x, 7900, 1800, 500);
        b.b.setCaption(QString::fromUtf8(b.texte));
    }
    B_Qitter.Click = [this] { Unload(); };
    B_Précedent.Click = [this] { B_Précedent_Click(); };
    B_Suivant.Click = [this] { B_Suivant_Click(); };
    B_Enregistrer.Click = [this] { B_Enregistrer_Click(); };
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    // Each second the number label is redrawn from NumeroFiche, so it follows the number on every
    // path that changes it.
    Timer1.Timer = [this] { Label7.setCaption(QString::number(NumeroFiche)); };
}

int NouvelQCM::nombreFiches() const {
    const QFileInfo info(fichier());
    // The size is divided by the record length and rounded to the nearest whole: a file of 2.4
    // records counts 2, one of 2.5 counts 3, an absent file 0.
    return info.exists() ? int(std::lround(double(info.size()) / FicheQuestionFluide::kLength)) : 0;
}

void NouvelQCM::Form_Load() {
    setWidth(12278);
    setHeight(8500);
    Scale(0, 0, 13000, 9000);
    const forms::Screen& s = forms::screen();
    if (s.Width() > 12100)
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    else
        Move(0, 0);
    common::makeProgramFolderCurrent();
    CheminImages = common::programPath(QStringLiteral("ImQcm")) + u'/';
    WebBrowser1.setFile(QStringLiteral("\\ImQcm\\créationqcm.gif"));
    // The file list points at ImQcm only when that folder exists.
    if (QFileInfo(CheminImages).isDir()) File1.setPath(CheminImages);
    NumeroFiche = nombreFiches();
    // An empty file still shows place 1, so the first save writes record 1.
    if (NumeroFiche == 0) NumeroFiche = 1;
    lireEtAfficher();
    // Opening shows the record's picture whatever its name.
    afficherImage(false);
}

void NouvelQCM::Form_Activate() {
    Text1.SetFocus();
}

void NouvelQCM::lireEtAfficher() {
    const common::RecordRead lu = common::readRecord(fichier(), FicheQuestionFluide::kLength, NumeroFiche);
    FicheQuestionFluide& q = etat().QuestionFluide;
    q = FicheQuestionFluide::fromBytes(lu.bytes);
    Text1.setText(q.Question.trimmed());
    Text2.setText(q.ReponseA.trimmed());
    Text3.setText(q.ReponseB.trimmed());
    Text4.setText(q.ReponseC.trimmed());
    Text5.setText(q.ReponseD.trimmed());
    Text6.setText(q.NomImage.trimmed());
    forms::OptionButton* options[] = {&OptionA, &OptionB, &OptionC, &OptionD};
    // The other options are cleared before the right one is set; with no valid letter (a negative
    // index) all four end cleared.
    const int juste = common::quizAnswerIndex(q.BonneReponse);
    // A record without a right letter shows no option chosen.
    for (int i = 0; i < 4; ++i)
        if (i != juste && options[i]->Value()) options[i]->setValue(false);
    if (juste >= 0) options[juste]->setValue(true);
    Label7.setCaption(QString::number(NumeroFiche));
}

void NouvelQCM::avis(const QString& texte) {
    // The preview is emptied so that the notice never stands over the previous picture.
    Picture2.setPicture(forms::Picture());
    Label3.setCaption(texte);
    Label3.setVisible(true);
}

void NouvelQCM::afficherImage(bool seulementImQcm) {
    const QString nom = etat().QuestionFluide.NomImage.trimmed();
    // With seulementImQcm only names starting with "IMQCM", in any case, are loaded:
    // "imqcm_pompe.jpg" is shown, "bouteilles.jpg" gives the notice.
    const bool permis =
        !seulementImQcm || nom.left(5).compare(QLatin1String("IMQCM"), Qt::CaseInsensitive) == 0;
    bool lue = false;
    forms::Picture image;
    // An empty name, or one that fails common::isPlainName, is never loaded: lue stays false and
    // the notice is shown.
    if (permis && !nom.isEmpty() && common::isPlainName(nom))
        image = forms::LoadPicture(QStringLiteral("\\ImQcm\\") + nom, &lue);
    if (lue) {
        Label3.setVisible(false);
        Picture2.setPicture(image);
    } else {
        avis(QStringLiteral("Fichier inexistant"));
    }
}

void NouvelQCM::File1_Click() {
    const QString nom = File1.FileName();
    Text6.setText(nom);
    bool lue = false;
    // The chosen file is previewed at once, before anything is saved.
    const forms::Picture image = forms::LoadPicture(QStringLiteral("\\ImQcm\\") + nom, &lue);
    if (!lue) {
        avis(QStringLiteral("Fichier inexistant"));
        return;
    }
    Label3.setVisible(false);
    Picture2.setPicture(image);
    // avis empties the preview, so an oversized picture is replaced by the notice; a 700 x 500
    // picture ends with the height notice, the later of the two.
    if (image.widthPixels() > 650) avis(QStringLiteral("image trop large, maxi 650 pixels"));
    if (image.heightPixels() > 400) avis(QStringLiteral("image trop haute, maxi 400 pixels"));
}

void NouvelQCM::B_Précedent_Click() {
    if (NumeroFiche <= 1) return;
    --NumeroFiche;
    lireEtAfficher();
    afficherImage(false);
}

void NouvelQCM::B_Suivant_Click() {
    // With 5 records the furthest place is 6; pictures reached this way are shown only under an
    // "IMQCM" name.
    if (nombreFiches() + 1 <= NumeroFiche) return;
    ++NumeroFiche;
    lireEtAfficher();
    afficherImage(true);
}

void NouvelQCM::B_Enregistrer_Click() {
    const QString titre = forms::app().Title();
    // The quiz keeps one drawn-flag for each of 34 records: a 35th could never be asked.
    if (NumeroFiche > kQuestionsMax) {
        forms::MsgBox(QStringLiteral("Le fichier des questions ne peut pas contenir plus de %1 questions : "
                                     "cette question n'est pas enregistrée.")
                          .arg(kQuestionsMax),
                      forms::vbExclamation, titre);
        return;
    }
    FicheQuestionFluide& q = etat().QuestionFluide;
    // The text comes from the box, but the right letter from the session's record, where the
    // options put it.
    if (Text1.Text().trimmed().isEmpty() || common::quizAnswerIndex(q.BonneReponse) < 0) {
        forms::MsgBox(
            QStringLiteral("Une question doit avoir un texte et une bonne réponse cochée : elle n'est "
                           "pas enregistrée."),
            forms::vbExclamation, titre);
        return;
    }
    forms::TextBox* textes[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    for (forms::TextBox* t : textes) {
        // Every box is checked before any field of the record changes, so a refused save leaves
        // the record as it was read.
        if (!common::unencodable(t->Text()).isEmpty()) {
            forms::MsgBox(common::refusalMessage(t->Text()), forms::vbExclamation, titre);
            return;
        }
    }
    // Each text is cut or filled to its fixed field width, the same widths as the boxes'
    // MaxLength.
    q.Question = common::fitted(Text1.Text(), FicheQuestionFluide::kTextWidth);
    q.ReponseA = common::fitted(Text2.Text(), FicheQuestionFluide::kTextWidth);
    q.ReponseB = common::fitted(Text3.Text(), FicheQuestionFluide::kTextWidth);
    q.ReponseC = common::fitted(Text4.Text(), FicheQuestionFluide::kTextWidth);
    q.ReponseD = common::fitted(Text5.Text(), FicheQuestionFluide::kTextWidth);
    q.NomImage = common::fitted(Text6.Text(), FicheQuestionFluide::kImageWidth);
    const common::FileStatus st = common::writeRecord(fichier(), FicheQuestionFluide::kLength, NumeroFiche,
                                                      q.toBytes(), common::Creation::OnWrite);
    // On a failed write NumeroFiche stays put, so the same place can be saved again.
    if (!st.ok) {
        forms::MsgBox(st.message, forms::vbExclamation, titre);
        return;
    }
    Label7.setCaption(QString::number(NumeroFiche));
    // A successful save moves to the next place and reads it back; saving the last record leads on
    // to the place after it.
    ++NumeroFiche;
    lireEtAfficher();
    afficherImage(true);
}

} // namespace refrigerants
