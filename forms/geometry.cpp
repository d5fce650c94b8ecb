// Where a window is and what frame it has: twips kept fractional, rounded only when placed.
#include "forms/clock.h"
#include "forms/detail/formlayer.h"
#include "forms/dock.h"
#include "forms/mdi.h"
#include <QFontMetrics>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <cmath>

namespace forms {

namespace detail {
void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (e->spontaneous() && isVisible()) form_.impl().userMoved();
}
void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (e->spontaneous() && isVisible()) form_.impl().userResized();
}
} // namespace detail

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
    // The menu bar holds a line of the menu font, which grows with the screen's dots per inch: at
    // 125 % (12 twips a pixel) its 19 pixels would be too low for its entries, which Qt would then
    // all fold under its overflow button.
    m.menu = menuBar ? static_cast<int>(std::lround(menuBarHeight * 15.0 / screen().TwipsPerPixelY())) : 0;
    return m;
}

FrameMetrics Form::frame() const {
    const bool captionBar = !(caption_.isEmpty() && !controlBox_ && !minButton_ && !maxButton_);
    // A child's menus show in its parent's menu bar, not in the child.
    return frameOf(border_, captionBar, d_->hasMenu() && !mdiChild_);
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

namespace detail {
QString windowSystemTitle(const QString& caption, const QFontMetrics& fm, int room) {
    QString t = caption;
    // Shorten the longest run of blanks, one blank at a time, until the words fit: runs at the
    // ends may go, runs between words keep one blank. A caption with no blank to spare is not
    // measured at all: measuring loads the bold font, a cost paid before each program's first window.
    for (;;) {
        qsizetype bestAt = -1, bestLen = 0;
        for (qsizetype i = 0; i < t.size();) {
            if (t[i] != u' ') {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < t.size() && t[j] == u' ')
                ++j;
            const bool inner = i > 0 && j < t.size();
            const qsizetype len = j - i, spare = inner ? len - 1 : len;
            if (spare > 0 && len > bestLen) bestAt = i, bestLen = len;
            i = j;
        }
        if (bestAt < 0 || fm.horizontalAdvance(t) <= room) break;
        t.remove(bestAt, 1);
    }
    return t;
}
} // namespace detail

// The caption as the window system shows it: the caption bar, less its buttons, in a bold font
// (as window managers draw titles) must hold the words. Measuring loads that bold font: a hidden
// window's caption is fitted when the program next waits (a module's first window is shown after a
// pause) or, at the latest, when the window is shown, not each time its caption or size changes
// while it is being built.
void Form::Impl::applyTitle(const QString& caption, bool now) {
    QWidget* win = window.get();
    QFont bold = win->font();
    bold.setBold(true);
    const int room = std::max(40, win->width() - 80);
    if (title.fitted && title.caption == caption && title.room == room && title.font == bold) {
        if (win->windowTitle() != title.shown) win->setWindowTitle(title.shown);
        return;
    }
    title = {caption, caption, bold, room, now};
    if (now) title.shown = detail::windowSystemTitle(caption, QFontMetrics(bold), room);
    win->setWindowTitle(title.shown);
    if (now || titleFitQueued) return;
    titleFitQueued = true;
    QTimer::singleShot(0, win, [this] {
        titleFitQueued = false;
        if (!title.fitted && !(form.mdiChild_ && window->parentWidget())) applyTitle(form.caption_, true);
    });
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
    if (!mdiChild_ || !win->parentWidget()) d_->applyTitle(caption_, visible_);
    d_->layoutChildren();
    // Now, not when a hidden window's widgets get their sizes; an MDI parent's children take what
    // the docked controls leave.
    detail::relayoutDocked(*this);
    if (auto* mdi = dynamic_cast<MDIForm*>(this)) mdi->layoutArea();
}

bool detail::isFixedDialog(const Form& f) {
    const forms::Border b = f.BorderStyle();
    const Form* main = Layer::get().main;
    return (b == forms::Border::FixedSingle || b == forms::Border::FixedDialog ||
            b == forms::Border::FixedToolWindow) &&
           !f.MinButton() && !f.MDIChild() && main && main != &f;
}

void Form::applyFlags() {
    QWidget* win = d_->window.get();
    if (mdiChild_ && win->parentWidget()) {
        win->setWindowTitle(caption_); // the layer draws a child's caption bar
        detail::mdiChildChanged(*this);
        return;
    }
    const bool wasVisible = win->isVisible();
    Qt::WindowFlags f = Qt::Window;
    const bool tool =
        border_ == forms::Border::FixedToolWindow || border_ == forms::Border::SizableToolWindow;
    if (tool)
        f = Qt::Tool;
    else if (!showInTaskbar_ || detail::isFixedDialog(*this))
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
    d_->applyTitle(caption_, wasVisible || visible_);
    if (wasVisible) win->show();
    if (win->testAttribute(Qt::WA_WState_Created)) detail::applyWindowManagerHints(*this);
}

void Form::setMovable(bool on) {
    movable_ = on;
    if (d_->window->testAttribute(Qt::WA_WState_Created)) applyFlags();
}

void Form::setCaption(const QString& c) {
    const bool hadBar = frame().caption > 0;
    caption_ = c;
    if (mdiChild_ && d_->window->parentWidget()) {
        d_->window->setWindowTitle(c);
        detail::mdiChildChanged(*this); // its caption bar and the window lists
    } else
        d_->applyTitle(c, visible_);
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

void Form::applyStartUp() {
    if (state_ == forms::WindowState::Maximized) {
        Move(0, 0, screen().Width(), screen().Height());
        return;
    }
    if (startUp_ == StartUp::CenterScreen || startUp_ == StartUp::CenterOwner) {
        Move((screen().Width() - Width()) / 2, (screen().Height() - Height()) / 2);
    }
}

void Form::ZOrder(int position) {
    if (position == 0)
        d_->window->raise();
    else
        d_->window->lower();
}

} // namespace forms
