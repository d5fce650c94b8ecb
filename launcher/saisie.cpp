/*
 * Selects a text box's whole text from position zero, and refuses a value by showing a message,
 * then refocusing and reselecting the box.
 */
#include "launcher/saisie.h"

#include "forms/msgbox.h"

namespace launcher {

void selectionnerTout(forms::TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.Text().size()));
}

void refuser(forms::TextBox& box, const QString& message, const QString& titre) {
    forms::MsgBox(message, forms::vbOKOnly, titre);
    box.SetFocus();
    selectionnerTout(box);
}

} // namespace launcher
