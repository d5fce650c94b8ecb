#pragma once
// The base of every control placed in a container.
//
// Geometry is kept in twips relative to the container's client area (fractional) and read and
// written in the container's units; it is rounded to pixels only when the widget is placed.
// Events are raised through the handler guard while the control's window is held busy, so a
// window released during its own handler is destroyed only after the handler returns.
//
// A derived control creates its widget in the layer's sources (forms/detail/widgets.h) and hands
// it to its base; from then on the base places it, shows it, applies font, colours, tooltip and
// pointer, and raises the mouse, focus and key events for it. Controls whose Click is a plain
// press-and-release (labels, images, frames, picture boxes) call setClickOnRelease(true);
// the others raise Click themselves (a button's clicked signal, a check box's value change).
//
// Design defaults of every control (each control's header lists what it changes): 1200 x 495 twips
// at (0, 0) of its container; Enabled, Visible; BackColor ButtonFace, ForeColor ButtonText; font
// "MS Sans Serif" 8.25 pt, plain; MousePointer Default, no MouseIcon; DragMode Manual; empty
// ToolTipText, Tag and Name; Index and TabIndex -1.
#include "forms/event.h"
#include "forms/fonts.h"
#include "forms/mouseicon.h"
#include "forms/textstyle.h"
#include <QPointF>
#include <QString>
#include <memory>

namespace forms {

class Container;
class Form;
namespace detail {
struct Access;
}

enum class MousePointer {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowHourglass = 13,
    ArrowQuestion = 14,
    SizeAll = 15,
    Custom = 99, // the picture in MouseIcon
    // The system's pointing hand: not one of the platform's numbered pointers (its programs drew
    // their hand as a Custom icon), so it lies outside their range.
    Hand = 1000
};

// Manual: the control is dragged only when the program says so (not used here); Automatic: a
// press on it starts dragging it within its window (see forms/drag.h).
enum class DragMode { Manual = 0, Automatic = 1 };

// Mouse buttons and shift states as the events pass them.
enum : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

class Control : public virtual TextStyle {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Geometry, in the container's units.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double x);
    void setTop(double y);
    void setWidth(double w);
    void setHeight(double h);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool on);
    bool Visible() const { return visible_; }
    virtual void setVisible(bool on);
    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text);
    QString Tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    int Index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    QString Name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int i);

    // Font and ForeColor: TextStyle.
    Color BackColor() const { return back_; }
    virtual void setBackColor(Color c);

    forms::MousePointer MousePointer() const { return pointer_; }
    void setMousePointer(forms::MousePointer p);
    // Shown while MousePointer is Custom; the hot spot is the picture's centre unless given.
    const forms::Picture& MouseIcon() const { return icon_.picture; }
    void setMouseIcon(const forms::Picture& icon, int hotX = -1, int hotY = -1);
    const PointerIcon& pointerIcon() const { return icon_; }
    void setPointerIcon(const PointerIcon& icon);

    forms::DragMode DragMode() const { return dragMode_; }
    void setDragMode(forms::DragMode m) { dragMode_ = m; }

    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0);
    void SetFocus();
    void Refresh();

    Container& container() const { return *parent_; }
    Form& form() const;

    Event<> Click;
    Event<> DblClick;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int&> KeyPress;     // KeyAscii; set to 0 to swallow the key
    Event<int&, int> KeyDown; // KeyCode, Shift
    Event<int&, int> KeyUp;
    Event<int, int, double, double> MouseDown; // Button, Shift, X, Y (container units)
    Event<int, int, double, double> MouseMove;
    Event<int, int, double, double> MouseUp;
    Event<Control&, double, double> DragDrop; // source, X, Y

    // Raises an event of this control with the window held busy (layer use). Nothing is raised
    // while the layer puts a window back to its design.
    template <class E, class... A> bool raise(E& event, A&&... args);

    // Layer use: a function that puts the control back as it is now. Its window takes one once it
    // is constructed (its design) and runs it at each Unload, events held. A control with
    // properties of its own extends its base's (captured by value, applied through its setters).
    virtual std::function<void()> designRestorer();

    // Layer hooks, called by the event dispatcher.
    bool clickOnRelease() const { return clickOnRelease_; }
    // The key Alt selects this control by: the letter its caption marks with "&" (none without a
    // caption).
    virtual QChar accessKey() const { return {}; }
    // Its access key was pressed: the control acts as on the platform (a button clicks, a check box
    // toggles, an option button is selected). False for one that only names the next (a label, a
    // frame): the focus goes on to the next control that takes it.
    virtual bool answerAccessKey() { return false; }
    // The press on this control ended without its release (see forms/press.h): stop what it
    // started, raising nothing.
    virtual void cancelPress() {}
    // Twips <-> the container's units (lengths).
    double unitsX(double twips) const;
    double unitsY(double twips) const;
    // Where a mouse event at this pixel of the control's widget lies, in the units its handlers
    // receive: the container's, counted from the control's top left; a picture box overrides it
    // with its own scale, counted in its drawing area. pixelsAt is the inverse (test drivers).
    virtual QPointF mouseUnits(QPointF pixels) const;
    virtual QPointF pixelsAt(double x, double y) const;

  protected:
    explicit Control(Container* parent);
    void setClickOnRelease(bool on) { clickOnRelease_ = on; }

    // Geometry in twips relative to the container's client area.
    double leftTwips() const { return x_; }
    double topTwips() const { return y_; }
    double widthTwips() const { return w_; }
    double heightTwips() const { return h_; }
    void setGeometryTwips(double x, double y, double w, double h);

    // Called after the geometry, the font or the colours changed; the defaults place the widget
    // and set its Qt font and palette.
    virtual void applyGeometry();
    virtual void applyFont();
    virtual void applyColors();
    void fontChanged() override { applyFont(); }
    void foreColorChanged() override { applyColors(); }
    // Whether the widget is shown: Visible and (for controls that hide themselves) more.
    virtual bool shownNow() const { return visible_; }
    // Shows or hides the widget as shownNow() says (a control may keep its widget and hide in place).
    virtual void applyVisibility();

  private:
    friend struct detail::Access;
    // Its widget was just handed over: place it, show it, give it font, colours and pointer.
    void attached();
    Container* parent_;
    struct WidgetRef; // a guarded pointer to the widget
    std::unique_ptr<WidgetRef> widget_;
    double x_ = 0, y_ = 0, w_ = 1200, h_ = 495;
    bool enabled_ = true, visible_ = true, clickOnRelease_ = false;
    QString toolTip_, tag_, name_;
    int index_ = -1, tabIndex_ = -1;
    Color back_ = systemColor(SystemColor::ButtonFace);
    forms::MousePointer pointer_ = forms::MousePointer::Default;
    forms::DragMode dragMode_ = forms::DragMode::Manual;
    PointerIcon icon_;
};

