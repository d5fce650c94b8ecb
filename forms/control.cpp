/*
 * Implements the state shared by controls and their link to a Qt widget. A Control keeps its own
 * geometry in twips, colours, font, tooltip, pointer and flags. attach hands it a widget, which
 * gets a property pointing back to the Control, and attached pushes the stored values onto it, so
 * most setters work both before and after a widget exists. Tab order, access keys and first focus
 * come from walking the form's containers. HoldEvents and FormHold keep nesting counts on event
 * handling and on a form.
 */
#include "forms/control.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include "forms/press.h"
#include "forms/screen.h"
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>

namespace forms {

struct Control::WidgetRef {
    // A guarded pointer that turns null if the widget is deleted elsewhere, which is why every
    // apply step tests it first.
    QPointer<QWidget> p;
};

namespace {
// Property under which a widget stores a pointer back to its Control; controlOf reads it.
const char* const controlProperty = "formsControl";

// Default and Custom fall to the arrow here, but applyPointer handles both before calling this.
Qt::CursorShape cursorOf(MousePointer p) {
    switch (p) {
    case MousePointer::Cross:
        return Qt::CrossCursor;
    case MousePointer::IBeam:
        return Qt::IBeamCursor;
    case MousePointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case MousePointer::SizeNS:
        return Qt::SizeVerCursor;
    case MousePointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case MousePointer::SizeWE:
        return Qt::SizeHorCursor;
    case MousePointer::UpArrow:
        return Qt::UpArrowCursor;
    case MousePointer::Hourglass:
        return Qt::WaitCursor;
    case MousePointer::NoDrop:
        return Qt::ForbiddenCursor;
    case MousePointer::ArrowHourglass:
        return Qt::BusyCursor;
    case MousePointer::ArrowQuestion:
        return Qt::WhatsThisCursor;
    case MousePointer::SizeAll:
        return Qt::SizeAllCursor;
    case MousePointer::Hand:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Pixel edges are rounded, not sizes, so that controls that touch in twips touch on screen.
QRect pixelRect(double x, double y, double w, double h) {
    // Negative sizes count as zero. Example: edges that convert to 10.4 and 20.6 pixels become 10
    // and 21, width 11, and a neighbour starting at 20.6 also starts at 21.
    const Screen& s = screen();
    const int l = static_cast<int>(std::lround(s.toPixelsX(x)));
    const int t = static_cast<int>(std::lround(s.toPixelsY(y)));
    const int r = static_cast<int>(std::lround(s.toPixelsX(x + std::max(0.0, w))));
    const int b = static_cast<int>(std::lround(s.toPixelsY(y + std::max(0.0, h))));
    return QRect(l, t, r - l, b - t);
}
} // namespace

void detail::applyPointer(QWidget* w, MousePointer p) {
    applyPointer(w, p, {});
}

void detail::applyPointer(QWidget* w, MousePointer p, const PointerIcon& icon) {
    if (!w) return;
    // Default, and Custom without a picture, clear the widget's own cursor so it inherits its
    // parent's.
    if (p == MousePointer::Default || (p == MousePointer::Custom && icon.picture.isNull()))
        w->unsetCursor();
    else if (p == MousePointer::Custom)
        applyIcon(w, icon);
    else
        w->setCursor(cursorOf(p));
}

Control::Control(Container* parent) : parent_(parent), widget_(std::make_unique<WidgetRef>()) {
    initForeColor(systemColor(SystemColor::ButtonText));
    // Controls join the parent's list in creation order, which tabOrder relies on for controls
    // without an index.
    if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
    if (parent_) std::erase(parent_->children_, this);
    if (widget_->p) {
        // The back pointer is cleared before the widget is deleted, so controlOf finds no Control
        // for it during the deletion.
        widget_->p->setProperty(controlProperty, QVariant());
        delete widget_->p.data();
    }
}

QWidget* detail::Access::widget(const Control& c) {
    return c.widget_->p.data();
}

Form& Control::form() const {
    return parent_->parentForm();
}

Control* detail::controlOf(const QWidget* w) {
    // Walks up until a widget carries the property, so a child widget inside a control maps to
    // that control; stopping at the window keeps the walk from crossing into another window.
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(controlProperty);
        if (v.isValid()) return static_cast<Control*>(v.value<void*>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

void detail::Access::attach(Control& c, QWidget* w) {
    // The property is set before attached runs, and attached applies the stored settings, so
    // values set before the widget existed reach it.
    c.widget_->p = w;
    w->setProperty(controlProperty, QVariant::fromValue(static_cast<void*>(&c)));
    c.attached();
}

void Control::attached() {
    QWidget* w = widget_->p.data();
    // A widget made elsewhere is moved into the parent's client widget.
    if (parent_ && w->parentWidget() != detail::clientWidget(*parent_))
        w->setParent(detail::clientWidget(*parent_));
    applyFont();
    applyColors();
    w->setToolTip(toolTip_);
    detail::applyPointer(w, pointer_, icon_);
    w->setEnabled(enabled_);
    // Geometry goes before visibility, so the widget appears already in place.
    applyGeometry();
    applyVisibility();
}

double Control::Left() const {
    // Positions use fromTwips, which applies the scale's origin; Width and Height use the length
    // conversions, which do not.
    return parent_->scale().fromTwipsX(x_);
}
double Control::Top() const {
    return parent_->scale().fromTwipsY(y_);
}
double Control::Width() const {
    return parent_->scale().lengthFromTwipsX(w_);
}
double Control::Height() const {
    return parent_->scale().lengthFromTwipsY(h_);
}
double Control::unitsX(double twips) const {
    return parent_->scale().lengthFromTwipsX(twips);
}
double Control::unitsY(double twips) const {
    return parent_->scale().lengthFromTwipsY(twips);
}
// Pixel offsets become container units as lengths, so the result is relative to the control rather
// than the container's origin.
QPointF Control::mouseUnits(QPointF pixels) const {
    return {unitsX(pixels.x() * screen().TwipsPerPixelX()), unitsY(pixels.y() * screen().TwipsPerPixelY())};
}
QPointF Control::pixelsAt(double x, double y) const {
    const ScaleUnits s = parent_->scale();
    return {s.lengthToTwipsX(x) / screen().TwipsPerPixelX(), s.lengthToTwipsY(y) / screen().TwipsPerPixelY()};
}

void Control::setLeft(double x) {
    setGeometryTwips(parent_->scale().toTwipsX(x), y_, w_, h_);
}
void Control::setTop(double y) {
    setGeometryTwips(x_, parent_->scale().toTwipsY(y), w_, h_);
}
void Control::setWidth(double w) {
    setGeometryTwips(x_, y_, parent_->scale().lengthToTwipsX(w), h_);
}
void Control::setHeight(double h) {
    setGeometryTwips(x_, y_, w_, parent_->scale().lengthToTwipsY(h));
}
void Control::Move(double left, double top) {
    const ScaleUnits s = parent_->scale();
    setGeometryTwips(s.toTwipsX(left), s.toTwipsY(top), w_, h_);
}
void Control::Move(double left, double top, double width, double height) {
    const ScaleUnits s = parent_->scale();
    setGeometryTwips(s.toTwipsX(left), s.toTwipsY(top), s.lengthToTwipsX(width), s.lengthToTwipsY(height));
}

void Control::setGeometryTwips(double x, double y, double w, double h) {
    // Negative sizes are stored as zero: setWidth(-5) keeps width 0.
    w = std::max(0.0, w), h = std::max(0.0, h);
    // Programs place their controls again wherever they stand on each change of page or question: a
    // control that stays where it is is neither laid out nor painted again (a label would be).
    if (x == x_ && y == y_ && w == w_ && h == h_) return;
    x_ = x, y_ = y, w_ = w, h_ = h;
    applyGeometry();
}

void Control::applyGeometry() {
    if (widget_->p) widget_->p->setGeometry(pixelRect(x_, y_, w_, h_));
}

void Control::applyFont() {
    if (widget_->p) widget_->p->setFont(detail::toQFont(Font()));
}

void Control::applyColors() {
    if (!widget_->p) return;
    QPalette p = widget_->p->palette();
    // A disabled control shows its text in the platform's grey, whatever its fore colour.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(QPalette::Active, role, detail::toQColor(ForeColor()));
        p.setColor(QPalette::Inactive, role, detail::toQColor(ForeColor()));
        p.setColor(QPalette::Disabled, role, detail::toQColor(systemColor(SystemColor::GrayText)));
    }
    // Back colours are set without a colour group, so a disabled control keeps its back colour.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, detail::toQColor(back_));
    widget_->p->setPalette(p);
}

void Control::applyVisibility() {
    if (widget_->p) widget_->p->setVisible(shownNow());
}

bool detail::onScreen(const QWidget* w) {
    if (!w || !w->isVisible()) return false;
    // Qt must show the widget, and every Control met going up through widget parents must have
    // Visible true.
    for (const Control* c = detail::controlOf(w); c;
         c = detail::widgetOf(*c) ? detail::controlOf(detail::widgetOf(*c)->parentWidget()) : nullptr)
        if (!c->Visible()) return false;
    return true;
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    if (widget_->p) widget_->p->setEnabled(on);
    // Only disabling, and hiding below, call detail::endPressIfBlocked.
    if (!on) detail::endPressIfBlocked();
}

void Control::setVisible(bool on) {
    visible_ = on;
    applyVisibility();
    if (!on) detail::endPressIfBlocked();
}

void Control::setToolTipText(const QString& text) {
    toolTip_ = text;
    if (widget_->p) widget_->p->setToolTip(text);
}

void Control::setBackColor(Color c) {
    back_ = c;
    applyColors();
}

void Control::setMousePointer(forms::MousePointer p) {
    pointer_ = p;
    detail::applyPointer(widget_->p, p, icon_);
}

std::function<void()> Control::designRestorer() {
    // Captures the current design values by copy; the returned function restores them through the
    // setters, so the widget is updated as well.
    return [this, x = x_, y = y_, w = w_, h = h_, enabled = enabled_, visible = visible_, tip = toolTip_,
            tag = tag_, tab = tabIndex_, fore = ForeColor(), back = back_, font = Font(), pointer = pointer_,
            dragMode = dragMode_] {
        // dragMode_ and tag_ touch no widget and are assigned directly.
        dragMode_ = dragMode;
        setEnabled(enabled);
        setVisible(visible);
        setToolTipText(tip);
        tag_ = tag;
        // setTabIndex rebuilds the whole window's tab chain, so it runs only when the index
        // differs.
        if (tab != tabIndex_) setTabIndex(tab);
        setForeColor(fore);
        setBackColor(back);
        setFont(font);
        setMousePointer(pointer);
        // Geometry goes last; setGeometryTwips does nothing if it is unchanged.
        setGeometryTwips(x, y, w, h);
    };
}

void Control::ZOrder(int position) {
    if (!widget_->p) return;
    // Zero brings the widget to the front of its siblings; any other value sends it to the back.
    if (position == 0)
        widget_->p->raise();
    else
        widget_->p->lower();
}

void Control::SetFocus() {
    // The platform refuses focus to a control that cannot take it; the program goes on.
    if (!widget_->p || !enabled_ || !visible_ || !form().acceptsInput()) return;
    widget_->p->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    if (widget_->p) widget_->p->repaint();
}

void Control::setTabIndex(int i) {
    tabIndex_ = i;
    // Rebuild the window's tab chain from the indexes of all its controls.
    std::vector<Control*> all;
    std::vector<const Container*> todo{&form()};
    while (!todo.empty()) {
        const Container* c = todo.back();
        todo.pop_back();
        for (Control* k : c->controls()) {
            if (k->tabIndex_ >= 0 && k->widget_->p) all.push_back(k);
            // Nested containers are searched too.
            if (auto* sub = dynamic_cast<const Container*>(k)) todo.push_back(sub);
        }
    }
    // The stable sort keeps collection order among equal indexes. Example: indexes 2, 0, 1 give
    // the chain 0, 1, 2.
    std::stable_sort(all.begin(), all.end(),
                     [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });
    // Qt's chain is linked pair by pair; a single control leaves it untouched.
    for (size_t k = 1; k < all.size(); ++k)
        QWidget::setTabOrder(all[k - 1]->widget_->p, all[k]->widget_->p);
}

namespace {
// Every control of the window in tab order: by TabIndex, then those without one in the order
// they were made (a container before what it holds).
std::vector<Control*> tabOrder(const Form& f) {
    std::vector<Control*> all;
    auto walk = [&](auto&& self, const Container& c) -> void {
        for (Control* k : c.controls()) {
            all.push_back(k);
            // Pre-order walk: a container is listed before what it holds.
            if (auto* sub = dynamic_cast<const Container*>(k)) self(self, *sub);
        }
    };
    walk(walk, f);
    std::stable_sort(all.begin(), all.end(), [](const Control* a, const Control* b) {
        // Controls without an index sort after all indexed ones.
        const auto key = [](const Control* c) { return c->TabIndex() >= 0 ? c->TabIndex() : INT_MAX; };
        return key(a) < key(b);
    });
    return all;
}

bool reachable(const Control& c) {
    // Every widget from the control up to the window, not including it, must be shown relative to
    // its parent and enabled; a control without a widget is unreachable.
    for (const QWidget* w = detail::widgetOf(c); w && !w->isWindow(); w = w->parentWidget())
        if (!w->isVisibleTo(w->parentWidget()) || !w->isEnabled()) return false;
    return detail::widgetOf(c) != nullptr;
}

bool takesFocus(const Control& c) {
    // Also needs a focus policy that includes Tab focus.
    return reachable(c) && (detail::widgetOf(c)->focusPolicy() & Qt::TabFocus);
}

} // namespace

QChar detail::accessKeyOf(const QString& caption) {
    // Stops one short of the end, so a trailing & gives no key; a doubled && is a literal
    // ampersand and is skipped. Example: Save && &Quit gives Q.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

bool detail::pressAccessKey(Form& f, QChar key) {
    key = key.toUpper();
    const std::vector<Control*> order = tabOrder(f);
    const QWidget* focused = detail::windowOf(f) ? detail::windowOf(f)->focusWidget() : nullptr;
    const Control* from = focused ? detail::controlOf(focused) : nullptr;
    // The search starts just after the focused control and wraps, so the same key again moves on
    // to the next control that shares it. Example: order A, B, C with focus on B and the key
    // shared by A and C picks C.
    const auto start = std::find(order.begin(), order.end(), from);
    const size_t first = start == order.end() ? 0 : static_cast<size_t>(start - order.begin()) + 1;
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t at = (first + n) % order.size();
        Control* c = order[at];
        if (!reachable(*c) || c->accessKey() != key) continue;
        // A control that does not answer hands focus to the next control after it in tab order
        // that takes focus.
        if (!c->answerAccessKey()) {
            for (size_t m = 1; m < order.size(); ++m) {
                Control* next = order[(at + m) % order.size()];
                if (takesFocus(*next)) {
                    next->SetFocus();
                    break;
                }
            }
        }
        // A match returns true even when nothing took focus.
        return true;
    }
    return false;
}

void detail::focusFirstTabStop(Form& f) {
    QWidget* win = detail::windowOf(f);
    // Does nothing when the window has no widget or a widget already has focus.
    if (!win || win->focusWidget()) return;
    for (Control* c : tabOrder(f))
        if (takesFocus(*c)) {
            detail::widgetOf(*c)->setFocus(Qt::TabFocusReason);
            return;
        }
}

namespace detail {
namespace {
// Count of live HoldEvents objects; events count as held while it is above zero.
int held = 0;
}
HoldEvents::HoldEvents() {
    ++held;
}
HoldEvents::~HoldEvents() {
    --held;
}
bool eventsHeld() {
    return held > 0;
}

FormHold::FormHold(Form& f) : form_(&f) {
    ++form_->busy_;
}
FormHold::~FormHold() {
    // scheduleCollect is called only when the count returns to zero and the form's released_ flag
    // is set.
    if (--form_->busy_ == 0 && form_->released_) scheduleCollect();
}
} // namespace detail

} // namespace forms
