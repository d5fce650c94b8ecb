// The manager password box `Login1`: the password kept in the hand-over record opens the group
// editor, the group results, the quiz chooser or the quiz results, as the last menu chosen asked.
// It leaves the main window enabled, so that its menus stay usable while it is open.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/textbox.h"

namespace launcher {

class Login1 : public forms::Form {
  public:
    Login1();

    forms::Label Label1{this};
    forms::TextBox txtPassword{this};
    forms::CommandButton cmdCancel{this};
    forms::CommandButton cmdOK{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  private:
    void cmdOK_Click();
    bool opened_ = false; // activated since its Load
};

} // namespace launcher
