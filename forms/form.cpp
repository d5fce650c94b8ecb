#include "forms/form.h"
#include "forms/clock.h"
#include "forms/commandbutton.h"
#include "forms/screen.h"
#include "forms/testing.h"
#include "forms/timer.h"
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <optional>
#include <utility>

namespace forms {

namespace {
const char* const formProperty = "formsForm";

Form* formOf(const QWidget* w) {
    if (!w) return nullptr;
    const QVariant v = w->window()->property(formProperty);
    return v.isValid() ? static_cast<Form*>(v.value<void*>()) : nullptr;
}

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? vbLeftButton : 0) | (b & Qt::RightButton ? vbRightButton : 0) |
           (b & Qt::MiddleButton ? vbMiddleButton : 0);
}

// The platform's key codes for Qt keys (0 for keys it has no code for).
int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        if (k <= Qt::Key_9 && (e->modifiers() & Qt::KeypadModifier)) return 96 + (k - Qt::Key_0);
        return k;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    static const std::map<int, int> table{
        {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27},  {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},   {Qt::Key_Backspace, 8}, {Qt::Key_Space, 32},   {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},       {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},      {Qt::Key_Home, 36},    {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},   {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Comma, 188},  {Qt::Key_Period, 190},
        {Qt::Key_Minus, 189},   {Qt::Key_Plus, 187}};
    auto it = table.find(k);
    return it == table.end() ? 0 : it->second;
}

// The character code a key types (the platform's KeyAscii), or 0 when it types none.
int keyAsciiOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0; // moves the focus, types nothing
    default:
        break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t c = t.at(0).unicode();
    if (c == 0x7f) return 0;
    return c;
}
} // namespace

// --- The windows of the program: instances, activation, end --------------------------------

struct Layer {
    std::vector<Form*> all;                   // every window that exists, oldest first
    std::map<std::type_index, Form*> current; // the current instance per window class
    std::vector<std::unique_ptr<Form>> owned; // instances created by form<T>()
    std::vector<Form*> recency;               // activation order, most recent last
    Form* active = nullptr;
    Form* main = nullptr;
    bool ended = false;
    bool collectPending = false;
    std::vector<std::function<void()>> endHooks;
    struct ModalWait {
        Form* form;
        QEventLoop* loop;
    };
    std::vector<ModalWait> modalWaits;
    std::unique_ptr<QObject> dispatcher;

    static Layer& get() {
        static Layer l;
        return l;
    }
    // Windows are widgets: they go while the application still exists, not among the statics.
    Layer() { qAddPostRoutine([] { detail::resetForms(); }); }
    bool exists(const Form* f) const { return std::find(all.begin(), all.end(), f) != all.end(); }

    void activate(Form& f);
    void activateNext();
    void collect();
    void wakeModalWaits() {
        for (auto& m : modalWaits)
            if (!m.form->visible_ || ended) m.loop->quit();
    }
    void installDispatcher();
    void release(std::type_index type);
    void end();
};

void Layer::activate(Form& f) {
    if (ended || !f.loaded_ || !f.visible_ || !f.acceptsInput()) return;
    if (QWidget* w = f.window()) {
        w->raise();
        w->activateWindow();
        // Qt's own activation arrives later, if ever (offscreen): focus and its events follow ours.
        if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
    }
    if (active == &f) return;
    Form* previous = active;
    active = &f;
    std::erase(recency, &f);
    recency.push_back(&f);
    if (previous && exists(previous) && previous->loaded_) {
        detail::FormHold hold(*previous);
        guard([&] { previous->Form_Deactivate(); });
    }
    if (active == &f) {
        detail::FormHold hold(f);
        guard([&] { f.Form_Activate(); });
    }
}

void Layer::activateNext() {
    for (auto it = recency.rbegin(); it != recency.rend(); ++it) {
        Form* f = *it;
        if (f != active && f->loaded_ && f->visible_ && f->acceptsInput()) {
            activate(*f);
            return;
        }
    }
}

