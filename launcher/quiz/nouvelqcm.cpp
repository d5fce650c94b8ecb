/*
 * Edits one quiz file record by record: the window opens on the file's last question, shows each
 * record read into the shared question buffer, and writes the boxes back only on "Enregistrer",
 * then moves to the next record. Clicking an option puts the right letter straight into the
 * buffer, so reading a record replaces it and a save uses it. Picture names are typed in Text6 or
 * picked in the list; both go through afficherImage, which shows the picture scaled to the window
 * or a notice in its place. While open, the window disables the main one and closes the quiz
 * chooser.
 */
#include "launcher/quiz/nouvelqcm.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "common/quiz.h"
#include "forms/msgbox.h"
#include "forms/screen.h"
#include "launcher/etatlanceur.h"
#include "launcher/quiz/choixqcm.h"
#include "launcher/quiz/etatqcm.h"
#include "launcher/windows.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

namespace {
const QString kPasUneImage = QStringLiteral("Ce fichier n'est pas une image");

// Lays out a caption label as bold, transparent and sized to its text, which is why Label7 below
// turns AutoSize back off before wrapping.
void etiquette(forms::Label& l, double x, double y, const QString& texte, forms::Color couleur) {
    l.Move(x, y);
    l.setAutoSize(true);
    l.setCaption(texte);
    l.setForeColor(couleur);
    l.setFontBold(true);
    l.setBackStyle(forms::BackStyle::Transparent);
}
} // namespace

