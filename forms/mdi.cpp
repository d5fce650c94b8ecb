/*
 * Runs the single MDI parent: a free-area widget inside the parent's client widget holds the
 * children's windows, and a ChildFrame drawn behind each child's window paints its border and
 * caption bar and handles clicks and drags on them. A Watcher event filter reacts to moves,
 * resizes, shows, hides and restacking: it keeps each frame on its child's window and refits the
 * free area to what the docked controls leave. MDIForm keeps three lists: attached children
 * (oldest first), activation recency, and the active child. It swaps the active child's menu
 * entries into the parent's bar and restores them. The detail functions at the end are the entry
 * points the rest of the layer uses, and each does nothing without a parent.
 */
#include "forms/mdi.h"
#include "forms/detail/formlayer.h"
#include "forms/detail/mdihooks.h"
#include "forms/detail/widgets.h"
#include "forms/dock.h"
#include "forms/menu.h"
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <map>
#include <qdrawutil.h>

namespace forms {

namespace {
// One pointer for the whole program: the constructor sets it, and the destructor clears it only if
// it still points at that form.
MDIForm*& theParent() {
    static MDIForm* p = nullptr;
    return p;
}

// The border and caption bar of a child window, drawn behind the child's own widget, which
// stands in it where a window manager's frame would.
class ChildFrame : public QWidget {
  public:
    ChildFrame(QWidget* area, Form& child) : QWidget(area), child_(child) {}

    // The frame is the child's window grown by the border on every side and by the caption as well
    // on top. For example, border 4, caption 18 and a window at (10,30) sized 200x100 give a frame
    // at (6,8) sized 208x126. With no window or a zero border it is hidden. stackUnder keeps it
    // directly behind the child's window, so the window covers its middle.
    void follow() {
        QWidget* win = detail::windowOf(child_);
        const FrameMetrics fm = child_.frame();
        if (!win || fm.border == 0) {
            hide();
            return;
        }
        setGeometry(win->geometry().adjusted(-fm.border, -fm.border - fm.caption, fm.border, fm.border));
        setVisible(win->isVisible());
        stackUnder(win);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const FrameMetrics fm = child_.frame();
        QPainter p(this);
        qDrawWinPanel(&p, rect(), palette(), false, &palette().brush(QPalette::Button));
        if (fm.caption <= 0) return;
        const MDIForm* parent = mdiParent();
        const bool active = parent && parent->ActiveForm() == &child_;
        const QRect bar = captionRect();
        p.fillRect(bar, active ? QColor(0, 0, 128) : QColor(128, 128, 128));
        QFont f = font();
        f.setBold(true);
        // The title's pixel size follows the caption height with a floor of 8: a caption of 18
        // gives 11, and one of 12 gives 8.
        f.setPixelSize(std::max(8, fm.caption - 7));
        p.setFont(f);
        p.setPen(active ? Qt::white : QColor(192, 192, 192));
        QRect text = bar.adjusted(3, 0, -3, 0);
        if (child_.ControlBox()) {
            const QRect box = closeRect();
            text.setRight(box.left() - 2);
            qDrawWinButton(&p, box, palette(), pressedClose_, &palette().brush(QPalette::Button));
            p.setPen(QPen(Qt::black, 1.5));
            p.setRenderHint(QPainter::Antialiasing);
            const QRectF x = QRectF(box).adjusted(4, 3, -4, -3);
            p.drawLine(x.topLeft(), x.bottomRight());
            p.drawLine(x.topRight(), x.bottomLeft());
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(active ? Qt::white : QColor(192, 192, 192));
        }
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, child_.Caption());
    }

    // The press activates the child before anything else. The close box is tested before the
    // caption, so a press on it never starts a drag. A drag records the global pointer position
    // and the child's Left and Top in twips.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !child_.acceptsInput()) return;
        Layer::get().activate(child_);
        const QPoint at = e->position().toPoint();
        if (child_.ControlBox() && closeRect().contains(at)) {
            pressedClose_ = true;
            update();
        } else if (captionRect().contains(at) && child_.Movable()) {
            moving_ = true;
            grip_ = e->globalPosition().toPoint();
            from_ = QPointF(child_.Left(), child_.Top());
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (!moving_) return;
        // Each move measures from the press, not from the last event, so rounding never
        // accumulates. The pixel delta is scaled to twips per axis.
        const QPoint d = e->globalPosition().toPoint() - grip_;
        child_.Move(from_.x() + d.x() * forms::screen().TwipsPerPixelX(),
                    from_.y() + d.y() * forms::screen().TwipsPerPixelY());
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        moving_ = false;
        if (!pressedClose_) return;
        pressedClose_ = false;
        update();
        // The close runs only if the button comes up over the box, so sliding off before release
        // cancels it.
        if (closeRect().contains(e->position().toPoint())) child_.closeBox();
    }

