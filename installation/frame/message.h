// The answer box: what was expected, after an answer that lost points. While it is open the
// question and exercise windows that are open take no input; it closes on OK, on its close box or
// by itself after 25 seconds, and only then does the window that showed it go on.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"

namespace installation {

class Message : public forms::Form {
  public:
    static constexpr double kAttente = 25; // seconds the box stays up without OK

    Message();

    forms::Label Label1{this};
    forms::CommandButton B_OK{this};
    forms::Image Image1{this};

    bool OKClique = false;
    double DebutAttente = 0; // monotonic seconds at the start of the wait

    // Load: TexteReponse shown, the open windows disabled, MessageOuvert set, a beep.
    void Form_Load() override;
    // Activate, once per showing: the wait, then the box closes.
    void Form_Activate() override;
    // Unload (OK, the close box, the end of the wait, a window that closes it): the windows given
    // back and MessageOuvert cleared.
    void Form_Unload(int& Cancel) override;

  private:
    void B_OK_Click();
    bool attenteFaite_ = false; // this showing's wait has started
};

} // namespace installation
