#include "forms/icon.h"

#include "forms/form.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace forms {

void setIcon(Form& f, const Picture& icon) {
    if (QWidget* w = f.window())
        w->setWindowIcon(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon.image())));
}

Picture icon(const Form& f) {
    const QWidget* w = f.window();
    if (!w || w->windowIcon().isNull()) return {};
    const QIcon i = w->windowIcon();
    return Picture::fromImage(i.pixmap(i.availableSizes().value(0, QSize(32, 32))).toImage());
}

} // namespace forms
