/*
 * Draws and drives a scroll bar. ScrollBarWidget paints the arrows, track and thumb from the bar's
 * value and turns mouse, key and wheel input into calls to ScrollBar's step, dragTo, endDrag and
 * cancelDrag. The bar keeps the value and raises Change or Scroll, and the widget reads it back
 * through position and span each time it lays out its parts. A held arrow or track press repeats
 * on the program's clock. Every step may run a handler that destroys the widget, so each step
 * checks a QPointer before it touches the widget again.
 */
#include "forms/scrollbar.h"
#include "forms/clock.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/press.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <qdrawutil.h>

namespace forms {

namespace {
// The parts of a bar along its length, in pixels.
struct Parts {
    // Pixel extents along the bar: arrow is each end button's length, thumb is the thumb's length
    // (0 when there is none) and thumbAt is its offset from the bar's start.
    int length = 0, thickness = 0, arrow = 0, thumb = 0, thumbAt = 0;
    bool hasThumb() const { return thumb > 0; }
    int track() const { return length - 2 * arrow; }
};

// Which part a press landed on: Less is the Min end and More is the Max end.
enum class Hit { None, LessArrow, MoreArrow, LessTrack, MoreTrack, Thumb };
} // namespace

class ScrollBarWidget : public QWidget {
  public:
    explicit ScrollBarWidget(ScrollBar& bar) : bar_(bar) { setFocusPolicy(Qt::StrongFocus); }
    // No repeat stays scheduled for a widget that is gone.
    ~ScrollBarWidget() override { stopRepeat(); }

    // The press ended without its release (forms/press.h): the repeat stops, a thumb drag goes
    // back to where the press found it, nothing is raised.
    void cancelPress() {
        stopRepeat();
        const Hit was = std::exchange(pressed_, Hit::None);
        if (was == Hit::Thumb) bar_.cancelDrag();
        update();
    }

    Parts parts() const {
        const bool h = bar_.orientation() == ScrollBar::Orientation::Horizontal;
        Parts p;
        p.length = h ? width() : height();
        p.thickness = h ? height() : width();
        // Arrows are squares of the thickness but at most half the length: a bar 17 pixels thick
        // and 20 long gets two 10-pixel arrows and no track.
        p.arrow = std::min(p.thickness, p.length / 2);
        const int track = p.track();
        // The thumb is a square of the bar's thickness; on a short track it shrinks to half the
        // track, so that it can still be dragged from end to end, and below a few pixels there is
        // none (the arrows still work).
        p.thumb = track >= 6 ? std::min(p.thickness, track / 2) : 0;
        if (p.hasThumb()) {
            const int room = track - p.thumb;
            const int span = bar_.span();
            // With a vertical bar 17 wide and 100 tall, the arrow is 17, the track 66, the thumb
            // 17 and the room 49; at position 16384 of span 32767, thumbAt is 17 + round(24.5) =
            // 42. A zero span leaves the thumb at the Min end.
            p.thumbAt = p.arrow +
                        (span > 0 ? static_cast<int>(std::lround(double(room) * bar_.position() / span)) : 0);
        }
        return p;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Parts parts = this->parts();
        const bool h = bar_.orientation() == ScrollBar::Orientation::Horizontal;
        auto along = [&](int at, int len) {
            return h ? QRect(at, 0, len, height()) : QRect(0, at, width(), len);
        };
        // The track: the platform's light checker of highlight and face.
        QBrush checker(palette().color(QPalette::Light), Qt::Dense4Pattern);
        // The face colour fills first, so it shows through the checker's gaps.
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.fillRect(along(parts.arrow, parts.track()), checker);
        const QRect less = along(0, parts.arrow), more = along(parts.length - parts.arrow, parts.arrow);
        drawButton(p, less, pressed_ == Hit::LessArrow);
        drawButton(p, more, pressed_ == Hit::MoreArrow);
        drawArrow(p, less, h ? Qt::LeftArrow : Qt::UpArrow, pressed_ == Hit::LessArrow);
        drawArrow(p, more, h ? Qt::RightArrow : Qt::DownArrow, pressed_ == Hit::MoreArrow);
        // A disabled bar shows no thumb, and drawArrow greys its arrows.
        if (parts.hasThumb() && bar_.Enabled()) drawButton(p, along(parts.thumbAt, parts.thumb), false);
        if (hasFocus()) detail::drawFocusRing(p, rect(), palette());
    }

