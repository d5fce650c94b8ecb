#pragma once
// INTERNAL to the forms layer: only forms/ and the layer's own tests (tests/forms/) include
// forms/detail/. Program code reaches the toolkit through the controls alone, and the other tests
// through the drivers of forms/testing.h; the build refuses anything else (forms/CMakeLists.txt).
//
// The toolkit's side of the public classes: the widget behind a control, the client area of a
// container, a window's top-level widget and menu bar, a menu's action, a picture's image. The
// public headers name no widget class, so a window's author sees only the control.
#include <QPointF>

class QAction;
class QColor;
class QComboBox;
class QFont;
class QFontMetricsF;
class QImage;
class QListWidget;
class QMenuBar;
class QMouseEvent;
class QPainter;
class QPalette;
class QPagedPaintDevice;
class QRect;
class QStyleOption;
class QToolButton;
class QWidget;

namespace forms {

class ComboBox;
class Container;
class Control;
class Form;
class ListBox;
class MDIForm;
class Menu;
class Picture;
class Surface;
class ToolbarButton;
struct Font;
struct PointerIcon;
enum class MousePointer;
struct Color;

namespace detail {

// The one friend of the public classes for their toolkit side; use the functions below.
struct Access {
    static QWidget* widget(const Control& c);
    static void attach(Control& c, QWidget* w);
    static QWidget* surfaceWidget(const Surface& s);
    static QWidget* makeSurfaceWidget(Surface& s, QWidget* parent);
    static void paintSurface(const Surface& s, QPainter& p, const QRect& r);
    static const QImage& image(const Picture& p);
    static QAction* action(const Menu& m);
    static QToolButton* button(const ToolbarButton& b);
    static QWidget* childArea(const MDIForm& f);
};

// The widget a control shows itself with (null before it made one or once it is gone).
inline QWidget* widgetOf(const Control& c) {
    return Access::widget(c);
}
// A derived control hands its freshly made widget to its base, which from then on places it,
// shows it, applies font, colours, tooltip and pointer, and raises its mouse and key events.
inline void attach(Control& c, QWidget* w) {
    Access::attach(c, w);
}
// The control a widget belongs to (the widget or one of its ancestors), or nullptr.
Control* controlOf(const QWidget* w);
// The widget a container's controls live in: a window's or picture box's drawing area, a frame.
QWidget* clientWidget(const Container& c);
// A window's top-level widget, and its menu bar (made on first use).
QWidget* windowOf(const Form& f);
QMenuBar* menuBarOf(Form& f);
// The widget that shows a drawing surface, which the owner makes with makeSurfaceWidget; and the
// painting of its part r (pixels): back colour, picture at the top left, the drawing.
inline QWidget* surfaceWidgetOf(const Surface& s) {
    return Access::surfaceWidget(s);
}
inline QWidget* makeSurfaceWidget(Surface& s, QWidget* parent) {
    return Access::makeSurfaceWidget(s, parent);
}
inline void paintSurface(const Surface& s, QPainter& p, const QRect& r) {
    Access::paintSurface(s, p, r);
}
// A picture's image (an empty image when the picture is null).
inline const QImage& imageOf(const Picture& p) {
    return Access::image(p);
}
inline QAction* actionOf(const Menu& m) {
    return Access::action(m);
}
inline QToolButton* buttonOf(const ToolbarButton& b) {
    return Access::button(b);
}
// An MDI parent's free area, in its client widget, where the children live.
inline QWidget* childAreaOf(const MDIForm& f) {
    return Access::childArea(f);
}
QListWidget* listOf(const ListBox& l);
QComboBox* comboOf(const ComboBox& c);

// Whether a control's widget (or a widget inside it) is on screen for the user: shown by Qt and not
// hidden in place by its control (see Image).
bool onScreen(const QWidget* w);
// Custom shows the icon (the default pointer while it has no picture).
void applyPointer(QWidget* w, MousePointer p, const PointerIcon& icon);
void applyPointer(QWidget* w, MousePointer p);
// Shows the icon's picture as the widget's pointer.
void applyIcon(QWidget* w, const PointerIcon& icon);

// The press under way (forms/press.h): a press reached `w` (of control `c`, or the window's
// surface); the second press of a double click makes no Click at its release.
void pressStarted(QWidget* w, Control* c, Form& f, bool clicks = true);
// A release reached `w`: ends the press under way when it started there. True when that press
// makes a Click.
bool releasePress(const QWidget* w);
// The widget the press under way started on, or nullptr.
QWidget* pressedWidget();

// The dispatcher's hook for drag and drop (forms/drag.h), before a window's own input check: true
// when the drag took the event.
bool dragEvent(QWidget* w, Form& f, QMouseEvent* e);

// Qt forms of the layer's fonts and colours (forms/fonts.h).
QFont toQFont(const Font& f);
QColor toQColor(Color c);
// The average character width the platform gives a font, which sets the width of its print
// columns: the mean of the lower-case letters and the space weighted by their frequency in text,
// as the platform's fonts carry it (Qt's own average is taken over every glyph of the font and comes
// out a quarter wider for the fonts that stand in for the platform's).
double averageCharWidth(const QFontMetricsF& metrics);

// The mark of the control that takes the keys, where the style draws none of its own: a dotted ring
// of alternate dark and light pixels along `r`, which shows over any background.
void drawFocusRing(QPainter& p, const QRect& r, const QPalette& palette);
// Whether the style marks the focus of a control drawn with `option`: once the keyboard has moved
// the focus in its window, as the platform hides its focus marks until the keyboard is used.
bool focusMarkShown(const QStyleOption& option);

} // namespace detail

} // namespace forms
