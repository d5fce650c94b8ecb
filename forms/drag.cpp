#include "forms/drag.h"
#include "forms/detail/formlayer.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace forms {

namespace {
// The outline that follows the pointer: a grey dotted frame of the source's size, drawn over
// everything in the window, that the mouse goes through.
class Outline : public QWidget {
  public:
    explicit Outline(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(QColor(64, 64, 64), 2, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

struct Drag {
    Control* source = nullptr;
    QPointer<QWidget> sourceWidget;
    Form* form = nullptr;
    QPointer<QWidget> outline;
    QPoint grip; // where the source was taken, in its own pixels

    bool active() const { return source && sourceWidget; }
    void stop() {
        if (outline) {
            outline->hide(); // at once: its deletion waits for the event loop
            outline->deleteLater();
        }
        outline = nullptr;
        source = nullptr;
        sourceWidget = nullptr;
        form = nullptr;
    }
};
Drag& drag() {
    static Drag d;
    return d;
}

// The drop target under a point of the window (window pixels): a control, or the window itself
// (nullptr with `onForm`), or nothing outside the client area.
Control* targetAt(Form& f, QPoint inWindow, bool& onForm) {
    onForm = false;
    QWidget* top = detail::windowOf(f);
    if (!top->rect().contains(inWindow)) return nullptr;
    QWidget* hit = top->childAt(inWindow);
    if (!hit) return nullptr;
    if (Control* c = detail::controlOf(hit)) {
        if (c->Enabled() && &c->form() == &f) return c;
        return nullptr;
    }
    for (QWidget* w = hit; w && w != top; w = w->parentWidget())
        if (w == detail::clientWidget(f)) {
            onForm = true;
            return nullptr;
        }
    return nullptr;
}

void start(Control& c, Form& f, QPoint grip) {
    Drag& d = drag();
    d.stop();
    d.source = &c;
    d.sourceWidget = detail::widgetOf(c);
    d.form = &f;
    d.grip = grip;
    auto* outline = new Outline(detail::clientWidget(f));
    outline->setGeometry(QRect(detail::widgetOf(c)->mapTo(detail::clientWidget(f), QPoint(0, 0)),
                               detail::widgetOf(c)->size()));
    outline->show();
    outline->raise();
    d.outline = outline;
}

void follow(QPoint global) {
    Drag& d = drag();
    if (!d.outline) return;
    QWidget* client = d.outline->parentWidget();
    d.outline->move(client->mapFromGlobal(global) - d.grip);
    d.outline->raise();
}

void drop(QPoint global) {
    Drag& d = drag();
    Control* source = d.source;
    QPointer<QWidget> sourceWidget = d.sourceWidget;
    Form* f = d.form;
    d.stop();
    if (!f || !f->acceptsInput()) return;
    bool onForm = false;
    Control* target = targetAt(*f, detail::windowOf(*f)->mapFromGlobal(global), onForm);
    if (!target && !onForm) return;
    QPointer<QWidget> targetWidget = target ? detail::widgetOf(*target) : detail::clientWidget(*f);
    // Runs after the release: the handler may wait, and the mouse is already up.
    QTimer::singleShot(0, targetWidget, [=] {
        if (!sourceWidget || !targetWidget || !Layer::get().exists(f) || !f->acceptsInput()) return;
        const QPoint at = targetWidget->mapFromGlobal(global);
        const double tx = at.x() * screen().TwipsPerPixelX(), ty = at.y() * screen().TwipsPerPixelY();
        if (target) {
            const QPointF units = target->mouseUnits(at);
            target->raise(target->DragDrop, *source, units.x(), units.y());
        } else {
            const ScaleUnits s = f->scale();
            detail::FormHold hold(*f);
            guard([&] { f->Form_DragDrop(*source, s.fromTwipsX(tx), s.fromTwipsY(ty)); });
        }
    });
}
} // namespace

namespace detail {

Control* dragSource() {
    return drag().active() ? drag().source : nullptr;
}

void endDragIfBlocked() {
    Drag& d = drag();
    if (!d.source) return;
    if (!d.active() || !Layer::get().exists(d.form) || !takesPress(*d.source)) d.stop();
}

bool dragEvent(QWidget* w, Form& f, QMouseEvent* e) {
    Drag& d = drag();
    const auto type = e->type();
    if (d.source && !d.active()) d.stop(); // the source went with its window
    if (d.active()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            d.stop(); // a release the layer never saw: the drag is over
        } else if (d.form != &f || !f.acceptsInput()) {
            if (type == QEvent::MouseButtonRelease) d.stop();
            return d.form == &f;
        } else if (type == QEvent::MouseMove && !(e->buttons() & Qt::LeftButton)) {
            d.stop();
        } else if (type == QEvent::MouseMove) {
            follow(e->globalPosition().toPoint());
            return true;
        } else if (type == QEvent::MouseButtonRelease) {
            if (e->button() == Qt::LeftButton) drop(e->globalPosition().toPoint());
            return true;
        }
    }
    // A press close to the last click, in place and time, reaches the widget only as a double-click
    // (Qt sends no press with it): it starts a drag all the same.
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) ||
        e->button() != Qt::LeftButton)
        return false;
    Control* c = detail::controlOf(w);
    if (!c || c->DragMode() != DragMode::Automatic || !c->Enabled() || !w->isEnabled()) return false;
    if (!f.acceptsInput()) return false;
    if (ActiveForm() != &f) {
        Layer::get().activate(f);
        if (!f.acceptsInput()) return true;
    }
    if (!detail::onScreen(detail::widgetOf(*c))) return true;
    start(*c, f, w->mapTo(detail::widgetOf(*c), e->position().toPoint()));
    return true;
}

} // namespace detail
} // namespace forms
