/*
 * Draws uniformly among the askable records not yet drawn, marking each record once it is drawn.
 */
#include "refrigerants/quiz/tirageqcm.h"

#include <algorithm>
#include <cmath>

namespace refrigerants {

int TirageQCM::restantes() const {
    return int(std::count_if(askable_.begin(), askable_.end(), [this](int r) { return !pose(r); }));
}

std::optional<int> TirageQCM::tirer(double u) {
    const int n = restantes();
    if (n == 0) return std::nullopt;
    // u picks the k-th undrawn record in askable order: with 5 left, u = 0.5 gives k = 2, the
    // third one, and the clamp keeps u = 1.0 on the last instead of past it.
    int k = std::clamp(int(std::floor(u * n)), 0, n - 1);
    for (int r : askable_) {
        if (pose(r)) continue;
        if (k-- == 0) {
            pose_[r - 1] = true;
            return r;
        }
    }
    return std::nullopt;
}

} // namespace refrigerants
