#pragma once
// Windows.
//
// A window is a subclass of Form; its controls are members constructed with `this`. The
// constructor is the creation step (design-time properties, handlers). One instance per window
// class: form<T>() gives the current instance, creating it (not loading it) when there is none;
// release<T>() drops the program's reference only - a window still open stays open and works, and
// the layer destroys it once it is closed and none of its handlers is running.
//
// Lifecycle: Show loads the window if needed (Form_Load), shows it, makes it the active window
// (Form_Activate) and only then returns. Unload (and the close box, and Hide) hides it, and the
// layer activates the most recently active visible, enabled window. Unload keeps the instance and
// its members until it is released; showing it again runs Form_Load again on the same instance.
// A second Unload asked while the window is unloading (from its own Form_Unload) does nothing. A
// window's Form_Activate is not run again while it still runs (waiting inside it).
//
// Design: every Load starts from the window as its constructor made it. form<T>() takes the
// window's design once the instance is constructed (a window constructed otherwise has it taken
// at its first Load): the window's properties, each control's, its timers and menus. Each Unload
// puts the window back to it, raising no event: captions, enabled states, positions, scales,
// values, list items, fonts and timers as designed, the drawing erased. The window's own members
// (its variables) are not touched: they live until the instance is released. What code sets on a
// closed window before showing it again is what the next Load finds.
//
// First touch: touching a property or a control of a window that is not loaded does not load it
// (a closed window never comes back by itself). Code that needs the window loaded first - a
// window that another one sets up before it is shown, a sound asked of a window before it was
// loaded, a window loaded hidden by its first use - asks for it with loadedForm<T>(), which gives
// the current instance loaded (Form_Load run, hidden unless it was shown), then touches it.
//
// Lifetime: a released window that is closed is destroyed only once no handler, wait or modal
// window runs anywhere in the program, so a handler waiting inside may keep using any window it
// holds. A modal window locks every other window, also those shown while it is up, and has the
// window it was shown from as its owner (the window manager keeps it above that one).
// Activation is decided here only (shown, clicked, or the window above it closed); the window
// system's own activation (switching applications) does not count, and a disabled window never
// becomes active. Unloading the main window ends the program at once: the other windows disappear
// without their Unload.
//
// Geometry: Left/Top/Width/Height are the outer frame in screen twips, whatever the scale. The
// frame is notional and the same on every machine (frameOf): caption bar and borders in pixels as
// on the platform at its classic metrics, plus the menu bar when the window has one. The client
// area (what setClientSize sets and ScaleWidth/ScaleHeight measure) is the outer size less the
// frame. Positions are kept fractional and rounded to pixels only when the window is placed.
//
// Design defaults: client area 4680 x 3195 twips at (0, 0); BorderStyle Sizable; ControlBox on,
// MinButton and MaxButton off; Moveable; ShowInTaskbar; KeyPreview off; StartUpPosition Manual;
// WindowState Normal; BackColor ButtonFace; font "MS Sans Serif" 8.25 pt; scale twips; no
// picture, caption or menus; MousePointer Default.
#include "forms/container.h"
#include "forms/control.h"
#include "forms/surface.h"
#include <QString>
#include <memory>
#include <typeindex>
#include <vector>

namespace forms {

class Menu;
class CommandButton;
class MDIForm;
namespace detail {
class InputLock;
}

enum class Modal { No = 0, Yes = 1 };
enum class Border {
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDialog = 3,
    FixedToolWindow = 4,
    SizableToolWindow = 5
};
enum class StartUp { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
// UnloadMode of Form_QueryUnload.
enum : int {
    vbFormControlMenu = 0,
    vbFormCode = 1,
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4
};

// The notional frame, in pixels.
struct FrameMetrics {
    int border = 0;  // each side
    int caption = 0; // caption bar (0 when the window has none)
    int menu = 0;    // menu bar (0 when the window has none)
    int extraWidth() const { return 2 * border; }
    int extraHeight() const { return 2 * border + caption + menu; }
};

class Form : public Container, public Surface {
  public:
    // Classic platform metrics at 96 dpi: caption bar 19 px (tool windows 15), sizable border 4 px,
    // fixed border 3 px, menu bar 19 px. A window without a caption, close box, minimise and
    // maximise buttons has no caption bar.
    static constexpr int captionHeight = 19, toolCaptionHeight = 15, sizableBorder = 4, fixedBorder = 3,
                         menuBarHeight = 19;
    static FrameMetrics frameOf(Border b, bool captionBar, bool menuBar);