    // Both focus changes repaint, because paintEvent draws the ring only while the bar has the
    // focus.
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        update();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const Parts parts = this->parts();
        const int at = coordinate(e);
        // A press outside every part, or in the track of a bar with no thumb, is None and starts
        // nothing.
        pressed_ = hitAt(parts, at);
        switch (pressed_) {
        case Hit::Thumb:
            // The pointer's offset inside the thumb is kept, so a drag moves the thumb without
            // making it jump to the pointer.
            grip_ = at - parts.thumbAt;
            break;
        case Hit::None:
            return;
        default: {
            target_ = at;
            // The first step runs at once and raises Change. Its handler may destroy this widget,
            // and alive then reads null.
            QPointer<QWidget> alive = this;
            repeatStep();
            // Holding the button repeats, after a first pause, on the program's clock; unless the
            // step's handler ended the press (it took the input away).
            if (alive && pressed_ != Hit::None) scheduleRepeat(0.35);
            break;
        }
        }
        if (pressed_ != Hit::None) update();
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (pressed_ != Hit::Thumb) {
            // During a held track press the target follows the pointer, so paging stops wherever
            // the pointer now is.
            if (pressed_ == Hit::LessTrack || pressed_ == Hit::MoreTrack) target_ = coordinate(e);
            return;
        }
        const Parts parts = this->parts();
        const int room = parts.track() - parts.thumb;
        // A thumb with no room to move has no position to map.
        if (room <= 0) return;
        // Maps the thumb's new start to a fraction of the room: with room 49, arrow 17, grip 5 and
        // the pointer at 46 this gives 24/49, which becomes position 16049 of span 32767.
        const double f = double(coordinate(e) - grip_ - parts.arrow) / room;
        bar_.dragTo(static_cast<int>(std::lround(std::clamp(f, 0.0, 1.0) * bar_.span())));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // The repeat stops first, so no scheduled step runs after the press has ended.
        stopRepeat();
        const Hit was = std::exchange(pressed_, Hit::None);
        update();
        // Only a thumb release raises Change here, once, through endDrag; arrow and track steps
        // raised it as they went.
        if (was == Hit::Thumb) bar_.endDrag();
    }

