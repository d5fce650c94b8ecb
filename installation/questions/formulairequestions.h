// The engine every question window of the module runs on, on the five-box question (cinqcases.h):
// the component question windows, the low-pressure switch's questions and the high-pressure switch
// test. A step is a head (the answer counted, the answer box when points were lost), the window's
// part for that step, and a common tail (the score shown, the boxes unticked, the next question or
// the end of the series); the close gives the main window back. Each window sets its controls, its
// bank and its part of each step.
//
// A step holds off the trainee's input from its OK to its end: a box clicked meanwhile springs
// back, OK and the follow-up and help buttons do nothing, and the close box closes the window
// only once the step has ended. The answer is settled (a window's consolation point, a judgement
// of its own) and then booked whole, points and possible points, with the exercise done and the
// series count, in the step's head, before anything waits: an answer counts exactly once, and
// whatever ends the step or the program during its waits (a close, a logout), the record holds
// what the screen told. After each wait a step whose window is gone touches no window.
#pragma once

#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "installation/frame/etape.h"
#include "installation/frame/etatsession.h"
#include "installation/questions/banque.h"
#include "installation/questions/cinqcases.h"

#include <array>
#include <functional>
#include <vector>

namespace installation {

class Vestramo;

// Room for statements on two lines in the five answer boxes of a question window (the second
// question of some windows): boxes 1 and 2 raised and 70 taller, boxes 4 and 5 20 taller.
void agrandirCases(const std::array<forms::CheckBox*, 5>& cases);
// Room for statements on three lines: the five boxes `hauteur` tall, stacked from the first box's
// top, `ecart` apart.
void empilerCases(const std::array<forms::CheckBox*, 5>& cases, double hauteur, double ecart);

class FormulaireQuestions : public FenetreCinqCases {
  public:
    qint16 Variante = 1;
    float Ecart = 0;

    // The question awaiting an answer (1 at load); past the last one the series is over. It is the
    // module's question number, unless the window keeps a counter of its own.
    virtual qint16 questionAffichee() const { return etat().NumeroQuestion; }
    virtual void setQuestionAffichee(qint16 s) { etat().NumeroQuestion = s; }

    // Whether a step is running (input held off).
    bool enEtape() const { return etape_.enCours(); }
    // The step that judges the question on display, as OK runs it once the boxes are judged; run
    // so by another window's button that judged the answer itself (the high-pressure test's
    // setting). Refused while a step runs.
    void lancerEtape();

    // The window's open flag (1 while loaded) and the done flag of the component it takes up. Each
    // window declares its pair once, as `kDrapeaux`; its row of the module's windows
    // (frame/fenetres.cpp) reads it from there.
    struct Drapeaux {
        qint16 EtatSession::*ouvert;
        qint16 EtatSession::*fait;
    };

  protected:
    FormulaireQuestions(Drapeaux d, int nombreQuestions);

    // The common design of the controls (fonts, colours, captions); positions are each window's.
    void dessinerControles();

    // Pieces of a load, for each window to call in its own order.
    void ouvrir();                       // open flag := 1, OK and B_Suite disabled
    void retenirPrincipale(bool fermer); // main window disabled (and its B_Fermer, Label3, Label8)
    void placer();                       // bottom right of the main window, just above its band
    void placer(double marge);           // bottom right of the main window, `marge` above its bottom
    void centrerImage(double descente);  // picture centred across, moved down
    using Reference = CinqCases::Reference;
    void rangerBoutons(Reference r); // B_Suite, Label2 and B_OK on one line, evenly spread
    // Draws a variant among `n` (the generator re-seeded from the clock first) and puts question q.
    int tirerVariante(int n);
    void poserQuestion(const Question& q, int variante);
    void poserLabel1(const QString& texte);
    // The last piece of a load: question 1 of the bank put (its text as the caption, a variant
    // drawn), worth what its variant is, nothing earned yet, the series at its first question.
    void poserPremiere(const std::vector<Question>& banque);
    // The next question put: its text in Label1, a variant drawn among the question's own, and
    // what that variant is worth taken once the score is shown. Returns the variant.
    int poserSuivante(const Question& q);
    // The windows that print their explanations in bold Arial take that font, in their colour,
    // at each activation, the main window held.
    void activerArial(double taille);
    // A help button that, once the series is over, closes the window and opens its notes pages.
    void preparerAide(forms::CommandButton& aide, std::function<void()> notes);

    // The window's part of the step that judges question s, between the answer box and the score
    // display; the step then moves on to the next question. False when the window closed meanwhile
    // (the step then stops where it stands).
    virtual bool partie(int s) = 0;
    // The expected answer of question s, shown when points were lost; a null text keeps
    // TexteReponse as the question set it.
    virtual QString texteAttendu(int s) = 0;
    // The head's settling of question s's points in PointsGagnes, before they are booked: a
    // consolation point, or a judgement of the window's own. `perdu`: OK's verdict lost points.
    virtual void reglerPoints(int /*s*/, bool /*perdu*/) {}
    // The head's judgement of question s, just before the answer box: whether the box is due. By
    // default when points were lost, with texteAttendu's text.
    virtual bool preparerReponse(int s, bool perdu);
    // The tail's last act, the next question on display (or the series over).
    virtual void finDeQueue() {}
    // B_Suite after the close: the follow-up where the window has one.
    virtual void suite() {}
    // Label2's caption once the series is over.
    virtual QString texteFin() { return Texte(66); }

    // Waits that keep handling events; false when the window is gone afterwards.
    bool pause1s();
    bool pause2s();
    bool pause5s();
    bool vivant() const;
    // Prints one line at (x, y) in the window's units.
    void imprimer(double x, double y, const QString& ligne);
    // Lines of an explanation, each at its own top: from the 1-based character `debut` of the
    // text, at most `longueur` characters.
    struct Morceau {
        double top;
        int debut, longueur;
    };
    void imprimerMorceaux(double x, const QString& texte, const std::vector<Morceau>& lignes);

    // The points the next question is worth, taken once the score is shown.
    int pointsSuivants = 0;
    // The question on display is worth `points` (PointsPossibles too, as the module shows it).
    void setValeurQuestion(int points);
    // Called by B_OK.
    void B_OK_Click();
    // The close, then the follow-up; refused while a step runs.
    virtual void B_Suite_Click();
    // The close of every question window: the main window given back, open flag 0, TexteReponse
    // emptied. A window closing by its close box during a step closes once the step has ended.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // Every close held so, with `toutes` (a window whose unload puts back what its steps changed).
    void retenirFermeture(int& Cancel, int UnloadMode, bool toutes);
    void Form_Unload(int& Cancel) override;

  private:
    // Holds a box's change off during a step; false when it is to be scored.
    bool retenirCase(forms::CheckBox& c);
    void EnchainerQuestion();
    Drapeaux drapeaux_;
    int nombreQuestions_;
    // What the question on display is worth: OK judges by it and the head puts it in
    // PointsPossibles, whatever another window left there.
    qint16 valeurQuestion_ = 0;
    forms::CommandButton* aide_ = nullptr; // shown once the series is over
    Etape etape_{*this};
    bool retour_ = false;   // a box springing back during a step
    bool decocher_ = false; // the step unticking the boxes
};

} // namespace installation
