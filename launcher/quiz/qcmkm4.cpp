/*
 * Runs one quiz series for the trainee: the window opens on a list of quiz files, checks the one
 * picked, then draws its questions at random from the first thirty, without repeats. Each answer
 * button records the letter, scores it, adds an answer record to a result file made at the first
 * answer, and draws the next question until finDeSerie answers are given. A notice then ends the
 * series, the buttons are disabled, and clicking the notice closes the window. Question, answers
 * and theme travel through the shared quiz state; the series' counters live in the window, which
 * is released on unload.
 */
#include "launcher/quiz/qcmkm4.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "common/quiz.h"
#include "forms/clock.h"
#include "forms/msgbox.h"
#include "forms/random.h"
#include "launcher/etatlanceur.h"
#include "launcher/quiz/etatqcm.h"
#include "launcher/textes.h"
#include "launcher/windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace launcher {

namespace {
constexpr int kTirageMax = 30; // the draw takes among the first thirty questions only
const QString kSansNom = QStringLiteral(" UTILISATEUR");
} // namespace

QCMkm4::QCMkm4() {
    setName(QStringLiteral("QCMkm4"));
    setCaption(QStringLiteral("     QCM"));
    setBorderStyle(forms::Border::FixedSingle);
    setMovable(false);
    setBackColor(forms::fromBGR(0x00E0E0E0));
    setStartUpPosition(forms::StartUp::CenterScreen);
    // Units close to twips, in which the whole design fits the window's inside; the controls are
    // placed in them.
    Move(0, 0, 12000, 9000);
    Scale(0, 0, 12000, 9000);

    File1.Move(5040, 1575, 1230, 1065);
    File1.setPattern(QStringLiteral("*.KOR"));
    Label2.Move(3990, 2940, 3375, 330);
    Label2.setCaption(QStringLiteral("Veuillez choisir le questionnaire"));
    Label2.setForeColor(forms::QBColor(1));
    Label2.setFontBold(true);
    Label2.setBackStyle(forms::BackStyle::Transparent);

    L_NomUtilisateur.Move(60, 60, 2577, 330);
    L_NomUtilisateur.setForeColor(forms::QBColor(12));
    L_NomUtilisateur.setFontBold(true);
    L_NomUtilisateur.setFontItalic(true);
    L_NomUtilisateur.setBackStyle(forms::BackStyle::Transparent);
    L_NomUtilisateur.setUseMnemonic(false);

    L_NQ.Move(2760, 58, 495, 405);
    L_NQ.setCaption(QStringLiteral("N°"));
    L_NQ.setBackColor(forms::fromBGR(0x0058B85E));
    L_NQ.setFontSize(12);
    L_NQ.setFontBold(true);
    L_NQ.setAlignment(forms::Alignment::Center);

    L_question.Move(3360, 58, 7930, 300);
    L_question.setFontSize(9.75);
    L_question.setFontBold(true);
    L_question.setWordWrap(true);
    L_question.setAutoSize(true);
    L_question.setBackStyle(forms::BackStyle::Transparent);

    forms::Label* reponses[] = {&L_reponseA, &L_reponseB, &L_reponseC, &L_reponseD};
    forms::CommandButton* boutons[] = {&B_A, &B_B, &B_C, &B_D};
    for (int i = 0; i < common::kQuizAnswers; ++i) {
        forms::Label& r = *reponses[i];
        // Answer rows start 630 units apart here; placerReponses moves them into two rows once a
        // question shows.
        r.Move(2310, 3675 + 630 * i, 5000, 300);
        r.setAlignment(forms::Alignment::Center);
        r.setBackColor(forms::fromBGR(0x00C0E0FF));
        r.setBorderStyle(1);
        r.setWordWrap(true);
        r.setAutoSize(true);
        forms::CommandButton& b = *boutons[i];
        b.Move(1155, 3570 + 630 * i, 500, 435);
        b.setCaption(common::quizLetter(i).toUpper());
        b.setFontSize(18);
        b.setFontBold(true);
        b.setStyle(forms::ButtonStyle::Graphical);
        b.setBackColor(forms::fromBGR(0x00FF8080));
        // Each button passes its own letter, as quizLetter gives it, to repondre.
        b.Click = [this, lettre = common::quizLetter(i)] { repondre(lettre); };
    }

    Picture2.Move(10, 750);
    Picture2.setAutoSize(true);
    Label3.Move(15, 15);
    Label3.setCaption(kFichierInexistant);
    Label3.setForeColor(forms::QBColor(4));
    Label3.setBackColor(forms::QBColor(14));
    Label3.setFontSize(12);
    Label3.setFontBold(true);
    Label3.setFontItalic(true);
    Label3.setAlignment(forms::Alignment::Center);
    Label3.setBorderStyle(1);
    Label3.setAutoSize(true);

    L_points.Move(5550, 8100, 1061, 307);
    L_points.setForeColor(forms::QBColor(4));
    L_points.setBorderStyle(1);
    L_points.setAlignment(forms::Alignment::Center);

    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &L_NomUtilisateur, &L_NQ, &L_question, &L_reponseA, &L_reponseB, &L_reponseC, &L_reponseD, &B_A,
             &B_B, &B_C, &B_D, &Picture2, &Label3, &L_points})
        c->setVisible(false);
    for (forms::Label* l : reponses)
        l->setUseMnemonic(false);
    L_question.setUseMnemonic(false);

    File1.Click = [this] { File1_Click(); };
    // Clicking the notice closes the window, whichever notice it shows: the end of the series or a
    // picture's notice.
    Label3.Click = [this] { Unload(); };
}

