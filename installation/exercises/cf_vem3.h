// The reference schematic of the solenoid valve's exercise: a cold room's single pump-down, shown
// after the twelve symbols are placed. The main window waits behind it and is given back at its close.
#pragma once

#include "forms/form.h"

namespace installation {

class CF_vem3 : public forms::Form {
  public:
    CF_vem3();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

} // namespace installation
