// The expansion valve's superheat setting, between its two sets of questions: the trainee turns
// the valve's adjusting screw (a small scroll bar) and watches the evaporating pressure and
// temperature, the bulb's temperature and a frost line that grows along the evaporator as the
// superheat falls. The screw drives a closed-form model with one random bulb exponent drawn at
// load; the setting is right when the superheat lies strictly between 4.9 and 7.1 K.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/scrollbar.h"
#include "forms/timer.h"
#include "installation/frame/etape.h"

#include <array>

namespace installation {

class DétendeurS : public forms::Form {
  public:
    // The model's results for a screw value and a bulb exponent, in single precision.
    struct Modele {
        float PressionEvaporation, TempEvaporation, TempBulbe, Surchauffe;
    };
    static constexpr int kMin = 163, kMax = 680;
    static Modele calculer(int V, float r);
    // How many frost pieces the superheat's band shows (0 to 8); 8 also means liquid slugging.
    static int piecesDeGivre(float surchauffe);
    static bool reglageJuste(float surchauffe);

    DétendeurS();

    // Bottom to top: the pictures drawn over the background, then the windowed controls.
    forms::Image Image1{this};
    forms::Image Im_mano1{this}, Im_mano2{this};
    forms::Image Im_BP1{this}, Im_BP2{this}, Im_BP3{this}, Im_BP4{this}, Im_BP5{this}, Im_BP6{this},
        Im_BP7{this}, Im_BP8{this};
    forms::Image Im_coup{this};
    forms::Image ImTournevis{this};
    forms::Label L_température{this}, L_Pression{this}, L_TemBulbe{this}, Label1{this};
    forms::HScrollBar HScroll1{this};
    forms::CommandButton B_OK{this}, B_Suite{this};
    forms::Timer Timer1{this};

    float ExposantBulbe = 0;
    float PressionEvaporation = 0, TempEvaporation = 0, TempBulbe = 0, Surchauffe = 0;
    int VisTournee = 0;
    bool Termine = false;

    std::array<forms::Image*, 8> givre();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

  private:
    void HScroll1_Change();
    void Timer1_Timer();
    void B_OK_Click();
    Etape etape_{*this}; // the answer being scored
};

} // namespace installation
