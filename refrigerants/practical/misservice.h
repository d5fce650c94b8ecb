// The commissioning order: the trainee lists, step by step, the 14 tasks of putting a new positive
// cold room into service. Every choice is answered in a message box and scored; a refused task keeps
// the step. The window continues the practical attempt opened by the labelling and stores it, both
// halves together, when it closes.
#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/menu.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/timer.h"
#include "refrigerants/practical/commissioning.h"

#include <array>
#include <memory>

namespace refrigerants {

class MisService : public forms::Form {
  public:
    MisService();

    forms::PictureBox Picture1{this};
    forms::Label L1_pic{&Picture1};
    forms::Shape Shape1{&Picture1};
    forms::Label Label2{&Picture1}, Label3{&Picture1}, Label4{&Picture1}, Label5{&Picture1},
        Label6{&Picture1};
    forms::Label Label1{&Picture1};
    forms::Label Label8{&Picture1};
    forms::Label L_question{this};
    std::array<std::unique_ptr<forms::Label>, practical::kSteps> Lab_Q;
    std::array<std::unique_ptr<forms::ComboBox>, practical::kSteps> Combo;
    forms::Label L_recommencer{this};
    forms::TimerControl Timer1{this};
    forms::Menu Menu_fermer{this, QStringLiteral("Fermer")};

    // Window-level values: they live for the run. The step, the lists of the steps and the
    // one-point tasks given belong to the commissioning attempt.
    practical::Commissioning Commissioning;
    bool ActivationFaite = false;
    QString CheminImages;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    void EtapeSuivante();
    void Combo_Click(int step); // 1 to 14
    void Timer1_Timer();

  private:
    void remplir(int step);
    void montrerFiche(bool on);
    // The steps' rows from the first one down, and the notice under the last.
    void placerEtapes();
    bool installe_ = false;
    bool repond_ = false; // a choice is being answered: the lists wait for its end
};

} // namespace refrigerants
