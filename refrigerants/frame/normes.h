// The booklet page viewer: 110 pages of the standards booklet on refrigerants and physics, reached by
// topic or page by page. No menu of the module opens it.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/picturebox.h"

namespace refrigerants {

class Normes : public forms::Form {
  public:
    Normes();

    forms::PictureBox Picture1{this};
    forms::ComboBox Combo1{this};
    forms::CommandButton B_Pag_P{this};
    forms::CommandButton B_Pag_S{this};
    forms::Label Label1{this};

    int Page = 0;

    void Form_Load() override;
    void AfficherPageNorme();

  private:
    void Combo1_Click();
    bool choixParCode_ = false; // the list selected by the page shown, not by the trainee
};

} // namespace refrigerants