void Layer::collect() {
    collectPending = false;
    std::erase_if(owned, [this](const std::unique_ptr<Form>& f) {
        const bool dead = f->released_ && !f->loaded_ && f->busy_ == 0;
        (void)this;
        return dead;
    });
}

namespace detail {
InputLock::InputLock(Form* except) {
    for (Form* f : Layer::get().all)
        if (f != except) {
            ++f->modalLock_;
            locked_.push_back(f);
        }
}
InputLock::~InputLock() {
    for (Form* f : locked_)
        if (Layer::get().exists(f)) --f->modalLock_;
}

Form* currentForm(std::type_index type) {
    auto& c = Layer::get().current;
    auto it = c.find(type);
    return it == c.end() ? nullptr : it->second;
}
void adoptForm(std::type_index type, std::unique_ptr<Form> f) {
    Layer& l = Layer::get();
    l.current[type] = f.get();
    l.owned.push_back(std::move(f));
}
void releaseForm(std::type_index type) {
    Layer::get().release(type);
}
void scheduleCollect() {
    Layer& l = Layer::get();
    if (l.collectPending) return;
    l.collectPending = true;
    QTimer::singleShot(0, qApp, [] { Layer::get().collect(); });
}
// Destroys every window (the end of a test session) and forgets the program's end.
void resetForms() {
    Layer& l = Layer::get();
    l.current.clear();
    l.active = nullptr;
    l.main = nullptr;
    l.owned.clear();
    l.recency.clear();
    l.ended = false;
    l.endHooks.clear();
}
} // namespace detail

Form* ActiveForm() {
    return Layer::get().active;
}
std::vector<Form*> allForms() {
    return Layer::get().all;
}
void setMainForm(Form* f) {
    Layer::get().main = f;
}
Form* mainForm() {
    return Layer::get().main;
}
bool Ended() {
    return Layer::get().ended;
}
void onEnd(std::function<void()> hook) {
    Layer::get().endHooks.push_back(std::move(hook));
}

void End() {
    Layer::get().end();
}

void Layer::release(std::type_index type) {
    auto it = current.find(type);
    if (it == current.end()) return;
    it->second->released_ = true;
    current.erase(it);
    detail::scheduleCollect();
}

void Layer::end() {
    Layer& l = *this;
    if (l.ended) return;
    l.ended = true;
    for (auto& hook : l.endHooks)
        detail::guarded(hook);
    for (Form* f : l.all) {
        f->loaded_ = false;
        f->visible_ = false;
        if (QWidget* w = f->window()) w->hide();
    }
    l.active = nullptr;
    clock().breakAllWaits();
    l.wakeModalWaits();
    if (testing::active()) {
        testing::record(QStringLiteral("ended"), QStringLiteral("End"));
        return;
    }
    // The program ends here and now, whatever handlers are on the stack.
    std::fflush(nullptr);
    std::_Exit(0);
}

// --- Event dispatch: input blocking, activation on click, the platform's events -------------

namespace {
class Dispatcher : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool mouse(QWidget* w, Form& f, QMouseEvent* e);
    bool keyPress(QWidget* w, Form& f, QKeyEvent* e);
    bool keyRelease(QWidget* w, Form& f, QKeyEvent* e);
    bool passOn(QWidget* w, QEvent* e);
    QPointer<QWidget> pressed_; // the widget a click started on
    // The key event the layer has handled and now hands to Qt: Qt offers a key its widget does not
    // use to each parent in turn, and none of them may raise the window's key events again.
    const QEvent* passing_ = nullptr;
};

bool Dispatcher::passOn(QWidget* w, QEvent* e) {
    const QEvent* outer = std::exchange(passing_, e);
    QCoreApplication::sendEvent(w, e);
    passing_ = outer;
    e->accept(); // Qt has offered it to the parents already
    return true;
}

