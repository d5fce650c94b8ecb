#include "forms/slider.h"
#include "forms/clock.h"
#include "forms/container.h"
#include "forms/detail/widgets.h"
#include "forms/press.h"
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <utility>

namespace forms {

// Qt's slider, with its held-press paging moved to the program's clock (so that it runs under the
// tests' virtual time as it does for the user) and a press that the layer can end.
class SliderWidget : public QSlider {
  public:
    SliderWidget(Slider& s, QWidget* parent) : QSlider(Qt::Horizontal, parent), slider_(s) {}
    ~SliderWidget() override { stopRepeat(); }

    void cancelPress() {
        stopRepeat();
        if (!isSliderDown() && !pagingHeld_) return;
        pagingHeld_ = false;
        // Qt ends its own press state on a release; the value is the control's business.
        const QSignalBlocker block(this);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QSlider::mouseReleaseEvent(&release);
        setSliderDown(false);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        QPointer<QSlider> alive = this;
        QSlider::mousePressEvent(e);
        if (!alive) return;
        const SliderAction action = repeatAction();
        if (action == SliderNoAction) return;
        // Qt pages at once and then on its own timer: the repeat goes to the clock instead.
        setRepeatAction(SliderNoAction);
        if (detail::pressedWidget() != this) return; // the first page took the input away
        pagingHeld_ = true;
        action_ = action;
        pointer_ = e->position().toPoint();
        scheduleRepeat(0.5);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        stopRepeat();
        pagingHeld_ = false;
        QSlider::mouseReleaseEvent(e);
    }

  private:
    // Whether the thumb has reached the pointer that holds the track.
    bool reachedPointer() const {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        return action_ == SliderPageStepAdd ? handle.right() >= pointer_.x() : handle.left() <= pointer_.x();
    }
    void scheduleRepeat(double seconds) {
        stopRepeat();
        QPointer<QSlider> alive = this;
        repeat_ = clock().schedule(seconds, [this, alive] {
            if (!alive) return;
            repeat_ = 0;
            if (!pagingHeld_ || !detail::takesPress(slider_)) {
                cancelPress();
                return;
            }
            if (reachedPointer()) return;
            triggerAction(action_);
            if (alive && pagingHeld_) scheduleRepeat(0.05);
        });
    }
    void stopRepeat() {
        if (repeat_) clock().cancel(std::exchange(repeat_, 0));
    }

    Slider& slider_;
    SliderAction action_ = SliderNoAction;
    QPoint pointer_;
    bool pagingHeld_ = false;
    int repeat_ = 0;
};

Slider::Slider(Container* parent) : Control(parent) {
    auto* s = new SliderWidget(*this, detail::clientWidget(*parent));
    // Qt's value changes when the thumb is let go; during the drag the control's Value follows the
    // thumb and Scroll reports each move, as a scroll bar's does.
    s->setTracking(false);
    s->setTickPosition(QSlider::TicksBelow);
    QObject::connect(s, &QSlider::valueChanged, s, [this](int v) { userChanged(v); });
    QObject::connect(s, &QSlider::sliderPressed, s, [this] {
        dragging_ = true;
        dragStart_ = value_;
    });
    QObject::connect(s, &QSlider::sliderMoved, s, [this](int v) {
        if (v == value_) return;
        value_ = v;
        raise(Scroll);
    });
    QObject::connect(s, &QSlider::sliderReleased, s, [this] {
        if (!std::exchange(dragging_, false)) return;
        if (value_ != dragStart_) raise(Change);
    });
    setGeometryTwips(0, 0, 2400, 630);
    detail::attach(*this, s);
    apply();
}

void Slider::apply() {
    auto* s = static_cast<QSlider*>(detail::widgetOf(*this));
    if (!s) return;
    const QSignalBlocker block(s);
    s->setRange(min_, max_);
    s->setSingleStep(small_);
    s->setPageStep(large_);
    s->setTickInterval(tickFrequency_);
    s->setValue(value_);
    s->setSliderPosition(value_);
}

void Slider::cancelPress() {
    if (auto* s = static_cast<SliderWidget*>(detail::widgetOf(*this))) s->cancelPress();
    if (std::exchange(dragging_, false)) value_ = dragStart_;
    apply();
}

std::function<void()> Slider::designRestorer() {
    return [this, base = Control::designRestorer(), min = min_, max = max_, value = value_, small = small_,
            large = large_, ticks = tickFrequency_] {
        base();
        dragging_ = false;
        min_ = min, max_ = max, value_ = value, small_ = small, large_ = large, tickFrequency_ = ticks;
        apply();
    };
}

void Slider::userChanged(int v) {
    if (v == value_) return;
    value_ = v;
    raise(Change);
}

void Slider::setMin(int v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    setValue(value_);
    apply();
}

void Slider::setMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    setValue(value_);
    apply();
}

void Slider::setValue(int v) {
    const int clamped = std::clamp(v, min_, max_);
    if (clamped == value_) return;
    value_ = clamped;
    apply();
    raise(Change);
}

void Slider::setSmallChange(int v) {
    small_ = std::max(1, v);
    apply();
}
void Slider::setLargeChange(int v) {
    large_ = std::max(1, v);
    apply();
}

} // namespace forms
