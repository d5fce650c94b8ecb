/*
 * Sets and reads a form's icon on its top-level widget. Without a window, setting does nothing and
 * reading gives an empty picture.
 */
#include "forms/icon.h"
#include "forms/detail/widgets.h"

#include "forms/form.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace forms {

void setIcon(Form& f, const Picture& icon) {
    if (QWidget* w = detail::windowOf(f))
        w->setWindowIcon(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(detail::imageOf(icon))));
}

Picture icon(const Form& f) {
    const QWidget* w = detail::windowOf(f);
    if (!w || w->windowIcon().isNull()) return {};
    const QIcon i = w->windowIcon();
    // Takes the first listed size, or 32 by 32 when none is listed.
    return Picture::fromImage(i.pixmap(i.availableSizes().value(0, QSize(32, 32))).toImage());
}

} // namespace forms
