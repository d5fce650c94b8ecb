#include "forms/menu.h"
#include "forms/detail/formlayer.h"
#include "forms/detail/mdihooks.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

namespace forms {

struct Menu::Widgets {
    QAction* action = nullptr;
    // Its entries and window list. A title with nothing but a window list holds it only while
    // chosen: without it the bar takes the title as one that acts, which the pointer or the arrows
    // passing over it merely highlight.
    QMenu* dropDown = nullptr;
    bool dropped = false;
};

QAction* detail::Access::action(const Menu& m) {
    return m.qt_->action;
}

namespace {
std::vector<Menu*>& menus() {
    static std::vector<Menu*> all;
    return all;
}
bool alive(const Menu* m) {
    return std::find(menus().begin(), menus().end(), m) != menus().end();
}
QMenuBar* barHolding(const QAction* a) {
    for (QObject* o : a->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
    return nullptr;
}

// Marks the actions a window list added to a drop-down, and the child each one stands for.
constexpr const char* kListedChild = "forms_listedChild";

std::vector<QAction*> listedActions(const QMenu* m) {
    std::vector<QAction*> out;
    if (m)
        for (QAction* a : m->actions())
            if (a->property(kListedChild).isValid()) out.push_back(a);
    return out;
}

void pickWindow(const Form& owner, Form* child) {
    if (!detail::menusTakeInput(owner) || !Layer::get().exists(child) || !child->Loaded()) return;
    detail::FormHold hold(*child);
    child->SetFocus();
}
} // namespace

void detail::refreshWindowLists() {
    for (Menu* m : menus())
        if (m->windowList_) m->fillWindowList();
}

QMenuBar* detail::selectableMenuBar(QWidget* w) {
    QWidget* window = w ? w->window() : nullptr;
    Form* f = window ? detail::formOf(window) : nullptr;
    if (!f || !f->impl().hasMenu() || !f->impl().menuBar->isVisible() || !menusTakeInput(*f)) return nullptr;
    return f->impl().menuBar;
}

// The bar selected from the keyboard. Qt's menu bar has such a mode of its own, but enters it by
// Alt alone only where the platform's theme asks for it, and has no other way in: the layer keeps
// the selection itself, shows it with the bar's own highlight (as under the pointer) and walks it
// with the keys, while the focus stays in the window's control.
namespace {
QPointer<QMenuBar> selectedBar;
// The title selected. Qt's bar forgets its own current title whenever it lays its titles out again
// (a title enabled or renamed by a timer, a child's menus put in, a resize) and when the pointer
// leaves it: the layer keeps the title and shows it again, before the bar paints and before a key
// walks from it.
QPointer<QAction> selectedTitle;

bool walkable(const QAction* a) {
    return a && a->isVisible() && a->isEnabled() && !a->isSeparator();
}
// Highlights `a` (none: nothing) as the pointer over it would, without dropping it down.
void highlight(QMenuBar* bar, QAction* a) {
    const QPointF at = a ? QPointF(bar->actionGeometry(a).center()) : QPointF(-1, -1);
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
}
QAction* next(QMenuBar* bar, QAction* from, int step) {
    const QList<QAction*> all = bar->actions();
    const auto n = all.size();
    const qsizetype at = all.indexOf(from);
    // From before the first (or after the last) when there is no title to start from; round the end.
    const qsizetype start = at >= 0 ? at : step > 0 ? n - 1 : 0;
    for (qsizetype k = 1; k <= n; ++k) {
        QAction* a = all[((start + step * k) % n + n) % n];
        if (walkable(a)) return a;
    }
    return nullptr;
}

void select(QMenuBar* bar, QAction* title);
void unselect();

// Shows the selected title again where Qt's bar forgot it; the title the pointer moved to
// meanwhile becomes the selected one. The bar's first title when the selected one went, as F10
// would select now. Null when the bar can no longer be selected (the selection is then gone).
QAction* keptTitle() {
    QMenuBar* bar = selectedBar;
    if (!bar || bar != detail::selectableMenuBar(bar) || QApplication::activePopupWidget()) {
        unselect();
        return nullptr;
    }
    bar->actionGeometry(nullptr); // a layout still due is done now: it would forget the title later
    QAction* shown = bar->activeAction();
    QAction* title = shown && walkable(shown) ? shown : selectedTitle.data();
    if (!walkable(title) || !bar->actions().contains(title)) title = next(bar, nullptr, 1);
    if (!title) {
        unselect();
        return nullptr;
    }
    if (title != shown) highlight(bar, title);
    selectedTitle = title;
    return title;
}

// Before the selected bar paints, its selected title is its current one again.
class TitleKeeper : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == selectedBar) {
            if (e->type() == QEvent::Paint) keptTitle();
            // The pointer takes the bar over (a click on a title drops it down or chooses it).
            if (e->type() == QEvent::MouseButtonPress) unselect();
        }
        return false;
    }
};
TitleKeeper& keeper() {
    static auto* k = new TitleKeeper(QCoreApplication::instance()); // the application owns it
    return *k;
}

