// The end of the program: every window gone at once, waits broken, the process exits.
#include "forms/clock.h"
#include "forms/detail/formlayer.h"
#include "forms/detail/services.h"
#include <cstdio>
#include <cstdlib>

namespace forms {

bool Ended() {
    return Layer::get().ended;
}
void onEnd(std::function<void()> hook) {
    Layer::get().endHooks.push_back(std::move(hook));
}

void End() {
    Layer::get().end();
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
        if (QWidget* w = detail::windowOf(*f)) w->hide();
    }
    l.active = nullptr;
    clock().breakAllWaits();
    l.wakeModalWaits();
    if (auto* test = detail::testHooks()) {
        test->record(QStringLiteral("ended"), QStringLiteral("End"));
        return;
    }
    // The program ends here and now, whatever handlers are on the stack.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace forms
