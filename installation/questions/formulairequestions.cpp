/*
 * Runs the question series that every question window shares. The constructor applies the common
 * design, sends box clicks through retenirCase and ties the two buttons to their handlers; each
 * window's load then calls ouvrir, the placement helpers and poserPremiere. OK judges the boxes
 * and starts a step in etape_, whose EnchainerQuestion books the answer, may show the expected
 * answer, runs the window's partie, then shows the score, unticks the boxes and either puts the
 * next question's value in place or ends the series. The question number, the points, TexteReponse
 * and the flags live in etat(), shared with the module's other windows.
 */
#include "installation/questions/formulairequestions.h"

#include "common/score.h"
#include "forms/pictures.h"
#include "installation/frame/exercice.h"
#include "installation/frame/message.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/vestramo.h"

namespace installation {

namespace {

constexpr forms::Color kFond{227, 232, 231};
constexpr forms::Color kRougeSombre{128, 0, 0};

} // namespace

FormulaireQuestions::FormulaireQuestions(Drapeaux d, int nombreQuestions)
    : drapeaux_(d), nombreQuestions_(nombreQuestions) {
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setMovable(false);
    setBackColor(kFond);
    dessinerControles();

    // Every change of a box asks retenirCase first, so a click during a step and the spring-back
    // itself score nothing.
    cinqCases_.retenir = [this](forms::CheckBox& c) { return retenirCase(c); };
    B_OK.Click = [this] { B_OK_Click(); };
    B_Suite.Click = [this] { B_Suite_Click(); };
}

void FormulaireQuestions::dessinerControles() {
    const char* noms[5] = {"Check1", "Check2", "Check3", "Check4", "Check5"};
    for (std::size_t i = 0; i < 5; ++i)
        cases()[i]->setName(QString::fromUtf8(noms[i]));
    Label1.setName(QStringLiteral("Label1"));
    Label2.setName(QStringLiteral("Label2"));
    B_OK.setName(QStringLiteral("B_OK"));
    B_Suite.setName(QStringLiteral("B_Suite"));
    for (forms::CheckBox* c : cases()) {
        c->setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        c->setBackColor(kFond);
    }
    B_OK.setCaption(QStringLiteral("&OK"));
    B_Suite.setCaption(QStringLiteral("&Suite"));
    B_OK.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    B_Suite.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});

    Label1.setAutoSize(true);
    Label1.setBorderStyle(1);
    Label1.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label1.setForeColor(forms::RGB(255, 255, 0));
    Label1.setBackColor(forms::RGB(0, 0, 64));
    Label1.setUseMnemonic(false);

    Label2.setCaption(QStringLiteral("Cochez une ou plusieurs cases"));
    Label2.setForeColor(forms::RGB(0, 0, 255));
    Label2.setBackColor(kFond);
    Label2.setFont({QStringLiteral("MS Sans Serif"), 12, true});
    Label2.setAlignment(forms::Alignment::Center);
    Label2.setWordWrap(true);
    Label2.setAutoSize(true);
    Label2.setBorderStyle(1);

    Image.setBorderStyle(1);
    setForeColor(kRougeSombre);
}

void FormulaireQuestions::ouvrir() {
    // Sets this window's own open flag in the session, chosen through the member pointer declared
    // in its kDrapeaux.
    etat().*drapeaux_.ouvert = 1;
    B_OK.setEnabled(false);
    B_Suite.setEnabled(false);
    // No box counts as right until a question is put, so a tick before that scores -1.
    cinqCases_.BonneCase.fill(0);
}

void FormulaireQuestions::retenirPrincipale(bool fermer) {
    Vestramo* m = principale();
    // A window opened on its own has no main window, so nothing is held.
    if (!m) return;
    if (fermer)
        m->retenir();
    else
        m->setEnabled(false);
}

void FormulaireQuestions::placer() {
    placerEnBasADroite(*this);
}

void FormulaireQuestions::placer(double marge) {
    placerEnBasADroite(*this, marge);
}

void FormulaireQuestions::centrerImage(double descente) {
    Image.setLeft((Width() - Image.Width()) / 2);
    Image.setTop(Image.Top() + descente);
}

void FormulaireQuestions::rangerBoutons(Reference r) {
    Ecart = cinqCases_.rangerBoutons(r);
}

