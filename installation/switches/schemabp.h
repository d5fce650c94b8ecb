// The low-pressure switch's wiring schematic as data: its 62 click zones (61 terminals and the
// message zone) with their design places, tooltips, wire colours and anchors, and the 44
// connections, each with the route of its wire in both click orders. Places and lengths are design
// twips; the form multiplies by the installation picture's scale where the table says so.
#pragma once

#include <vector>

namespace installation::schemabp {

// The conductors.
enum class Couleur { Terre, Neutre, L1, L2, L3, Commande, Aucune };

// X = Left + kW x Width + c (x E when cE); Y = Top + kH x Height (x E when hE) + c (x E when cE).
struct AncreX {
    double kW;
    double c;
    bool cE;
};
struct AncreY {
    double kH;
    bool hE;
    double c;
    bool cE;
};

struct Borne {
    double left, top, width, height;
    const char* infobulle;
    Couleur couleur;
    AncreX x;
    AncreY y;
};
constexpr int kNombreZones = 62;
constexpr int kZoneMessage = 62;
// Zone n, 1 to 62.
const Borne& borne(int n);

// An end moved before the drawing: value := value + signe x (H(image) x (E when hE) + c x (E when cE)),
// where H(image) is the design height of that image (0: none).
enum class Extremite { XD, YD, XA, YA };
struct Deplacement {
    Extremite cible;
    int signe;
    int image;
    bool hE;
    double c;
    bool cE;
};
struct Pas {
    double dx, dy;
};
struct Trace {
    int code;
    Couleur couleur;
    int premiere, seconde; // click order
    std::vector<Pas> pas;  // relative lines after A, then a last line to B
    std::vector<Deplacement> deplacements;
};
// The 88 routes, two per connection.
const std::vector<Trace>& traces();

// The 44 connection codes in the order of their flags, and a code's place among them (-1: none).
const std::vector<int>& codes();
int indexCode(int code);

// The triangles whose sides are counted (1: terminals 3-15-19, 2: 11-51-56, 3: 55-59-61; 0: none).
int triangle(int code);

} // namespace installation::schemabp
