/*
 * Rnd and Randomize share one static 64-bit state: Rnd advances it by a fixed step and mixes it
 * into a draw, and Randomize folds a seed into it.
 */
#include "forms/random.h"

#include "forms/clock.h"
#include "forms/detail/services.h"

#include <bit>
#include <cstdint>

namespace forms {

namespace {

struct Generator {
    std::uint64_t state = 0x853c49e6748fea9bULL;
};
Generator& generator() {
    static Generator g;
    return g;
}

// SplitMix64's output function: every bit of the input reaches every bit of the output.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

double Rnd() {
    // A fixed test draw returns without advancing the state.
    if (auto* test = detail::testHooks())
        if (const auto fixed = test->fixedRandom()) return *fixed;
    Generator& g = generator();
    g.state += 0x9e3779b97f4a7c15ULL;
    // The top 53 bits scaled by 2^-53 stay below 1: all ones gives (2^53−1)/2^53.
    return static_cast<double>(mix(g.state) >> 11) * 0x1.0p-53;
}

void Randomize(double seed) {
    Generator& g = generator();
    g.state = mix(g.state ^ std::bit_cast<std::uint64_t>(seed)) + 0x9e3779b97f4a7c15ULL;
}

void Randomize() {
    Randomize(clock().Timer());
}

} // namespace forms
