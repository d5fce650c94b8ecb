// An interaction timed from outside the program, as the user meets it: the input sent through the X
// server's XTest extension (the server takes it as a user's: pointer, focus, routing by the window
// system), and the screen's change seen through its Damage extension, on a connection of its own in
// another thread. The time runs from the input's request to the first drawing the server does in the
// window, and to the first one over the interaction's target; the pixels drawn are counted until the
// window has been quiet a tenth of a second. Under an X server (Xvfb) with a window manager.
#pragma once

#include "bench/benchkit.h"

#include <QRect>
#include <QRegion>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <poll.h>
#include <thread>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace benchkit {

class XScreen {
  public:
    // What one input did on the screen: milliseconds to the first change of the window and to the
    // first over the target (-1: none within a second), and the pixels changed, each counted once.
    struct Change {
        double first = -1, target = -1;
        long long pixels = 0;
    };

    XScreen() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(c_, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present) return;
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        // The key code of the Down arrow (keysym 0xff54) in the server's keyboard map.
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
        if (auto* map = xcb_get_keyboard_mapping_reply(
                c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr)) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
            for (int k = 0; k < count * map->keysyms_per_keycode && !down_; ++k)
                if (syms[k] == 0xff54)
                    down_ = static_cast<xcb_keycode_t>(first + k / map->keysyms_per_keycode);
            std::free(map);
        }
        ready_ = down_ != 0;
    }
    ~XScreen() {
        if (damage_) xcb_damage_destroy(c_, damage_);
        xcb_disconnect(c_);
    }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // Whether the display has both extensions (Xvfb has them).
    bool ready() const { return ready_; }

    // A click of the left button at the centre of `w`, the pointer brought there beforehand (its
    // moving in, which may light what it comes over, is done before the time starts).
    Change click(QWidget* w, QRect at, QWidget* target) {
        const QPoint centre = onScreen(w, at.center());
        return measure(
            target, [&] { fake(XCB_MOTION_NOTIFY, 0, centre); },
            [&] {
                fake(XCB_BUTTON_PRESS, 1, centre);
                fake(XCB_BUTTON_RELEASE, 1, centre);
            });
    }
    // The Down arrow pressed and let go, to the window that has the keyboard's focus.
    Change down(QWidget* target) {
        return measure(
            target, [] {},
            [&] {
                fake(XCB_KEY_PRESS, down_, {});
                fake(XCB_KEY_RELEASE, down_, {});
            });
    }

    // What a click that opens a window did: milliseconds to the new window's first drawing and to
    // its last before it was quiet a tenth of a second (-1: none within two seconds), and the
    // pixels drawn in it, each counted once.
    struct Opening {
        double first = -1, quiet = -1;
        long long pixels = 0;
    };

    // A click of the left button at the centre of `at` in `w` (the pointer brought there
    // beforehand) that opens a new top-level window of this program, which `opened` gives once the
    // click has been handled. Each window made on the screen meanwhile is watched from its making,
    // before anything can be drawn in it (its drawing waits for the window manager's map).
    Opening clickOpening(QWidget* w, QRect at, const std::function<QWidget*()>& opened) {
        const QPoint centre = onScreen(w, at.center());
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        fake(XCB_MOTION_NOTIFY, 0, centre);
        xcb_flush(c_);
        benchkit::run(0.2);
        struct Made {
            xcb_damage_damage_t damage = 0;
            double first = -1, last = -1;
            QRegion drawn;
        };
        std::map<xcb_window_t, Made> made;
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            using Clock = std::chrono::steady_clock;
            const auto sent = Clock::now();
            fake(XCB_BUTTON_PRESS, 1, centre);
            fake(XCB_BUTTON_RELEASE, 1, centre);
            xcb_flush(c_);
            auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - sent).count(); };
            double lastDrawn = -1;
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            while (!xcb_connection_has_error(c_)) {
                while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                    const uint8_t type = e->response_type & 0x7f;
                    if (type == XCB_CREATE_NOTIFY) {
                        const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(e)->window;
                        Made m;
                        m.damage = xcb_generate_id(c_);
                        xcb_damage_create(c_, m.damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                        xcb_flush(c_);
                        made.emplace(window, m);
                    } else if (type == damageEvent_) {
                        const auto& d = *reinterpret_cast<xcb_damage_notify_event_t*>(e);
                        if (auto i = made.find(d.drawable); i != made.end()) {
                            const double t = ms();
                            if (i->second.first < 0) i->second.first = t;
                            i->second.last = lastDrawn = t;
                            i->second.drawn += QRect(d.area.x, d.area.y, d.area.width, d.area.height);
                        }
                    }
                    std::free(e);
                }
                const double now = ms();
                if ((lastDrawn >= 0 && now - lastDrawn >= 100) || now > 2000) break;
                ::poll(&p, 1, 5);
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        watcher.join();
        const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &none);
        Opening o;
        QWidget* top = opened();
        const auto mine = top ? made.find(static_cast<xcb_window_t>(top->winId())) : made.end();
        if (mine != made.end()) {
            o.first = mine->second.first;
            o.quiet = mine->second.last;
            for (const QRect& r : mine->second.drawn)
                o.pixels += static_cast<long long>(r.width()) * r.height();
        }
        for (const auto& [window, m] : made)
            xcb_damage_destroy(c_, m.damage);
        xcb_flush(c_);
        return o;
    }

  private:
    // Where the point `p` of `w` lies on the screen, in the screen's pixels, which XTest takes:
    // Qt's coordinates are logical, and at 125 % (QT_SCALE_FACTOR=1.25) a fifth fewer.
    static QPoint onScreen(const QWidget* w, QPoint p) {
        const QPointF global = QPointF(w->mapToGlobal(p)) * w->devicePixelRatioF();
        return global.toPoint();
    }

    void fake(uint8_t type, uint8_t detail, QPoint at) {
        xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE,
                            static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
    }

    // Watches the window that holds `target`, readies the input, waits until the window has been
    // quiet 0.1 s, sends the input, and gathers the changes until the target has changed and the
    // window has been quiet 0.1 s again. The interface thread runs its event loop meanwhile.
    template <class Before, class Input> Change measure(QWidget* target, Before before, Input input) {
        QWidget* top = target->window();
        const xcb_window_t window = static_cast<xcb_window_t>(top->winId());
        if (window != watched_) {
            if (damage_) xcb_damage_destroy(c_, damage_);
            damage_ = xcb_generate_id(c_);
            xcb_damage_create(c_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            watched_ = window;
        }
        // The damage is told in the window's pixels.
        const QRect onTarget = QRectF(QPointF(target->mapTo(top, QPoint(0, 0))) * top->devicePixelRatioF(),
                                      QSizeF(target->size()) * top->devicePixelRatioF())
                                   .toAlignedRect();
        Change change;
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            using Clock = std::chrono::steady_clock;
            auto events = [&](int quietMs, auto onDamage) {
                pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
                for (auto last = Clock::now();;) {
                    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                        if ((e->response_type & 0x7f) == damageEvent_) {
                            last = Clock::now();
                            onDamage(*reinterpret_cast<xcb_damage_notify_event_t*>(e), last);
                        }
                        std::free(e);
                    }
                    const auto quiet =
                        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last);
                    if (quiet.count() >= quietMs || xcb_connection_has_error(c_)) return;
                    ::poll(&p, 1, 5);
                }
            };
            before();
            xcb_flush(c_);
            events(100, [](const xcb_damage_notify_event_t&, Clock::time_point) {});
            QRegion drawn;
            const auto sent = Clock::now();
            input();
            xcb_flush(c_);
            auto ms = [&](Clock::time_point t) {
                return std::chrono::duration<double, std::milli>(t - sent).count();
            };
            bool seen = false;
            const auto giveUp = sent + std::chrono::seconds(1);
            while (!seen && Clock::now() < giveUp) {
                events(100, [&](const xcb_damage_notify_event_t& d, Clock::time_point t) {
                    const QRect r(d.area.x, d.area.y, d.area.width, d.area.height);
                    drawn += r;
                    if (change.first < 0) change.first = ms(t);
                    if (change.target < 0 && r.intersects(onTarget)) change.target = ms(t), seen = true;
                });
            }
            for (const QRect& r : drawn)
                change.pixels += static_cast<long long>(r.width()) * r.height();
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        watcher.join();
        return change;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0, watched_ = 0;
    xcb_damage_damage_t damage_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_keycode_t down_ = 0;
    bool ready_ = false;
};

} // namespace benchkit
