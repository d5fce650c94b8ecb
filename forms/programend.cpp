// The end of the program: every window gone at once, waits broken, the run locks given back, the
// process exits. Every way out ends here (see Layer::Phase).
#include "forms/clock.h"
#include "forms/detail/formlayer.h"
#include "forms/detail/runlock.h"
#include "forms/detail/services.h"
#include <cstdio>
#include <cstdlib>

namespace forms {

bool Ended() {
    return Layer::get().ended();
}
void onEnd(std::function<void()> hook) {
    Layer::get().endHooks.push_back(std::move(hook));
}

void End() {
    Layer::get().end();
}

void Layer::end() {
    finish(road == Road::Display ? 1 : 0);
}

void Layer::finish(int status) {
    if (ended()) return;
    phase = Phase::Ended;
    for (auto& hook : endHooks)
        detail::guarded(hook);
    // A display that has gone is not spoken to: the windows go with the process.
    const bool displayGone = road == Road::Display;
    for (Form* f : all) {
        f->loaded_ = false;
        f->visible_ = false;
        if (QWidget* w = detail::windowOf(*f); w && !displayGone) w->hide();
    }
    active = nullptr;
    if (!displayGone) {
        clock().breakAllWaits();
        wakeModalWaits();
    }
    // No file of the run stays in the program folder, whichever road it took.
    detail::giveBackRunLocks();
    if (auto* test = detail::testHooks(); test && !displayGone) {
        test->record(QStringLiteral("ended"), QStringLiteral("End"));
        return;
    }
    // The program ends here and now, whatever handlers are on the stack.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace forms
