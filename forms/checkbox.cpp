/*
 * Draws a check box or radio indicator with a wrapped caption, and turns a left click or the space
 * bar into a call of its toggle function. CheckBox gives the widget a toggle that flips its value
 * through setValue, so clicks, keys, access keys and code all meet in one place that keeps the
 * value 0 or 1 and raises Click on each change.
 */
#include "forms/checkbox.h"
#include "forms/detail/choicewidget.h"
#include "forms/detail/widgets.h"

#include "forms/container.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace forms {

namespace detail {

ChoiceWidget::ChoiceWidget(bool radio, std::function<void()> toggle)
    : radio_(radio), toggle_(std::move(toggle)) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void ChoiceWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int box = 13; // the platform's indicator, whatever the style says
    QStyleOptionButton opt;
    opt.initFrom(this);
    // The indicator is centred down the widget: a height of 17 puts its top at 2.
    opt.rect = QRect(0, (height() - box) / 2, box, box);
    opt.state |= checked ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(radio_ ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &opt, &p,
                           this);
    const QRect text(box + 4, 0, width() - box - 4, height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setClipRect(rect());
    // The caption's place comes with its drawing: laying the wrapped caption out once more to find it
    // would double the cost of every paint.
    QRect used;
    p.drawText(text, flags, caption, &used);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus mark frames the caption actually drawn, one pixel wider each side and clipped to
    // the widget.
    focus.rect = used.adjusted(-1, 0, 1, 0).intersected(rect());
    // Remembering whether a mark was drawn lets a focus change repaint to erase it.
    markShown_ = hasFocus() && !caption.isEmpty() && detail::focusMarkShown(focus);
    if (markShown_) style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

void ChoiceWidget::focusInEvent(QFocusEvent*) {
    repaintFocusMark();
}

void ChoiceWidget::focusOutEvent(QFocusEvent*) {
    repaintFocusMark();
}

void ChoiceWidget::repaintFocusMark() {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    if (markShown_ || detail::focusMarkShown(focus)) update();
}

void ChoiceWidget::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QWidget::mousePressEvent(e);
}

void ChoiceWidget::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs both press and release with the left button and the release inside; dragging
    // out cancels it.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(e);
    if (click) toggle_();
}

void ChoiceWidget::keyPressEvent(QKeyEvent* e) {
    // Auto-repeat is ignored, so holding space toggles once.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat())
        toggle_();
    else
        QWidget::keyPressEvent(e);
}

} // namespace detail

CheckBox::CheckBox(Container* parent) : Control(parent) {
    box_ = new detail::ChoiceWidget(false, [this] { setValue(value_ ? 0 : 1); });
    box_->setParent(detail::clientWidget(*parent));
    detail::attach(*this, box_);
}

void CheckBox::setCaption(const QString& c) {
    box_->caption = c;
    box_->update();
}

void CheckBox::setValue(int v) {
    // Any nonzero value checks the box: setValue(5) on a checked box changes nothing and raises no
    // Click.
    v = v ? 1 : 0;
    if (v == value_) return;
    value_ = v;
    box_->checked = v;
    box_->update();
    raise(Click);
}

std::function<void()> CheckBox::designRestorer() {
    // Caption and value are set before the base state; setting the value raises Click when it
    // changes.
    return [this, base = Control::designRestorer(), caption = Caption(), value = value_] {
        setCaption(caption);
        setValue(value);
        base();
    };
}

QString CheckBox::Caption() const {
    return box_->caption;
}

QChar CheckBox::accessKey() const {
    return detail::accessKeyOf(Caption());
}

bool CheckBox::answerAccessKey() {
    SetFocus();
    setValue(Value() ? 0 : 1);
    return true;
}

} // namespace forms
