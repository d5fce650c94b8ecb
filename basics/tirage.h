// The label draws of the elementary circuit: every 20th tick of the exercise a label number is drawn
// at random; a label not yet shown takes the next cell of a four-column grid below the circuit. A draw
// that hits a label already shown is lost, so the last labels take longer to come up.
#pragma once

#include <array>
#include <optional>

namespace basics {

inline constexpr int kNombreEtiquettes = 20;
inline constexpr double kGaucheGrille = 120, kHautGrille = 5560;
inline constexpr double kPasHorizontal = 2830, kPasVertical = 440;

struct Case {
    double Left, Top; // twips, never scaled
};

// The cell of the k-th label shown (k = 1 to 20): four columns, five rows.
Case CaseGrille(int k);

struct Placement {
    int numero; // label number 1 to 20
    Case place;
};

// The draw step's state, as the window keeps it from one tick to the next.
class TirageEtiquettes {
  public:
    // One tick of the exercise: the label to place now, if this tick draws one that is not shown.
    std::optional<Placement> Pas();

    int NombreAffichees() const { return NombreAffichees_; }

  private:
    int CompteTirage_ = 0;
    int EtiquetteTiree_ = 0;
    std::array<int, kNombreEtiquettes> EtiquetteAffichee_{};
    int NombreAffichees_ = 0;
    int EtiquettesPlacees_ = 0;
    double GaucheSuivante_ = kGaucheGrille, HautSuivant_ = kHautGrille;
};

} // namespace basics