void QCMkm4::Form_Load() {
    Move(Left(), Top(), 12000, 9000);
    // The name of the trainee logged in, not that of the last record another window read.
    const EtatLanceur& e = etat();
    // With no trainee logged in, the name from the user record is used instead.
    const QString nom = e.NomConnecte.isEmpty() ? e.Utilisateur.NomUtilisateur : e.NomConnecte;
    L_NomUtilisateur.setCaption(common::fieldText(nom));
    L_NomUtilisateur.Move(60, 60);
    // A name made only of padding and blanks counts as none.
    if (common::withoutPadding(L_NomUtilisateur.Caption()).trimmed().isEmpty())
        L_NomUtilisateur.setCaption(kSansNom);
}

void QCMkm4::Form_Activate() {
    setMainEnabled(false);
    common::makeProgramFolderCurrent();
    CheminQCM = common::quizFolder();
    if (File1.Visible()) {
        if (QFileInfo(CheminQCM).isDir()) {
            // The list is pointed at the folder on each activation while it is still showing.
            File1.setPath(CheminQCM);
        } else if (!dossierSignale_) {
            // The flag keeps this notice from being set again on later activations.
            dossierSignale_ = true;
            Label2.setWordWrap(true);
            Label2.setAutoSize(true);
            Label2.setCaption(QStringLiteral("Le dossier « QCM » est introuvable dans le dossier du "
                                             "programme : aucun questionnaire ne peut être proposé."));
        }
    }
    // The series is stamped with the time of each activation, and NoterLettre writes that stamp
    // into every answer record.
    etatQCM().ReponseQCM.DateHeure = common::dateHeureQCM(forms::Now());
}

void QCMkm4::Form_Unload(int&) {
    setMainEnabled(true);
    // Each opening is a new series with a fresh window.
    forms::release<QCMkm4>();
}

int QCMkm4::finDeSerie() const {
    // With 12 whole questions the series ends at the twelfth answer, unless kMaxAnswersQCM is
    // smaller; with 50 it ends at the thirtieth at most, since only thirty can be drawn.
    return std::min({NombreQuestions, common::kMaxAnswersQCM, kTirageMax});
}

void QCMkm4::File1_Click() {
    const QString nom = File1.FileName();
    if (nom.isEmpty()) return;
    EtatQCM& q = etatQCM();
    // The name as listed: the file chosen, not another one of a similar name.
    const QString chemin = QDir(CheminQCM).filePath(nom);
    const common::QuizSize taille = common::inspectQuiz(chemin);
    // A truncated last question is left out (the editor tells the manager); the whole ones before it
    // are asked. A quiz with no question text at all (a quiz created and left with its theme only)
    // has nothing to ask.
    QString refus = taille.message;
    // Only a usable quiz with whole questions clears the inspection's message; any other result is
    // refused with that message.
    if (taille.usable && taille.whole >= 1) {
        refus.clear();
        bool uneQuestion = false;
        // The search stops at the first question with text among those the draw can reach.
        for (int k = 1; k <= std::min(taille.whole, kTirageMax) && !uneQuestion; ++k)
            uneQuestion = !texteChamp(common::readQuestion(chemin, k).record.Question).isEmpty();
        if (!uneQuestion)
            refus = QStringLiteral("Le questionnaire « %1 » ne contient aucune question.").arg(nom);
    }
    if (!refus.isEmpty()) {
        forms::MsgBox(refus + QStringLiteral("\nChoisissez un autre questionnaire."), forms::vbExclamation);
        // The selection is cleared, leaving the list as it was before the pick.
        File1.setListIndex(-1);
        return;
    }
    q.NomFichierQCM = nom;
    NombreQuestions = taille.whole;
    // Record 1 is read before any draw, only for the theme shown in the caption.
    if (NumeroTire <= 0) NumeroTire = 1;
    q.QuestionQCM = common::readQuestion(chemin, NumeroTire).record;
    // The last four characters are dropped, so "QCM3.kor" shows as "QCM3", followed by five spaces
    // and the theme.
    setCaption(QStringLiteral("  ") + nom.left(nom.size() - 4) + QString(5, u' ') +
               common::fieldText(q.QuestionQCM.Theme));
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&B_A, &B_B, &B_C, &B_D, &L_NomUtilisateur, &L_NQ, &L_question,
                                                &L_reponseA, &L_reponseB, &L_reponseC, &L_reponseD})
        c->setVisible(true);
    File1.setVisible(false);
    Label2.setVisible(false);
    Picture2.setVisible(true);
    TirerQuestionQCM();
}

