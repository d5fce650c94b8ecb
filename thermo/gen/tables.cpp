/*
 * Builds each fluid's saturation table file. Every fluid entry that names a table is opened from
 * the coefficient folder, one record per pressure of that table's list is packed into a byte
 * buffer in list order, and the buffer is written out whole through a temporary file that is then
 * renamed over the target.
 */
#include "common/fichesaturation.h"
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
    for (const fluids::FluidEntry& entry : fluids::kFluids) {
        if (!entry.table) continue;
        const thermo::Refrigerant fluid = thermo::openRefrigerant(entry, paths.refprops.string());
        std::vector<char> bytes;
        for (double p : thermo::satTablePressures(fluid, entry.table)) {
            common::FicheSaturation f;
            f.Pression = p;
            const QByteArray record = f.toBytes();
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        writeFileAtomically(paths.program / entry.table.file, bytes);
    }
}

} // namespace thermogen
