// The diagram viewer: a child window without border that shows, as its background, the pressure-
// enthalpy diagram named by `NomDiagramme` from the folder ImTaverno. Each activation reloads the
// picture, so showing it again for another fluid only changes the picture.
#pragma once

#include "forms/form.h"
#include "forms/menu.h"

namespace refrigerants {

class Diagramme : public forms::Form {
  public:
    Diagramme();

    forms::Menu MenuDiagramme_Fermer{this, QStringLiteral("Fermer")};

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
};

} // namespace refrigerants
