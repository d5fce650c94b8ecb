/*
 * Counts a window's running steps in enCours_, and keeps in fermerApres_ a close that was asked
 * during a step. finir carries that close out once the count is back to zero.
 */
#include "installation/frame/etape.h"

#include "common/score.h"
#include "forms/numbers.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/modulkorm.h"

#include <utility>

namespace installation {

void compterReponse(int gagnes, int possibles) {
    EtatSession& e = etat();
    e.PointsActuels = common::add16(e.PointsActuels, gagnes);
    e.Utilisateur.PossibleVestramo = common::add16(e.Utilisateur.PossibleVestramo, possibles);
    e.answerScored = true;
}

bool Etape::commencer() {
    if (enCours_ > 0) return false;
    enCours_ = 1;
    fermerApres_ = false;
    return true;
}

void Etape::commencerAussi() {
    // The pending close is cleared only when no step runs, so a close held for an earlier step
    // survives an overlapping start.
    if (enCours_ == 0) fermerApres_ = false;
    ++enCours_;
}

void Etape::finir() {
    if (enCours_ > 0) --enCours_;
    if (enCours_ > 0 || forms::Ended()) return;
    // exchange clears the flag before Unload, so a finir reached again during the unload cannot
    // close twice.
    if (std::exchange(fermerApres_, false) && fenetre_.Loaded()) fenetre_.Unload();
}

void Etape::retenirFermeture(int& Cancel, int UnloadMode, bool toutes) {
    if (enCours_ == 0 || forms::Ended()) return;
    // Without toutes, only the close box is held; a close by code goes through.
    if (!toutes && UnloadMode != forms::vbFormControlMenu) return;
    Cancel = 1;
    fermerApres_ = true;
}

bool Etape::pause(int secondes) const {
    return Pause(fenetre_, secondes);
}

bool Etape::vivant() const {
    return fenetre_.Loaded() && !forms::Ended();
}

bool Etape::afficherScore() {
    if (vivant()) fenetre_.setEnabled(false);
    AfficherScore();
    // The window may close during the one-second pause inside AfficherScore, so vivant is tested
    // again before re-enabling it.
    if (!vivant()) return false;
    fenetre_.setEnabled(true);
    return true;
}

} // namespace installation
