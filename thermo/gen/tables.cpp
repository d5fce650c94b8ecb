#include "thermo/error.h"
#include "thermo/gen/outputs.h"
#include "thermo/sattable.h"

#include <fstream>

namespace thermogen {

void writeFileAtomically(const std::filesystem::path& target, const std::vector<char>& bytes) {
    const std::filesystem::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw thermo::Error("écriture impossible : " + temp.string());
    }
    std::filesystem::rename(temp, target);
}

void writeTables(const Paths& paths) {
    struct Table {
        const char* fluid;
        thermo::SatTableDef def;
    };
    // R404A is read on its dew curve in bar absolute, made to pass through the exercise's mount
    // value at 30 degC; R134a and R22 in gauge bar, as their mount values are (see README.md).
    const Table tables[] = {
        {"R404A", {"sat404a.kor", true, false, 14.096}},
        {"R134a", {"sat134a.kor", true, true, 0}},
        {"R22", {"sat22.kor", true, true, 0}},
    };
    for (const Table& t : tables) {
        const thermo::Fluid fluid = thermo::Fluid::load(paths.fluidFile(t.fluid));
        writeFileAtomically(paths.program / t.def.file,
                            thermo::satTableBytes(thermo::satTablePressures(fluid, t.def)));
    }
}

} // namespace thermogen