bool Dispatcher::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        break;
    default:
        return false;
    }
    if (!o->isWidgetType() || e == passing_) return false;
    auto* w = static_cast<QWidget*>(o);
    Form* f = formOf(w);
    if (!f) return false;
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        Control* c = Control::of(w);
        if (c && c->widget() == w) c->raise(e->type() == QEvent::FocusIn ? c->GotFocus : c->LostFocus);
        return false;
    }
    // A disabled window (or one behind a modal window) takes no mouse, keyboard or menu input.
    if (!f->acceptsInput()) return true;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return mouse(w, *f, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
        return keyPress(w, *f, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
        return keyRelease(w, *f, static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

bool Dispatcher::mouse(QWidget* w, Form& f, QMouseEvent* e) {
    if (!w->isEnabled()) return false; // Qt passes it on to the container
    const auto type = e->type();
    if (type == QEvent::MouseButtonPress && ActiveForm() != &f) {
        Layer::get().activate(f);
        if (!f.acceptsInput()) return true;
    }
    const int button = buttonOf(type == QEvent::MouseMove ? e->buttons() : e->button());
    const int shift = shiftOf(e->modifiers());
    const QPointF pos = e->position();
    const double tx = pos.x() * screen().TwipsPerPixelX(), ty = pos.y() * screen().TwipsPerPixelY();

    if (Control* c = Control::of(w)) {
        if (!c->Enabled()) return false;
        QWidget* cw = c->widget();
        const QPointF cp = cw == w ? pos : w->mapTo(cw, pos);
        const double x = c->unitsX(cp.x() * screen().TwipsPerPixelX());
        const double y = c->unitsY(cp.y() * screen().TwipsPerPixelY());
        QPointer<QWidget> guardW = cw;
        switch (type) {
        case QEvent::MouseButtonPress:
            pressed_ = cw;
            c->raise(c->MouseDown, button, shift, x, y);
            break;
        case QEvent::MouseButtonRelease:
            c->raise(c->MouseUp, button, shift, x, y);
            if (guardW && pressed_ == cw && c->clickOnRelease() && cw->rect().contains(cp.toPoint()))
                c->raise(c->Click);
            pressed_ = nullptr;
            break;
        case QEvent::MouseButtonDblClick:
            pressed_ = nullptr;
            c->raise(c->DblClick);
            break;
        default:
            c->raise(c->MouseMove, button, shift, x, y);
            break;
        }
        // Controls the layer draws itself take their mouse events here, so none reaches the window.
        return c->clickOnRelease();
    }
    if (w != f.clientWidget()) return false;
    const ScaleUnits s = f.scale();
    const double x = s.fromTwipsX(tx), y = s.fromTwipsY(ty);
    detail::FormHold hold(f);
    switch (type) {
    case QEvent::MouseButtonPress:
        pressed_ = w;
        guard([&] { f.Form_MouseDown(button, shift, x, y); });
        break;
    case QEvent::MouseButtonRelease:
        guard([&] { f.Form_MouseUp(button, shift, x, y); });
        if (pressed_ == w && w->rect().contains(pos.toPoint())) guard([&] { f.Form_Click(); });
        pressed_ = nullptr;
        break;
    case QEvent::MouseButtonDblClick:
        pressed_ = nullptr;
        guard([&] { f.Form_DblClick(); });
        break;
    default:
        guard([&] { f.Form_MouseMove(button, shift, x, y); });
        break;
    }
    return true;
}

bool Dispatcher::keyPress(QWidget* w, Form& f, QKeyEvent* e) {
    detail::FormHold hold(f);
    // Keys reach the window the window system made active; when the user switched to it through
    // the window manager, the first key is what makes it the program's active window.
    if (ActiveForm() != &f) {
        Layer::get().activate(f);
        if (!f.acceptsInput()) return true;
    }
    Control* c = Control::of(w);
    if (c && !c->Enabled()) c = nullptr;
    const int shift = shiftOf(e->modifiers());
    int code = keyCodeOf(e);
    if (code) {
        if (f.KeyPreview() || !c) guard([&] { f.Form_KeyDown(code, shift); });
        if (code == 0) return true;
        if (c) c->raise(c->KeyDown, code, shift);
        if (code == 0) return true;
    }
    // Alt+letter is an access key; one that no caption marks types nothing, as on the platform.
    if (const int k = e->key(); (e->modifiers() & Qt::AltModifier) &&
                                ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))) {
        detail::pressAccessKey(f, QChar(k));
        return true;
    }
    // Enter presses the focused button, else the default button; Esc the cancel button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = dynamic_cast<CommandButton*>(c)) {
            b->press();
            return true;
        }
        if (CommandButton* b = f.defaultButton(); b && b->Enabled() && b->Visible()) {
            b->press();
            return true;
        }
    }
    if (e->key() == Qt::Key_Escape) {
        if (CommandButton* b = f.cancelButton(); b && b->Enabled() && b->Visible()) {
            b->press();
            return true;
        }
    }
    int ascii = keyAsciiOf(e);
    if (!ascii) return passOn(w, e);
    const int typed = ascii;
    if (f.KeyPreview() || !c) guard([&] { f.Form_KeyPress(ascii); });
    if (ascii == 0) return true;
    if (c) c->raise(c->KeyPress, ascii);
    if (ascii == 0) return true;
    if (ascii != typed) {
        // A handler changed the character: the control gets the new one instead.
        QKeyEvent changed(QEvent::KeyPress, 0, e->modifiers(), QString(QChar(ascii)));
        return passOn(w, &changed);
    }
    return passOn(w, e);
}

