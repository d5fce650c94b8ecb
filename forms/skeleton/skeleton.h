// The window a new one starts from: copy this pair, rename the class after the window, and keep
// its shape - the controls as public members in the order they are drawn, the handlers as
// private members named control_Event, the window's own events as overrides. It is built with
// the layer's tests, so that it keeps compiling and doing what it says.
//
// This one asks for a name: OK is enabled once something is typed, Enter chooses OK, Esc
// Annuler; OK keeps the name and closes the window, the close box asks first.
//
// What the copy adds for the program it joins:
// - a launcher window (launcher/): every secondary window but the manager's password box disables
//   the main window while it is active and gives it back as it closes, setMainEnabled(false) in
//   its Form_Activate and setMainEnabled(true) in its Form_Unload (launcher/windows.h);
// - an installation exercise starts from installation/skeleton/ instead, which says where it
//   registers and how it holds the main window.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/textbox.h"

namespace forms::skeleton {

class Skeleton : public forms::Form {
  public:
    // The design: what the window is before Form_Load (sizes, captions, tab order, handlers).
    Skeleton();

    // Controls, constructed with `this` (their container) in the order the window draws them.
    forms::Label lblNom{this};
    forms::TextBox txtNom{this};
    forms::CommandButton cmdOK{this};
    forms::CommandButton cmdAnnuler{this};

    // What the window hands back once closed (module-wide state lives in the program's one state
    // struct, not here).
    QString nomChoisi() const { return nom_; }

    // Each time the window is loaded: what depends on the program's state (texts, records).
    void Form_Load() override;
    // Before it closes, whoever asks (UnloadMode): Cancel = 1 keeps it open.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // It closes: let the program's reference go, the layer destroys it once no handler runs.
    void Form_Unload(int& Cancel) override;

  private:
    void txtNom_Change();
    void cmdOK_Click();
    QString nom_;
};

} // namespace forms::skeleton
