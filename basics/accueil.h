// The basics module's about box: the program's title, its version and the suite's name. While it is
// open it disables the exercise window that is open, and enables it again when it closes.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"

namespace basics {

class Accueil : public forms::Form {
  public:
    Accueil();

    forms::Frame Frame1{this};
    forms::Image imgLogo{&Frame1};
    forms::Label lblProductName{&Frame1};
    forms::Label lblVersion{&Frame1};
    forms::Label lblPlatform{&Frame1};
    forms::Label lblDescription{&Frame1};
    forms::Label lblCopyright{&Frame1};
    forms::CommandButton B_OK{&Frame1};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override { (void)KeyAscii; }

  private:
    bool cirElemDesactive_ = false; // what this box disabled, and will enable again
    bool cirClimDesactive_ = false, cirClim2Desactive_ = false;
};

} // namespace basics
