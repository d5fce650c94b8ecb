#include "common/fichesaturation.h"
#include "thermo/error.h"
#include "thermo/gen/outputs.h"
#include "thermo/sattable.h"

#include <fstream>
#include <string_view>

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

namespace {

// Every table is read by a manometer: gauge bar, a blend on its dew curve (see README.md).
thermo::SatTableDef tableDef(std::string_view fluid) {
    if (fluid == "R404A" || fluid == "R134a" || fluid == "R22") return {true, true};
    throw thermo::Error("table de saturation de " + std::string(fluid) + " : définition absente");
}

} // namespace

void writeTables(const Paths& paths) {
    for (const common::TableSaturation& t : common::kTablesSaturation) {
        const thermo::Fluid fluid = thermo::Fluid::load(paths.fluidFile(t.fluide));
        std::vector<char> bytes;
        for (double p : thermo::satTablePressures(fluid, tableDef(t.fluide))) {
            common::FicheSaturation f;
            f.Pression = p;
            const QByteArray record = f.toBytes();
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        writeFileAtomically(paths.program / t.fichier, bytes);
    }
}

} // namespace thermogen
