#pragma once
// The mouse as the window system drives it: each event goes to the window's native window with a
// time stamp, so that the toolkit finds the widget under the pointer (or the one holding the
// press) and tells a second press close to the last click, in place and time, as a double-click.
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestmouse.h>

class SystemMouse {
  public:
    // `ms` of the window system's time pass (a double-click needs the presses within 400 ms).
    void pause(int ms) { now_ += ms; }
    // The left button goes down at `at`, a point of `w`, and stays down.
    void press(QWidget* w, QPoint at) {
        top_ = w->window();
        send(w->mapTo(top_, at), Qt::LeftButton, QEvent::MouseButtonPress);
    }
    // The held pointer moves to `at`, a point of `w`; release lets the button go there.
    void moveTo(QWidget* w, QPoint at) { send(w->mapTo(top_, at), Qt::LeftButton, QEvent::MouseMove); }
    void release(QWidget* w, QPoint at) {
        send(w->mapTo(top_, at), Qt::NoButton, QEvent::MouseButtonRelease);
    }
    void click(QWidget* w, QPoint at) {
        press(w, at);
        pause(20);
        release(w, at);
    }

  private:
    void send(QPoint at, Qt::MouseButtons held, QEvent::Type type) {
        if (!top_) return;
        qt_handleMouseEvent(top_->windowHandle(), at, top_->mapToGlobal(at), held, Qt::LeftButton, type,
                            Qt::NoModifier, now_);
        ++now_;
    }
    QPointer<QWidget> top_;
    inline static int now_ = 100000; // one clock for every test of the program
};