int FormulaireQuestions::tirerVariante(int n) {
    Variante = static_cast<qint16>(CinqCases::tirerVariante(n));
    return Variante;
}

void FormulaireQuestions::poserQuestion(const Question& q, int variante) {
    cinqCases_.poser(q.variante(variante));
}

void FormulaireQuestions::poserLabel1(const QString& texte) {
    Label1.setCaption(texte);
    Label1.setVisible(true);
}

void agrandirCases(const std::array<forms::CheckBox*, 5>& cases) {
    cases[0]->setTop(cases[0]->Top() - 30);
    cases[1]->setTop(cases[1]->Top() - 40);
    cases[0]->setHeight(cases[0]->Height() + 70);
    cases[1]->setHeight(cases[1]->Height() + 70);
    cases[3]->setHeight(cases[3]->Height() + 20);
    cases[4]->setHeight(cases[4]->Height() + 20);
}

void empilerCases(const std::array<forms::CheckBox*, 5>& cases, double hauteur, double ecart) {
    double top = cases[0]->Top();
    for (forms::CheckBox* c : cases) {
        c->setTop(top);
        c->setHeight(hauteur);
        top += hauteur + ecart;
    }
}

void FormulaireQuestions::poserPremiere(const std::vector<Question>& banque) {
    const Question& q = banque.front();
    setCaption(q.texte.texte());
    Label1.setVisible(false);
    const int v = tirerVariante(static_cast<int>(q.variantes.size()));
    poserQuestion(q, v);
    setValeurQuestion(q.points(v));
    setQuestionAffichee(1);
    // PointsGagnes is zeroed after the question is put, so the scores from cocher start from
    // nothing.
    etat().PointsGagnes = 0;
}

void FormulaireQuestions::setValeurQuestion(int points) {
    // The value is kept in the window as well, because PointsPossibles is shared and another
    // window may change it before OK judges.
    valeurQuestion_ = static_cast<qint16>(points);
    etat().PointsPossibles = valeurQuestion_;
}

int FormulaireQuestions::poserSuivante(const Question& q) {
    poserLabel1(q.texte.texte());
    const int v = tirerVariante(static_cast<int>(q.variantes.size()));
    poserQuestion(q, v);
    // This is not yet the question's value: the tail makes it the value only after the previous
    // question's score has been shown.
    pointsSuivants = q.points(v);
    return v;
}

void FormulaireQuestions::activerArial(double taille) {
    retenirPrincipale(false);
    setFont({QStringLiteral("arial"), taille, true});
    setForeColor(kRougeSombre);
}

void FormulaireQuestions::preparerAide(forms::CommandButton& aide, std::function<void()> notes) {
    aide_ = &aide;
    aide.setName(QStringLiteral("B_Aide"));
    aide.setCaption(QStringLiteral("&Cliquez ici, pour en savoir plus"));
    aide.setStyle(forms::ButtonStyle::Graphical);
    aide.setPicture(forms::LoadPicture(QStringLiteral("Aide.bmp")));
    aide.setMousePointer(forms::MousePointer::ArrowQuestion);
    aide.setVisible(false);
    aide.setEnabled(false);
    // The button does nothing during a step. The notes open only if the unload really closed the
    // window, because a QueryUnload may cancel it.
    aide.Click = [this, notes = std::move(notes)] {
        if (etape_.enCours()) return;
        Unload();
        if (!Loaded()) notes();
    };
}

bool FormulaireQuestions::vivant() const {
    return etape_.vivant();
}

bool FormulaireQuestions::pause1s() {
    return etape_.pause(1);
}

bool FormulaireQuestions::pause2s() {
    return etape_.pause(2);
}

bool FormulaireQuestions::pause5s() {
    return etape_.pause(5);
}

void FormulaireQuestions::imprimer(double x, double y, const QString& ligne) {
    setCurrentX(x);
    setCurrentY(y);
    Print(ligne);
}

void FormulaireQuestions::imprimerMorceaux(double x, const QString& texte,
                                           const std::vector<Morceau>& lignes) {
    for (const Morceau& l : lignes)
        imprimer(x, l.top, tranche(texte, l.debut, l.longueur));
}