bool Dispatcher::keyRelease(QWidget* w, Form& f, QKeyEvent* e) {
    Control* c = Control::of(w);
    if (c && !c->Enabled()) c = nullptr;
    int code = keyCodeOf(e);
    if (!code) return false;
    detail::FormHold hold(f);
    const int shift = shiftOf(e->modifiers());
    if (f.KeyPreview() || !c) guard([&] { f.Form_KeyUp(code, shift); });
    if (code && c) c->raise(c->KeyUp, code, shift);
    return code == 0 || passOn(w, e);
}

// The top-level widget of a window: its close box and the moves the user makes.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(Form& f) : form_(f) {}

  protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (!Ended()) form_.closeBox();
    }
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    Form& form_;
};
} // namespace

void Layer::installDispatcher() {
    if (dispatcher || !qApp) return;
    dispatcher = std::make_unique<Dispatcher>();
    qApp->installEventFilter(dispatcher.get());
}

// --- Form -----------------------------------------------------------------------------------

struct Form::Impl {
    Form& form;
    std::unique_ptr<QWidget> window;
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    QRect placed; // the client geometry last given to the window system
    double restoreLeft = 0, restoreTop = 0, restoreW = 0, restoreH = 0;

    explicit Impl(Form& f) : form(f) {}
    bool hasMenu() const {
        if (!menuBar) return false;
        const auto actions = menuBar->actions();
        return std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible(); });
    }
    // The window system moved or sized the window (the user dragged it).
    void userMoved() {
        const QRect g = window->geometry();
        if (g.topLeft() == placed.topLeft()) return;
        if (!form.movable_) {
            QTimer::singleShot(0, window.get(), [this] { form.placeWindow(); });
            return;
        }
        const FrameMetrics fm = form.frame();
        form.left_ = (g.x() - fm.border) * screen().TwipsPerPixelX();
        form.top_ = (g.y() - fm.border - fm.caption) * screen().TwipsPerPixelY();
        placed = g;
    }
    void userResized() {
        const QRect g = window->geometry();
        if (g.size() == placed.size()) return;
        const FrameMetrics fm = form.frame();
        form.clientW_ = g.width() * screen().TwipsPerPixelX();
        form.clientH_ = (g.height() - fm.menu) * screen().TwipsPerPixelY();
        placed = g;
        layoutChildren();
        if (form.loaded_) {
            detail::FormHold hold(form);
            guard([&] { form.Form_Resize(); });
        }
    }
    void layoutChildren() {
        const FrameMetrics fm = form.frame();
        const int w = window->width(), h = window->height();
        if (menuBar) {
            menuBar->setVisible(fm.menu > 0);
            menuBar->setGeometry(0, 0, w, fm.menu);
        }
        client->setGeometry(0, fm.menu, w, std::max(0, h - fm.menu));
    }
};

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (e->spontaneous() && isVisible()) form_.impl().userMoved();
}
void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (e->spontaneous() && isVisible()) form_.impl().userResized();
}

