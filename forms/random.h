#pragma once
// The random generator of the programs: Rnd draws uniformly in [0, 1); Randomize re-seeds it from
// the clock. A seed is mixed into the generator's state instead of replacing it, so re-seeding
// twice in one clock tick never repeats a draw and a "draw again until it differs" loop always
// ends. Tests fix the draws with forms::testing::fixRandom.

namespace forms {

double Rnd();
// Mixes the time of day (forms::Timer()) into the state.
void Randomize();
void Randomize(double seed);

} // namespace forms
