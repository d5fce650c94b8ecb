// A small panel of the evaporator's pressure and temperature, meant to stand at the top right corner
// of the R410A diagram exercise. Nothing of the module opens it or sets its open flag.
#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/timer.h"

namespace refrigerants {

class Schema : public forms::Form {
  public:
    Schema();

    forms::PictureBox Picture1{this};
    forms::Label L_Pression{&Picture1};
    forms::Label L_Temp{&Picture1};
    forms::Label L_PresLiq{&Picture1};
    forms::Label L_TemLiq{&Picture1};
    forms::Label Label1{this};
    forms::TimerControl Timer1{this};

    void Form_Initialize() override;
    void Form_Load() override;
};

} // namespace refrigerants
