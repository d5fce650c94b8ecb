#pragma once

namespace forms {
// The suite's version, as the about box shows it.
struct Version {
    int major = 5;
    int minor = 0;
    int revision = 26;
};
} // namespace forms