    void keyPressEvent(QKeyEvent* e) override {
        const int pos = bar_.position();
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            bar_.step(-1, false);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            bar_.step(1, false);
            break;
        case Qt::Key_PageUp:
            bar_.step(-1, true);
            break;
        case Qt::Key_PageDown:
            bar_.step(1, true);
            break;
        case Qt::Key_Home:
            // The whole distance is stepped in small changes, and since SmallChange is at least 1
            // this reaches or passes the end, where setValue's clamp stops it.
            bar_.step(-pos, false);
            break;
        case Qt::Key_End:
            bar_.step(bar_.span() - pos, false);
            break;
        default:
            QWidget::keyPressEvent(e);
            return;
        }
    }

    // The wheel steps by SmallChange a notch, towards Min when rolled away from the user (up, or
    // left on a horizontal bar), as the platform's bars do; a fine wheel's part-notches add up.
    void wheelEvent(QWheelEvent* e) override {
        e->accept();
        // The event is accepted either way, and a turn is dropped while the press is refused.
        if (!detail::takesPress(bar_)) return;
        const QPoint d = e->angleDelta();
        // A vertical turn is used; a horizontal one counts only when there is no vertical turn.
        wheel_ += d.y() != 0 ? d.y() : d.x();
        // The remainder waits: two turns of 60 make one notch of 120, and -90 makes none yet,
        // because integer division truncates towards zero.
        const int notches = wheel_ / QWheelEvent::DefaultDeltasPerStep;
        wheel_ -= notches * QWheelEvent::DefaultDeltasPerStep;
        // Rolling away gives a positive delta, so it is negated to step towards Min.
        bar_.step(-notches, false);
    }

  private:
    int coordinate(const QMouseEvent* e) const {
        const QPointF p = e->position();
        return static_cast<int>(bar_.orientation() == ScrollBar::Orientation::Horizontal ? p.x() : p.y());
    }

    // Arrows are tested before the track, so on a bar made only of arrows every press lands on an
    // arrow.
    static Hit hitAt(const Parts& p, int at) {
        if (at < 0 || at >= p.length) return Hit::None;
        if (at < p.arrow) return Hit::LessArrow;
        if (at >= p.length - p.arrow) return Hit::MoreArrow;
        if (!p.hasThumb()) return Hit::None;
        if (at < p.thumbAt) return Hit::LessTrack;
        if (at >= p.thumbAt + p.thumb) return Hit::MoreTrack;
        return Hit::Thumb;
    }

    void scheduleRepeat(double seconds) {
        stopRepeat();
        QPointer<QWidget> alive = this;
        repeat_ = clock().schedule(seconds, [this, alive] {
            if (!alive) return;
            // Cleared first: this id has fired, so a later stopRepeat must not cancel it.
            repeat_ = 0;
            // A release, a cancel or a thumb press since scheduling ends the chain.
            if (pressed_ == Hit::None || pressed_ == Hit::Thumb) return;
            // A press the layer could not end in time (the bar went with its window) stops here.
            if (!detail::takesPress(bar_)) {
                cancelPress();
                return;
            }
            repeatStep();
            // After the 0.35 s first pause, the following steps come every 0.05 s.
            if (alive && pressed_ != Hit::None) scheduleRepeat(0.05);
        });
    }
    void stopRepeat() {
        if (repeat_) clock().cancel(std::exchange(repeat_, 0));
    }

    void repeatStep() {
        QPointer<QWidget> alive = this;
        // The parts are computed afresh, so a track press sees where the last page left the thumb.
        const Parts parts = this->parts();
        switch (pressed_) {
        case Hit::LessArrow:
            bar_.step(-1, false);
            break;
        case Hit::MoreArrow:
            bar_.step(1, false);
            break;
        case Hit::LessTrack:
            // A held track click pages until the thumb reaches the pointer.
            if (target_ < parts.thumbAt) bar_.step(-1, true);
            break;
        case Hit::MoreTrack:
            // Towards Max, paging likewise stops once the thumb covers or passes the target.
            if (target_ >= parts.thumbAt + parts.thumb) bar_.step(1, true);
            break;
        default:
            break;
        }
        // The step's Change handler may have destroyed the widget.
        if (alive) update();
    }

    void drawButton(QPainter& p, const QRect& r, bool down) const {
        if (r.isEmpty()) return;
        qDrawWinButton(&p, r, palette(), down, &palette().brush(QPalette::Button));
    }

    void drawArrow(QPainter& p, const QRect& r, Qt::ArrowType type, bool down) const {
        if (r.width() < 3 || r.height() < 3) return;
        // A solid triangle, about half the button's smaller side, as on the platform.
        const double size = std::max(3.0, std::min(r.width(), r.height()) * 0.6);
        // A pressed arrow moves one pixel right and down along with its sunken button.
        const QPointF c = QRectF(r).center() + (down ? QPointF(1, 1) : QPointF(0, 0));
        const double a = size / 2, b = size / 3;
        QPolygonF tri;
        switch (type) {
        case Qt::LeftArrow:
            tri << QPointF(c.x() - b, c.y()) << QPointF(c.x() + b, c.y() - a)
                << QPointF(c.x() + b, c.y() + a);
            break;
        case Qt::RightArrow:
            tri << QPointF(c.x() + b, c.y()) << QPointF(c.x() - b, c.y() - a)
                << QPointF(c.x() - b, c.y() + a);
            break;
        case Qt::UpArrow:
            tri << QPointF(c.x(), c.y() - b) << QPointF(c.x() - a, c.y() + b)
                << QPointF(c.x() + a, c.y() + b);
            break;
        default:
            tri << QPointF(c.x(), c.y() + b) << QPointF(c.x() - a, c.y() - b)
                << QPointF(c.x() + a, c.y() - b);
            break;
        }
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(bar_.Enabled() ? palette().color(QPalette::Active, QPalette::ButtonText)
                                  : palette().color(QPalette::Disabled, QPalette::ButtonText));
        p.drawPolygon(tri);
        p.restore();
    }

    ScrollBar& bar_;
    Hit pressed_ = Hit::None;
    // grip_ is the pointer's offset within the thumb at the press; target_ is the coordinate that
    // a held track press pages towards.
    int grip_ = 0, target_ = 0;
    int repeat_ = 0; // the clock's id of the next repeat
    int wheel_ = 0;  // eighths of a degree turned and not yet stepped
};