NouvelQCM::NouvelQCM() {
    setName(QStringLiteral("NouvelQCM"));
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setShowInTaskbar(false);
    setBackColor(forms::fromBGR(0x00E7E8E3));
    setClientSize(11987, 7990);

    const forms::Color bleu = forms::QBColor(1);
    etiquette(Label4, 100, 105, QStringLiteral("Questionnaire"), bleu);
    L_NomFichier.Move(1665, 105, 1500, 255);
    L_NomFichier.setBackColor(forms::colors::White);
    L_NomFichier.setBorderStyle(1);
    L_NomFichier.setUseMnemonic(false);
    etiquette(Label5, 100, 420, QStringLiteral("Thème :"), bleu);
    L_Thème.Move(1665, 420, 1500, 255);
    L_Thème.setBackColor(forms::colors::White);
    L_Thème.setBorderStyle(1);
    L_Thème.setUseMnemonic(false);
    etiquette(Label1, 100, 855, QStringLiteral("Question"), bleu);
    L_NumQuestion.Move(1050, 840, 525, 300);
    L_NumQuestion.setCaption(QStringLiteral("N°"));
    L_NumQuestion.setForeColor(forms::QBColor(12));
    L_NumQuestion.setBackColor(forms::fromBGR(0x00AEDBCA));
    L_NumQuestion.setFontBold(true);
    L_NumQuestion.setAlignment(forms::Alignment::Center);
    Text1.setMultiLine(true);
    Text1.Move(1665, 855, 5340, 495);
    // Each box is limited to the width of the record field it is written to.
    Text1.setMaxLength(common::FicheQuestionQCM::kTextWidth);
    Label2.Move(100, 1575, 4485, 285);
    Label2.setCaption(QStringLiteral("Image éventuelle, exemple : bouteilles.jpg"));
    Label2.setBackStyle(forms::BackStyle::Transparent);
    Text6.Move(4600, 1470, 2400, 390);
    Text6.setMaxLength(common::FicheQuestionQCM::kImageWidth);

    forms::OptionButton* options[] = {&OptionA, &OptionB, &OptionC, &OptionD};
    forms::TextBox* reponses[] = {&Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < common::kQuizAnswers; ++i) {
        forms::OptionButton& o = *options[i];
        // Rows are 1035 twips apart: A at 1995, B at 3030, C at 4065, D at 5100.
        o.Move(100, 1995 + 1035 * i, 500, 900);
        o.setCaption(common::quizLetter(i).toUpper());
        o.setFontBold(true);
        o.setBackColor(forms::fromBGR(0x00E7E8E3));
        // Clicking a letter sets the right answer in the shared record at once; B_Enregistrer
        // checks it there, not in the options.
        o.Click = [this, lettre = common::quizLetter(i)] { etatQCM().QuestionQCM.BonneReponse = lettre; };
        forms::TextBox& t = *reponses[i];
        t.setMultiLine(true);
        t.Move(700, 1995 + 1035 * i, 4000, 900);
        t.setMaxLength(common::FicheQuestionQCM::kTextWidth);
    }

    Picture2.Move(4830, 1995);
    Picture2.setAutoSize(true);
    Label3.Move(150, 105);
    Label3.setAutoSize(true);
    Label3.setCaption(kFichierInexistant);
    Label3.setForeColor(forms::QBColor(4));
    Label3.setBackColor(forms::QBColor(14));
    Label3.setFontBold(true);
    Label3.setFontItalic(true);
    Label3.setAlignment(forms::Alignment::Center);
    Label3.setBorderStyle(1);
    // Label3 sits inside Picture2 and shows only when a notice replaces the picture.
    Label3.setVisible(false);

    etiquette(Label7, 7245, 70,
              QStringLiteral("Images du répertoire ImQcm. (H.max. 350 pixels, L.max. 650 pixels)"),
              forms::QBColor(2));
    // Two lines between the banner and the window's right edge.
    Label7.setAutoSize(false);
    Label7.setWordWrap(true);
    Label7.Move(7245, 70, 4650, 480);
    File1.Move(7200, 560, 2050, 1260);
    Label8.Move(9510, 600, 2295, 885);
    Label8.setCaption(QStringLiteral("Vous pouvez modifier l'existant ou ajouter d'autres questions."));
    Label8.setForeColor(forms::QBColor(12));
    Label8.setFontBold(true);
    Label8.setWordWrap(true);
    Label8.setBackStyle(forms::BackStyle::Transparent);
    Label6.Move(105, 6135, 4500, 520);
    Label6.setCaption(QStringLiteral("Cochez la bonne réponse et enregistrez la question."));
    Label6.setFontBold(true);
    Label6.setWordWrap(true);
    Label6.setBackStyle(forms::BackStyle::Transparent);

    Picture1.Move(3300, 105, 3700, 560);
    // The theme's twenty characters need more than the design's box: it takes the row from its
    // caption to the banner.
    const double themeGauche = Label5.Left() + Label5.Width() + 120;
    // With Label5 ending at, say, 1000, the box starts at 1120 and stops 60 twips short of
    // Picture1 at 3300, making it 2120 wide.
    L_Thème.Move(themeGauche, 420, Picture1.Left() - 60 - themeGauche, 255);
    Banniere.Move(-180, -240, 4095, 1200);

    B_Qitter.Move(105, 6870, 1150, 495);
    B_Qitter.setCaption(QStringLiteral("Quitter"));
    B_Précedent.Move(1245, 6870, 1150, 495);
    B_Précedent.setCaption(QStringLiteral("Précédent"));
    B_Suivant.Move(2400, 6870, 1150, 495);
    B_Suivant.setCaption(QStringLiteral("Suivant"));
    B_Enregistrer.Move(3555, 6870, 1150, 495);
    B_Enregistrer.setCaption(QStringLiteral("Enregistrer"));
    Timer1.setInterval(1000);

    int tab = 0;
    // Tab order follows the editing path: question, picture name, each letter with its answer,
    // then the buttons and the picture list.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Text1, &Text6, &OptionA, &Text2, &OptionB, &Text3, &OptionC, &Text4, &OptionD, &Text5,
             &B_Enregistrer, &B_Suivant, &B_Précedent, &B_Qitter, &File1})
        c->setTabIndex(tab++);

    B_Qitter.Click = [this] { Unload(); };
    B_Précedent.Click = [this] { B_Précedent_Click(); };
    B_Suivant.Click = [this] { B_Suivant_Click(); };
    B_Enregistrer.Click = [this] { B_Enregistrer_Click(); };
    File1.Click = [this] { File1_Click(); };
    // A name typed is looked up as one picked in the list.
    Text6.Change = [this] { afficherImage(); };
    // Each tick redraws the current number, so the caption follows NumeroCourant however it
    // changed.
    Timer1.Timer = [this] { L_NumQuestion.setCaption(QString::number(NumeroCourant)); };
}

QString NouvelQCM::cheminQuestionnaire() const {
    // Unlike the free cheminQuestionnaire, this joins the name as stored, with no case-blind
    // look-up.
    return QDir(CheminQCM).filePath(etatQCM().NomFichierQCM);
}

void NouvelQCM::Form_Load() {
    Move(Left(), Top(), 11987, 7990);
    const forms::Screen& ecran = forms::screen();
    // On a screen wider than the window, it is centred with a third of the free height above it;
    // otherwise it is pinned near the top-left corner.
    if (ecran.Width() > 12100)
        Move((ecran.Width() - Width()) / 2, (ecran.Height() - Height()) / 3);
    else
        Move(0, 10);
    // The banner's relative path below is given from the program folder, which is made current
    // first.
    common::makeProgramFolderCurrent();
    CheminImQcm = common::programPath(QStringLiteral("ImQcm"));
    CheminQCM = common::quizFolder();
    // Without its banner the editor works the same.
    Banniere.setFile(QStringLiteral("ImQcm/créationqcm.gif"));
    if (QFileInfo(CheminImQcm).isDir()) File1.setPath(CheminImQcm);

    EtatQCM& q = etatQCM();
    L_NomFichier.setCaption(q.NomFichierQCM);
    L_Thème.setCaption(common::fieldText(q.QuestionQCM.Theme));

    const common::QuizSize taille = common::inspectQuiz(cheminQuestionnaire());
    // A quiz that has questions but comes with a warning from the inspection is still opened after
    // the message.
    if (taille.questions > 0 && !taille.message.isEmpty())
        forms::MsgBox(taille.message, forms::vbExclamation);
    if (taille.questions >= 1) {
        // Opens on the last question so new ones are added after it: a 7-question file shows
        // question 7, and a file past the largest quiz stops at kMaxQuestionsQCM.
        NumeroCourant = std::min(taille.questions, common::kMaxQuestionsQCM);
        q.QuestionQCM = common::readQuestion(cheminQuestionnaire(), NumeroCourant).record;
        afficherTextes();
    } else {
        // An empty or unreadable file starts at record 1, keeping whatever the buffer already
        // holds.
        NumeroCourant = 1;
    }
    afficherImage();
}

