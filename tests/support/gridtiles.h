// The fluid grid's first row filled as a trainee who knows it: tiles `from` to `to` (excluded) of the
// série dragged, each onto the empty cell of the row where it is right.
#pragma once

#include "forms/form.h"
#include "forms/testing.h"
#include "refrigerants/grid/fluide.h"
#include "refrigerants/grid/grillefluide.h"

namespace road {

// The column where the first tile landed (0 when it was not among them).
inline int dropRightTiles(int from, int to) {
    auto& grid = forms::form<refrigerants::Fluide>();
    int first = 0;
    for (int i = from; i < to; ++i) {
        forms::Label& tile = grid.Tuile(i);
        for (int col = 1; col <= 8; ++col) {
            if (refrigerants::GrilleFluide::Juste(1, col, tile.Caption(), 1) &&
                grid.Cellule(1, col).Caption().isEmpty()) {
                if (i == 0) first = col;
                forms::testing::drag(tile, grid.Cellule(1, col));
                break;
            }
        }
    }
    return first;
}

} // namespace road
