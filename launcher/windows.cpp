#include "launcher/windows.h"

#include "forms/form.h"
#include "forms/numbers.h"
#include "launcher/bienvenue.h"

#include <cmath>

namespace launcher {

void setMainEnabled(bool on) {
    if (forms::exists<Bienvenue>()) forms::form<Bienvenue>().setEnabled(on);
}

void drawGreyGradient(forms::Form& window) {
    const int n = forms::CInt(window.ScaleHeight());
    const int w = forms::CInt(window.ScaleWidth());
    if (n <= 0) return;
    // Box i covers i - 1 to i + 1 in grey 255 - s, s growing by 110 / n from 10. Consecutive boxes
    // of one grey are drawn as one: the picture is the same, at a hundredth of the boxes.
    float s = 10;
    int first = 0, grey = forms::CInt(255 - s);
    for (int i = 0; i <= n; ++i) {
        const int g = forms::CInt(255 - s);
        if (g != grey) {
            window.Box(-1, first - 1, w, i, forms::RGB(grey, grey, grey), true);
            first = i;
            grey = g;
        }
        s += 110.0f / float(n);
    }
    window.Box(-1, first - 1, w, n + 1, forms::RGB(grey, grey, grey), true);
}

} // namespace launcher
