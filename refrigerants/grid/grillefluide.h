// What the fluid grid shows and expects, série by série: the row's controls and caption, the value
// each of its eight cells expects, the tiles' texts, the pictures and the printed instructions.
// Every value is a text compared exactly with the tile dropped on the cell (the decimal comma, the
// units and the blanks are part of it). Row 2 has two variants, one drawn when série 2 starts.
#pragma once

#include "fluids/fluids.h"
#include "forms/fonts.h"

#include <QString>
#include <array>
#include <vector>

namespace refrigerants::GrilleFluide {

inline constexpr int kColonnes = 8, kRangees = 9;

// The fluids of the columns, left to right, with their headings' names and tool tips; each heading
// shows its fluid's chart of the catalogue.
struct ColonneFluide {
    const char* controle;
    const fluids::FluidEntry* fluide;
    const char* infobulle;
};
extern const std::array<ColonneFluide, kColonnes> kFluides;

// The controls of a row: the caption label's name and its eight cells' names.
struct NomsRangee {
    const char* legende;
    std::array<const char*, kColonnes> cellules;
};
extern const std::array<NomsRangee, kRangees> kNoms;

// The caption of row r (1 to 9) and what its cells expect, by variant (1 or 2; only row 2 differs).
QString Legende(int rangee, int variante = 1);
QString Attendu(int rangee, int colonne, int variante = 1);
// Whether the text dropped on the cell of row r, column c (1 to 8) is right.
bool Juste(int rangee, int colonne, const QString& texte, int variante);
// The eight tiles' texts of a série, in the order Label10 to Label17.
std::array<QString, kColonnes> Tuiles(int serie, int variante = 1);

// The série's pictures, by file name in the program folder (série 1's are the window's own).
struct Images {
    const char* picture1;
    const char* picture3; // nullptr: emptied (or left empty)
    bool picture3Anime;   // its second frame is animated
    bool picture1EnHaut;  // Picture1 moves to the window's top left corner
    double demiPeriode;   // seconds, when animated
};
Images ImagesSerie(int serie);

// A printed line: column and line in character cells (120 by 240 twips), colour, text.
struct Ligne {
    int colonne;
    int ligne;
    forms::Color couleur;
    QString texte;
};
std::vector<Ligne> Instructions(int serie);

} // namespace refrigerants::GrilleFluide
