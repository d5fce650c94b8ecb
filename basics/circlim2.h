// The follow-up questions of the air-conditioning exercise: eight typed questions computed from the
// measured air conditioner, asked one at a time in a small window at the top right of the main
// window. Its one-second timer drives everything: the first question at the sixth tick, the
// judging when VALIDER or Enter confirms, the hiding of an answered question, the end message.
#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/textbox.h"
#include "forms/timer.h"

namespace basics {

class CirClim2 : public forms::Form {
  public:
    CirClim2();
    forms::Label L_question{this};
    forms::TextBox Text1{this};
    forms::Label Label2{this};
    forms::Label L_Valider{this};
    forms::Timer Timer1{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void PlacerQuestion();

    int EtapeQuestion() const { return EtapeQuestion_; }

    // What question k (1 to 8) asks, and whether a typed text answers it right for the model.
    static QString Question(int k);
    static bool Juste(int k, const QString& texte);

  private:
    void Timer1_Timer();
    void Text1_KeyPress(int& KeyAscii);
    void juger(int k);
    void ecarterExplications();
    void boutonValider(bool on);

    int CompteDepart_ = 0;
    int EtapeQuestion_ = 0;
    int DelaiMasquage_ = 0;
};

} // namespace basics