void NouvelQCM::Form_Activate() {
    // Any chooser still loaded is closed once the editor is active.
    if (forms::exists<ChoixQCM>() && forms::form<ChoixQCM>().Loaded()) forms::form<ChoixQCM>().Unload();
    Text1.SetFocus();
    // Set again here with a leading space, over the caption Form_Load gave.
    L_NomFichier.setCaption(u' ' + etatQCM().NomFichierQCM);
    setMainEnabled(false);
}

void NouvelQCM::Form_Unload(int&) {
    setMainEnabled(true);
    // Releasing the instance makes the next opening build a fresh editor.
    forms::release<NouvelQCM>();
}

void NouvelQCM::afficherTextes() {
    const common::FicheQuestionQCM& f = etatQCM().QuestionQCM;
    Text1.setText(texteChamp(f.Question));
    Text2.setText(texteChamp(f.ReponseA));
    Text3.setText(texteChamp(f.ReponseB));
    Text4.setText(texteChamp(f.ReponseC));
    Text5.setText(texteChamp(f.ReponseD));
    Text6.setText(texteChamp(f.NomImage));
    forms::OptionButton* options[] = {&OptionA, &OptionB, &OptionC, &OptionD};
    // quizAnswerIndex gives 0 to 3 for a known letter and a negative value otherwise, which is
    // what the guard below relies on.
    const int lettre = common::quizAnswerIndex(texteChamp(f.BonneReponse));
    if (lettre >= 0) {
        options[lettre]->setValue(true);
    } else {
        // A record without a letter shows none: the screen never claims a right answer the file lacks.
        for (forms::OptionButton* o : options)
            o->setValue(false);
    }
}

void NouvelQCM::avis(const QString& texte) {
    Picture2.setPicture({});
    montrerAvis(texte);
    Label3.setVisible(true);
    // The empty box is sized around the notice, 300 twips wider and 210 higher, so the label shows
    // whole.
    Picture2.setWidth(Label3.Width() + 300);
    Picture2.setHeight(Label3.Height() + 210);
}

void NouvelQCM::montrerAvis(const QString& texte) {
    Label3.setCaption(texte);
    // A centred label grows from its centre: the notice is put back at its corner.
    Label3.Move(150, 105);
    Label3.setVisible(true);
}

// The picture that the name in Text6 gives, however it came there (a record shown, a pick in the
// list, typing), with the same notices.
void NouvelQCM::afficherImage() {
    Label3.setVisible(false);
    const ImageQCM image = chargerImageQCM(Text6.Text());
    if (!image.notice.isEmpty()) {
        avis(image.notice);
        return;
    }
    montrerImage(image);
    // The picture is still shown, scaled, with a warning over it; width is checked first, so a
    // picture both too wide and too high reports only its width.
    if (image.picture.widthPixels() > kLargeurImageMax) {
        montrerAvis(QStringLiteral("image trop large, maxi 650 pixels"));
    } else if (image.picture.heightPixels() > kHauteurImageMax) {
        montrerAvis(QStringLiteral("image trop haute, maxi 350 pixels"));
    }
}

// The preview stands right of the answers, where a picture of the largest size the quiz takes does
// not fit: one wider or higher than the room up to the window's edges is shown whole, scaled down.
void NouvelQCM::montrerImage(const ImageQCM& image) {
    constexpr double kMarge = 105; // the window's margin at its left edge
    const forms::Screen& s = forms::screen();
    // The borders on both sides are taken off the space so the picture and its frame fit together.
    const int bords = 2 * Picture2.borderPixels();
    const int largeur =
        static_cast<int>((ScaleWidth() - Picture2.Left() - kMarge) / s.TwipsPerPixelX()) - bords;
    const int hauteur =
        static_cast<int>((ScaleHeight() - Picture2.Top() - kMarge) / s.TwipsPerPixelY()) - bords;
    Picture2.setPicture(imageDansSaPlace(image, largeur, hauteur));
}

