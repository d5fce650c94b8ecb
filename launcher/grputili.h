// The group editor `GrpUtili`: the names and personal codes of the twenty trainees of a group,
// the minimum efficiency expected of them, the reset of their results, and the manager password.
// Every write re-reads the record and changes only the editor's fields, so a module writing its
// points meanwhile loses nothing.
#pragma once

#include "forms/commandbutton.h"
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/shape.h"
#include "forms/textbox.h"

#include <array>
#include <memory>

namespace launcher {

class GrpUtili : public forms::Form {
  public:
    static constexpr int kSlots = 20;

    GrpUtili();
    ~GrpUtili() override;

    forms::Label Label1{this};
    forms::FileListBox File1{this};
    forms::Label Label2{this};
    forms::Frame Frame1{this};
    forms::Label Label6{&Frame1};
    forms::OptionButton Option1{&Frame1};
    forms::OptionButton Option2{&Frame1};
    forms::OptionButton Option3{&Frame1};
    forms::OptionButton Option4{&Frame1};
    forms::OptionButton Option5{&Frame1};
    forms::Label Label4{this};
    forms::CommandButton B_RAZ{this};
    forms::CommandButton B_annuler{this};
    forms::CommandButton B_ChMotPass{this};
    forms::CommandButton B_OK{this};
    forms::Shape Shape1{this};
    forms::Label Label3{this};
    forms::TextBox T_MotPasse{this};
    forms::CommandButton B_Valider{this};
    forms::Label Label5{this};

    // Text1 to Text40: slot n's name box is Text(n), its code box Text(n + 20).
    forms::TextBox& Text(int n) { return *text_[n - 1]; }
    // B_init1 to B_init20: slot n's reset button.
    forms::CommandButton& B_init(int n) { return *init_[n - 1]; }
    forms::OptionButton& Option(int n);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  private:
    void File1_Click();
    void B_init_Click(int n);
    void B_RAZ_Click();
    void B_ChMotPass_Click();
    void valider(bool motDePasseDemande);

    void lireGroupe();
    void selectionnerOption(float efficacite);
    float valeurOption() const;
    bool changee(int n);
    // Checks the boxes before anything is written; false after telling the user.
    bool boitesValables(int premier, int dernier);
    bool nomsDistincts();
    void permettreEdition(bool on);

    std::array<std::unique_ptr<forms::TextBox>, 2 * kSlots> text_;
    std::array<std::unique_ptr<forms::CommandButton>, kSlots> init_;
    std::array<QString, kSlots> NomsLus, CodesLus;
    QString fichier_; // the group file shown
    bool groupeModifiable_ = false;
    float efficaciteLue_ = 0; // the option's value when the group was read
    bool optionLue_ = false;  // whether an option was selected then
    bool opened_ = false;     // activated once
};

} // namespace launcher
