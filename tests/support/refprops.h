// The fluids of data/refprops as the tests read them: each coefficient file loaded once for the
// whole test executable.
#pragma once
#include "thermo/fluid.h"

#include <map>
#include <string>

inline const thermo::Fluid& fluid(const std::string& name) {
    static std::map<std::string, thermo::Fluid> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end())
        it = loaded
                 .emplace(name,
                          thermo::Fluid::load(std::string(SOURCE_DIR) + "/data/refprops/" + name + ".json"))
                 .first;
    return it->second;
}

inline constexpr double kZeroC = 273.15;
// bar: what a gauge reads is the pressure above it.
inline constexpr double kAtmosphere = 1.01325;
