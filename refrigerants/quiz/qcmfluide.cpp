/*
 * Runs the refrigerant quiz series. Each activation reads the question file, sorts its whole
 * records into askable and refused ones, hands the askable numbers to Tirage and draws a question.
 * TirerQuestion reads the drawn record into the session's QuestionFluide, shows its answers in one
 * of four rotations and rewrites the right letter to match, then shows its picture, hides the
 * picture box or shows a notice. A click on A to D goes through Choisir and NoterChoix, which
 * score against that rewritten letter and draw the next question. The series ends at the
 * per-series count, or when Tirage has none left, with Terminer disabling the window.
 */
#include "refrigerants/quiz/qcmfluide.h"

#include "common/paths.h"
#include "common/quiz.h"
#include "common/recordfile.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/pictures.h"
#include "forms/random.h"
#include "forms/screen.h"
#include "refrigerants/frame/textes.h"

#include <QFileInfo>
#include <cmath>

namespace refrigerants {
namespace {

// The answer grid: top of the first row, width of each answer, left margin and gap. Traced: B_A
// stands at 190 + 5120 + 100 = 5410, B_B at 6010, L_reponseB at 6610, ending at 11730 inside the
// 12000 width.
constexpr double kHautReponses = 7200, kLargeurReponse = 5120, kGaucheReponses = 190, kEcart = 100;

// Which stored answer each label shows, and what the right letter becomes, for rotation k (1 to 4).
constexpr int kSource[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
// kLettre[k - 1][j] is the button under which stored answer j appears. With k = 2, label D shows
// stored answer A, so a right letter "a" becomes "d".
constexpr char kLettre[4][4] = {
    {'a', 'b', 'c', 'd'}, {'d', 'a', 'b', 'c'}, {'c', 'd', 'a', 'b'}, {'b', 'c', 'd', 'a'}};

void avertir(const QString& texte) {
    forms::MsgBox(texte, forms::vbExclamation, forms::app().Title());
}

// Whether a record is a question the quiz can ask: readable text (no control character and no byte
// that Windows-1252 leaves undefined, as written by the editor), a question and a right answer that
// are not blank, and a right letter "a" to "d". Anything else (a damaged or foreign file) is never
// shown.
bool estUneQuestion(QByteArrayView octets) {
    // A short read, such as the end of the file, is refused before any decoding.
    if (octets.size() < FicheQuestionFluide::kLength) return false;
    for (const char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        // Every byte counts, padding included: a field filled with zero bytes instead of spaces
        // makes the whole record refused.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    }
    const FicheQuestionFluide q = FicheQuestionFluide::fromBytes(octets);
    const int juste = common::quizAnswerIndex(q.BonneReponse);
    if (juste < 0 || q.Question.trimmed().isEmpty()) return false;
    const QString reponses[4] = {q.ReponseA, q.ReponseB, q.ReponseC, q.ReponseD};
    // Only the answer named by the right letter has to be filled; the other three may be blank.
    return !reponses[juste].trimmed().isEmpty();
}

// "1 à 18, 20 à 34": the record numbers, runs written as ranges.
QString plages(const std::vector<int>& numeros) {
    QStringList parts;
    // The numbers arrive in ascending order. {1, 2, 3, 5, 6, 9} gives "1 à 3, 5, 6, 9": a run of
    // two is written as a pair, a longer run as a range.
    for (std::size_t i = 0; i < numeros.size();) {
        std::size_t j = i;
        while (j + 1 < numeros.size() && numeros[j + 1] == numeros[j] + 1)
            ++j;
        parts << (j == i       ? QString::number(numeros[i])
                  : j == i + 1 ? QStringLiteral("%1, %2").arg(numeros[i]).arg(numeros[j])
                               : QStringLiteral("%1 à %2").arg(numeros[i]).arg(numeros[j]));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QCMfluide::QCMfluide() {
    setName(QStringLiteral("QCMfluide"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("QCM"));
    setBackColor(forms::RGB(224, 224, 224));

    Picture1.setBorderStyle(0);
    Picture1.setAutoSize(true);
    Picture2.setBorderStyle(0);
    Picture2.setAutoSize(true);
    Picture2.setBackColor(BackColor());

    Label3.setCaption(QStringLiteral("Fichier inexistant"));
    Label3.setFont({QStringLiteral("MS Sans Serif"), 9.75, true, true});
    Label3.setForeColor(forms::RGB(255, 0, 0));
    Label3.setBackColor(forms::RGB(255, 255, 192));
    Label3.setBorderStyle(1);
    Label3.setAutoSize(true);
    Label3.setVisible(false);
    Label3.Move(60, 60);
    // A click on the notice closes the window.
    Label3.Click = [this] { Unload(); };

    L_NQ.setCaption(QStringLiteral("N°"));
    L_NQ.setForeColor(forms::RGB(0, 128, 0));
    L_NQ.setBorderStyle(1);
    L_NQ.setAlignment(forms::Alignment::Center);
    L_NQ.setFont({QStringLiteral("MS Sans Serif"), 12, true});
    L_question.setWordWrap(true);
    L_question.setAutoSize(true);
    L_question.setFont({QStringLiteral("MS Sans Serif"), 12, true});

    forms::Label* reponses[] = {&L_reponseA, &L_reponseB, &L_reponseC, &L_reponseD};
    forms::CommandButton* boutons[] = {&B_A, &B_B, &B_C, &B_D};
    for (int i = 0; i < common::kQuizAnswers; ++i) {
        reponses[i]->setBorderStyle(1);
        reponses[i]->setAlignment(forms::Alignment::Center);
        reponses[i]->setWordWrap(true);
        reponses[i]->setAutoSize(true);
        reponses[i]->setBackColor(forms::RGB(255, 255, 255));
        reponses[i]->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
        boutons[i]->setCaption(QString(QChar(u'A' + i)));
        boutons[i]->setFont({QStringLiteral("MS Sans Serif"), 12, true});
        // Each button scores with its own letter through Choisir.
        boutons[i]->Click = [this, lettre = common::quizLetter(i)] { Choisir(lettre); };
    }
    Menu_fermer.Click = [this] { Unload(); };
}

void QCMfluide::Form_Load() {
    Scale(0, 0, 12000, 9000);
    etat().QCMfluideOuvert = Vrai;
    setWidth(11467);
    setHeight(8600);
    Scale(0, 0, 12000, 9000);
    const forms::Screen& s = forms::screen();
    if (s.Width() > 12000)
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    else
        Move(0, 0);
    CheminImages = common::programPath(QStringLiteral("ImQcm")) + u'/';
    Picture1.Move(10, 10);
    Picture1.setPictureFile(QStringLiteral("\\ImQcm\\QCMfluides.jpg"));

    // The places of the question and of the answers (the answers keep theirs when a question has no
    // picture).
    L_NQ.Move(Picture1.Left() + Picture1.Width() + 200, 200, 800, 450);
    const double gauche = L_NQ.Left() + L_NQ.Width() + 200;
    L_question.Move(gauche, 200, 12000 - gauche - 200, 450);
    B_A.Move(kGaucheReponses + kLargeurReponse + kEcart, kHautReponses, 500, 500);
    B_B.Move(B_A.Left() + B_A.Width() + kEcart, kHautReponses, 500, 500);
    const double second = kHautReponses + B_A.Height() + 430;
    B_C.Move(B_A.Left(), second, 500, 500);
    B_D.Move(B_B.Left(), second, 500, 500);
    L_reponseA.Move(kGaucheReponses, kHautReponses, kLargeurReponse, 500);
    L_reponseB.Move(B_B.Left() + B_B.Width() + kEcart, kHautReponses, kLargeurReponse, 500);
    L_reponseC.Move(kGaucheReponses, second, kLargeurReponse, 500);
    L_reponseD.Move(L_reponseB.Left(), second, kLargeurReponse, 500);
    avisDonne_ = false;
    forms::app().Beep();
}

void QCMfluide::Form_Activate() {
    EtatSession& e = etat();
    ModFluide::PremiereActivation(Exercice::QCMfluide, tentative);
    e.NotationActive = Vrai;
    e.SerieEnCours = 12;
    ModFluide::Panneau(ModFluide::panneaux::Serie, QStringLiteral("12"));
    // Every activation, a return from another window included, rereads the file and draws a new
    // question that counts toward the series.
    LireFichier();
    TirerQuestion();
}

void QCMfluide::LireFichier() {
    const QString chemin = common::programPath(QLatin1String(kFichierQCM));
    const QFileInfo info(chemin);
    // An absent path, or a folder, counts as an empty file.
    const qint64 taille = info.exists() && info.isFile() ? info.size() : 0;
    // Only whole records are scanned, at most kQuestionsMax of them. NombreFiches is rounded
    // instead and is at least 1: an empty file gives 1, one of 2.6 records gives 3.
    const int entieres = int(std::min<qint64>(taille / FicheQuestionFluide::kLength, kQuestionsMax));
    NombreFiches = std::max(1, int(std::lround(double(taille) / FicheQuestionFluide::kLength)));

    std::vector<int> posables, refusees;
    common::RecordFile fichier(chemin, FicheQuestionFluide::kLength, common::Creation::ReadOnly);
    for (int r = 1; r <= entieres; ++r) {
        const common::RecordRead lu = fichier.read(r);
        // A short read stops the scan; later records are neither askable nor reported.
        if (!lu.whole()) break;
        (estUneQuestion(lu.bytes) ? posables : refusees).push_back(r);
    }
    Tirage.setAskable(posables);

    // avisDonne_ is reset in Form_Load, so the warnings come once per opening, while the lists are
    // rebuilt at each activation.
    if (avisDonne_) return;
    avisDonne_ = true;
    if (taille == 0) {
        avertir(
            QStringLiteral("Le fichier des questions %1 est absent ou vide : le questionnaire ne peut pas "
                           "commencer.")
                .arg(QLatin1String(kFichierQCM)));
        return;
    }
    // The truncated tail is reported only when it falls within the first kQuestionsMax records;
    // beyond them it is never read anyway.
    if (taille % FicheQuestionFluide::kLength != 0 && taille / FicheQuestionFluide::kLength < kQuestionsMax)
        avertir(QStringLiteral("Le fichier des questions %1 est incomplet : sa dernière question, tronquée, "
                               "ne sera pas posée.")
                    .arg(QLatin1String(kFichierQCM)));
    if (!refusees.empty())
        avertir(QStringLiteral("Les enregistrements %1 du fichier %2 ne sont pas des questions lisibles "
                               "(texte illisible ou vide, ou bonne réponse autre que a, b, c ou d) : ils ne "
                               "seront pas posés.")
                    .arg(plages(refusees), QLatin1String(kFichierQCM)));
}

void QCMfluide::fitNotice() {
    // The notice is measured in its picture box's twips, the box in the window's own units.
    Picture2.setWidth(ScaleX(Label3.Width() + 300));
    Picture2.setHeight(ScaleY(Label3.Height() + 140));
}

void QCMfluide::Terminer(const QString& texte) {
    Label3.setCaption(texte);
    Label3.setVisible(true);
    Picture2.setVisible(true);
    Picture2.setPicture(forms::Picture());
    fitNotice();
    // Where a question's picture stands, so that a series that never showed a question does not
    // leave the notice half under the header.
    Picture2.Move((ScaleWidth() - Picture2.Width()) / 2, (kHautReponses + Picture1.Height()) / 2);
    setEnabled(false);
}

void QCMfluide::TirerQuestion() {
    EtatSession& e = etat();
    // With 3 askable records the series ends after the 3rd question. It is marked finished only
    // when a question was asked or some remain; with none askable and none asked the flag stays
    // unset and the closing text is shown instead.
    if (e.NombreQuestionsQCM >= TirageQCM::kQuestionsParSerie || Tirage.restantes() == 0) {
        // A file of fewer questions ends its series once each was asked.
        if (e.NombreQuestionsQCM > 0 || Tirage.restantes() > 0) e.QCMfluideTermine = Vrai;
        Terminer(e.NombreQuestionsQCM > 0 ? Texte(494)
                                          : QStringLiteral("Aucune question ne peut être posée. Cliquez sur "
                                                           "fermer pour continuer."));
        return;
    }
    // The count rises before the draw, so a question counts as soon as it is shown.
    e.NombreQuestionsQCM = qint16(e.NombreQuestionsQCM + 1);
    Label3.setVisible(false);
    forms::Randomize();
    const std::optional<int> r = Tirage.tirer(forms::Rnd());
    NumeroFiche = *r;

    const common::RecordRead lu = common::readRecord(common::programPath(QLatin1String(kFichierQCM)),
                                                     FicheQuestionFluide::kLength, NumeroFiche);
    e.QuestionFluide = FicheQuestionFluide::fromBytes(lu.bytes);
    FicheQuestionFluide& q = e.QuestionFluide;
    L_question.setCaption(q.Question.trimmed());
    L_NQ.setCaption(QString::number(NumeroFiche));

    forms::Randomize();
    // For Rnd below 1, int(4 * Rnd) + 1 gives 1 to 4 (0.6 gives 3); the clamp still keeps 4 if Rnd
    // returns 1.
    const int k = std::clamp(int(4 * forms::Rnd()) + 1, 1, 4);
    const QString reponses[4] = {q.ReponseA.trimmed(), q.ReponseB.trimmed(), q.ReponseC.trimmed(),
                                 q.ReponseD.trimmed()};
    forms::Label* labels[] = {&L_reponseA, &L_reponseB, &L_reponseC, &L_reponseD};
    for (int i = 0; i < 4; ++i) {
        // Each autosized answer label is set back to the grid width before its new caption, so
        // every caption starts from the same width.
        labels[i]->setWidth(kLargeurReponse);
        labels[i]->setCaption(reponses[kSource[k - 1][i]]);
    }
    const int juste = common::quizAnswerIndex(q.BonneReponse);
    // The stored letter is rewritten through the rotation, so scoring compares the clicked button
    // with the place where the right answer now stands.
    if (juste >= 0) q.BonneReponse = QString(QChar(kLettre[k - 1][juste]));

    // The picture: a question without one shows none; one that cannot be found says so.
    const QString nom = q.NomImage.trimmed();
    bool trouvee = false;
    forms::Picture image;
    if (!nom.isEmpty() && common::isPlainName(nom))
        image = forms::LoadPicture(QStringLiteral("\\ImQcm\\") + nom, &trouvee);
    if (trouvee) {
        Picture2.setVisible(true);
        Picture2.setPicture(image);
        Picture2.setLeft(std::floor((ScaleWidth() - Picture2.Width()) / 2));
        // The picture is centred between the header's bottom and the answers' top. With the header
        // at 10, 1000 high, and a picture 3000 high: 1010 + (7200 - 3000 - 1000 - 10) / 2 = 2605,
        // then moved down by however much the question is taller than the header.
        double haut = Picture1.Top() + Picture1.Height() +
                      (kHautReponses - Picture2.Height() - Picture1.Height() - Picture1.Top()) / 2;
        if (L_question.Height() > Picture1.Height()) haut += L_question.Height() - Picture1.Height();
        Picture2.setTop(haut);
    } else if (nom.isEmpty()) {
        Picture2.setPicture(forms::Picture());
        Picture2.setVisible(false);
    } else {
        // A name that was given but not loaded shows the notice, placed as Terminer places it.
        Picture2.setVisible(true);
        Picture2.setPicture(forms::Picture());
        Label3.setCaption(QStringLiteral("Fichier inexistant"));
        Label3.setVisible(true);
        fitNotice();
        Picture2.Move((ScaleWidth() - Picture2.Width()) / 2, (kHautReponses + Picture1.Height()) / 2);
    }
    ModFluide::AfficherScore();
}

void QCMfluide::Choisir(const QString& lettre) {
    LettreChoisie = lettre;
    NoterChoix();
}

void QCMfluide::NoterChoix() {
    EtatSession& e = etat();
    e.PointsPossibles = 10;
    // PointsPossibles is still set, but nothing is scored once more questions were asked than the
    // file holds, or the series count was passed.
    if (NombreFiches < e.NombreQuestionsQCM || e.NombreQuestionsQCM > TirageQCM::kQuestionsParSerie) return;
    // The clicked letter is compared with the rotated right letter held in the session's record.
    e.PointsGagnes = common::quizPoints(LettreChoisie, e.QuestionFluide.BonneReponse);
    ModFluide::CompterPoints();
    TirerQuestion();
}

void QCMfluide::Form_Unload(int& Cancel) {
    (void)Cancel;
    ModFluide::Fermeture(Exercice::QCMfluide, tentative);
}

} // namespace refrigerants
