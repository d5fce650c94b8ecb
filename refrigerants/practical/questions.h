// The installation labelling: the trainee names each of the 17 marks of an installation drawing
// from a drop-down list, judged at once (10 points or nothing). The window opens the practical
// attempt; "Continuer" after the 17th mark hands it to the commissioning window, which stores it.
#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/listbox.h"
#include "forms/menu.h"
#include "forms/picturebox.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/practical/labelling.h"

#include <array>
#include <memory>

namespace refrigerants {

class Questions : public forms::Form {
  public:
    Questions();

    forms::PictureBox Picture1{this};
    std::array<std::unique_ptr<forms::Label>, practical::kMarks> Repere; // the numbers on the drawing
    forms::Line Line1{&Picture1}, Line2{&Picture1};
    forms::Label Label8{&Picture1};
    forms::Label Label7{this};
    std::array<std::unique_ptr<forms::Label>, practical::kMarks> Lab_Q;
    std::array<std::unique_ptr<forms::ComboBox>, practical::kMarks> Combo;
    forms::Label Label9{this}, Label10{this};
    forms::Menu Menu_fermer{this, QStringLiteral("Fermer")};
    forms::Menu Manu_Continuer{this, QStringLiteral("Continuer")};

    // Window-level values: they live for the run.
    int NumeroRepere = 0;
    QString ReponseAttendue;
    bool ContinuerDemande = false;
    QString CheminImages;
    Tentative tentative; // the practical attempt, also stored by the commissioning window

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    void QuestionSuivante();
    void Combo_Click(int mark); // 1 to 17
    void Manu_Continuer_Click();
    void Menu_fermer_Click();

  private:
    bool installe_ = false; // the setup of this opening ran
};

} // namespace refrigerants
