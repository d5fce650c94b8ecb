// The about boxes of the refrigerants module: the program's title, its version, the maker's details
// and a link to the maker's web page (the suite's setting, as in the launcher's box). Any character key, a
// click on the frame or "OK" closes them, and closing discards the instance. `Accueil` is a child of the main
// window with an open flag; the cycle tool's box is the same box as a window of its own (derive from
// BoiteAPropos with enfant = false).
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"

namespace refrigerants {

class BoiteAPropos : public forms::Form {
  public:
    explicit BoiteAPropos(bool enfant);

    forms::Frame Frame1{this};
    forms::Image imgLogo{&Frame1};
    forms::Label lblProductName{&Frame1};
    forms::Label lblVersion{&Frame1};
    forms::Label lblDescription{&Frame1};
    forms::Label lblAdresse{&Frame1};
    forms::Label lblMentions{&Frame1};
    forms::Label Label4{&Frame1};
    forms::CommandButton B_OK{&Frame1};

    // Placed a third of the way down the screen and centred across; the version label.
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

  protected:
    // The instance is discarded at the close, so the next opening loads it afresh.
    virtual void oublier() = 0;

  private:
    QString adresse_; // the address Label4 shows, on one line or several
};

class Accueil : public BoiteAPropos {
  public:
    Accueil();
    void Form_Load() override;     // the product name := the program title
    void Form_Activate() override; // `AccueilOuvert` := true
    void Form_Unload(int& Cancel) override;

  protected:
    void oublier() override;
};

} // namespace refrigerants
