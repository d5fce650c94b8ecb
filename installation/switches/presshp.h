// The high-pressure safety switch test: nine questions on one window. The trainee identifies the
// switch, judges statements about it, chooses the test's first actions; the gauges are mounted on
// the installation picture, a refrigerant is drawn, the condenser is blocked or its fan stopped,
// and the gauges show the pressure rising until the switch cuts out. The trainee then judges the
// cut-out point and sets a new one on the setting window, whose OK runs the last step here.
//
// The window runs on the module's question engine (formulairequestions.h), its nine steps the
// parts of the engine's steps. The engine's head settles the points its own way (consolation
// points, the setting judged by its band) before it books them; and every close, not only the
// close box, waits for the end of a running step, since the unload puts back what the steps
// changed on the installation.
#pragma once

#include "forms/commandbutton.h"
#include "forms/timer.h"
#include "installation/questions/formulairequestions.h"
#include "installation/switches/jaugeshp.h"

namespace installation {

// The steps live in presshpetapes.cpp, the window itself in presshp.cpp.
class PressHP : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PressHPOuvert, &EtatSession::PressHPFait};
    // Design client area and timer intervals.
    static constexpr double kLargeur = 6915, kHauteur = 6240;
    static constexpr int kIntervalleRepos = 1000, kIntervalleMontee = 300; // ms

    PressHP();

    // Questions 1 to 7, each in three variants; the steps write their texts, some built.
    static const std::vector<Question>& banque();

    forms::Timer T_HPetBP{this};
    // The switch's picture is the five-box window's Image, named ImPresHP.
    forms::CommandButton B_Aide{this};

    // The gauges' model, which the timer ticks and the steps set going.
    JaugesHP Jauges;

    // The gauges mounted on the compressor, and where the compressor stood.
    bool ManometresPoses = false;
    float SauveTopCompresseur = 0, SauveLeftCompresseur = 0;
    // The condenser blocked, and where the pictures it moved stood.
    bool CondenseurObture = false;
    float SauveHauteurPicture1 = 0, SauveTopCond = 0, SauveLeftCond = 0, SauveLeftDeshy = 0,
          SauveTopDeshy = 0;

    // The refrigerant's label drawn at the mount, and the gauges' texts last shown.
    QString LibelleFluide;
    QString TexteHP, TexteTk, TexteBP;

    // The faults acted out on the installation picture.
    void ObturerCondenseur();
    void ArrêterVentilateur();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

  protected:
    // The engine's hooks: the points settled before they are booked, the judgement before the
    // answer box, each step's part, the setting's hand-over at the tail's end once question 9 is
    // on display, and the end of the series.
    void reglerPoints(int s, bool perdu) override;
    bool preparerReponse(int s, bool perdu) override;
    QString texteAttendu(int s) override;
    bool partie(int s) override;
    void finDeQueue() override;
    QString texteFin() override { return Label2.Caption(); }
    void B_Suite_Click() override;

  private:
    void T_HPetBP_Timer();

    // The window's part of each step (partieN: the step that judges question N), after the answer
    // box; false when the window closed during one of its waits.
    bool partie1();
    bool partie2();
    bool partie3();
    bool partie4();
    bool partie5();
    bool partie6();
    bool partie7();
    bool partie8();
    bool partie9();

    // Draws one of a question's variants and puts it, worth what that variant is.
    const VarianteQuestion& tirerQuestion(const Question& q);
    // Question 7, variants 1 and 2: the box "Fermer la vanne de refoulement" ticked.
    bool vanneCochee();
    // Question 8: more than one verdict ticked.
    bool plusieursVerdicts();
    // Question 9: the setting's band, its points, the face and the explanation.
    void jugerReglage();
    void centrerLabel1();
    void remettreCompresseur();
    void afficherJauges(const QString& motifPression, const QString& uniteHP, const QString& uniteBP,
                        const QString& motifTk);
};

} // namespace installation
