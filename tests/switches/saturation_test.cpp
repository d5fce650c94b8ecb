// Which saturation table the high-pressure switch reads for each fluid it can mount, and for one it
// does not know: the catalogue's, R404A's serving the fluids without one of their own.
#include "installation/switches/saturation.h"

#include <gtest/gtest.h>

namespace {

TEST(FichierSaturation, EachFluidHasItsTableAndR404AServesTheOthers) {
    const std::pair<const char*, const char*> cas[] = {
        {"R404A", "sat404a.kor"}, {"R134a", "sat134a.kor"}, {"R22", "sat22.kor"},
        {"R407C", "sat404a.kor"}, {"", "sat404a.kor"},
    };
    for (const auto& [fluide, fichier] : cas)
        EXPECT_EQ(installation::fichierSaturation(QString::fromLatin1(fluide)), QString::fromLatin1(fichier))
            << fluide;
}

} // namespace
