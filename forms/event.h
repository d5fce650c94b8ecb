#pragma once
// Event handler slots and the one guard every handler runs through.
//
// A failing handler never ends the program: the guard catches the exception, writes it to
// stderr (and to the test session's failure list) and returns as if the handler had finished.
#include <functional>
#include <utility>

namespace forms {

namespace detail {
void reportHandlerError(const char* what) noexcept;
// Counts the handlers running anywhere (nested in waits included): windows released meanwhile
// are destroyed only once none runs.
void handlerEntered() noexcept;
void handlerLeft() noexcept;
struct HandlerScope {
    HandlerScope() { handlerEntered(); }
    ~HandlerScope() { handlerLeft(); }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

template <class F> void guarded(F&& f) noexcept {
    HandlerScope scope;
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        reportHandlerError(e.what());
    } catch (...) {
        reportHandlerError("unknown exception");
    }
}
} // namespace detail

// Runs f inside the handler guard; returns false when it failed.
template <class F> bool guard(F&& f) noexcept {
    bool ok = false;
    detail::guarded([&] {
        std::forward<F>(f)();
        ok = true;
    });
    return ok;
}

// A handler slot: `B_OK.Click = [this] { B_OK_Click(); };`. Raising an empty slot does nothing.
// Raising runs a copy of the handler, so a handler may replace or clear its own slot.
template <class... Args> class Event {
  public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class F> Event& operator=(F&& f) {
        fn_ = std::forward<F>(f);
        return *this;
    }
    Event& operator=(std::nullptr_t) {
        fn_ = nullptr;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    // Raises the event through the guard; true unless the handler threw.
    bool operator()(Args... args) const {
        if (!fn_) return true;
        auto fn = fn_;
        return guard([&] { fn(std::forward<Args>(args)...); });
    }

  private:
    std::function<void(Args...)> fn_;
};

// Marks a handler as running for as long as it lives; a second Reentry on the same flag while
// the first one lives reports that the handler is busy. Timers use it so that a tick arriving
// while their handler waits is dropped instead of re-entering it.
class Reentry {
  public:
    explicit Reentry(bool& flag) : flag_(flag), entered_(!flag) {
        if (entered_) flag_ = true;
    }
    ~Reentry() {
        if (entered_) flag_ = false;
    }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;
    bool entered() const { return entered_; }

  private:
    bool& flag_;
    bool entered_;
};

} // namespace forms
