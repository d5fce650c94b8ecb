// The suite's fluids, each once: the name the suite shows, the model its properties come from,
// and its pressure-enthalpy charts in ImTaverno (at 15 and at 12 twips per pixel). The generator
// draws every chart named here from the fluid's model, the build lists them as its outputs, the
// fluid grid and the exercises open them by these names.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace chartscales {

enum class Model {
    Equation, // a multiparameter equation of state: data/refprops/<coefficients>.json
    Mixture,  // a mixture of such equations: data/refprops/predefined_<coefficients>.json
    Cubic,    // no coefficient file: a cubic equation from published critical constants
};

struct Chart {
    const char* file = nullptr;    // nullptr: none
    const char* file125 = nullptr; // at 12 twips per pixel
    explicit operator bool() const { return file != nullptr; }
};

struct FluidEntry {
    const char* name; // as the suite shows it
    Model model;
    const char* coefficients; // the coefficient file's name, without its folder and ".json"
    Chart exercise;           // on its exercise's own scale (chartscales/scale.h)
    Chart plain;              // on a logarithmic pressure axis, for the fluid grid
    // The chart the fluid grid opens for this fluid: its plain one, else its exercise's.
    const Chart& gridChart() const { return plain ? plain : exercise; }
};

// clang-format off
inline constexpr FluidEntry kFluids[] = {
    {"R410A", Model::Equation, "R410A",   {"DiagR410A.JPG", "DiagR410A_125.JPG"}, {}},
    {"R22",   Model::Equation, "R22",     {},                                     {"DiagR22.JPG", "DiagR22_125.JPG"}},
    {"R502",  Model::Cubic,    "R502",    {},                                     {"DiagR502.JPG", "DiagR502_125.JPG"}},
    {"R717",  Model::Equation, "Ammonia", {},                                     {"DiagR717.JPG", "DiagR717_125.JPG"}},
    {"R134a", Model::Equation, "R134a",   {"DiagR134a.JPG", "DiagR134a_125.BMP"}, {"DiagR134aD.JPG", "DiagR134aD_125.JPG"}},
    {"R404A", Model::Equation, "R404A",   {},                                     {"DiagR404A.JPG", "DiagR404A_125.JPG"}},
    {"R407C", Model::Equation, "R407C",   {},                                     {"DiagR407C.JPG", "DiagR407C_125.JPG"}},
    {"R507",  Model::Equation, "R507A",   {},                                     {"DiagR507.JPG", "DiagR507_125.JPG"}},
    {"R427A", Model::Mixture,  "R427A",   {"R427A.BMP", "R427A_125.BMP"},         {}},
};
// clang-format on

// The catalogue's entry of a fluid by the name the suite shows.
inline const FluidEntry& fluid(std::string_view name) {
    for (const FluidEntry& f : kFluids)
        if (name == f.name) return f;
    throw std::out_of_range("fluide absent du catalogue : " + std::string(name));
}

} // namespace chartscales
