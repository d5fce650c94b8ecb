// The installation module's operations on its shared state that belong to no one window: the
// hand-over with the launcher, the score display with its sounds, and the pauses.
#pragma once

#include "common/score.h"

#include <QString>
#include <QtGlobal>

namespace forms {
class Form;
}

namespace installation {

class Vestramo;
struct EtatSession;

// The hand-over at start, once per run: the launch flag cleared on file, the hand-over checked (a
// record that cannot be trusted, or a start without the launch flag, gives training mode), and in
// evaluation the trainee's record read with this module's previous run taken off the totals. This
// run's possible points start at 0, like its points. Problems are told in message boxes.
void LirePilote();

// At the close of the main window, in evaluation and only when an answer was scored: this module's
// pair and the totals written into the trainee's record as it is on file at that moment, then the
// hand-over record's BipCoupe. A failed write is told.
void EnregistrerResultats();

// After a window added an answer's points: the answer's sound, the totals, the performance and the
// status band's points and percent, a one-second pause, the verdict faces hidden.
void AfficherScore();
// Plays NomSon unless the sound is off.
void JouerSon();
// A verdict's face on the main window, shown by the window that judged the answer; AfficherScore
// plays its sound and hides the face again.
void montrerVisage(common::Verdict v);

// Sets a component's done flag (true unless told otherwise). The series count goes down once per
// component, when its flag is first set, whichever window sets it and however often.
void markDone(qint16 EtatSession::*doneFlag, qint16 value = -1);

// Pauses that keep handling events.
void Pause1s();
// A window's pause: as those, but over as soon as the window closes. True when the window is
// still open and the program runs, so that what waited may go on; false: it touches no window.
bool Pause(const forms::Form& fenetre, int secondes);

// The whole percent shown for points over possible points: floor(100 x points / possible), at most
// 100, 0 when there are no points (possible > 0).
int pourcentage(int points, int possible);

} // namespace installation