void QCMkm4::TirerQuestionQCM() {
    Label3.setVisible(false);
    const int parmi = std::min(NombreQuestions, kTirageMax);
    // A series never asks for more questions than it can draw; this only guards the loop.
    if (std::all_of(QuestionPosee.begin() + 1, QuestionPosee.begin() + 1 + parmi, [](bool b) { return b; }))
        return;
    // For r = 0.37 and 10 questions, 10 x 0.37 + 1 = 4.7 truncates to 4; a number outside 1..10,
    // or one already asked, is drawn again.
    do {
        forms::Randomize();
        const float r = static_cast<float>(forms::Rnd());
        NumeroTire = static_cast<int>(static_cast<float>(parmi) * r + 1.0f);
    } while (NumeroTire < 1 || NumeroTire > parmi || QuestionPosee[NumeroTire]);
    // QuestionPosee is used from index 1, so slot 0 never changes.
    QuestionPosee[NumeroTire] = true;

    EtatQCM& q = etatQCM();
    const auto lu = common::readQuestion(cheminQuestionnaire(q.NomFichierQCM), NumeroTire);
    // The message is shown, but the record read is still displayed.
    if (lu.state == common::RecordState::FileMissing || lu.failed())
        forms::MsgBox(lu.message, forms::vbExclamation);
    q.QuestionQCM = lu.record;
    const common::FicheQuestionQCM& fiche = q.QuestionQCM;
    L_question.setCaption(texteChamp(fiche.Question));
    L_reponseA.setCaption(texteChamp(fiche.ReponseA));
    L_reponseB.setCaption(texteChamp(fiche.ReponseB));
    L_reponseC.setCaption(texteChamp(fiche.ReponseC));
    L_reponseD.setCaption(texteChamp(fiche.ReponseD));
    L_NQ.setCaption(QString::number(NumeroTire));

    const ImageQCM image = chargerImageQCM(fiche.NomImage);
    if (!image.notice.isEmpty()) {
        // The answers stay where they were.
        Picture2.setPicture({});
        montrerLabel3(image.notice);
        Picture2.setWidth(Label3.Width() + 300);
        Picture2.setHeight(Label3.Height() + 140);
        return;
    }
    // A picture larger than the editor allows would cover the answers: it is shown within that size.
    Picture2.setPicture(imageDansSaPlace(image, kLargeurImageMax, kHauteurImageMax));
    // The picture is centred across the window and, vertically, between the bottom of the name and
    // the answer row at 7000: with the name ending at 390 and a picture 3000 high, its top is 390
    // + (7000 - 390 - 3000) / 2 = 2195.
    const double basNom = L_NomUtilisateur.Top() + L_NomUtilisateur.Height();
    Picture2.setLeft((ScaleWidth() - Picture2.Width()) / 2);
    Picture2.setTop(basNom + (7000 - basNom - Picture2.Height()) / 2);
    placerReponses();
}

void QCMkm4::montrerLabel3(const QString& texte) {
    Label3.setCaption(texte);
    // A centred label grows from its centre: it is put back at its corner of the picture box.
    Label3.Move(15, 15);
    Label3.setVisible(true);
}

