// Judging a label click by where the molecule is.
#include "basics/trajet.h"
#include "basics/zones.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Collects the name of every label that is judged right at a place. The scale is passed through
// unchanged.
std::set<std::string> justes(double left, double top, double echelle = 1) {
    std::set<std::string> names;
    for (const auto& e : basics::kEtiquettes)
        if (basics::ReponseJuste(e.numero, left, top, echelle)) names.insert(e.nom);
    return names;
}

using Names = std::set<std::string>;

TEST(Zones, RightLabelsAlongTheLap) {
    struct Case {
        int tick;
        double left, top;
        Names right;
    };
    const Names evaporateur = {"LabEvaporateur", "LaFroid",  "LaBP",
                               "LaUnInterieur",  "LaVapSat", "LaMelangeLV"};
    const Case cases[] = {
        {0, 3980, 2910, evaporateur},
        {100, 2191, 2376, evaporateur},
        {300, 5969, 1325, {"LaBP", "LaFrais", "LaVapSur", "LaVapeur"}},
        {363, 8204, 1598, {"LabCompresseur", "LaHP", "LaTreCha", "LaUnExterieur", "LaVapSur", "LaVapeur"}},
        {420,
         10431,
         1959,
         {"LabCondenseur", "LaChaud", "LaHP", "LaUnExterieur", "LaVapSat", "LaVapSur", "LaVapeur"}},
        {520, 9859, 3086, {"LabCondenseur", "LaChaud", "LaHP", "LaUnExterieur", "LaVapSat", "LaMelangeLV"}},
        {560, 7770, 3206, {"LaDeshydrateur", "LaHP", "LaLiqSR", "LaLiquide", "LaTiede", "LaUnExterieur"}},
        {620, 4866, 2924, {"LaCapillaire", "LaLiquide", "LaTiede"}},
        {635, 4236, 2924, {}},
    };
    // The place is asserted before the verdict, so a failure here points at the lap and not at the
    // zones.
    for (const Case& c : cases) {
        const auto m = basics::MoleculeApres(c.tick);
        ASSERT_DOUBLE_EQ(m.Left, c.left) << c.tick;
        ASSERT_DOUBLE_EQ(m.Top, c.top) << c.tick;
        EXPECT_EQ(justes(m.Left, m.Top), c.right) << "tick " << c.tick;
        // The same place on a 120-dpi screen gives the same verdicts.
        const auto p = basics::MoleculeApres(c.tick, 0.8);
        // Both the place and the scale are 0.8 times the originals, and the verdicts must not
        // change, so the zones scale with the place.
        EXPECT_EQ(justes(p.Left, p.Top, 0.8), c.right) << "tick " << c.tick << " at 0.8";
    }
}

// The bounds are strict. Left exactly 7670, or Top exactly 2760, is outside; scaling the place and
// the bound together by 0.8 keeps the place outside.
TEST(Zones, BoundsAreOutsideAndTheEvaporatorIsABand) {
    // LabCompresseur: Left 7670-8530, Top 1200-2760.
    EXPECT_FALSE(basics::ReponseJuste(2, 7670, 2000, 1));
    EXPECT_TRUE(basics::ReponseJuste(2, 7671, 2000, 1));
    EXPECT_FALSE(basics::ReponseJuste(2, 8000, 2760, 1));
    EXPECT_FALSE(basics::ReponseJuste(2, 7670 * 0.8, 2000 * 0.8, 0.8));
    // LabEvaporateur whatever the Top.
    EXPECT_TRUE(basics::ReponseJuste(1, 2000, -5000, 1));
    EXPECT_TRUE(basics::ReponseJuste(1, 2000, 99999, 1));
    EXPECT_FALSE(basics::ReponseJuste(1, 4090, 2000, 1));
    // Second rectangle: LaBP on the suction line, LaHP on the liquid line.
    EXPECT_TRUE(basics::ReponseJuste(7, 6000, 1400, 1));
    EXPECT_TRUE(basics::ReponseJuste(4, 6000, 3000, 1));
    EXPECT_FALSE(basics::ReponseJuste(4, 6000, 2000, 1));
}

} // namespace
