// The quiz chooser `ChoixQCM`: the manager picks a quiz to modify, or creates the next one
// ("QCM<n>.kor"), gives its theme, and goes on to the quiz editor.
#pragma once

#include "forms/commandbutton.h"
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/textbox.h"

namespace launcher {

class ChoixQCM : public forms::Form {
  public:
    ChoixQCM();

    forms::CommandButton B_Modif{this};
    forms::CommandButton B_NouvelQCM{this};
    forms::Label Label3{this};
    forms::FileListBox File1{this};
    forms::Label Label1{this};
    forms::Label L_NomQCM{this};
    forms::Label Label2{this};
    forms::TextBox T_teme{this};
    forms::Label L_saisir{this};
    forms::CommandButton B_Anuler{this};
    forms::CommandButton B_Valider{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  private:
    void B_Modif_Click();
    void File1_Click();
    void B_NouvelQCM_Click();
    void B_Valider_Click();
    // Creates the new quiz file with its first record; false, after telling the manager, when the
    // name was taken meanwhile or the file cannot be written.
    bool creerQuestionnaire(const QString& theme);

    bool ModeModification = false;
    int NumeroEnregistrement = 0;
    QString CheminQCM;
};

} // namespace launcher