void select(QMenuBar* bar, QAction* title) {
    if (selectedBar != bar) {
        if (selectedBar) selectedBar->removeEventFilter(&keeper());
        bar->installEventFilter(&keeper());
    }
    selectedBar = bar;
    selectedTitle = title;
    highlight(bar, title);
    // Qt's bar may still hold this title as its current one (a selection dropped while its window
    // took no input, a box up, could not clear it): it sees no change and would not paint it again,
    // and only the style knows that a selected title looks chosen.
    bar->update();
}
void unselect() {
    if (QMenuBar* bar = selectedBar) {
        bar->removeEventFilter(&keeper());
        bar->update();
    }
    selectedBar = nullptr;
    selectedTitle = nullptr;
}
} // namespace

bool detail::selectMenuBar(QWidget* w) {
    QMenuBar* bar = selectableMenuBar(w);
    if (!bar || QApplication::activePopupWidget()) return false;
    QAction* first = next(bar, nullptr, 1);
    if (!first) return false;
    select(bar, first);
    return true;
}

bool detail::selectedByKeys(const QWidget* bar) {
    // Ours, or Qt's own mode (a lone Alt where the platform has Qt enter it), in which the bar
    // holds the focus.
    return bar && (bar == selectedBar || (bar->hasFocus() && qobject_cast<const QMenuBar*>(bar)));
}

bool detail::menuBarSelected(QWidget* w) {
    QMenuBar* bar = selectableMenuBar(w);
    if (!bar || QApplication::activePopupWidget()) return false;
    if (bar == selectedBar) return keptTitle() != nullptr;
    // Qt's own mode, in which the bar holds the focus.
    return bar->hasFocus() && bar->activeAction();
}

void detail::leaveMenuBar() {
    if (QMenuBar* bar = selectedBar) {
        unselect();
        if (!QApplication::activePopupWidget()) highlight(bar, nullptr);
    } else if (auto* focused = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &esc);
    }
}

bool detail::menuBarKey(QWidget* w, QKeyEvent* e) {
    QMenuBar* bar = selectedBar;
    if (!bar) return false;
    // The keys went to another window: the selection is gone.
    if (bar != selectableMenuBar(w)) {
        unselect();
        return false;
    }
    QAction* current = keptTitle();
    if (!current) return false;
    if (e->type() != QEvent::KeyPress) return true;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (QAction* to = next(bar, current, e->key() == Qt::Key_Right ? 1 : -1)) {
            selectedTitle = to;
            highlight(bar, to);
        }
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (QMenu* drop = current->menu()) {
            unselect();
            // Dropped down from the keyboard, its first entry is selected (its Click runs first).
            bar->setActiveAction(current);
            for (QAction* a : drop->actions())
                if (walkable(a)) {
                    drop->setActiveAction(a);
                    break;
                }
        } else if (e->key() != Qt::Key_Down && e->key() != Qt::Key_Up) {
            leaveMenuBar();
            current->trigger();
        }
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F10:
        leaveMenuBar();
        return true;
    default:
        return true; // the window's control does not type while its bar is selected
    }
}

