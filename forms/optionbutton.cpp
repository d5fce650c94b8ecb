/*
 * An option button drawn by a choice widget that holds its caption and checked state. Selecting it
 * clears every other option button of the same container, checks it and raises Click. It can be
 * selected by a click on the widget, by code or by its access key.
 */
#include "forms/optionbutton.h"
#include "forms/detail/choicewidget.h"
#include "forms/detail/widgets.h"

#include "forms/container.h"

namespace forms {

OptionButton::OptionButton(Container* parent) : Control(parent) {
    box_ = new detail::ChoiceWidget(true, [this] { setValue(true); });
    box_->setParent(detail::clientWidget(*parent));
    detail::attach(*this, box_);
}

void OptionButton::setCaption(const QString& c) {
    box_->caption = c;
    box_->update();
}

void OptionButton::show(bool on) {
    box_->checked = on;
    box_->update();
}

void OptionButton::setValue(bool on) {
    // Setting the value it already has does nothing, so a click on a button already selected
    // raises no Click.
    if (on == Value()) return;
    if (on)
        for (Control* c : container().controls())
            if (auto* other = dynamic_cast<OptionButton*>(c); other && other != this) other->show(false);
    show(on);
    if (on) raise(Click);
}

std::function<void()> OptionButton::designRestorer() {
    return [this, base = Control::designRestorer(), caption = Caption(), value = Value()] {
        setCaption(caption);
        show(value); // its group's others are put back each by itself
        base();
    };
}

QString OptionButton::Caption() const {
    return box_->caption;
}
bool OptionButton::Value() const {
    return box_->checked;
}

QChar OptionButton::accessKey() const {
    return detail::accessKeyOf(Caption());
}

bool OptionButton::answerAccessKey() {
    SetFocus();
    setValue(true);
    return true;
}

} // namespace forms
