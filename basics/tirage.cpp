/*
 * Places labels in a four-column grid with one random draw every 20 ticks. CaseGrille computes a
 * cell directly, while TirageEtiquettes walks the same cells as labels appear.
 */
#include "basics/tirage.h"

#include "forms/random.h"

#include <cmath>

namespace basics {

Case CaseGrille(int k) {
    // k = 6 gives the second column of the second row: left 120 + 2830 = 2950, top 5560 + 440 =
    // 6000.
    return {kGaucheGrille + kPasHorizontal * ((k - 1) % 4), kHautGrille + kPasVertical * ((k - 1) / 4)};
}

std::optional<Placement> TirageEtiquettes::Pas() {
    if (++CompteTirage_ <= 19) return std::nullopt;
    CompteTirage_ = 0;
    forms::Randomize();
    EtiquetteTiree_ = int(std::floor(kNombreEtiquettes * forms::Rnd())) + 1;
    std::optional<Placement> placed;
    int& affichee = EtiquetteAffichee_[EtiquetteTiree_ - 1];
    if (affichee == 0) {
        placed = Placement{EtiquetteTiree_, {GaucheSuivante_, HautSuivant_}};
        affichee = 1;
        ++NombreAffichees_;
    }
    // The next cell moves only after a new label, and stays put after the twentieth.
    if (NombreAffichees_ > EtiquettesPlacees_) {
        EtiquettesPlacees_ = NombreAffichees_;
        if (NombreAffichees_ % 4 == 0 && NombreAffichees_ < kNombreEtiquettes) {
            GaucheSuivante_ = kGaucheGrille;
            HautSuivant_ += kPasVertical;
        } else if (NombreAffichees_ < kNombreEtiquettes) {
            GaucheSuivante_ += kPasHorizontal;
        }
    }
    return placed;
}

} // namespace basics
