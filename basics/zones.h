// The twenty answer labels of the elementary circuit and the zones of the circuit each one names.
// A click on a label is right when the molecule's top left corner lies strictly inside one of the
// label's rectangles, scaled like the molecule by `Echelle`: judging by position alone is what makes
// several labels right at most places, and none at a few.
#pragma once

#include <QString>
#include <array>

namespace basics {

// Bounds in design twips: Left from-to and Top from-to. The evaporator's zone is a vertical band
// with no Top bounds.
struct Rectangle {
    int gauche1, gauche2, haut1, haut2;
    bool sansHaut = false;
};

struct Etiquette {
    int numero; // its number in the draws (1 to 20)
    const char* nom;
    int texte; // its caption's number in the text table
    Rectangle zone1;
    bool deuxZones;
    Rectangle zone2;
};

inline constexpr std::array<Etiquette, 20> kEtiquettes = {{
    {1, "LabEvaporateur", 5, {1430, 4090, 0, 0, true}, false, {}},
    {2, "LabCompresseur", 3, {7670, 8530, 1200, 2760}, false, {}},
    {3, "LaCapillaire", 12, {4310, 5520, 2760, 3000}, false, {}},
    {4, "LaHP", 6, {8040, 11040, 1200, 3360}, true, {5280, 9120, 2760, 3360}},
    {5, "LabCondenseur", 1, {9120, 10920, 1800, 3240}, false, {}},
    {6, "LaDeshydrateur", 4, {7680, 8410, 3120, 3360}, false, {}},
    {7, "LaBP", 13, {1440, 4080, 1200, 3120}, true, {3840, 8040, 1200, 1560}},
    {8, "LaVapeur", 11, {3480, 11040, 1200, 2040}, false, {}},
    {9, "LaLiquide", 9, {4320, 9000, 2760, 3360}, false, {}},
    {10, "LaMelangeLV", 10, {1440, 4200, 1320, 3000}, true, {8760, 11040, 2040, 3240}},
    {11, "LaLiqSR", 20, {5280, 8760, 2880, 3360}, false, {}},
    {12, "LaVapSur", 8, {3600, 10800, 1200, 2040}, false, {}},
    {13, "LaVapSat", 18, {1440, 4080, 1200, 3120}, true, {9120, 11040, 1920, 3240}},
    {14, "LaTreCha", 15, {8040, 9480, 1200, 2040}, false, {}},
    {15, "LaChaud", 2, {9240, 10920, 1920, 3240}, false, {}},
    {16, "LaTiede", 16, {4320, 9000, 2760, 3360}, false, {}},
    {17, "LaFroid", 7, {1440, 4080, 1200, 3120}, false, {}},
    {18, "LaFrais", 14, {3720, 7440, 1200, 1560}, false, {}},
    {19, "LaUnInterieur", 17, {1440, 4200, 1200, 3120}, false, {}},
    {20, "LaUnExterieur", 19, {7440, 10920, 840, 3360}, false, {}},
}};

// The label of that draw number (1 to 20).
const Etiquette& etiquette(int numero);

// Whether a click on label `numero` is right with the molecule's corner at (left, top).
bool ReponseJuste(int numero, double left, double top, double echelle);

} // namespace basics
