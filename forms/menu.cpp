#include "forms/menu.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace forms {

namespace {
std::vector<Menu*>& menus() {
    static std::vector<Menu*> all;
    return all;
}
} // namespace

std::vector<std::function<void()>> detail::menuRestorers(Form& f) {
    std::vector<std::function<void()>> out;
    for (Menu* m : menus())
        if (m->form_ == &f)
            out.push_back([m, caption = m->caption_, enabled = m->enabled_, visible = m->visible_,
                           checked = m->checked_] {
                if (std::find(menus().begin(), menus().end(), m) == menus().end()) return;
                m->setCaption(caption);
                m->setEnabled(enabled);
                m->setVisible(visible);
                m->setChecked(checked);
            });
    return out;
}

Menu::Menu(Form* form, const QString& caption) : form_(form), caption_(caption) {
    menus().push_back(this);
    QMenuBar* bar = form_->menuBar();
    action_ = caption_ == QLatin1String("-") ? bar->addSeparator() : bar->addAction(caption_);
    QObject::connect(action_, &QAction::triggered, action_, [this] { userChose(); });
    form_->placeWindow();
}

Menu::Menu(Menu* parent, const QString& caption) : form_(parent->form_), parent_(parent), caption_(caption) {
    menus().push_back(this);
    parent_->ensureSubmenu();
    QMenu* m = parent_->action_->menu();
    action_ = isSeparator() ? m->addSeparator() : m->addAction(caption_);
    QObject::connect(action_, &QAction::triggered, action_, [this] { userChose(); });
    parent_->entries_.push_back(this);
}

Menu::~Menu() {
    std::erase(menus(), this);
    if (parent_) std::erase(parent_->entries_, this);
    // The action belongs to the window's widgets; it only has to stop calling this menu.
    QObject::disconnect(action_, nullptr, action_, nullptr);
    if (QMenu* m = action_->menu()) QObject::disconnect(m, nullptr, nullptr, nullptr);
    action_->setVisible(false);
}

void Menu::ensureSubmenu() {
    if (action_->menu()) return;
    auto* m = new QMenu(form_->window());
    m->setTitle(caption_);
    action_->setMenu(m);
    // Opening a menu is choosing its entry: its Click runs first.
    QObject::connect(m, &QMenu::aboutToShow, m, [this] { userChose(); });
}

void Menu::userChose() {
    // A menu dropped down before its window was disabled (by a timer, by another window) is no
    // longer part of the window's input, which the layer blocks: it has to refuse by itself.
    if (!detail::menusTakeInput(*form_)) return;
    detail::FormHold hold(*form_);
    // An accelerator reaches the window the window system has made active, which is not yet the
    // program's active window when the user switched to it through the window manager.
    if (ActiveForm() != form_) form_->SetFocus();
    if (detail::menusTakeInput(*form_)) Click();
}

void Menu::setCaption(const QString& c) {
    caption_ = c;
    action_->setText(c);
    if (QMenu* m = action_->menu()) m->setTitle(c);
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    action_->setEnabled(on);
}

void Menu::setVisible(bool on) {
    visible_ = on;
    action_->setVisible(on);
    if (!parent_) {
        form_->placeWindow();
        // A child's bar entries stand in its MDI parent's bar while it is the active child.
        if (form_->MDIChild()) detail::mdiChildMenusChanged(*form_);
    }
}

void Menu::setChecked(bool on) {
    checked_ = on;
    action_->setCheckable(on || action_->isCheckable());
    action_->setChecked(on);
}

bool Menu::choosable() const {
    if (isSeparator() || !detail::menusTakeInput(*form_) || !form_->isVisible()) return false;
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_) return false;
    return true;
}

void Menu::choose() {
    if (!choosable()) return;
    std::vector<Menu*> chain;
    for (Menu* m = this; m; m = m->parent_)
        chain.insert(chain.begin(), m);
    detail::FormHold hold(*form_);
    if (ActiveForm() != form_) form_->SetFocus();
    for (Menu* m : chain) {
        if (!m->choosable()) return;
        m->Click();
    }
}

} // namespace forms