  private:
    QRect captionRect() const {
        const FrameMetrics fm = child_.frame();
        // The bar lies inside the border, spans the width minus both borders, and is one pixel
        // shorter than the caption.
        return QRect(fm.border, fm.border, width() - 2 * fm.border, fm.caption - 1);
    }
    QRect closeRect() const {
        const QRect bar = captionRect();
        // h is the bar's height minus 4, and the box is h+2 wide and h high, 2 pixels below the
        // bar's top, with its right edge 3 pixels inside the bar's. A bar 17 high gives a 15x13
        // box.
        const int h = bar.height() - 4;
        return QRect(bar.right() - 2 - (h + 2), bar.top() + 2, h + 2, h);
    }

    Form& child_;
    bool pressedClose_ = false, moving_ = false;
    QPoint grip_;
    QPointF from_;
};

// Keyed by child. A QPointer turns null if its frame widget is destroyed, so every use checks the
// frame before calling it.
std::map<const Form*, QPointer<ChildFrame>>& frames() {
    static std::map<const Form*, QPointer<ChildFrame>> f;
    return f;
}

// Keeps the child frames on their children and the free area on what the docked controls leave.
class Watcher : public QObject {
  public:
    explicit Watcher(MDIForm& parent) : parent_(parent) {}
    // Only geometry, visibility and stacking events pass the switch, and the filter always returns
    // false, so nothing is swallowed. A show or hide of a window directly in the free area changes
    // which children the window lists name. The client widget itself, or any of its direct
    // children other than the free area (the docked controls), reshapes the area.
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            break;
        default:
            return false;
        }
        for (auto& [child, frame] : frames())
            if (frame && detail::windowOf(*child) == o) frame->follow();
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) &&
            o->parent() == detail::childAreaOf(parent_))
            detail::refreshWindowLists();
        if (o == detail::clientWidget(parent_) ||
            (o != detail::childAreaOf(parent_) && o->parent() == detail::clientWidget(parent_)))
            parent_.layoutArea();
        return false;
    }

  private:
    MDIForm& parent_;
};

// children_ and recency_ can still hold pointers to forms the layer no longer has, so each use
// asks the layer before touching one.
bool isLive(const Form* f) {
    return Layer::get().exists(f);
}
} // namespace

MDIForm* mdiParent() {
    return theParent();
}

struct MDIForm::Widgets {
    QWidget* area = nullptr;        // the free area, in the client widget
    std::vector<QAction*> ownMenus; // the parent's own entries while a child's are shown
    QObject* watcher = nullptr;
};

QWidget* detail::Access::childArea(const MDIForm& f) {
    return f.qt_->area;
}

// The area is created before the watcher and becomes the watcher's parent, so the watcher goes
// with it. layoutArea returns early until both exist.
MDIForm::MDIForm() : qt_(std::make_unique<Widgets>()) {
    theParent() = this;
    qt_->area = new QWidget(detail::clientWidget(*this));
    qt_->area->setObjectName(QStringLiteral("mdiArea"));
    qt_->watcher = new Watcher(*this);
    qt_->watcher->setParent(qt_->area);
    detail::clientWidget(*this)->installEventFilter(qt_->watcher);
    layoutArea();
}

MDIForm::~MDIForm() {
    // Its widgets go after it: nothing of theirs may reach it any more.
    delete qt_->watcher;
    qt_->watcher = nullptr;
    // The children's widgets are theirs: they leave the parent's before it goes.
    for (Form* c : children_)
        if (isLive(c) && detail::windowOf(*c)) {
            detail::windowOf(*c)->hide();
            detail::windowOf(*c)->setParent(nullptr);
            if (auto it = frames().find(c); it != frames().end()) {
                if (it->second) {
                    it->second->hide();
                    it->second->deleteLater();
                }
                frames().erase(it);
            }
        }
    if (theParent() == this) theParent() = nullptr;
}

double MDIForm::clientWidthTwips() const {
    return detail::freeArea(*this).width();
}
double MDIForm::clientHeightTwips() const {
    return detail::freeArea(*this).height();
}

void MDIForm::layoutArea() {
    if (!qt_->area || !qt_->watcher) return;
    for (Control* c : controls())
        if (detail::widgetOf(*c)) detail::widgetOf(*c)->installEventFilter(qt_->watcher);
    // Each edge is rounded to pixels on its own and the size comes from the differences. A left of
    // 10.4 and right of 110.6 pixels give x 10 and width 101, so adjacent edges line up without
    // gaps.
    const QRectF r = detail::freeArea(*this);
    const Screen& s = screen();
    const int l = static_cast<int>(std::lround(s.toPixelsX(r.left())));
    const int t = static_cast<int>(std::lround(s.toPixelsY(r.top())));
    const int rr = static_cast<int>(std::lround(s.toPixelsX(r.right())));
    const int b = static_cast<int>(std::lround(s.toPixelsY(r.bottom())));
    qt_->area->setGeometry(l, t, rr - l, b - t);
    // Lowered so that docked controls in the same client widget stay on top of it.
    qt_->area->lower();
}

