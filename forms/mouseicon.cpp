/*
 * Gives controls and windows a picture pointer: setMouseIcon packs the picture and hot spot, and
 * setPointerIcon stores them and resets the widget's pointer only while MousePointer is Custom.
 */
#include "forms/mouseicon.h"
#include "forms/control.h"
#include "forms/detail/formlayer.h"
#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace forms {

void detail::applyIcon(QWidget* w, const PointerIcon& icon) {
    // QCursor takes a negative hot coordinate as the picture's middle, so the -1 default lands on
    // the centre.
    w->setCursor(QCursor(QPixmap::fromImage(detail::imageOf(icon.picture)), icon.hotX, icon.hotY));
}

void Control::setMouseIcon(const forms::Picture& icon, int hotX, int hotY) {
    setPointerIcon({icon, hotX, hotY});
}

void Control::setPointerIcon(const PointerIcon& icon) {
    icon_ = icon;
    if (pointer_ == forms::MousePointer::Custom)
        detail::applyPointer(detail::widgetOf(*this), pointer_, icon_);
}

void Form::setMouseIcon(const forms::Picture& icon, int hotX, int hotY) {
    setPointerIcon({icon, hotX, hotY});
}

void Form::setPointerIcon(const PointerIcon& icon) {
    icon_ = icon;
    if (pointer_ == forms::MousePointer::Custom) detail::applyPointer(d_->client, pointer_, icon_);
}

} // namespace forms
