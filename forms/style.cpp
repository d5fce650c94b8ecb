// The style of the program's widgets: the platform's own, with sliders paging as the platform's
// track bars do and a menu title selected from the keyboard marked, except for the few icons Qt
// would read from image files at a window's creation (a menu bar's overflow chevron). Reading them
// makes Qt load every image plugin to find one for the file, which costs every program with a menu
// bar a good part of its start; they are drawn here instead.
#include "forms/detail/formlayer.h"
#include "forms/detail/widgets.h"
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleOptionMenuItem>

namespace forms::detail {

namespace {
class LayerStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override {
        if (sp == SP_ToolBarHorizontalExtensionButton || sp == SP_ToolBarVerticalExtensionButton)
            return chevron(sp == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(sp, option, widget);
    }
    // A click on a slider's track pages towards the pointer, as the platform's track bar does;
    // Qt's styles may jump the thumb there instead.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Slider_AbsoluteSetButtons) return Qt::NoButton;
        if (hint == SH_Slider_PageSetButtons) return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A focus mark shows only once the keyboard has moved the focus in the window, whatever the style
    // underneath would do: the controls rely on it to paint nothing again when the mouse moves it.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect && option && !focusMarkShown(*option)) return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // The title selected from the keyboard shows as one under the pointer does on the platform:
    // Qt's style marks only a title whose menu is down.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && selectedByKeys(widget)) {
            QStyleOptionMenuItem shown(*item);
            shown.state |= State_Sunken;
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

  private:
    static QIcon chevron(bool down) {
        QPixmap p(8, 8);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setPen(Qt::black);
        for (int k : {0, 4}) {
            if (down) {
                painter.drawLine(1, k + 1, 4, k + 3);
                painter.drawLine(4, k + 3, 7, k + 1);
            } else {
                painter.drawLine(k + 1, 1, k + 3, 4);
                painter.drawLine(k + 3, 4, k + 1, 7);
            }
        }
        return QIcon(p);
    }
};
} // namespace

void installLayerStyle() {
    static bool done = false;
    if (done || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    done = true;
    QApplication::setStyle(new LayerStyle); // the application owns it
}

bool focusMarkShown(const QStyleOption& option) {
    return option.state & QStyle::State_KeyboardFocusChange;
}

// On a bar of a few pixels (a setting screw) or a button drawn with its own face there is no thumb
// or style mark to show.
void drawFocusRing(QPainter& p, const QRect& r, const QPalette& palette) {
    if (r.width() < 2 || r.height() < 2) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipping(false);
    const QColor dark = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor light = palette.color(QPalette::Active, QPalette::Light);
    auto dot = [&](int x, int y, int i) { p.fillRect(x, y, 1, 1, i % 2 ? light : dark); };
    int i = 0;
    for (int x = r.left(); x < r.right(); ++x)
        dot(x, r.top(), i++);
    for (int y = r.top(); y < r.bottom(); ++y)
        dot(r.right(), y, i++);
    for (int x = r.right(); x > r.left(); --x)
        dot(x, r.bottom(), i++);
    for (int y = r.bottom(); y > r.top(); --y)
        dot(r.left(), y, i++);
    p.restore();
}

} // namespace forms::detail