Form* MDIForm::ActiveForm() const {
    // A stale active pointer reads as no active child.
    return activeChild_ && isLive(activeChild_) ? activeChild_ : nullptr;
}

std::vector<Form*> MDIForm::children() const {
    std::vector<Form*> out;
    for (Form* c : children_)
        if (isLive(c) && c->Loaded()) out.push_back(c);
    return out;
}

void MDIForm::attach(Form& child) {
    // Attaching twice adds no duplicate. The window is reparented and filtered only on the first
    // attach, and it is hidden before the reparent.
    if (std::find(children_.begin(), children_.end(), &child) == children_.end()) children_.push_back(&child);
    QWidget* win = detail::windowOf(child);
    if (win->parentWidget() != qt_->area) {
        win->hide();
        win->setParent(qt_->area, Qt::Widget);
        win->installEventFilter(qt_->watcher);
    }
    // The frame is created once per child and reused on later attaches.
    auto& frame = frames()[&child];
    if (!frame) frame = new ChildFrame(qt_->area, child);
    child.placeWindow();
    frame->follow();
}

void MDIForm::forget(Form& child) {
    // The child leaves every list. If its menus are in the bar, the parent's come back. Its frame
    // is deleted later, since this may run inside one of its events.
    std::erase(children_, &child);
    std::erase(recency_, &child);
    if (activeChild_ == &child) activeChild_ = nullptr;
    if (menusShown_ == &child) {
        menusShown_ = nullptr;
        showMenusOf(nullptr);
    }
    if (auto it = frames().find(&child); it != frames().end()) {
        if (it->second) {
            it->second->hide();
            it->second->deleteLater();
        }
        frames().erase(it);
    }
    detail::refreshWindowLists();
}

void MDIForm::activateChild(Form& child) {
    Layer& l = Layer::get();
    // The parent becomes the program's active window (its own Activate if it was not).
    if (l.active != this) l.activate(*this);
    // Ineligible children stop here, but only after the parent has been activated.
    if (!child.Loaded() || !child.isVisible() || !child.acceptsInput() || l.ended()) return;
    detail::windowOf(child)->raise();
    // Keys go to the active child: to the control focused in it last, or to the child itself.
    if (QWidget* focus = QApplication::focusWidget();
        !focus || !detail::windowOf(child)->isAncestorOf(focus)) {
        QWidget* last = detail::windowOf(child)->focusWidget();
        (last && last->isVisible() ? last : detail::clientWidget(child))
            ->setFocus(Qt::ActiveWindowFocusReason);
    }
    // Raising and focusing happen even for the child already active; only the bookkeeping and
    // events below are skipped.
    if (activeChild_ == &child) return;
    Form* previous = ActiveForm();
    activeChild_ = &child;
    std::erase(recency_, &child);
    recency_.push_back(&child);
    showMenusOf(&child);
    detail::refreshWindowLists();
    for (auto& [c, frame] : frames())
        if (frame) frame->update();
    // The previous child's Deactivate runs before the new child's Activate. If Deactivate
    // activated yet another child, or the new child is already inside its own Activate, that
    // Activate is skipped.
    if (previous && previous->Loaded()) {
        detail::FormHold hold(*previous);
        guard([&] { previous->Form_Deactivate(); });
    }
    if (activeChild_ == &child && !child.impl().activating) {
        detail::FormHold hold(child);
        Reentry running(child.impl().activating);
        guard([&] { child.Form_Activate(); });
    }
}

void MDIForm::childHidden(Form& child) {
    // A hidden child that is not the active one only needs its frame to follow it.
    if (activeChild_ != &child) {
        if (auto it = frames().find(&child); it != frames().end() && it->second) it->second->follow();
        return;
    }
    activeChild_ = nullptr;
    showMenusOf(nullptr);
    detail::refreshWindowLists();
    // While unloadChildren closes them all, no other child takes over.
    if (closingChildren_) return;
    for (auto it = recency_.rbegin(); it != recency_.rend(); ++it) {
        Form* next = *it;
        if (next != &child && isLive(next) && next->Loaded() && next->isVisible() && next->acceptsInput()) {
            activateChild(*next);
            return;
        }
    }
}