    Form();
    ~Form() override;

    // Lifecycle.
    void Show(Modal modal = Modal::No);
    void Hide();
    void Unload(); // runs QueryUnload/Unload (UnloadMode 1); Cancel keeps it open
    void Load();   // loads it hidden if it is not loaded
    bool Loaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    void Refresh();
    void SetFocus();
    void ZOrder(int position = 0);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Whether the window takes input now (enabled and not behind a modal window).
    bool acceptsInput() const;
    // A child window of the program's MDI parent (see forms/mdi.h); set by its constructor.
    bool MDIChild() const { return mdiChild_; }
    void setMDIChild(bool on) { mdiChild_ = on; }

    QString Caption() const { return caption_; }
    void setCaption(const QString& c);

    // Outer frame, screen twips.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const;
    double Height() const;
    void setLeft(double x);
    void setTop(double y);
    void setWidth(double w);
    void setHeight(double h);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // Client area, screen twips (the design size of a window).
    void setClientSize(double width, double height);
    double clientWidthTwips() const override { return clientW_; }
    double clientHeightTwips() const override { return clientH_; }
    FrameMetrics frame() const;

    forms::Border BorderStyle() const { return border_; }
    void setBorderStyle(forms::Border b);
    bool ControlBox() const { return controlBox_; }
    void setControlBox(bool on);
    void setMaxButton(bool on);
    void setMinButton(bool on);
    bool MaxButton() const { return maxButton_; }
    bool MinButton() const { return minButton_; }
    bool Movable() const { return movable_; }
    // Not movable: the window manager offers no move, and a move it makes anyway is undone.
    void setMovable(bool on);
    void setShowInTaskbar(bool on);
    void setStartUpPosition(StartUp s) { startUp_ = s; }
    forms::WindowState WindowState() const { return state_; }
    void setWindowState(forms::WindowState s);
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    Color BackColor() const { return back_; }
    void setBackColor(Color c);
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& p);
    forms::MousePointer MousePointer() const { return pointer_; }
    void setMousePointer(forms::MousePointer p);
    // Shown while MousePointer is Custom; the hot spot is the picture's centre unless given.
    const forms::Picture& MouseIcon() const { return icon_.picture; }
    void setMouseIcon(const forms::Picture& icon, int hotX = -1, int hotY = -1);
    const PointerIcon& pointerIcon() const { return icon_; }
    void setPointerIcon(const PointerIcon& icon);

    // The window's name for messages and tests (its class name unless set).
    QString Name() const;
    void setName(const QString& n) { name_ = n; }

    // Container.
    Form& parentForm() override { return *this; }

    // Default and Cancel buttons (Enter and Esc anywhere in the window).
    void setDefaultButton(CommandButton* b) { defaultButton_ = b; }
    void setCancelButton(CommandButton* b) { cancelButton_ = b; }
    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }

