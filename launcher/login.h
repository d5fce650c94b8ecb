// The trainee log-in `Login`: group, name and personal code. After a right code it hands the
// trainee over (hand-over record, two-second wait for a trainee) and opens what the menu asked for:
// a module in evaluation mode, the quiz runner, or nothing.
#pragma once

#include "forms/commandbutton.h"
#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/textbox.h"

#include <array>

namespace launcher {

class Login : public forms::Form {
  public:
    Login();

    forms::ListBox List1{this};
    forms::FileListBox File1{this};
    forms::Label Label1{this};
    forms::Label lblLabel0{this};
    forms::TextBox txtUserName{this};
    forms::Label lblLabel1{this};
    forms::TextBox txtPassword{this};
    forms::CommandButton cmdCancel{this};
    forms::CommandButton cmdOK{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  private:
    void File1_Click();
    void List1_Click();
    void txtPassword_GotFocus();
    void cmdOK_Click();

    // Looks the typed name up in the chosen group; on success the trainee's record number and
    // code are kept and the group is written into the hand-over record, on failure the user is
    // told why.
    bool rechercherNom();

    bool demarrage_ = false; // the module's start follows the log-in's close
};

} // namespace launcher