bool FormulaireQuestions::retenirCase(forms::CheckBox& c) {
    if (retour_ || !Loaded()) return true;
    // decocher_ lets the step's own unticking through to be scored. retour_ stops the spring-back,
    // whose setValue fires Click again, from coming back into this check; a change while the
    // window is unloaded never scores.
    if (etape_.enCours() && !decocher_) {
        // The answer is being judged: the box springs back and counts for nothing.
        retour_ = true;
        c.setValue(c.Value() ? 0 : 1);
        retour_ = false;
        return true;
    }
    return false;
}

void FormulaireQuestions::B_OK_Click() {
    if (etape_.enCours()) return;
    // juger has already set CasesEnTrop and PointsGagnes and shown the face; its verdict is not
    // needed here.
    cinqCases_.juger(valeurQuestion_);
    lancerEtape();
}

void FormulaireQuestions::lancerEtape() {
    // commencer refuses a second step, and finir runs on every return path of EnchainerQuestion,
    // early ones included.
    if (!etape_.commencer()) return;
    EnchainerQuestion();
    etape_.finir();
}

bool FormulaireQuestions::preparerReponse(int s, bool perdu) {
    if (!perdu) return false;
    // A null text leaves TexteReponse as the question set it; the answer box is still shown.
    if (const QString t = texteAttendu(s); !t.isNull()) etat().TexteReponse = t;
    return true;
}

void FormulaireQuestions::EnchainerQuestion() {
    EtatSession& e = etat();
    const int s = questionAffichee();
    cinqCases_.BonneCase.fill(0);
    // The sound of the score follows the question judged, whatever another window left here.
    e.PointsPossibles = valeurQuestion_;

    // Past the last question there is nothing to judge: only the tail runs.
    if (s >= 1 && s <= nombreQuestions_) {
        // Settled, then booked whole before anything waits: whatever closes the window or ends
        // the program during the answer box or the pauses that follow, the answer counts as the
        // face and the box tell it.
        const bool perdu = e.PointsGagnes < e.PointsPossibles;
        reglerPoints(s, perdu);
        compterReponse(e.PointsGagnes, e.PointsPossibles);
        markDone(drapeaux_.fait);

        if (preparerReponse(s, perdu)) {
            forms::form<Message>().Show();
            // The message may stay up while the trainee closes the window, so the step stops here
            // rather than touch a window that is gone.
            if (!vivant()) return;
        }
        // Zeroed before partie, so the next question is worth 0 unless partie puts one through
        // poserSuivante.
        pointsSuivants = 0;
        if (!partie(s)) return;
    }
    // The number moves on even past the last question (nombreQuestions_ + 1), and that marks the
    // series as over.
    setQuestionAffichee(common::add16(s, 1));

    // afficherScore waits, and false means the window went away meanwhile.
    if (!etape_.afficherScore()) return;

    if (questionAffichee() <= nombreQuestions_) setValeurQuestion(pointsSuivants);
    decocher_ = true;
    for (forms::CheckBox* c : cases())
        c->setValue(0);
    // The unticking is scored through cocher, at +1 for each ticked box since BonneCase is already
    // all zero, which is why PointsGagnes is zeroed right after.
    decocher_ = false;
    e.PointsGagnes = 0;

    // Series over: the boxes and OK are shut, and only B_Suite and the help button stay usable.
    if (questionAffichee() > nombreQuestions_) {
        for (forms::CheckBox* c : cases())
            c->setEnabled(false);
        B_OK.setEnabled(false);
        B_Suite.setEnabled(true);
        Label2.setCaption(texteFin());
        if (aide_) {
            aide_->setVisible(true);
            aide_->setEnabled(true);
        }
    }
    finDeQueue();
}

void FormulaireQuestions::B_Suite_Click() {
    if (etape_.enCours()) return;
    Unload();
    // The follow-up runs only if the unload really closed the window.
    if (!Loaded()) suite();
}

void FormulaireQuestions::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // A close box pressed during a step is held until the step ends; see retenirFermeture.
    retenirFermeture(Cancel, UnloadMode, false);
}

void FormulaireQuestions::retenirFermeture(int& Cancel, int UnloadMode, bool toutes) {
    etape_.retenirFermeture(Cancel, UnloadMode, toutes);
}

void FormulaireQuestions::Form_Unload(int& Cancel) {
    (void)Cancel;
    rendreVestramo();
    EtatSession& e = etat();
    e.*drapeaux_.ouvert = 0;
    e.TexteReponse.clear();
}

} // namespace installation
