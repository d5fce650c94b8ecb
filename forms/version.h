#pragma once

namespace forms {
// The suite's version, as the about box shows it: the build's project version.
struct Version {
    int major = KORMILAN_VERSION_MAJOR;
    int minor = KORMILAN_VERSION_MINOR;
    int revision = KORMILAN_VERSION_PATCH;
};
} // namespace forms
