// The basics module's record keeping and scoring: the start from the hand-over record, the score
// display, the recording of one answer, the SUITE button and the exit write. The windows call these;
// they work on the module state (basics/etatsession.h).
#pragma once

namespace forms {
class Form;
}

namespace basics::ModGene {

// Reads the hand-over record once per run. When the launcher did not start the module it shows the
// refusal, ends the program and returns false, having written nothing. Otherwise it clears the launch
// flag on file at once, reads the trainee's record when the hand-over names one that can be trusted
// (else it says why and runs in training mode) and takes this module's previous pair off the totals.
bool LirePilote();

// Copies the running points into the user record, works out the performance and writes the points
// (panel 6) and the percent (panel 8).
void AfficherScore();

// Records one answer worth `PointsPossibles` that earned `PointsGagnes`: sound, face, totals, score,
// then a pause of 1.5 seconds during which every window goes on working, then the neutral face.
void CompterPoints();

void ActiverSuite();
void DesactiverSuite();

// Plays `NomSon` (relative to the program folder) through the sound window, without waiting.
void JouerSon();

// At exit: writes the trainee's pair and the hand-over record back when answers were scored in this
// run, through the shared write-back (what other programs stored meanwhile is kept).
void EnregistrerResultats();

// Gives an exercise window its size and place: centred across a screen wider than the window and a
// third of the way down, at the top left of a smaller one.
void PlacerExercice(forms::Form& fenetre);

// The status bar's panels that the module writes, numbered from 1 as the bar counts them.
namespace panneaux {
inline constexpr int Date = 1, Utilisateur = 4, Points = 6, Performance = 8, Visage = 9, Minutes = 11,
                     Secondes = 13;
}

// Face pictures of the main window's image list.
inline constexpr int kVisageSourire = 4, kVisageRire = 5, kVisageNormal = 7, kVisageTriste = 8;

} // namespace basics::ModGene
