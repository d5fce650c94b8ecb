// A table of the code with a fluid's name misspelt (R41OA for R410A): it must not build
// (tests/CMakeLists.txt).
#include "fluids/fluids.h"

struct Ligne {
    const char* libelle;
    const fluids::FluidEntry* fluide;
};

extern const Ligne kLignes[2];
const Ligne kLignes[2] = {{"Diagramme R22", &fluids::fluid("R22")},
                          {"Diagramme R410A", &fluids::fluid("R41OA")}};
