// The R410A diagram quiz: twelve questions read off the diagram that fills the window, each with a
// case drawn at random, answered in a box (or, once, by an option), scored 10 points each. The
// pointer's pressure and enthalpy are read out, up to two points can be marked during questions 7
// to 10, the module's calculator docks at the window's corner, and a short help can be shown.
#pragma once

#include "forms/form.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/optionbutton.h"
#include "forms/picturebox.h"
#include "forms/textbox.h"
#include "forms/timer.h"
#include "refrigerants/frame/modfluide.h"

#include <array>
#include <memory>

namespace refrigerants {

class Diag410A : public forms::Form {
  public:
    Diag410A();

    forms::Label L_question{this};
    forms::TextBox Text1{this};
    forms::Label L_unite{this};
    forms::Label L_Pression{this}, L_Enthalpie{this};
    forms::Image Image1{this};
    forms::PictureBox Picture1{this}; // the installation-part panel of questions 7 to 10
    forms::Label Label1{&Picture1}, L_pression1{&Picture1}, L_Temp{&Picture1}, L_pression2{&Picture1},
        L_Temp1{&Picture1};
    forms::Frame Frame1{this};
    std::array<forms::OptionButton, 4> Option1{forms::OptionButton{&Frame1}, forms::OptionButton{&Frame1},
                                               forms::OptionButton{&Frame1}, forms::OptionButton{&Frame1}};
    forms::Label Label2{this};
    forms::Label L_aide{this};
    forms::Label L_enthalpie2{this}, L_enthalpie3{this};
    forms::Timer Timer1{this};
    forms::Menu MenuDiag410A_Fermer{this, QStringLiteral("Fermer")};
    forms::Menu MenuDiag410A_Calculatrice{this, QStringLiteral("Calculatrice")};
    forms::Menu MenuDiag410A_Effacer{this, QStringLiteral("Effacer")};
    forms::Menu MenuDiag410A_Valider{this, QStringLiteral("Valider")};
    forms::Menu MenuDiag410A_Continuer{this, QStringLiteral("Continuer")};
    forms::Menu MenuDiag410A_Aide{this, QStringLiteral("Aide")};

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void MenuDiag410A_Effacer_Click();
    void MenuDiag410A_Aide_Click();

    Tentative tentative;
    // The case drawn for each question of this opening (index 1 to 10).
    std::array<int, 11> cas{};
    bool MarquageActif = false;
    int NombreMarques = 0;
    int EnthalpieCurseur = 0;
    bool GlisserImage = false;
    double glisserX = 0, glisserY = 0;
    float ValeurReponse = 0;

  private:
    void question(int k);
    void finPause(int k);
    void valider();
    void continuer();
    void fin();
    void dockerCalculatrice();
    void cacherCalculatrice();
    void rappel();
    void placerAide();
    bool ouverteDepuis(int ouverture) const { return Loaded() && ouverture == ouverture_; }
    // Held weakly by the pending steps: a window destroyed meanwhile is never touched.
    std::shared_ptr<int> jeton_ = std::make_shared<int>(0);
    int ouverture_ = 0;    // counts the closings: a pause of a closed opening does nothing
    bool enPause_ = false; // the second before questions 7 to 12 go on
    bool valideEnPause_ = false;
    int aide_ = 0; // the last use of Aide: only its own deadline hides the help
};

} // namespace refrigerants