FrameMetrics Form::frameOf(forms::Border b, bool captionBar, bool menuBar) {
    FrameMetrics m;
    switch (b) {
    case forms::Border::None:
        break;
    case forms::Border::FixedSingle:
    case forms::Border::FixedDialog:
        m = {fixedBorder, captionHeight, 0};
        break;
    case forms::Border::Sizable:
        m = {sizableBorder, captionHeight, 0};
        break;
    case forms::Border::FixedToolWindow:
        m = {fixedBorder, toolCaptionHeight, 0};
        break;
    case forms::Border::SizableToolWindow:
        m = {sizableBorder, toolCaptionHeight, 0};
        break;
    }
    if (!captionBar) m.caption = 0;
    m.menu = menuBar ? menuBarHeight : 0;
    return m;
}

Form::Form() : d_(std::make_unique<Impl>(*this)) {
    Layer& l = Layer::get();
    l.installDispatcher();
    l.all.push_back(this);
    d_->window = std::make_unique<FormWindow>(*this);
    d_->window->setProperty(formProperty, QVariant::fromValue(static_cast<void*>(this)));
    d_->window->setAttribute(Qt::WA_DeleteOnClose, false);
    d_->client = makeSurfaceWidget(d_->window.get());
    d_->client->setMouseTracking(true);
    setSurfaceBackground(back_, picture_);
    applyFlags();
    placeWindow();
}

Form::~Form() {
    Layer& l = Layer::get();
    std::erase(l.all, this);
    std::erase(l.recency, this);
    for (auto it = l.current.begin(); it != l.current.end();)
        it = it->second == this ? l.current.erase(it) : std::next(it);
    if (l.active == this) l.active = nullptr;
    if (l.main == this) l.main = nullptr;
}

QWidget* Form::window() const {
    return d_->window.get();
}
QWidget* Form::clientWidget() const {
    return d_->client;
}
QWidget* Form::surfaceWidget() const {
    return d_ ? d_->client : nullptr;
}

QMenuBar* Form::menuBar() {
    if (!d_->menuBar) {
        d_->menuBar = new QMenuBar(d_->window.get());
        d_->menuBar->setNativeMenuBar(false);
    }
    return d_->menuBar;
}

QString Form::Name() const {
    if (!name_.isEmpty()) return name_;
    int status = 0;
    const char* raw = typeid(*this).name();
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                    std::free);
    QString n = QString::fromUtf8(status == 0 && readable ? readable.get() : raw);
    return n.mid(n.lastIndexOf(u':') + 1);
}

FrameMetrics Form::frame() const {
    const bool captionBar = !(caption_.isEmpty() && !controlBox_ && !minButton_ && !maxButton_);
    return frameOf(border_, captionBar, d_->hasMenu());
}

double Form::Width() const {
    return clientW_ + frame().extraWidth() * screen().TwipsPerPixelX();
}
double Form::Height() const {
    return clientH_ + frame().extraHeight() * screen().TwipsPerPixelY();
}

void Form::setLeft(double x) {
    Move(x, top_);
}
void Form::setTop(double y) {
    Move(left_, y);
}
void Form::setWidth(double w) {
    Move(left_, top_, w, Height());
}
void Form::setHeight(double h) {
    Move(left_, top_, Width(), h);
}

void Form::Move(double left, double top) {
    left_ = left, top_ = top;
    placeWindow();
}