void NouvelQCM::lireEtAfficher() {
    Label3.setVisible(false);
    // A failed read still puts its record into the buffer and on screen, after the message.
    const auto lu = common::readQuestion(cheminQuestionnaire(), NumeroCourant);
    if (lu.failed()) forms::MsgBox(lu.message, forms::vbExclamation);
    etatQCM().QuestionQCM = lu.record;
    afficherTextes();
    afficherImage();
}

void NouvelQCM::B_Précedent_Click() {
    // Stops at record 1; the record is read again either way, dropping unsaved edits.
    if (NumeroCourant > 1) --NumeroCourant;
    lireEtAfficher();
}

void NouvelQCM::B_Suivant_Click() {
    const double longueur = static_cast<double>(QFileInfo(cheminQuestionnaire()).size());
    // One record past the last question, to add one; never past the largest quiz.
    if (longueur / common::FicheQuestionQCM::kLength + 1 > NumeroCourant &&
        NumeroCourant < common::kMaxQuestionsQCM)
        ++NumeroCourant;
    lireEtAfficher();
}

void NouvelQCM::B_Enregistrer_Click() {
    EtatQCM& q = etatQCM();
    const QString lettre = q.QuestionQCM.BonneReponse;
    QString refus;
    // Checks run in this order and only the first refusal is shown: question text, a right letter,
    // a plain picture name, then the characters of all six boxes together.
    if (Text1.Text().trimmed().isEmpty())
        refus = QStringLiteral("La question n'a pas de texte : tapez-la avant de l'enregistrer.");
    else if (common::quizAnswerIndex(lettre) < 0)
        refus = QStringLiteral("Cochez la bonne réponse avant d'enregistrer la question.");
    else if (!Text6.Text().trimmed().isEmpty() && !common::isPlainName(Text6.Text().trimmed()))
        refus = QStringLiteral("« %1 » n'est pas un nom de fichier du dossier ImQcm : tapez le nom de "
                               "l'image seul, sans dossier.")
                    .arg(Text6.Text().trimmed());
    else
        refus = common::refusalMessage(Text1.Text() + Text2.Text() + Text3.Text() + Text4.Text() +
                                       Text5.Text() + Text6.Text());
    if (!refus.isEmpty()) {
        forms::MsgBox(refus, forms::vbExclamation);
        return;
    }
    common::FicheQuestionQCM& f = q.QuestionQCM;
    f.Question = Text1.Text();
    f.ReponseA = Text2.Text();
    f.ReponseB = Text3.Text();
    f.ReponseC = Text4.Text();
    f.ReponseD = Text5.Text();
    f.NomImage = Text6.Text();
    // The theme is written from its label, so every record saved carries the quiz's theme.
    f.Theme = L_Thème.Caption();
    const common::FileStatus ecrit = common::writeQuestion(cheminQuestionnaire(), NumeroCourant, f);
    if (!ecrit.ok) {
        forms::MsgBox(ecrit.message, forms::vbExclamation);
        return;
    }
    L_NumQuestion.setCaption(QString::number(NumeroCourant));
    // At the last possible question the editor stays on it and says so; otherwise it moves to the
    // next record, which lireEtAfficher reads back.
    if (NumeroCourant >= common::kMaxQuestionsQCM)
        forms::MsgBox(
            QStringLiteral("Le questionnaire compte %1 questions, le plus qu'il puisse en contenir.")
                .arg(common::kMaxQuestionsQCM),
            forms::vbInformation);
    else
        ++NumeroCourant;
    lireEtAfficher();
}

void NouvelQCM::File1_Click() {
    Label3.setVisible(false);
    const QString nom = File1.FileName();
    if (nom.isEmpty()) return;
    EtatLanceur& e = etat();
    // The list can hold names longer than the record's picture field, so those are refused here
    // rather than cut.
    if (nom.size() > common::FicheQuestionQCM::kImageWidth) {
        e.MsgTexte = QStringLiteral("Nom de ficher trop long. Maxi 16 cararctères.");
        forms::MsgBox(e.MsgTexte, forms::vbOKOnly);
        return;
    }
    const QString refus = common::refusalMessage(nom);
    if (!refus.isEmpty()) {
        forms::MsgBox(refus + QStringLiteral(" Renommez l'image."), forms::vbExclamation);
        return;
    }
    const ImageQCM image = chargerImageQCM(nom);
    if (!image.notice.isEmpty()) {
        // Not a picture: the question keeps the one it had.
        avis(image.notice == kFichierInexistant ? image.notice : kPasUneImage);
        return;
    }
    // Picking the name already in Text6 looks the picture up directly rather than through Change.
    if (Text6.Text() == nom)
        afficherImage();
    else
        Text6.setText(nom); // shown by its Change
}

} // namespace launcher