namespace detail {
// The access key a caption marks ("&S" in "&Suite"; "&&" is a plain "&"), or a null QChar.
QChar accessKeyOf(const QString& caption);
// Alt+key in a window: the first control after the focused one, in tab order, whose caption
// marks this key acts as on the platform (a button clicks, a check box toggles, an option button
// is selected; a label or a frame sends the focus to the next control that takes it).
// False when no enabled, visible control has this key.
bool pressAccessKey(Form& f, QChar key);
// A window about to be shown whose program put the focus nowhere gives it to its first control in
// tab order that takes it, as on the platform (Qt would choose the first control made).
void focusFirstTabStop(Form& f);
// While one lives, controls raise no events (a window put back to its design).
class HoldEvents {
  public:
    HoldEvents();
    ~HoldEvents();
    HoldEvents(const HoldEvents&) = delete;
    HoldEvents& operator=(const HoldEvents&) = delete;
};
bool eventsHeld();
// Keeps a window from being destroyed while one of its handlers runs.
class FormHold {
  public:
    explicit FormHold(Form& f);
    ~FormHold();
    FormHold(const FormHold&) = delete;
    FormHold& operator=(const FormHold&) = delete;

  private:
    Form* form_;
};
} // namespace detail

template <class E, class... A> bool Control::raise(E& event, A&&... args) {
    if (detail::eventsHeld()) return true;
    detail::FormHold hold(form());
    return event(std::forward<A>(args)...);
}

} // namespace forms
