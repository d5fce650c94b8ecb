// The exercise a new one starts from: copy this pair into installation/exercises/, rename the class
// after the window, and keep its shape. Then register the window in the module's one table of
// windows, installation/frame/fenetres.cpp: its open flag (a member of EtatSession that its load
// sets and its unload clears) for the answer box to hold it, whether the main window lets go of it
// when it becomes active again, and, for a component of its own, its done flag and its hot spot on
// the main window (a run's series count is the number of done flags there). A window that only this
// one opens (its notes pages, say) stands beside it in its folder, as the component notes pages
// stand beside the question, exercise or switch that opens them; it registers in the table only
// where the main window or the answer box must know it. It has what every exercise of the
// installation has: it stands at the bottom right of the main window and holds it while open; OK
// runs one scoring step (installation/frame/etape.h) that counts the answer, shows the verdict
// face, shows the expected answer in the answer box when points were lost, shows the score with the
// window held, waits, puts the next question and ends. During the step OK does nothing and the
// close box closes the window at the step's end; a window that closes it meanwhile ends its waits
// at once, and the step stops there. It is built with the installation's tests, so that it keeps
// compiling and doing what it says.
//
// This one asks two questions, each with one right box of two, 10 points each.
#pragma once

#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "installation/frame/etape.h"

namespace installation::skeleton {

class Squelette : public forms::Form {
  public:
    // The design: what the window is before Form_Load.
    Squelette();

    forms::Label Label1{this};
    forms::CheckBox Check1{this};
    forms::CheckBox Check2{this};
    forms::CommandButton B_OK{this};

    // The question on display, 1 or 2; 3 once both are answered.
    int question() const { return question_; }

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

  private:
    void B_OK_Click();
    // The body of the step; it returns as soon as the window is found closed.
    void juger();
    void poserQuestion();

    Etape etape_{*this};
    int question_ = 1;
};

} // namespace installation::skeleton
