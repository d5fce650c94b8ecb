// thermogen: writes the refrigerant data that the programs read into the program folder:
// the saturation tables, the pressure-enthalpy diagrams of ImTaverno and the R427A database.
// Usage: thermogen <coefficient folder> <program folder> [<folder for the charts' label lists>]
// Any unusable coefficient file or state out of range stops it with a message naming the cause,
// and nothing half-written is left under the final names.
#include "common/cpu.h"
#include "thermo/gen/outputs.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage : thermogen <dossier des coefficients> <dossier du programme> "
                             "[<dossier des listes d'étiquettes>]\n");
        return 2;
    }
    // Drawing text needs the GUI side of Qt, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    common::clearUpperVectorState();
    const auto start = std::chrono::steady_clock::now();
    try {
        const thermogen::Paths paths{argv[1], argv[2], argc == 4 ? argv[3] : ""};
        auto timed = [](const char* what, auto step) {
            const auto t0 = std::chrono::steady_clock::now();
            step();
            std::printf("thermogen : %s en %.1f s\n", what,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        };
        timed("tables de saturation", [&] { thermogen::writeTables(paths); });
        timed("base R427A", [&] { thermogen::writeDatabase(paths); });
        timed("diagrammes", [&] { thermogen::writeDiagrams(paths); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "thermogen : %s\n", e.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("thermogen : tables, base R427A et diagrammes écrits en %.1f s\n", seconds);
    return 0;
}
