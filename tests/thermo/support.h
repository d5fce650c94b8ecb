#pragma once
#include "thermo/fluid.h"

#include <map>
#include <string>

// Each fluid is read once for the whole test executable.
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
