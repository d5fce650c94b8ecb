// The splash picture: a child window without border that stays under the exercise windows for the
// whole run. Its load measures the screen for the windows that place themselves by it.
#pragma once

#include "forms/form.h"
#include "forms/picturebox.h"

namespace refrigerants {

class ImageIntro : public forms::Form {
  public:
    ImageIntro();

    forms::PictureBox Picture1{this};

    void Form_Load() override;

  private:
    bool Dimensionnee = false; // its size follows the screen once per run
};

} // namespace refrigerants