void MDIForm::showMenusOf(Form* child) {
    QMenuBar* bar = detail::menuBarOf(*this);
    const bool hadMenu = impl().hasMenu();
    // All of the child's entries, the hidden ones included (they appear when it shows them), as
    // long as one of them is visible.
    std::vector<QAction*> wanted;
    // The child's entries are captured before the bar is touched. A null child, or one without
    // menus, leaves wanted empty, so only the restore below happens.
    if (child && child->impl().hasMenu()) {
        const auto all = child->impl().menuBar->actions();
        wanted.assign(all.begin(), all.end());
    }
    // Back to the parent's own menus first.
    if (menusShown_) {
        for (QAction* a : bar->actions())
            bar->removeAction(a);
        for (QAction* a : qt_->ownMenus)
            bar->addAction(a);
        qt_->ownMenus.clear();
        menusShown_ = nullptr;
    }
    if (!wanted.empty()) {
        const auto own = bar->actions();
        qt_->ownMenus.assign(own.begin(), own.end());
        for (QAction* a : own) {
            bar->removeAction(a);
            // A drop-down of an entry that leaves the bar would stay open over the child, with no
            // title to close it from: it closes once it is up (its entry's Click may have shown
            // the child while the drop-down was about to open), unless the entry is back by then.
            if (QMenu* m = a->menu())
                QMetaObject::invokeMethod(
                    m,
                    [m] {
                        const auto holders = m->menuAction()->associatedObjects();
                        if (m->isVisible() && std::none_of(holders.begin(), holders.end(), [](QObject* o) {
                                return qobject_cast<QMenuBar*>(o) != nullptr;
                            }))
                            m->close();
                    },
                    Qt::QueuedConnection);
        }
        for (QAction* a : wanted)
            bar->addAction(a);
        menusShown_ = child;
    }
    // A bar that comes or goes changes the frame.
    if (impl().hasMenu() != hadMenu) placeWindow();
}

// mode is not used; vbFormMDIForm is passed to every child. children() is oldest first, so the
// reverse walk goes newest first and stops at the first child that refuses.
bool MDIForm::unloadChildren(int mode) {
    (void)mode;
    // Newest first, as the children stand on top of each other.
    const std::vector<Form*> loaded = children();
    bool all = true;
    {
        Reentry closing(closingChildren_);
        for (auto it = loaded.rbegin(); it != loaded.rend() && all; ++it)
            if (isLive(*it) && (*it)->Loaded()) all = (*it)->unload(vbFormMDIForm);
    }
    // One refused: the parent stays, with the most recent child left as its active child.
    if (!all && !ActiveForm())
        for (auto it = recency_.rbegin(); it != recency_.rend(); ++it)
            if (isLive(*it) && (*it)->Loaded() && (*it)->isVisible() && (*it)->acceptsInput()) {
                activateChild(**it);
                break;
            }
    return all;
}

namespace detail {

bool attachMdiChild(Form& child) {
    MDIForm* parent = mdiParent();
    // Returns false only when the parent could not be loaded or the program has ended.
    if (!parent) return true; // no parent: it lives as a window of its own
    if (!parent->Loaded()) parent->Show();
    if (!parent->Loaded() || Ended()) return false;
    parent->attach(child);
    return true;
}

void forgetMdiChild(Form& child) {
    if (MDIForm* p = mdiParent()) p->forget(child);
}

void mdiChildMenusChanged(Form& child) {
    MDIForm* p = mdiParent();
    if (p && p->ActiveForm() == &child) p->showMenusOf(&child);
}

void activateMdiChild(Form& child) {
    MDIForm* p = mdiParent();
    // Only a child whose window already stands in the free area is activated through the parent.
    if (p && detail::windowOf(child)->parentWidget() == detail::childAreaOf(*p)) p->activateChild(child);
}

void mdiChildHidden(Form& child) {
    if (MDIForm* p = mdiParent()) p->childHidden(child);
}

void mdiChildChanged(Form& child) {
    if (auto it = frames().find(&child); it != frames().end() && it->second) it->second->follow();
    refreshWindowLists();
}

bool mdiParentTakesInput(const Form& child) {
    const MDIForm* p = mdiParent();
    // A child outside the free area, or any form when there is no parent, is not held back by the
    // parent.
    return !p || detail::windowOf(child)->parentWidget() != detail::childAreaOf(*p) || p->acceptsInput();
}

bool menusTakeInput(const Form& f) {
    if (!f.MDIChild()) return f.acceptsInput();
    const MDIForm* p = mdiParent();
    if (!p || detail::windowOf(f)->parentWidget() != detail::childAreaOf(*p)) return f.acceptsInput();
    // A disabled child keeps its menus: they stand in the parent's bar.
    return f.Loaded() && inputAllowed(&f) && p->acceptsInput();
}

} // namespace detail
} // namespace forms
