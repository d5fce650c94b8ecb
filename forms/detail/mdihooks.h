#pragma once
// The window kernel's hooks for MDI child windows (forms/mdi.cpp): what a child's load, close,
// activation and changes tell its parent, and whether its input and menus act. Layer use: a
// window's author reaches the parent through forms/mdi.h.

namespace forms {
class Form;
}

namespace forms::detail {

bool attachMdiChild(Form& child); // at Load: false when there is no parent to hold it
void forgetMdiChild(Form& child);
void activateMdiChild(Form& child);
void mdiChildHidden(Form& child);
void mdiChildChanged(Form& child);      // its caption or border changed
void mdiChildMenusChanged(Form& child); // one of its bar entries was shown or hidden
bool mdiParentTakesInput(const Form& child);
// Whether a window's menus act now (a child's while its parent takes input).
bool menusTakeInput(const Form& f);

} // namespace forms::detail