void Form::Move(double left, double top, double width, double height) {
    const FrameMetrics fm = frame();
    left_ = left, top_ = top;
    const double w = std::max(0.0, width - fm.extraWidth() * screen().TwipsPerPixelX());
    const double h = std::max(0.0, height - fm.extraHeight() * screen().TwipsPerPixelY());
    const bool resized = w != clientW_ || h != clientH_;
    clientW_ = w, clientH_ = h;
    placeWindow();
    if (resized && loaded_) {
        detail::FormHold hold(*this);
        guard([&] { Form_Resize(); });
    }
}

void Form::setClientSize(double width, double height) {
    clientW_ = std::max(0.0, width), clientH_ = std::max(0.0, height);
    placeWindow();
}

void Form::placeWindow() {
    const FrameMetrics fm = frame();
    const Screen& s = screen();
    const int x = static_cast<int>(std::lround(s.toPixelsX(left_))) + fm.border;
    const int y = static_cast<int>(std::lround(s.toPixelsY(top_))) + fm.border + fm.caption;
    const int w = static_cast<int>(std::lround(s.toPixelsX(clientW_)));
    const int h = static_cast<int>(std::lround(s.toPixelsY(clientH_))) + fm.menu;
    QWidget* win = d_->window.get();
    const bool sizable = border_ == forms::Border::Sizable || border_ == forms::Border::SizableToolWindow;
    if (sizable) {
        win->setMinimumSize(0, 0);
        win->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        win->setFixedSize(w, h);
    }
    d_->placed = QRect(x, y, w, h);
    if (state_ != forms::WindowState::Maximized || !visible_) win->setGeometry(d_->placed);
    d_->layoutChildren();
}

void Form::applyFlags() {
    QWidget* win = d_->window.get();
    const bool wasVisible = win->isVisible();
    Qt::WindowFlags f = Qt::Window;
    const bool tool =
        border_ == forms::Border::FixedToolWindow || border_ == forms::Border::SizableToolWindow;
    if (tool)
        f = Qt::Tool;
    else if (!showInTaskbar_)
        f = Qt::Dialog;
    if (border_ == forms::Border::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint;
        if (frame().caption > 0) f |= Qt::WindowTitleHint;
        if (controlBox_) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minButton_) f |= Qt::WindowMinimizeButtonHint;
        if (maxButton_) f |= Qt::WindowMaximizeButtonHint;
    }
    win->setWindowFlags(f);
    win->setWindowTitle(caption_);
    if (wasVisible) win->show();
}

void Form::setCaption(const QString& c) {
    const bool hadBar = frame().caption > 0;
    caption_ = c;
    d_->window->setWindowTitle(c);
    if (hadBar != (frame().caption > 0)) {
        applyFlags();
        placeWindow();
    }
}

void Form::setBorderStyle(forms::Border b) {
    border_ = b;
    applyFlags();
    placeWindow();
}
void Form::setControlBox(bool on) {
    controlBox_ = on;
    applyFlags();
    placeWindow();
}
void Form::setMaxButton(bool on) {
    maxButton_ = on;
    applyFlags();
}
void Form::setMinButton(bool on) {
    minButton_ = on;
    applyFlags();
}
void Form::setShowInTaskbar(bool on) {
    showInTaskbar_ = on;
    applyFlags();
}

void Form::setWindowState(forms::WindowState s) {
    if (s == state_) return;
    if (s == forms::WindowState::Maximized) {
        d_->restoreLeft = left_, d_->restoreTop = top_, d_->restoreW = Width(), d_->restoreH = Height();
        state_ = s;
        // A maximised window fills the screen, its frame included.
        Move(0, 0, screen().Width(), screen().Height());
        if (visible_ && !clock().isVirtual()) d_->window->showMaximized();
    } else {
        const bool wasMax = state_ == forms::WindowState::Maximized;
        state_ = s;
        if (wasMax) Move(d_->restoreLeft, d_->restoreTop, d_->restoreW, d_->restoreH);
        if (visible_ && !clock().isVirtual()) d_->window->showNormal();
    }
}

void Form::setBackColor(Color c) {
    back_ = c;
    setSurfaceBackground(back_, picture_);
}

void Form::setPicture(const forms::Picture& p) {
    picture_ = p;
    setSurfaceBackground(back_, picture_);
}

