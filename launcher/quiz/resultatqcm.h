// The quiz results view `ResultatQCM`: the manager picks a result file; the view shows its first
// twenty answers, who gave them, on which quiz and when, with the success rate, and prints itself.
#pragma once

#include "forms/commandbutton.h"
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/label.h"

#include <array>
#include <memory>

namespace launcher {

class ResultatQCM : public forms::Form {
  public:
    static constexpr int kLignes = 20;
    ResultatQCM();

    forms::Label Label1{this};
    forms::FileListBox File1{this};
    forms::CommandButton B_Imprimer{this};
    forms::Label Label2{this};
    forms::Label L_Utilisateur1{this};
    forms::Label L_Utilisateur2{this};
    forms::Label L_Questionnaire1{this};
    forms::Label L_Questionnaire2{this};
    forms::Label L_Date{this};
    forms::Label L_Date2{this};
    forms::Label L_NoQuest{this}; // named "L_N°Quest"
    forms::Label L_Thème{this};
    forms::Label L_BonRep{this};
    forms::Label L_RepUtili{this};
    forms::Label L_Points{this};
    // Row n (1 to 20) is made of LQuestion[n - 1], LTH[n - 1], LBR[n - 1], LRU[n - 1], LP[n - 1].
    std::array<std::unique_ptr<forms::Label>, kLignes> LQuestion, LTH, LBR, LRU, LP;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // The five cells of row n (1 to 20), in column order.
    std::array<forms::Label*, 5> ligne(int n) const;

  private:
    void File1_Click();
    void B_Imprimer_Click();
    // Draws on the printer what the window shows: every visible label at its place.
    void imprimerFenetre();

    QString CheminResultats;
    int NbReponses = 0;
    int SommePoints = 0;
};

} // namespace launcher
