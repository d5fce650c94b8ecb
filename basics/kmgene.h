// The basics module's main window: maximised, it holds the exercise windows in its client area, the
// toolbar that drives the exercise sequence, the status bar with the trainee's name, points,
// performance, face and exercise clock, and the title picture shown until the exercises start. Its
// load starts the module's bookkeeping; its unload writes the results and ends the program.
#pragma once

#include "forms/form.h"
#include "forms/imagelist.h"
#include "forms/mdi.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "forms/toolbar.h"

namespace basics {

class KMgene : public forms::MDIForm {
  public:
    KMgene();

    forms::ImageList ImageList1{this};
    forms::Toolbar Toolbar1{this};
    forms::PictureBox Picture1{this};
    forms::PictureBox Picture2{&Picture1};
    forms::StatusBar StatusBar1{this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  private:
    void Toolbar1_ButtonClick(forms::ToolbarButton& Button);
    void Fermer();
    void Suite();
};

} // namespace basics