void QCMkm4::placerReponses() {
    // Two rows start at 7000: answer A, buttons A and B, answer B; then C, buttons C and D, answer
    // D, each label 5100 wide. The buttons' left edges follow A's width, so C and D line up under
    // A and B.
    L_reponseA.Move(250, 7000);
    L_reponseA.setWidth(5100);
    B_A.Move(L_reponseA.Width() + 250 + 100, 7000);
    B_B.Move(B_A.Left() + B_A.Width() + 100, 7000);
    L_reponseB.Move(B_B.Left() + B_B.Width() + 100, 7000);
    L_reponseB.setWidth(5100);
    // The second row starts below the buttons: with buttons 435 high, it is at 7000 + 435 + 420 =
    // 7855.
    const double second = 7000 + B_A.Height() + 420;
    L_reponseC.Move(250, second);
    L_reponseC.setWidth(5100);
    B_C.Move(B_A.Left(), second);
    B_D.Move(B_B.Left(), second);
    L_reponseD.Move(L_reponseB.Left(), second);
    L_reponseD.setWidth(5100);
    L_points.Move(B_C.Left() + 10, B_C.Top() + B_C.Height() + 140);
}

void QCMkm4::repondre(const QString& lettre) {
    LettreChoisie = lettre;
    NoterLettre();
}

void QCMkm4::NoterLettre() {
    EtatQCM& q = etatQCM();
    if (!FichierResultatNomme) {
        // The result file is made at the first answer only, so a series left before any answer
        // leaves no file.
        FichierResultatNomme = true;
        const EtatLanceur& e = etat();
        const QString champ = e.NomConnecte.isEmpty() ? e.Utilisateur.NomUtilisateur : e.NomConnecte;
        const common::NewResultFile nouveau = common::createResultFile(champ, forms::Now());
        if (nouveau.status.ok) {
            NomFichierResultat = nouveau.path;
        } else {
            // A file that cannot be made turns off writing for the whole series; answers are still
            // scored.
            enregistrementImpossible_ = true;
            forms::MsgBox(nouveau.status.message, forms::vbExclamation);
        }
    }
    // The count stops at 32767, the largest signed 16-bit value, and gives the number of the
    // answer record written.
    ReponsesDonnees = std::min(ReponsesDonnees + 1, 32767);
    // Answers beyond the end of the series are neither recorded nor scored.
    if (ReponsesDonnees <= finDeSerie()) {
        common::FicheReponseQCM& r = q.ReponseQCM;
        r.NomUtilisateur = L_NomUtilisateur.Caption();
        r.NomQCM = common::nomQCM(q.NomFichierQCM);
        r.NumQuestion = static_cast<qint16>(NumeroTire);
        r.Theme = q.QuestionQCM.Theme;
        r.BonneReponse = q.QuestionQCM.BonneReponse;
        r.ReponseUtilisateur = LettreChoisie;
        // quizPoints scores the chosen letter against the record's right letter; the total is kept
        // in TotalSerie.
        r.Points = common::quizPoints(LettreChoisie, q.QuestionQCM.BonneReponse);
        if (!enregistrementImpossible_) {
            const common::FileStatus ecrit = common::writeAnswer(NomFichierResultat, ReponsesDonnees, r);
            if (!ecrit.ok) {
                enregistrementImpossible_ = true;
                // The series' file was made for its first answer: left empty, it would stand in the
                // results as a series.
                if (ReponsesDonnees == 1 && QFileInfo(NomFichierResultat).size() == 0)
                    QFile::remove(NomFichierResultat);
                forms::MsgBox(ecrit.message +
                                  QStringLiteral("\nLes réponses suivantes ne seront pas enregistrées."),
                              forms::vbExclamation);
            }
        }
        TotalSerie += r.Points;
        L_points.setCaption(u' ' + QString::number(TotalSerie) + QStringLiteral(" points"));
        L_points.setVisible(true);
    }
    // At the last answer, the end notice replaces the question's picture and no new question is
    // drawn.
    if (ReponsesDonnees >= finDeSerie()) {
        montrerLabel3(TexteNumerote(486));
        // The message is read whole, whatever the size of the picture it stands on.
        Picture2.setAutoSize(false);
        if (Picture2.Width() < Label3.Width() + 300) {
            Picture2.setWidth(Label3.Width() + 300);
            // A widened box is centred again, but never past the window's left edge.
            Picture2.setLeft(std::max(0.0, (ScaleWidth() - Picture2.Width()) / 2));
        }
        if (Picture2.Height() < Label3.Height() + 140) Picture2.setHeight(Label3.Height() + 140);
        for (forms::CommandButton* b : {&B_A, &B_B, &B_C, &B_D})
            b->setEnabled(false);
        return;
    }
    TirerQuestionQCM();
}

} // namespace launcher
