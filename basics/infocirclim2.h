// The explanation window of the follow-up questions: a picture, a definition and a worked example
// after a wrong answer. Created hidden at the answer, it shows itself at its second tick, opens the
// course-book window at its eighth and closes itself at its thirty-second.
#pragma once

#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/timer.h"

namespace basics {

class InfoCirClim2 : public forms::Form {
  public:
    InfoCirClim2();
    forms::Image Image1{this};
    forms::Label Label1{this};
    forms::Label Label2{this};
    forms::Label LabManque{this}; // said when the picture cannot be read
    forms::Timer Timer1{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  private:
    void Timer1_Timer();
    int compteur_ = 0;
};

} // namespace basics
