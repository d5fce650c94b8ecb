#pragma once
// MDI parent and child windows.
//
// A program has at most one MDI parent: a window whose client area, what its docked toolbar,
// status bar and picture boxes leave free, holds the child windows. A child is an ordinary window
// whose constructor calls setMDIChild(true):
//
//   struct Fluide : forms::Form { Fluide() { setMDIChild(true); setBorderStyle(Border::None); } };
//
// Loading a child loads and shows the parent first. A child's Left and Top are counted from the
// top left corner of the parent's free area (ScaleWidth and ScaleHeight of the parent measure
// that area); the child stays inside the parent's window, is clipped by it, and has no entry in
// the task bar. Its border and caption bar, if it has any, are drawn by the layer with the same
// notional frame as a top-level window; a child without a border has neither and cannot be moved;
// one with a caption bar is moved by it only when Movable, and closed by its close box.
//
// Activation: the program's active window (ActiveForm()) is the parent; among the children one is
// the parent's active child. A child's Form_Activate runs when it becomes the active child: shown,
// clicked, or the active child above it closed (the most recent of the others then becomes
// active). Closing a top-level window or a message box makes the parent active again (its own
// Form_Activate runs) and leaves the active child as it was, without its Activate.
//
// Menus: a menu of the parent or of a child can carry the list of the visible children (Menu's
// WindowList). While the active child has menus of its own, they take the place of the parent's in the
// parent's menu bar, and follow it as it shows and hides them; the parent's come back when the
// active child has none visible or no child is active.
// A child's menus act while the parent takes input, even when the child itself is disabled.
//
// Input: a child takes input only while its parent does. Closing the parent (its close box or
// Unload) first unloads every loaded child, each with its own QueryUnload and Unload (UnloadMode
// vbFormMDIForm); a child that cancels keeps the parent open.
#include "forms/form.h"
#include <vector>

namespace forms {

class MDIForm : public Form {
  public:
    MDIForm();
    ~MDIForm() override;

    // The active child, or nullptr.
    Form* ActiveForm() const;
    // The children that are loaded, in the order they were loaded.
    std::vector<Form*> children() const;

    // The free area's size, for ScaleWidth and ScaleHeight.
    double clientWidthTwips() const override;
    double clientHeightTwips() const override;

    // Layer use.
    bool unloadChildren(int mode);
    void attach(Form& child);
    void forget(Form& child);
    void activateChild(Form& child);
    void childHidden(Form& child);
    void layoutArea();
    void showMenusOf(Form* child);

  private:
    friend struct detail::Access;
    // The free area in the client widget, the parent's own menu entries while a child's are shown,
    // and what watches the client widget for the area's size.
    struct Widgets;
    std::unique_ptr<Widgets> qt_;
    std::vector<Form*> children_; // attached, oldest first
    std::vector<Form*> recency_;  // activation order of the children, most recent last
    Form* activeChild_ = nullptr;
    bool closingChildren_ = false; // no child takes over while they all close
    Form* menusShown_ = nullptr;   // the child whose menus are in the bar
};

// The program's MDI parent, or nullptr.
MDIForm* mdiParent();

} // namespace forms
