// How an installation exercise scores an answer: a step, from the click that starts it to its end.
//
// While a step runs the window's answer controls take nothing, a second start is refused, and the
// close box closes the window only once the step has ended (a window that puts things back at its
// end may hold every close so). The step's waits end as soon as the window closes, whoever closes
// it; after each wait a step whose window is gone stops where it stands and touches no window: what
// it had counted before stays counted, nothing more is scored, shown or written.
//
// A window holds one Etape, starts and ends it around its scoring handler, routes its
// Form_QueryUnload through retenirFermeture, and waits with pause. installation/skeleton/ shows
// the whole shape on a small exercise.
#pragma once

#include "forms/form.h"

namespace installation {

// The answer counted in the module's state: `gagnes` added to the running points, `possibles` to
// this module's possible points, the run marked as answered (its results will be written).
void compterReponse(int gagnes, int possibles);

class Etape {
  public:
    explicit Etape(forms::Form& fenetre) : fenetre_(fenetre) {}

    // Starts a step; false while one runs (the click that asked is refused).
    bool commencer();
    // Starts a step beside those that run, for a window whose steps may overlap (an attempt scored
    // while a message of another still waits): the close waits for the last one's end.
    void commencerAussi();
    // Ends it; a close asked meanwhile is done now.
    void finir();
    bool enCours() const { return enCours_ > 0; }

    // From the window's Form_QueryUnload: during a step the close box (every close, with
    // `toutes`) closes the window at the step's end instead.
    void retenirFermeture(int& Cancel, int UnloadMode, bool toutes = false);

    // A wait of the step, over early when the window closes; false when the window is gone.
    bool pause(int secondes) const;
    bool vivant() const;
    // The score shown, the window held off (disabled) meanwhile: the answer's sound, the points
    // and percent of the status band, a one-second pause, the faces hidden. False when the window
    // closed meanwhile.
    bool afficherScore();

  private:
    forms::Form& fenetre_;
    int enCours_ = 0;
    bool fermerApres_ = false;
};

} // namespace installation
