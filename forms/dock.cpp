/*
 * Lays controls along the edges of their container. Each container keeps an ordered list of its
 * docked controls, and dock hands out strips of the client area in that order: an earlier control
 * takes its edge before later ones share what is left. setAlign changes a control's entry, puts a
 * resize watcher on the container's client widget once, and docks again. freeArea gives the
 * rectangle that the visible docked controls leave.
 */
#include "forms/dock.h"
#include "forms/container.h"
#include "forms/control.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace forms::detail {

namespace {
struct Docked {
    Control* control;
    QPointer<QWidget> widget; // gone with the control
    Align align;
};

// Re-docks a container when its client area changes size.
class Watcher : public QObject {
  public:
    explicit Watcher(Container& c) : container_(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) dock(container_);
        return false;
    }

  private:
    Container& container_;
};

// Keyed by container; each list keeps the order setAlign added its controls, which is the order
// they take their edges.
struct Registry {
    std::map<const Container*, std::vector<Docked>> docked;
    std::map<const Container*, QPointer<Watcher>> watchers;
};
Registry& registry() {
    static Registry r;
    return r;
}

// Entries whose widget is gone are dropped before any use, so no loop reaches a destroyed control.
// A container seen first gets an empty list, which relayoutDocked then finds.
std::vector<Docked>& listOf(const Container& c) {
    auto& list = registry().docked[&c];
    std::erase_if(list, [](const Docked& d) { return !d.widget; });
    return list;
}

// The whole client area: an MDI parent's own measures give what its docked controls leave.
double clientWidth(const Container& c) {
    // The qualified call takes Form's own measure rather than an override, so docking starts from
    // the whole area.
    if (auto* f = dynamic_cast<const Form*>(&c)) return f->Form::clientWidthTwips();
    return c.clientWidthTwips();
}
double clientHeight(const Container& c) {
    if (auto* f = dynamic_cast<const Form*>(&c)) return f->Form::clientHeightTwips();
    return c.clientHeightTwips();
}
} // namespace

void setAlign(Control& c, Align a) {
    auto& list = listOf(c.container());
    // Re-aligning moves the control to the end of the list, so it takes its edge after the others.
    std::erase_if(list, [&](const Docked& d) { return d.control == &c; });
    if (a != Align::None) list.push_back({&c, detail::widgetOf(c), a});
    Container& parent = c.container();
    auto& watcher = registry().watchers[&parent];
    // One watcher per container, parented to the client widget so it goes with it; none is made
    // while there is no client widget.
    if (!watcher && detail::clientWidget(parent)) {
        watcher = new Watcher(parent);
        watcher->setParent(detail::clientWidget(parent));
        detail::clientWidget(parent)->installEventFilter(watcher);
    }
    dock(parent);
}

Align alignOf(const Control& c) {
    for (const Docked& d : listOf(c.container()))
        if (d.control == &c) return d.align;
    return Align::None;
}

QRectF freeArea(const Container& c) {
    double top = 0, left = 0, bottom = clientHeight(c), right = clientWidth(c);
    for (const Docked& d : listOf(c)) {
        if (!d.control->Visible()) continue;
        const ScaleUnits s = c.scale();
        const double w = s.lengthToTwipsX(d.control->Width()), h = s.lengthToTwipsY(d.control->Height());
        switch (d.align) {
        case Align::Top:
            top += h;
            break;
        case Align::Bottom:
            bottom -= h;
            break;
        case Align::Left:
            left += w;
            break;
        case Align::Right:
            right -= w;
            break;
        default:
            break;
        }
    }
    // Clamped so that docked controls larger than the client give an empty rectangle, not a
    // negative one.
    return QRectF(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
}

void relayoutDocked(Container& c) {
    if (registry().docked.count(&c)) dock(c);
}

void dock(Container& c) {
    const ScaleUnits s = c.scale();
    double top = 0, left = 0, bottom = clientHeight(c), right = clientWidth(c);
    // Copied: moving a control may run handlers that dock others.
    const std::vector<Docked> list = listOf(c);
    for (const Docked& d : list) {
        if (!d.widget || !d.control->Visible()) continue;
        Control& k = *d.control;
        const double w = s.lengthToTwipsX(k.Width()), h = s.lengthToTwipsY(k.Height());
        // The defaults fit Top: a strip of the control's height across the remaining width. With a
        // 6000×4000 client, Top h=500 then Left w=1000 gives (0,0,6000,500) and (0,500,1000,3500),
        // leaving (1000,500,5000,3500).
        double x = left, y = top, cw = right - left, ch = h;
        switch (d.align) {
        case Align::Top:
            top += h;
            break;
        case Align::Bottom:
            y = bottom - h;
            bottom -= h;
            break;
        case Align::Left:
            cw = w, ch = bottom - top;
            left += w;
            break;
        case Align::Right:
            x = right - w, cw = w, ch = bottom - top;
            right -= w;
            break;
        default:
            // Align::None: the control is not moved and takes no space.
            continue;
        }
        k.Move(s.fromTwipsX(x), s.fromTwipsY(y), s.lengthFromTwipsX(std::max(0.0, cw)),
               s.lengthFromTwipsY(std::max(0.0, ch)));
    }
}

} // namespace forms::detail
