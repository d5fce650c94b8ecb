/*
 * Holds the low-pressure switch schematic's two constant tables and the lookups over them. kBornes
 * lists the 62 zones in zone order, so zone n sits at index n − 1. kTraces lists every wire route,
 * two per connection, one for each order in which its two terminals can be clicked. borne and
 * traces return references to these tables, codes builds the sorted list of distinct connection
 * codes once, indexCode finds a code's place in that list, and triangle sorts the codes of three
 * wired triangles into groups. Zones 23 and 62 have the colour Aucune, and no route ends at either
 * of them.
 */
#include "installation/switches/schemabp.h"

#include <algorithm>

namespace installation::schemabp {

namespace {

// Each zone: design left, top, width and height; tooltip; the colour its handler draws in; anchor.
const Borne kBornes[62] = {
    {720, 2880, 135, 300, "", Couleur::Terre, {0.5, -10, false}, {0, false, 0, false}},               // 1
    {840, 2880, 135, 300, "", Couleur::Neutre, {0.5, 0, false}, {0, false, 0, false}},                // 2
    {970, 2880, 135, 300, "", Couleur::L1, {0.5, 0, false}, {0, false, 0, false}},                    // 3
    {1110, 2880, 135, 300, "", Couleur::L2, {0.5, 0, false}, {0, false, 0, false}},                   // 4
    {1260, 2880, 135, 300, "", Couleur::L3, {0.5, 0, false}, {0, false, 0, false}},                   // 5
    {1400, 2880, 135, 300, "", Couleur::Terre, {0.5, -10, false}, {0, false, 0, false}},              // 6
    {1530, 2880, 135, 300, "", Couleur::L1, {0.5, 0, false}, {0, false, 0, false}},                   // 7
    {1670, 2880, 135, 300, "", Couleur::L2, {0.5, 0, false}, {0, false, 0, false}},                   // 8
    {1800, 2880, 135, 300, "", Couleur::L3, {0.5, 0, false}, {0, false, 0, false}},                   // 9
    {1930, 2880, 135, 300, "", Couleur::Terre, {0.5, 0, false}, {0, false, 0, false}},                // 10
    {2070, 2880, 135, 300, "", Couleur::Commande, {0.5, 0, false}, {0, false, 0, false}},             // 11
    {2200, 2880, 135, 300, "", Couleur::Commande, {0.5, 0, false}, {0, false, 0, false}},             // 12
    {2340, 2880, 135, 300, "", Couleur::Commande, {0.5, 0, false}, {0, false, 0, false}},             // 13
    {2460, 2880, 135, 300, "", Couleur::Commande, {0.5, 0, false}, {0, false, 0, false}},             // 14
    {720, 400, 150, 150, "Disjoncteur", Couleur::L1, {0.5, 0, false}, {0, false, 0, false}},          // 15
    {950, 400, 150, 150, "Disjoncteur", Couleur::L2, {0.5, 0, false}, {0, false, 0, false}},          // 16
    {1170, 400, 150, 150, "Disjoncteur", Couleur::L3, {0.5, 0, false}, {0, false, 0, false}},         // 17
    {1830, 400, 150, 150, "Disjoncteur", Couleur::Neutre, {0.5, 0, false}, {0, false, 0, false}},     // 18
    {2050, 400, 150, 150, "Disjoncteur", Couleur::L1, {0.5, 0, false}, {0, false, 0, false}},         // 19
    {240, 3370, 160, 220, "", Couleur::Terre, {0.5, 0, false}, {0, false, 20, true}},                 // 20
    {4520, 2060, 160, 210, "", Couleur::Terre, {0.5, -10, true}, {0, false, 30, true}},               // 21
    {120, 6350, 165, 210, "", Couleur::Terre, {0.5, 0, false}, {0, false, 0, false}},                 // 22
    {300, 6590, 1410, 280, "", Couleur::Aucune, {0.5, 0, false}, {0, false, 0, false}},               // 23
    {350, 6180, 200, 210, "", Couleur::L1, {0.5, 0, false}, {0, false, 0, false}},                    // 24
    {920, 6180, 195, 210, "", Couleur::L2, {0.5, 0, false}, {0, false, 0, false}},                    // 25
    {1470, 6180, 195, 210, "", Couleur::L3, {0.5, 0, false}, {0, false, 0, false}},                   // 26
    {720, 1110, 150, 150, "Disjoncteur", Couleur::L1, {0.5, 0, false}, {1, true, -30, true}},         // 27
    {940, 1110, 150, 150, "Disjoncteur", Couleur::L2, {0.5, -10, false}, {1, true, -30, true}},       // 28
    {1170, 1110, 150, 150, "Disjoncteur", Couleur::L3, {0.5, -20, false}, {1, true, -30, true}},      // 29
    {720, 1800, 150, 150, "Contacteur", Couleur::L1, {0.5, 0, false}, {0, false, 0, false}},          // 30
    {930, 1800, 150, 150, "Contacteur", Couleur::L2, {0.5, 0, false}, {0, false, 0, false}},          // 31
    {1140, 1800, 150, 150, "Contacteur", Couleur::L3, {0.5, 10, false}, {0, false, 0, false}},        // 32
    {720, 2190, 150, 150, "Contacteur", Couleur::L1, {0.5, 0, false}, {1, true, 0, false}},           // 33
    {930, 2190, 150, 150, "Contacteur", Couleur::L2, {0.5, 0, false}, {1, true, 0, false}},           // 34
    {1140, 2190, 150, 150, "Contacteur", Couleur::L3, {0.5, 0, false}, {1, true, 0, false}},          // 35
    {1890, 1800, 150, 150, "Relais thermique", Couleur::L1, {0.5, 0, false}, {0, false, 0, false}},   // 36
    {2080, 1800, 150, 150, "Relais thermique", Couleur::L2, {0.5, 0, false}, {0, false, 0, false}},   // 37
    {2280, 1800, 150, 150, "Relais thermique", Couleur::L3, {0.5, 0, false}, {0, false, 0, false}},   // 38
    {1890, 2200, 150, 150, "Relais thermique", Couleur::L1, {0.5, -10, false}, {1, true, -10, true}}, // 39
    {2090, 2200, 150, 150, "Relais thermique", Couleur::L2, {0.5, 0, false}, {1, true, -10, true}},   // 40
    {2280, 2200, 150, 150, "Relais thermique", Couleur::L3, {0.5, 0, false}, {1, true, -10, true}},   // 41
    {2050, 1100, 150, 150, "Disjoncteur", Couleur::Commande, {0.5, 0, false}, {1, true, 0, false}},   // 42
    {4410, 1460, 150, 150, "", Couleur::Commande, {0, 10, false}, {0.5, false, 0, false}},            // 43
    {4410, 1590, 150, 150, "", Couleur::Commande, {0, 20, false}, {0.5, false, 0, false}},            // 44
    {7360, 7380, 160, 160, "", Couleur::Commande, {0.5, 0, false}, {0, false, 0, false}},             // 45
    {7020, 7380, 165, 165, "", Couleur::Commande, {0.5, 0, false}, {0, false, 0, false}},             // 46
    {6930, 4620, 360, 300, "", Couleur::Commande, {0.5, 0, false}, {1, true, 0, false}},              // 47
    {6000, 4620, 360, 300, "", Couleur::Commande, {0.5, 0, false}, {1, true, 0, false}},              // 48
    {6480, 4620, 360, 300, "", Couleur::Commande, {0.5, 0, false}, {1, true, 0, false}},              // 49
    {5330, 5050, 360, 300, "", Couleur::Terre, {0.5, 0, false}, {1, true, 0, false}},                 // 50
    {2530,
     1800,
     150,
     150,
     "Relais thermique",
     Couleur::Commande,
     {0.5, 0, false},
     {0, false, 0, false}}, // 51
    {2530,
     2205,
     150,
     150,
     "Relais thermique",
     Couleur::Commande,
     {0.5, 0, false},
     {0, false, 0, false}},                                                                         // 52
    {1470, 1800, 150, 150, "Contacteur", Couleur::Commande, {0.5, 0, false}, {0, false, 0, false}}, // 53
    {1470, 2190, 150, 150, "Contacteur", Couleur::Neutre, {0.5, 0, false}, {0, false, 0, false}},   // 54
    {1830, 1100, 150, 150, "Disjoncteur", Couleur::Neutre, {0.5, 0, false}, {1, true, -20, true}},  // 55
    {2800,
     1800,
     150,
     150,
     "Relais thermique",
     Couleur::Commande,
     {0.5, 0, false},
     {0, false, 0, false}},                                                                              // 56
    {2800, 2195, 150, 150, "Relais thermique", Couleur::Commande, {0.5, 0, false}, {1, true, 0, false}}, // 57
    {4410, 880, 150, 140, "", Couleur::Commande, {0, 10, false}, {0.5, false, 0, false}},                // 58
    {4410, 1010, 150, 135, "", Couleur::Neutre, {0, 10, false}, {0.5, false, 0, false}},                 // 59
    {4410, 300, 150, 135, "", Couleur::Commande, {0, 20, true}, {0.5, false, -10, true}},                // 60
    {4410, 420, 150, 135, "", Couleur::Neutre, {0, 10, true}, {0.5, false, 0, false}},                   // 61
    {1890, 6000, 1790, 1000, "", Couleur::Aucune, {0, 0, false}, {0, false, 0, false}},                  // 62
};
// Each entry holds a code, a colour, the first and second terminals clicked, the steps and the end
// moves. The two routes of a connection share a code and a colour and swap premiere and seconde.
// In every entry the code is the lower terminal number written before the higher one, so terminals
// 1 and 6 give 16, and 10 and 21 give 1021. Each route's colour matches the colour of both its
// terminals' zones. The reverse route is stored rather than derived, and its lengths can differ by
// a few units: code 110 runs 1210 one way and −1220 back.
const std::vector<Trace> kTraces = {
    {16, Couleur::Terre, 1, 6, {{0, -140}, {680, 0}}, {}},
    {16, Couleur::Terre, 6, 1, {{0, -140}, {-680, 0}}, {}},
    {110, Couleur::Terre, 1, 10, {{0, -140}, {1210, 0}}, {}},
    {110, Couleur::Terre, 10, 1, {{0, -140}, {-1220, 0}}, {}},
    {120, Couleur::Terre, 1, 20, {{0, -140}, {-440, 0}}, {{Extremite::XD, -1, 0, false, 10, true}}},
    {120, Couleur::Terre, 20, 1, {{20, -650}, {430, 0}}, {{Extremite::XA, -1, 0, false, 10, false}}},
    {121,
     Couleur::Terre,
     1,
     21,
     {{0, -140}, {2760, 0}, {0, -1210}, {400, 0}, {0, 190}, {400, 0}, {240, 240}},
     {{Extremite::XD, 1, 0, false, 10, false}}},
    {121,
     Couleur::Terre,
     21,
     1,
     {{0, -130}, {-240, -240}, {-400, 0}, {0, -190}, {-400, 0}, {0, 1220}, {-2750, 0}},
     {{Extremite::XA, 1, 0, false, 10, false}}},
    {218, Couleur::Neutre, 2, 18, {{0, -180}, {-550, 0}, {0, -2550}, {1550, 0}}, {}},
    {218, Couleur::Neutre, 18, 2, {{0, -250}, {-1550, 0}, {0, 2550}, {560, 0}}, {}},
    {315, Couleur::L1, 3, 15, {{0, -210}, {-650, 0}, {0, -2490}, {400, 0}}, {}},
    {315, Couleur::L1, 15, 3, {{0, -220}, {-400, 0}, {0, 2490}, {640, 0}}, {}},
    {319, Couleur::L1, 3, 19, {{0, -210}, {-650, 0}, {0, -2490}, {1740, 0}}, {}},
    {319, Couleur::L1, 19, 3, {{0, -220}, {-1730, 0}, {0, 2490}, {640, 0}}, {}},
    {416, Couleur::L2, 4, 16, {{0, -240}, {-760, 0}, {0, -2430}, {600, 0}}, {}},
    {416, Couleur::L2, 16, 4, {{0, -190}, {-600, 0}, {0, 2430}, {760, 0}}, {}},
    {517, Couleur::L3, 5, 17, {{0, -270}, {-880, 0}, {0, -2370}, {800, 0}}, {}},
    {517, Couleur::L3, 17, 5, {{0, -160}, {-800, 0}, {0, 2370}, {890, 0}}, {}},
    {610, Couleur::Terre, 6, 10, {{0, -140}, {520, 0}}, {{Extremite::XD, 1, 0, false, 10, true}}},
    {610, Couleur::Terre, 10, 6, {{0, -140}, {-530, 0}}, {{Extremite::XA, 1, 0, false, 10, true}}},
    {621,
     Couleur::Terre,
     6,
     21,
     {{0, -140}, {2080, 0}, {0, -1210}, {400, 0}, {0, 190}, {400, 0}, {240, 240}},
     {{Extremite::XD, 1, 0, false, 10, true}}},
    {621,
     Couleur::Terre,
     21,
     6,
     {{0, -130}, {-240, -240}, {-400, 0}, {0, -190}, {-400, 0}, {0, 1220}, {-2080, 0}},
     {{Extremite::XA, 1, 0, false, 10, true}}},
    {622,
     Couleur::Terre,
     6,
     22,
     {{0, 200}, {100, 100}, {0, 1430}, {-760, 0}, {0, 1000}, {-600, 0}},
     {{Extremite::YD, 1, 6, true, 0, false}}},
    {622,
     Couleur::Terre,
     22,
     6,
     {{0, -440}, {600, 0}, {0, -1010}, {760, 0}, {0, -1420}, {-100, -100}},
     {{Extremite::YA, 1, 6, false, 0, false}}},
    {724,
     Couleur::L1,
     7,
     24,
     {{0, 1770}, {-760, 0}, {0, 1010}, {-390, 0}},
     {{Extremite::YD, 1, 7, true, 0, false}}},
    {724,
     Couleur::L1,
     24,
     7,
     {{0, -230}, {390, 0}, {0, -1000}, {760, 0}},
     {{Extremite::YA, 1, 7, false, 0, false}}},
    {739, Couleur::L1, 7, 39, {{0, -310}, {360, 0}}, {{Extremite::XD, -1, 0, false, 10, true}}},
    {739, Couleur::L1, 39, 7, {{0, 230}, {-360, 0}}, {{Extremite::XA, -1, 0, false, 10, true}}},
    {825,
     Couleur::L2,
     8,
     25,
     {{0, 200}, {-60, 90}, {0, 1520}, {-760, 0}, {0, 970}, {130, 0}},
     {{Extremite::YD, 1, 8, true, 0, false}, {Extremite::XD, -1, 0, false, 30, true}}},
    {825,
     Couleur::L2,
     25,
     8,
     {{0, -220}, {-130, 0}, {0, -970}, {760, 0}, {0, -1520}, {60, -90}},
     {{Extremite::YA, 1, 8, false, 0, false}, {Extremite::XA, -1, 0, false, 30, true}}},
    {840, Couleur::L2, 8, 40, {{0, -280}, {420, 0}}, {}},
    {840, Couleur::L2, 40, 8, {{0, 260}, {-420, 0}}, {}},
    {926,
     Couleur::L3,
     9,
     26,
     {{0, 200}, {-140, 120}, {0, 1550}, {-770, 0}, {0, 870}, {650, 0}},
     {{Extremite::YD, 1, 9, true, 0, false}, {Extremite::XD, -1, 0, false, 30, true}}},
    {926,
     Couleur::L3,
     26,
     9,
     {{0, -270}, {-640, 0}, {0, -870}, {770, 0}, {0, -1540}, {140, -120}},
     {{Extremite::YA, 1, 9, true, -10, false}, {Extremite::XA, -1, 0, false, 30, true}}},
    {941, Couleur::L3, 9, 41, {{0, -250}, {480, 0}}, {}},
    {941, Couleur::L3, 41, 9, {{0, 290}, {-480, 0}}, {}},
    {1021,
     Couleur::Terre,
     10,
     21,
     {{0, -140}, {1540, 0}, {0, -1210}, {400, 0}, {0, 190}, {400, 0}, {240, 240}},
     {{Extremite::XD, 1, 0, false, 10, true}}},
    {1021,
     Couleur::Terre,
     21,
     10,
     {{0, -130}, {-240, -240}, {-400, 0}, {0, -190}, {-400, 0}, {0, 1220}, {-1540, 0}},
     {{Extremite::XA, 1, 0, false, 10, true}}},
    {1050,
     Couleur::Terre,
     10,
     50,
     {{0, 180},
      {180, 110},
      {0, 1520},
      {1950, 0},
      {0, -2030},
      {3830, 0},
      {0, 3960},
      {-1400, 0},
      {0, -1290},
      {-200, -200},
      {-840, 0}},
     {{Extremite::YD, 1, 10, true, 0, false}, {Extremite::XD, -1, 0, false, 20, true}}},
    {1050,
     Couleur::Terre,
     50,
     10,
     {{0, 80},
      {830, 0},
      {200, 200},
      {0, 1290},
      {1400, 0},
      {0, -3960},
      {-3830, 0},
      {0, 2030},
      {-1950, 0},
      {0, -1520},
      {-180, -110}},
     {{Extremite::YA, 1, 10, false, 0, false}, {Extremite::XA, -1, 0, false, 20, true}}},
    {1148,
     Couleur::Commande,
     11,
     48,
     {{0, 190},
      {90, 90},
      {0, 1500},
      {1870, 0},
      {0, -2030},
      {3880, 0},
      {0, 4020},
      {-1360, 0},
      {0, -1340},
      {-400, -400}},
     {{Extremite::YD, 1, 11, true, 0, false}, {Extremite::XD, -1, 0, false, 20, true}}},
    {1148,
     Couleur::Commande,
     48,
     11,
     {{0, 270},
      {420, 420},
      {0, 1340},
      {1360, 0},
      {0, -4020},
      {-3880, 0},
      {0, 2030},
      {-1870, 0},
      {0, -1500},
      {-90, -90}},
     {{Extremite::YA, 1, 11, true, 0, false}, {Extremite::XA, -1, 0, false, 20, true}}},
    {1151, Couleur::Commande, 11, 51, {{0, -220}, {1320, 0}, {0, -1230}, {-850, 0}}, {}},
    {1151, Couleur::Commande, 51, 11, {{0, -370}, {860, 0}, {0, 1230}, {-1320, 0}}, {}},
    {1156, Couleur::Commande, 11, 56, {{0, -220}, {1320, 0}, {0, -1230}, {-580, 0}}, {}},
    {1156, Couleur::Commande, 56, 11, {{0, -370}, {590, 0}, {0, 1230}, {-1320, 0}}, {}},
    {1249,
     Couleur::Commande,
     12,
     49,
     {{0, 190}, {0, 1560}, {1800, 0}, {0, -2030}, {3950, 0}, {0, 4080}, {-1340, 0}},
     {{Extremite::YD, 1, 12, true, 0, false}, {Extremite::XD, -1, 0, false, 20, true}}},
    {1249,
     Couleur::Commande,
     49,
     12,
     {{0, 2050}, {1340, 0}, {0, -4080}, {-3950, 0}, {0, 2040}, {-1800, 0}, {0, -1560}},
     {{Extremite::YA, 1, 12, true, 0, false}, {Extremite::XA, -1, 0, false, 20, true}}},
    {1260, Couleur::Commande, 12, 60, {{0, -200}, {1220, 0}, {0, -1370}, {470, 0}, {0, -950}}, {}},
    {1260, Couleur::Commande, 60, 12, {{-470, 0}, {0, 950}, {-470, 0}, {0, 1370}, {-1220, 0}}, {}},
    {1346,
     Couleur::Commande,
     13,
     46,
     {{0, 210}, {350, 100}, {0, 1390}, {1230, 0}, {0, -2040}, {4060, 0}, {0, 4200}, {-950, 0}},
     {{Extremite::YD, 1, 13, false, -10, true}}},
    {1346,
     Couleur::Commande,
     46,
     13,
     {{0, -340}, {950, 0}, {0, -4210}, {-4060, 0}, {0, 2040}, {-1230, 0}, {0, -1390}, {-350, -100}},
     {{Extremite::YA, 1, 13, true, -10, true}}},
    {1347,
     Couleur::Commande,
     13,
     47,
     {{0, 190},
      {-90, 90},
      {0, 1440},
      {1720, 0},
      {0, -2030},
      {4000, 0},
      {0, 4130},
      {-1300, 0},
      {0, -1400},
      {390, -390}},
     {{Extremite::YD, 1, 13, true, 0, false}, {Extremite::XD, -1, 0, false, 20, true}}},
    {1347,
     Couleur::Commande,
     47,
     13,
     {{0, 290},
      {-390, 390},
      {0, 1400},
      {1300, 0},
      {0, -4130},
      {-4000, 0},
      {0, 2030},
      {-1720, 0},
      {0, -1440},
      {90, -90}},
     {{Extremite::XA, -1, 0, false, 30, true}, {Extremite::YA, 1, 13, false, 0, false}}},
    {1444, Couleur::Commande, 14, 44, {{0, -170}, {990, 0}, {0, -1210}, {460, 0}, {0, 160}}, {}},
    {1444, Couleur::Commande, 44, 14, {{-450, 0}, {0, -170}, {-460, 0}, {0, 1220}, {-980, 0}}, {}},
    {1445,
     Couleur::Commande,
     14,
     45,
     {{0, 170}, {320, 130}, {0, 1370}, {1110, 0}, {0, -2030}, {4130, 0}, {0, 4250}, {-650, 0}},
     {{Extremite::YD, 1, 14, true, -10, true}}},
    {1445,
     Couleur::Commande,
     45,
     14,
     {{0, -310}, {650, 0}, {0, -4260}, {-4130, 0}, {0, 2030}, {-1110, 0}, {0, -1370}, {-320, -130}},
     {{Extremite::YA, 1, 14, true, -20, true}}},
    {1519, Couleur::L1, 15, 19, {{0, -220}, {1340, 0}}, {}},
    {1519, Couleur::L1, 19, 15, {{0, -220}, {-1330, 0}}, {}},
    {2730, Couleur::L1, 27, 30, {}, {}},
    {2730, Couleur::L1, 30, 27, {}, {}},
    {2831, Couleur::L2, 28, 31, {}, {}},
    {2831, Couleur::L2, 31, 28, {}, {}},
    {2932, Couleur::L3, 29, 32, {}, {}},
    {2932, Couleur::L3, 32, 29, {}, {}},
    {3336, Couleur::L1, 33, 36, {{0, 200}, {2600, 0}, {0, -1060}, {-1430, 0}}, {}},
    {3336, Couleur::L1, 36, 33, {{0, -320}, {1430, 0}, {0, 1060}, {-2600, 0}}, {}},
    {3437, Couleur::L2, 34, 37, {{0, 170}, {2360, 0}, {0, -1000}, {-1210, 0}}, {}},
    {3437, Couleur::L2, 37, 34, {{0, -290}, {1210, 0}, {0, 1000}, {-2360, 0}}, {}},
    {3538, Couleur::L3, 35, 38, {{0, 140}, {2120, 0}, {0, -940}, {-980, 0}}, {}},
    {3538, Couleur::L3, 38, 35, {{0, -260}, {980, 0}, {0, 940}, {-2120, 0}}, {}},
    {4243, Couleur::Commande, 42, 43, {{0, 150}, {1910, 0}, {0, 130}}, {}},
    {4243, Couleur::Commande, 43, 42, {{-390, 0}, {0, -140}, {-1900, 0}}, {}},
    {5156, Couleur::Commande, 51, 56, {{0, -190}, {260, 0}}, {{Extremite::XD, 1, 0, false, 20, true}}},
    {5156, Couleur::Commande, 56, 51, {{0, -190}, {-250, 0}}, {{Extremite::XA, 1, 0, false, 20, true}}},
    {5253,
     Couleur::Commande,
     52,
     53,
     {{0, 100}, {690, 0}, {0, -870}, {-1750, 0}},
     {{Extremite::YD, 1, 52, false, -10, true}}},
    {5253,
     Couleur::Commande,
     53,
     52,
     {{0, -220}, {1760, 0}, {0, 870}, {-710, 0}},
     {{Extremite::YA, 1, 52, false, -10, true}}},
    {5455,
     Couleur::Neutre,
     54,
     55,
     {{0, 110}, {-1040, 0}, {0, -910}, {1400, 0}},
     {{Extremite::YD, 1, 54, true, 0, false}}},
    {5455,
     Couleur::Neutre,
     55,
     54,
     {{0, 310}, {-1400, 0}, {0, 910}, {1040, 0}},
     {{Extremite::YA, 1, 54, true, 0, false}}},
    {5559, Couleur::Neutre, 55, 59, {{10, 10}, {0, 130}, {2100, 0}, {0, -290}}, {}},
    {5559, Couleur::Neutre, 59, 55, {{-400, 0}, {0, 290}, {-2100, 0}, {0, -130}}, {}},
    {5561, Couleur::Neutre, 55, 61, {{10, 10}, {0, 130}, {2100, 0}, {0, -880}}, {}},
    {5561, Couleur::Neutre, 61, 55, {{-400, 0}, {0, 880}, {-2100, 0}, {0, -130}}, {}},
    {5758, Couleur::Commande, 57, 58, {{0, 220}, {550, 0}, {0, -1230}, {570, 0}, {0, -390}}, {}},
    {5758, Couleur::Commande, 58, 57, {{-430, 0}, {0, 390}, {-570, 0}, {0, 1220}, {-540, 0}}, {}},
    {5961, Couleur::Neutre, 59, 61, {{-400, 0}, {0, -570}}, {{Extremite::YD, -1, 0, false, 10, true}}},
    {5961, Couleur::Neutre, 61, 59, {{-400, 0}, {0, 570}}, {{Extremite::YA, -1, 0, false, 10, true}}},
};

} // namespace

// Zones are numbered from 1, as in the table's trailing comments, so n − 1 is the array index.
// Worked anchor for zone 1, whose entry is {720, 2880, 135, 300, ..., {0.5, −10, false}, {0,
// false, 0, false}}: X = 720 + 0.5 × 135 − 10 = 777.5, and since cE is false the −10 is not
// scaled. Y = 2880 + 0 × 300 + 0 = 2880, the zone's top edge.
const Borne& borne(int n) {
    // An out-of-range n never reads outside the array. Zero or a negative number gives zone 1, and
    // anything above 62 gives zone 62, the message zone, so a bad argument still yields a real
    // zone.
    return kBornes[std::clamp(n, 1, kNombreZones) - 1];
}

// Returns the table itself, so the reference stays valid for the whole run. Worked end move: the
// first route of code 120 carries {XD, −1, 0, false, 10, true}. Image 0 gives a height of 0, so XD
// becomes XD − (0 + 10 × E); with E = 1.5, an XD of 600 becomes 585. Routes 2730, 2831 and 2932
// have no steps, so each is only the closing line from the first terminal to the second.
const std::vector<Trace>& traces() {
    return kTraces;
}

// Returns the distinct connection codes in ascending numeric order, built on the first call and
// kept for the program's life. The flag order that indexCode reports follows this sort, not the
// order of the table. Each code appears in two routes, so the 88 routes give 44 codes.
const std::vector<int>& codes() {
    // The lambda runs once, during the static's initialisation, which C++ performs a single time
    // even when several threads make the first call together.
    static const std::vector<int> c = [] {
        std::vector<int> v;
        // A code is kept only the first time it is met, so the second route of each pair adds
        // nothing. The linear search makes this quadratic, but over only 88 entries.
        for (const Trace& t : kTraces)
            if (std::find(v.begin(), v.end(), t.code) == v.end()) v.push_back(t.code);
        // The sort is numeric, so two-digit codes come first: 16 at index 0, then 110, 120, 121,
        // 218 and so on, up to 5961 at index 43.
        std::sort(v.begin(), v.end());
        return v;
    }();
    return c;
}

// Maps a connection code to its flag index by a linear search of the sorted list; for example, 16
// gives 0, 110 gives 1 and 5961 gives 43. Codes put the lower terminal first, so 61 is not a code
// and gives −1, as does any value absent from the table, 0 included.
int indexCode(int code) {
    const auto& c = codes();
    const auto it = std::find(c.begin(), c.end(), code);
    // The iterator distance is the index; the cast narrows the difference type, and the value
    // always fits because the list holds 44 entries.
    return it == c.end() ? -1 : static_cast<int>(it - c.begin());
}

// Tells which of the three wired triangles a connection is a side of, so its drawn sides can be
// counted. Each triangle has exactly three codes, one for each pair of its corners.
int triangle(int code) {
    switch (code) {
    // Triangle 1: codes 315, 319 and 1519 join terminals 3, 15 and 19 in pairs.
    case 315:
    case 319:
    case 1519:
        return 1;
    // Triangle 2: codes 1151, 1156 and 5156 join terminals 11, 51 and 56 in pairs.
    case 1151:
    case 1156:
    case 5156:
        return 2;
    // Triangle 3: codes 5559, 5561 and 5961 join terminals 55, 59 and 61 in pairs.
    case 5559:
    case 5561:
    case 5961:
        return 3;
    // Every other connection, and any number that is not a code, belongs to no triangle.
    default:
        return 0;
    }
}

} // namespace installation::schemabp
