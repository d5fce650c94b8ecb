// The group results view `ResGrp`: the table of a group's twenty trainees with their points in each
// module, their totals and performance, the date and the minimum efficiency expected; its menu
// prints the same table on the default printer, or into a PDF file where no printer is set up.
#pragma once

#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/menu.h"

namespace launcher {

class ResGrp : public forms::Form {
  public:
    ResGrp();

    forms::FileListBox File1{this};
    forms::Label Label1{this};
    forms::Menu Menu_Fermer{this, QStringLiteral("Fermer")};
    forms::Menu Menu_Imprimer{this, QStringLiteral("Imprimer")};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  private:
    void File1_Click();
    void Menu_Imprimer_Click();

    int numUtilisateur_ = 0;
    QString nomGroupe_;
};

} // namespace launcher
