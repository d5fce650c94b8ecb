// The launcher's about box `Accueil`: the product's name, the launcher's version, its logo and the
// maker's web address, which a click opens in the browser. A click or a typed character closes it.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"

namespace launcher {

class Accueil : public forms::Form {
  public:
    Accueil();

    forms::Frame Frame1{this};
    forms::Label lblProductName{&Frame1};
    forms::Label lblVersion{&Frame1};
    forms::Image imgLogo{&Frame1};
    forms::CommandButton B_OK{&Frame1};
    forms::Label Label4{&Frame1};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

  private:
    QString adresse_; // the address Label4 shows, on one line or several
};

} // namespace launcher
