// The high-pressure safety switch test: nine questions on one window. The trainee identifies the
// switch, judges statements about it, chooses the test's first actions; the gauges are mounted on
// the installation picture, a refrigerant is drawn, the condenser is blocked or its fan stopped,
// and the gauges show the pressure rising until the switch cuts out. The trainee then judges the
// cut-out point and sets a new one on the setting window, whose OK runs the last step here.
//
// A step holds off the trainee's input from its OK to its end: the boxes and OK are disabled, a
// second run of the engine is refused, and a close asked meanwhile closes the window once the step
// has ended. After each of its waits a step that finds the program ended stops where it stands.
#pragma once

#include "forms/commandbutton.h"
#include "forms/timer.h"
#include "installation/frame/etape.h"
#include "installation/questions/cinqcases.h"
#include "installation/switches/jaugeshp.h"

namespace installation {

// The steps live in presshpetapes.cpp, the window itself in presshp.cpp.
class PressHP : public FenetreCinqCases {
  public:
    // Design client area and timer intervals.
    static constexpr double kLargeur = 6915, kHauteur = 6240;
    static constexpr int kIntervalleRepos = 1000, kIntervalleMontee = 300; // ms

    PressHP();

    forms::Timer T_HPetBP{this};
    forms::Image& ImPresHP = Image;
    forms::CommandButton B_Aide{this};

    // The gauges' model, which the timer ticks and the steps set going.
    JaugesHP Jauges;

    // The question on display: its value and its variant.
    qint16 PointsQuestion = 0;
    qint16 VarianteQuestion = 0;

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

    // The step engine: judges the question on display and puts the next one. Run by OK here and,
    // for the ninth answer, by the setting window's OK. Refused while a step runs.
    void PressostatHP();
    // The faults acted out on the installation picture.
    void ObturerCondenseur();
    void ArrêterVentilateur();

    bool enEtape() const { return etape_.enCours(); }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

  private:
    void Check_Click(int n);
    void B_OK_Click();
    void B_Suite_Click();
    void B_Aide_Click();
    void T_HPetBP_Timer();

    // The steps; false when the program ended during one of their waits.
    bool etape1();
    bool etape2();
    bool etape3();
    bool etape4();
    bool etape5();
    bool etape6();
    bool etape7();
    bool etape8();
    bool etape9();
    void queue();

    // Question 1 in a variant drawn, for the load.
    void poserQuestion1();
    // Draws one of a question's three variants and puts it, worth 10 for each of its right boxes.
    const installation::VarianteQuestion& tirerQuestion(const installation::VarianteQuestion (&variantes)[3]);
    // The answer box shown when points were lost (TexteReponse as it stands); false when the window
    // closed meanwhile.
    bool juger();
    void centrerLabel1();
    // The answer box with TexteReponse; false when the window closed meanwhile.
    bool montrerReponse();
    void remettreCompresseur();
    void afficherJauges(const QString& motifPression, const QString& uniteHP, const QString& uniteBP,
                        const QString& motifTk);

    Etape etape_{*this};
};

} // namespace installation
