// The cycle tool's about box: the module's about box as a window of its own (not a child of the
// main window, no open flag), whose product name keeps "Taverno". Its load shows it.
#pragma once

#include "refrigerants/frame/accueil.h"

namespace refrigerants {

class Accueil427 : public BoiteAPropos {
  public:
    Accueil427();
    void Form_Load() override;

  protected:
    void oublier() override;
};

} // namespace refrigerants
