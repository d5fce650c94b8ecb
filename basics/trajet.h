// The molecule's lap round the elementary circuit and the compressor and fan pictures that turn
// with it. A lap is 644 ticks of the circuit window's timer; each tick moves the molecule by a step
// of the table (scaled by `Echelle`), and a few ticks change its size, its colours or hide it. The
// answer zones judge a click by where this leaves the molecule, so the table is the exercise itself.
#pragma once

#include <array>

namespace basics {

// One row of the lap: ticks premier to dernier each move the molecule by dx, dy design twips.
struct LigneTrajet {
    int premier, dernier;
    int dx, dy;
};

inline constexpr int kTicksParTour = 644;
inline constexpr double kGaucheMolecule = 3980, kHautMolecule = 2910; // design place of `Shape1`
inline constexpr int kTailleMolecule = 105;

inline constexpr std::array<LigneTrajet, 34> kTrajet = {{
    {1, 5, -50, 0},       {6, 29, -50, 1},    {30, 43, -50, 0},     {44, 59, -12, -7},   {60, 70, -7, -16},
    {71, 80, 3, -13},     {81, 90, 10, -14},  {91, 124, 50, 0},     {125, 137, 15, -13}, {138, 149, 0, -17},
    {150, 159, -21, -15}, {160, 193, -50, 0}, {194, 205, -13, -18}, {206, 217, 18, -26}, {218, 337, 51, 0},
    {338, 350, 0, 21},    {351, 362, 29, 0},  {363, 363, 0, 0},     {364, 370, 0, -41},  {371, 381, 65, 0},
    {382, 393, 0, 54},    {394, 427, 56, 0},  {428, 434, 0, 54},    {435, 464, -49, 0},  {465, 471, 0, 53},
    {472, 496, 59, 0},    {497, 503, 0, 54},  {504, 537, -57, 0},   {538, 540, 0, 40},   {541, 594, -56, 0},
    {595, 600, 0, -47},   {601, 608, -50, 0}, {609, 631, -50, 0},   {632, 643, -20, 0},
}};

// What the lap changes on the molecule. Colours are palette numbers (9 light blue, 12 light red,
// 14 light yellow); the size is the same in both directions and never scaled.
struct Molecule {
    double Left = kGaucheMolecule;
    double Top = kHautMolecule;
    int Taille = kTailleMolecule;
    int Remplissage = 9;
    int Bordure = 9;
    bool Visible = true;
};

// One lap step: `CompteurTrajet` goes up by one and its row applies; at 644 the lap ends and the
// molecule goes back to (gaucheDepart, hautDepart) at its full size with a light-blue border, its
// fill left as it was until the next tick.
void PasTrajet(int& compteurTrajet, Molecule& m, double echelle, double gaucheDepart, double hautDepart);

// The molecule after `ticks` steps from a fresh window (ticks 0 to 644), at the given scale.
Molecule MoleculeApres(int ticks, double echelle = 1);

// The compressor and fan pictures: what one phase (0 to 4) does. Frame 0 hides the compressor's
// picture (the background's own drawing shows); frames 1 to 4 load "ComCap1.bmp" to "ComCap4.bmp".
enum class Montrer { Inchange, Oui, Non };
struct PhaseImages {
    int suivante;
    int cadreCompresseur; // 0: hidden; 1..4: that frame, shown
    Montrer ventilateurEvaporateur, ventilateurCondenseur, ondes;
};
inline constexpr std::array<PhaseImages, 5> kPhases = {{
    {1, 0, Montrer::Non, Montrer::Oui, Montrer::Non},
    {2, 1, Montrer::Oui, Montrer::Non, Montrer::Inchange},
    {3, 2, Montrer::Non, Montrer::Oui, Montrer::Oui},
    {4, 3, Montrer::Oui, Montrer::Non, Montrer::Inchange},
    {0, 4, Montrer::Inchange, Montrer::Inchange, Montrer::Inchange},
}};

} // namespace basics
