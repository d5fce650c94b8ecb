#include "forms/slider.h"
#include "forms/container.h"
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace forms {

Slider::Slider(Container* parent) : Control(parent) {
    auto* s = new QSlider(Qt::Horizontal, parent->clientWidget());
    // The value changes when the thumb is let go; Scroll reports the moves before that.
    s->setTracking(false);
    s->setTickPosition(QSlider::TicksBelow);
    QObject::connect(s, &QSlider::valueChanged, s, [this](int v) { userChanged(v); });
    QObject::connect(s, &QSlider::sliderMoved, s, [this](int) { raise(Scroll); });
    setGeometryTwips(0, 0, 2400, 630);
    attach(s);
    apply();
}

void Slider::apply() {
    auto* s = static_cast<QSlider*>(widget());
    if (!s) return;
    const QSignalBlocker block(s);
    s->setRange(min_, max_);
    s->setSingleStep(small_);
    s->setPageStep(large_);
    s->setTickInterval(tickFrequency_);
    s->setValue(value_);
}

std::function<void()> Slider::designRestorer() {
    return [this, base = Control::designRestorer(), min = min_, max = max_, value = value_, small = small_,
            large = large_, ticks = tickFrequency_] {
        base();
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
void Slider::setTickFrequency(int v) {
    tickFrequency_ = std::max(1, v);
    apply();
}

} // namespace forms