// The container's client widget becomes the widget's parent, and the widget keeps a reference back
// to this bar.
ScrollBar::ScrollBar(Container* parent, Orientation o) : Control(parent), orientation_(o) {
    auto* w = new ScrollBarWidget(*this);
    w->setParent(detail::clientWidget(*parent));
    detail::attach(*this, w);
}

int ScrollBar::span() const {
    // Either order gives a positive span: Min 100 and Max 0 give 100.
    return std::abs(max_ - min_);
}

int ScrollBar::position() const {
    // The distance from Min whichever way the bar runs: Min 100, Max 0 and Value 70 give 30.
    return std::abs(value_ - min_);
}

void ScrollBar::setMin(int v) {
    min_ = v;
    // The value is clamped into the new range, raising Change only if it had to move; the repaint
    // still follows for the thumb's new place.
    setValueRaising(value_, true);
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

void ScrollBar::setMax(int v) {
    max_ = v;
    setValueRaising(value_, true);
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

void ScrollBar::setValue(int v) {
    setValueRaising(v, true);
}

void ScrollBar::setValueRaising(int v, bool change) {
    // Out of range is taken to the nearer end: a handler that sets a wrong value goes on.
    const int clamped = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (clamped == value_) return;
    value_ = clamped;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    if (change) raise(Change);
}

void ScrollBar::step(int steps, bool large) {
    if (steps == 0) return;
    const int sign = max_ >= min_ ? 1 : -1;
    const long long target =
        static_cast<long long>(value_) + static_cast<long long>(sign) * steps * (large ? large_ : small_);
    setValue(static_cast<int>(std::clamp<long long>(target, INT_MIN, INT_MAX)));
}

std::function<void()> ScrollBar::designRestorer() {
    // Captures the current values; the returned function restores them directly after the base
    // restore, raising no Change and dropping any drag under way.
    return [this, base = Control::designRestorer(), min = min_, max = max_, value = value_, small = small_,
            large = large_] {
        base();
        dragging_ = false;
        min_ = min, max_ = max, value_ = value, small_ = small, large_ = large;
        if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    };
}

void ScrollBar::dragTo(int position) {
    // The first move records the value for cancelDrag to return to and for endDrag to compare
    // with.
    if (!dragging_) {
        dragging_ = true;
        dragStart_ = value_;
    }
    // Position counts from Min towards Max: Min 100, Max 0 and position 30 give 70.
    const int v = min_ + (max_ >= min_ ? 1 : -1) * std::clamp(position, 0, span());
    if (v == value_) return;
    value_ = v;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
    raise(Scroll);
}

void ScrollBar::cancelPress() {
    // The attached widget is the ScrollBarWidget made in the constructor.
    if (auto* w = static_cast<ScrollBarWidget*>(detail::widgetOf(*this))) w->cancelPress();
}

void ScrollBar::cancelDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // The value returns to where the drag began with no event, even if Scroll was raised along the
    // way.
    value_ = dragStart_;
    if (detail::widgetOf(*this)) detail::widgetOf(*this)->update();
}

void ScrollBar::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // Dragging out and back to the start raises nothing.
    if (value_ != dragStart_) raise(Change);
}

} // namespace forms
