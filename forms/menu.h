#pragma once
// Menus: `forms::Menu mnuFichier{this, u"&Fichier"_s}; forms::Menu mnuQuitter{&mnuFichier,
// u"&Quitter"_s};` A top-level entry without entries of its own acts directly when chosen
// ("&Quitter", "?"); one with entries drops them down (its own Click runs first, as on the
// platform). A caption "-" makes a separator. "&" marks the accelerator. A disabled window's
// menus do nothing.
//
// A window list (setWindowList(true), on a menu of the MDI parent or of a child) follows the
// menu's own entries with a separator and one entry per visible child window, numbered in the
// order they were loaded ("&1 " and the caption), the active child checked; choosing one makes
// that child active. A top-level entry with a window list and no entries of its own acts as an
// entry without entries: the pointer or the arrows passing over it while another menu is down only
// highlight it; a click, Return or its access key runs its Click, and then its list drops down,
// showing the windows as that Click left them, unless that Click put a child's menus in the bar in
// place of the entry (the child opens with nothing over it).
#include "forms/event.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace forms {

class Form;

namespace detail {
struct Access;
// Functions that put the window's menus back as they are now (caption, enabled, visible, checked).
std::vector<std::function<void()>> menuRestorers(Form& f);
// Puts every window list back in step with the MDI parent's children: after a child was shown,
// hidden, activated, renamed or unloaded.
void refreshWindowLists();
} // namespace detail

class Menu {
  public:
    Menu(Form* form, const QString& caption);   // an entry of the window's menu bar
    Menu(Menu* parent, const QString& caption); // an entry of a menu
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    bool Checked() const { return checked_; }
    void setChecked(bool on);
    int Index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    void setWindowList(bool on);
    // The list's entries as the drop-down shows them: text without the accelerator mark ("1 Fluide").
    struct WindowEntry {
        QString text;
        bool checked = false;
    };
    std::vector<WindowEntry> windowEntries() const;
    // Drops the menu down as the user would (parents' Click first) and picks entry i (from 0) of
    // its window list; no pick when the menu cannot be chosen.
    void chooseWindow(int i);

    Event<> Click;

    Form& form() const { return *form_; }
    Menu* parent() const { return parent_; }
    const std::vector<Menu*>& entries() const { return entries_; }
    bool isSeparator() const { return caption_ == QLatin1String("-"); }
    // Whether choosing it now would act: its window takes input, it and its parents are enabled
    // and visible.
    bool choosable() const;
    // Chooses it as the user would (parents' Click first); nothing when not choosable.
    void choose();

  private:
    friend struct detail::Access;
    friend std::vector<std::function<void()>> detail::menuRestorers(Form& f);
    friend void detail::refreshWindowLists();
    void fillWindowList();
    void ensureSubmenu();
    // A bar title whose drop-down would hold nothing but its window list.
    bool listOnly() const;
    void placeDropDown();
    void entriesChanged(); // one of its entries added, shown, hidden or gone
    void dropList();       // a list-only title's list, once its Click ran
    void userChose();      // through the widgets: the bar, a dropped-down menu, an accelerator
    void apply();
    Form* form_;
    Menu* parent_ = nullptr;
    QString caption_;
    bool enabled_ = true, visible_ = true, checked_ = false, windowList_ = false;
    int index_ = -1;
    std::vector<Menu*> entries_;
    struct Widgets; // its action, owned by the window's widgets
    std::unique_ptr<Widgets> qt_;
};

} // namespace forms
