// The course-book window: the book's picture with the chapter to read as its title, in the lower
// right corner of the main window; shown at its seventh tick, closed at its twenty-sixth.
#pragma once

#include "forms/form.h"
#include "forms/image.h"
#include "forms/timer.h"

namespace basics {

class Manuel : public forms::Form {
  public:
    Manuel();
    forms::Image Image1{this};
    forms::Timer Timer1{this};

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  private:
    void Timer1_Timer();
    int compteur_ = 0;
};

} // namespace basics