std::vector<std::function<void()>> detail::menuRestorers(Form& f) {
    std::vector<std::function<void()>> out;
    for (Menu* m : menus())
        if (m->form_ == &f)
            out.push_back([m, caption = m->caption_, enabled = m->enabled_, visible = m->visible_,
                           checked = m->checked_] {
                if (!alive(m)) return;
                m->setCaption(caption);
                m->setEnabled(enabled);
                m->setVisible(visible);
                m->setChecked(checked);
            });
    return out;
}

Menu::Menu(Form* form, const QString& caption)
    : form_(form), caption_(caption), qt_(std::make_unique<Widgets>()) {
    menus().push_back(this);
    QMenuBar* bar = detail::menuBarOf(*form_);
    qt_->action = caption_ == QLatin1String("-") ? bar->addSeparator() : bar->addAction(caption_);
    QObject::connect(qt_->action, &QAction::triggered, qt_->action, [this] {
        userChose();
        if (alive(this) && listOnly()) dropList();
    });
    form_->placeWindow();
}

Menu::Menu(Menu* parent, const QString& caption)
    : form_(parent->form_), parent_(parent), caption_(caption), qt_(std::make_unique<Widgets>()) {
    menus().push_back(this);
    parent_->ensureSubmenu();
    QMenu* m = parent_->qt_->dropDown;
    qt_->action = isSeparator() ? m->addSeparator() : m->addAction(caption_);
    QObject::connect(qt_->action, &QAction::triggered, qt_->action, [this] { userChose(); });
    parent_->entries_.push_back(this);
    parent_->entriesChanged();
}

Menu::~Menu() {
    std::erase(menus(), this);
    for (QAction* a : listedActions(qt_->dropDown))
        QObject::disconnect(a, nullptr, nullptr, nullptr);
    if (parent_ && alive(parent_)) {
        std::erase(parent_->entries_, this);
        parent_->entriesChanged();
    }
    // The action belongs to the window's widgets; it only has to stop calling this menu.
    QObject::disconnect(qt_->action, nullptr, qt_->action, nullptr);
    if (QMenu* m = qt_->dropDown) QObject::disconnect(m, nullptr, nullptr, nullptr);
    qt_->action->setVisible(false);
}

void Menu::ensureSubmenu() {
    if (qt_->dropDown) return;
    auto* m = new QMenu(detail::windowOf(*form_));
    m->setTitle(caption_);
    qt_->dropDown = m;
    placeDropDown();
    // Opening a menu is choosing its entry: its Click runs first. A title with nothing but a
    // window list ran its Click when chosen, before its list dropped down.
    QObject::connect(m, &QMenu::aboutToShow, m, [this] {
        if (!listOnly()) userChose();
    });
    QObject::connect(m, &QMenu::aboutToHide, m, [this, m] {
        if (!qt_->dropped) return;
        // Not while the bar is still closing it.
        QMetaObject::invokeMethod(
            m,
            [this] {
                if (!alive(this)) return;
                qt_->dropped = false;
                placeDropDown();
            },
            Qt::QueuedConnection);
    });
}

bool Menu::listOnly() const {
    return !parent_ && windowList_ &&
           std::none_of(entries_.begin(), entries_.end(), [](const Menu* e) { return e->visible_; });
}

void Menu::placeDropDown() {
    QMenu* m = qt_->dropDown;
    if (!m) return;
    QMenu* held = listOnly() && !qt_->dropped ? nullptr : m;
    if (qt_->action->menu() != held) qt_->action->setMenu(held);
}

void Menu::entriesChanged() {
    placeDropDown();
    // The list follows the entries that show, after a separator: an entry added since goes before it.
    if (windowList_) fillWindowList();
}

