// The information picture of the air-conditioning measurements: the measuring help when the trainee
// asks for it, or the picture of the condensing or evaporating temperature after a wrong answer to
// it. Centred in the main window, it closes itself after 25 seconds; while it is up no new
// question comes.
#pragma once

#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/timer.h"

namespace basics {

class DiapTemEva : public forms::Form {
  public:
    DiapTemEva();
    forms::Image Image1{this};
    forms::Label LabManque{this}; // said when the picture cannot be read
    forms::Timer Timer1{this};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

} // namespace basics