    // Overridables: the window's own events.
    // Once per instance, just after its design was taken (at its creation by form<T>(), else before
    // its first Load): what it sets lasts until the first Unload, which puts the design back.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel, (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
    virtual void Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyUp(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int Button, int Shift, double X, double Y) {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void Form_MouseMove(int Button, int Shift, double X, double Y) {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void Form_MouseUp(int Button, int Shift, double X, double Y) {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void Form_Resize() {}
    virtual void Form_DragDrop(Control& Source, double X, double Y) { (void)Source, (void)X, (void)Y; }

    // Layer use.
    void closeBox(); // the system close box (UnloadMode 0)
    int busy() const { return busy_; }
    bool released() const { return released_; }
    struct Impl;
    Impl& impl() const { return *d_; }
    // Places the window after a change of its frame (menus use it).
    void placeWindow();
    // Takes the window's design: itself, its controls, timers and menus as they are now. form<T>()
    // takes it once the window is constructed; a window made otherwise has it taken at its first
    // Load. Each Unload puts the window back to it.
    void keepDesign();
    // Runs Form_Initialize unless it ran already.
    void initializeOnce();

  protected:
    const Container& surfaceContainer() const override { return *this; }

  private:
    friend class detail::FormHold;
    friend class detail::InputLock;
    friend struct Layer;
    friend class MDIForm;
    bool unload(int mode);
    void applyFlags();
    void hideWindow();
    void applyStartUp();
    void restoreDesign();

    std::unique_ptr<Impl> d_;
    QString caption_, name_;
    double left_ = 0, top_ = 0, clientW_ = 4680, clientH_ = 3195;
    forms::Border border_ = forms::Border::Sizable;
    bool controlBox_ = true, minButton_ = false, maxButton_ = false, movable_ = true;
    bool showInTaskbar_ = true, keyPreview_ = false;
    StartUp startUp_ = StartUp::Manual;
    forms::WindowState state_ = forms::WindowState::Normal;
    bool loaded_ = false, visible_ = false, enabled_ = true, released_ = false, mdiChild_ = false;
    int busy_ = 0;
    Color back_ = systemColor(SystemColor::ButtonFace);
    forms::Picture picture_;
    forms::MousePointer pointer_ = forms::MousePointer::Default;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    PointerIcon icon_;
};

namespace detail {
// While it lives, no window takes input except `except` (a modal window), also windows shown
// after it was taken; the newest lock decides. A message box holds one for the whole program.
class InputLock {
  public:
    explicit InputLock(Form* except = nullptr);
    ~InputLock();
    Form* except() const { return except_; }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

  private:
    Form* except_;
};

Form* currentForm(std::type_index type);
void adoptForm(std::type_index type, std::unique_ptr<Form> f);
void releaseForm(std::type_index type);
// Destroys, at the next turn of the event loop, the released windows that are closed and idle,
// once no handler, wait or modal window runs anywhere.
void scheduleCollect();
// A clock wait ended: at the outermost one, outside every handler, closed released windows go.
void waitEnded();
// Destroys every window and forgets the program's end (the end of a test session).
void resetForms();
} // namespace detail

// The current instance of window class T, created (not loaded) when there is none.
template <class T> T& form() {
    if (Form* f = detail::currentForm(typeid(T))) return static_cast<T&>(*f);
    auto created = std::make_unique<T>();
    T& ref = *created;
    detail::adoptForm(typeid(T), std::move(created));
    return ref;
}
// The current instance of T, loaded: created when there is none, Form_Load run (hidden) when it
// is not loaded. See "First touch" above.
template <class T> T& loadedForm() {
    T& f = form<T>();
    f.Load();
    return f;
}
// Whether there is a current instance of T (without creating one).
template <class T> bool exists() {
    return detail::currentForm(typeid(T)) != nullptr;
}
// Drops the program's reference to T's current instance (see above).
template <class T> void release() {
    detail::releaseForm(typeid(T));
}

// The active window of the program, or nullptr.
Form* ActiveForm();
// Every window that exists (created, loaded or not), oldest first.
std::vector<Form*> allForms();
void setMainForm(Form* f);
// Ends the program at once: every window disappears without its Unload, waits end. In a program
// the process exits (after the hooks of onEnd); in a test session it only records the end.
void End();
bool Ended();
void onEnd(std::function<void()> hook);
// The desktop's session manager asks, before a logout that the user may still cancel, that the
// program's work be made safe: the hooks run (each writes what the program's close would write, in
// a way that a later close writing it again leaves as it is), and the program goes on. Only the
// session's real end closes it (sessionend.cpp).
void onSessionSave(std::function<void()> hook);

} // namespace forms