void Menu::dropList() {
    if (listedActions(qt_->dropDown).empty()) return;
    // After the bar is done with the choice: a title chosen by its access key lets go of the bar a
    // moment later, which would close the list again.
    QMetaObject::invokeMethod(
        qt_->action,
        [this] {
            if (!alive(this) || !listOnly() || !choosable() || QApplication::activePopupWidget()) return;
            // The Click may have put a child's menus in the bar in place of the title.
            QMenuBar* bar = barHolding(qt_->action);
            if (!bar || !bar->isVisible() || listedActions(qt_->dropDown).empty()) return;
            qt_->dropped = true;
            placeDropDown();
            bar->setActiveAction(qt_->action);
        },
        Qt::QueuedConnection);
}

void Menu::setWindowList(bool on) {
    windowList_ = on;
    if (on) ensureSubmenu();
    placeDropDown();
    fillWindowList();
}

void Menu::fillWindowList() {
    QMenu* m = qt_->dropDown;
    if (!m) return;
    for (QAction* a : listedActions(m)) {
        m->removeAction(a);
        QObject::disconnect(a, nullptr, nullptr, nullptr);
        // It may be the entry being chosen right now.
        a->deleteLater();
    }
    const MDIForm* parent = mdiParent();
    if (!windowList_ || !parent) return;
    std::vector<Form*> shown;
    for (Form* c : parent->children())
        if (c->isVisible()) shown.push_back(c);
    if (shown.empty()) return;
    const bool ownEntries =
        std::any_of(entries_.begin(), entries_.end(), [](const Menu* e) { return e->visible_; });
    if (ownEntries) m->addSeparator()->setProperty(kListedChild, QVariant::fromValue<quintptr>(0));
    int n = 0;
    for (Form* c : shown) {
        QString caption = c->Caption();
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(++n).arg(caption));
        a->setProperty(kListedChild, QVariant::fromValue(reinterpret_cast<quintptr>(c)));
        a->setCheckable(true);
        a->setChecked(c == parent->ActiveForm());
        QObject::connect(a, &QAction::triggered, a, [owner = form_, c] {
            pickWindow(*owner, c);
            // Choosing an entry toggled its check, picked or not: the marks say again which
            // child is active.
            detail::refreshWindowLists();
        });
    }
}

std::vector<Menu::WindowEntry> Menu::windowEntries() const {
    std::vector<WindowEntry> out;
    for (QAction* a : listedActions(qt_->dropDown))
        if (!a->isSeparator()) {
            QString text = a->text();
            // "&&" stands for "&", a lone "&" marks the accelerator.
            QString shown;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
                shown += text[i];
            }
            out.push_back({shown, a->isChecked()});
        }
    return out;
}

void Menu::chooseWindow(int i) {
    if (!choosable()) return;
    choose();
    if (!choosable()) return;
    // Its Click put a child's menus in the bar in place of its own entry: the drop-down closed.
    const Menu* top = this;
    while (top->parent_)
        top = top->parent_;
    if (!barHolding(top->qt_->action)) return;
    std::vector<QAction*> picks;
    for (QAction* a : listedActions(qt_->dropDown))
        if (!a->isSeparator()) picks.push_back(a);
    if (i >= 0 && i < static_cast<int>(picks.size())) picks[static_cast<std::size_t>(i)]->trigger();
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
    qt_->action->setText(c);
    if (QMenu* m = qt_->action->menu()) m->setTitle(c);
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    qt_->action->setEnabled(on);
}

void Menu::setVisible(bool on) {
    visible_ = on;
    qt_->action->setVisible(on);
    if (parent_) parent_->entriesChanged();
    if (!parent_) {
        form_->placeWindow();
        // A child's bar entries stand in its MDI parent's bar while it is the active child.
        if (form_->MDIChild()) detail::mdiChildMenusChanged(*form_);
    }
}

void Menu::setChecked(bool on) {
    checked_ = on;
    qt_->action->setCheckable(on || qt_->action->isCheckable());
    qt_->action->setChecked(on);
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