void Form::setMousePointer(forms::MousePointer p) {
    pointer_ = p;
    detail::applyPointer(d_->client, p);
}

bool Form::acceptsInput() const {
    return enabled_ && modalLock_ == 0 && loaded_ && !Ended();
}

void Form::setEnabled(bool on) {
    enabled_ = on;
}

void Form::applyStartUp() {
    if (state_ == forms::WindowState::Maximized) {
        Move(0, 0, screen().Width(), screen().Height());
        return;
    }
    if (startUp_ == StartUp::CenterScreen || startUp_ == StartUp::CenterOwner) {
        Move((screen().Width() - Width()) / 2, (screen().Height() - Height()) / 2);
    }
}

void Form::Load() {
    if (loaded_ || Ended()) return;
    detail::FormHold hold(*this);
    loaded_ = true;
    applyStartUp();
    detail::restartTimers(*this);
    guard([&] { Form_Load(); });
}

void Form::Show(Modal modal) {
    if (Ended()) return;
    detail::FormHold hold(*this);
    Load();
    if (!loaded_ || Ended()) return;
    if (!visible_) {
        visible_ = true;
        placeWindow();
        if (state_ == forms::WindowState::Maximized && !clock().isVirtual())
            d_->window->showMaximized();
        else
            d_->window->show();
    }
    Layer& l = Layer::get();
    l.activate(*this);
    if (modal == Modal::No) return;

    // Modal: the program's other windows take no input until this one is hidden or unloaded.
    std::optional<detail::InputLock> locked(std::in_place, this);
    if (clock().isVirtual()) {
        while (visible_ && !Ended()) {
            if (!clock().runNext()) {
                testing::fail(
                    QStringLiteral("the modal window %1 waits for input nobody scripted").arg(Name()));
                hideWindow();
                break;
            }
        }
    } else {
        QEventLoop loop;
        l.modalWaits.push_back({this, &loop});
        if (visible_ && !Ended()) loop.exec();
        std::erase_if(l.modalWaits, [&](const Layer::ModalWait& m) { return m.loop == &loop; });
    }
    locked.reset();
    // The window that was behind the modal one gets the activation back.
    if (!l.active && !Ended()) l.activateNext();
}

void Form::setVisible(bool on) {
    if (on)
        Show();
    else
        Hide();
}

void Form::Hide() {
    if (!loaded_ || !visible_) return;
    hideWindow();
}

void Form::hideWindow() {
    Layer& l = Layer::get();
    visible_ = false;
    d_->window->hide();
    l.wakeModalWaits();
    if (l.active == this) {
        l.active = nullptr;
        l.activateNext();
    }
}

void Form::Unload() {
    unload(vbFormCode);
}

void Form::closeBox() {
    if (!acceptsInput() || !controlBox_ || border_ == forms::Border::None) return;
    unload(vbFormControlMenu);
}

bool Form::unload(int mode) {
    if (!loaded_ || Ended()) return true;
    detail::FormHold hold(*this);
    int cancel = 0;
    guard([&] { Form_QueryUnload(cancel, mode); });
    if (cancel || !loaded_) return !loaded_;
    guard([&] { Form_Unload(cancel); });
    if (cancel || !loaded_) return !loaded_;
    loaded_ = false;
    detail::restartTimers(*this);
    Layer& l = Layer::get();
    if (l.main == this) {
        visible_ = false;
        d_->window->hide();
        End();
        return true;
    }
    if (visible_) hideWindow();
    // Loaded again, the window starts at its first tab stop.
    if (QWidget* focused = d_->window->focusWidget()) focused->clearFocus();
    if (released_) detail::scheduleCollect();
    return true;
}

void Form::Refresh() {
    d_->window->repaint();
    d_->client->repaint();
}

void Form::SetFocus() {
    if (visible_) Layer::get().activate(*this);
}

void Form::ZOrder(int position) {
    if (position == 0)
        d_->window->raise();
    else
        d_->window->lower();
}

} // namespace forms
