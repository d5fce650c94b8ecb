// The suite's fluids, each once: the name the suite shows, the model its properties come from,
// its pressure-enthalpy charts in ImTaverno (at 15 and at 12 twips per pixel) with the box an
// exercise shows its chart in, and its saturation table with the high-pressure switch's gauges at
// the mount. The rows are those of fluids.txt beside this header, which the build also reads for
// the files the generator writes; the generator draws and tabulates every fluid named there, the
// fluid grid, the exercises and the switch open them by these names.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fluids {

enum class Model {
    Equation, // a multiparameter equation of state: data/refprops/<coefficients>.json
    Mixture,  // a mixture of such equations: data/refprops/predefined_<coefficients>.json
    Cubic,    // no coefficient file: a cubic equation from published critical constants
};

// Where a mixture's bubble and dew lines meet, which its equations stop short of: degC and bar
// absolute. Empty for a model that finds its own critical point.
struct CriticalPoint {
    double celsius = 0, bar = 0;
    explicit operator bool() const { return bar > 0; }
};

struct Chart {
    const char* file = nullptr;    // nullptr: none
    const char* file125 = nullptr; // at 12 twips per pixel
    explicit operator bool() const { return file != nullptr; }
};

// The box an exercise shows its chart in, in twips; the chart fills its client extent (a single
// border of 2 pixels a side where the box has one).
struct ExerciseBox {
    double width = 0, height = 0;
    bool bordered = false;
};

// The gauges of the high-pressure switch exercise when this fluid is mounted: gauge bar (the high
// pressure its table's at 30 degC, a blend's dew pressure) and degC.
struct GaugeStart {
    double hp = 0, bp = 0, tk = 0;
};

// A saturation table in the program folder: record n holds the pressure at n / 10 - 273 degC
// (common/fichesaturation.h).
struct SaturationTable {
    const char* file = nullptr; // nullptr: none
    bool dew = true;            // the dew curve (a pure fluid has one curve), else the bubble curve
    bool gauge = false;         // pressures relative to the standard atmosphere
    bool servesOthers = false;  // the table read for a fluid without one of its own
    GaugeStart start;
    explicit operator bool() const { return file != nullptr; }
};

struct FluidEntry {
    const char* name; // as the suite shows it
    Model model;
    const char* coefficients; // the coefficient file's name, without its folder and ".json"
    CriticalPoint critical;   // a mixture's, from its row
    Chart exercise;           // on its exercise's own scale (fluids/scale.h)
    ExerciseBox box;          // where the exercise shows it
    Chart plain;              // on a logarithmic pressure axis, for the fluid grid
    SaturationTable table;
    // The chart the fluid grid opens for this fluid: its plain one, else its exercise's.
    const Chart& gridChart() const { return plain ? plain : exercise; }
};

inline constexpr FluidEntry kFluids[] = {
#include "fluids/fluidrows.inc"
};

// The table read for a fluid without one of its own.
inline constexpr const SaturationTable& tableServingOthers() {
    for (const FluidEntry& f : kFluids)
        if (f.table.servesOthers) return f.table;
    throw std::logic_error("aucune table de saturation ne sert les autres fluides");
}
static_assert(tableServingOthers().file != nullptr);

// The catalogue's entry of a fluid by the name the suite shows, nullptr for a name it lacks.
constexpr const FluidEntry* findFluid(std::string_view name) {
    for (const FluidEntry& f : kFluids)
        if (name == f.name) return &f;
    return nullptr;
}

// The same for a name that comes with the run (a record, a choice): a name the catalogue lacks
// throws.
constexpr const FluidEntry& fluid(std::string_view name) {
    if (const FluidEntry* f = findFluid(name)) return *f;
    throw std::out_of_range("fluide absent du catalogue : " + std::string(name));
}

namespace detail {
// Not constexpr: the compiler stops where a name written in the code reaches it.
inline void nameNotInTheCatalogue() {}
} // namespace detail

// The same for a name written in the code, looked up by the compiler: a misspelt name does not
// build, so that no table of the programs can end one before its first window. (A literal takes
// this overload: an array binds without the conversion a string view needs.)
template <std::size_t N> consteval const FluidEntry& fluid(const char (&name)[N]) {
    const FluidEntry* f = findFluid(std::string_view(name, N - 1));
    if (!f) detail::nameNotInTheCatalogue();
    return *f;
}

} // namespace fluids
