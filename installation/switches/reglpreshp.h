// The setting of the high-pressure switch's cut-out: the trainee turns the switch's adjusting
// screw, a tiny scroll bar that runs backwards from 61.0 degC at its left end to 24.0 degC at its
// right end, and reads the cut-out temperature and its saturation pressure; a screwdriver turns
// one frame for each change. OK hands the setting over to the switch test, whose last step judges
// it. Closing this window closes the test too.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/scrollbar.h"
#include "forms/timer.h"

namespace installation {

class RéglPresHP : public forms::Form {
  public:
    static constexpr int kGauche = 610, kDroite = 240, kDepart = 260; // tenths of a degC
    // The record of the table for a value of the scroll bar: (T + 273) x 10.
    static constexpr int kDecalageEnreg = 2730;

    RéglPresHP();

    forms::Image Im_réglage{this};
    forms::HScrollBar HScroll1{this};
    forms::Image ImTournevis3{this};
    forms::Image ImTournevis2{this};
    forms::Label LaTempérature{this};
    forms::Label LaPression{this};
    forms::CommandButton B_OK{this};
    forms::Timer Timer1{this};

    qint16 DerniereValeur = 0;
    qint16 ValeurAnimee = 0;
    qint16 AnimationDemandee = 0;
    qint16 PhaseTournevis = 0;
    double PressionReglage = 0;
    qint16 NumEnregReglage = 0;
    QString TexteTemperature, TextePression;

    void Form_Load() override;
    // Each activation prints the prompt again and shows the setting again.
    void Form_Activate() override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;
    void Form_Unload(int& Cancel) override;
    void HScroll1_Change();

  private:
    void Timer1_Timer();
    void B_OK_Click();
};

} // namespace installation
