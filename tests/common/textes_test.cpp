// The one reader of the programs' numbered texts.
#include "common/textes.h"

#include <gtest/gtest.h>

TEST(NumberedTexts, ATableWithABadLineIsRefusedWhole) {
    // Comment and blank lines are skipped, a CRLF ending is dropped, and the text after the tab
    // keeps its spaces.
    const auto ok = common::lireTableTextes("# comment\n\n7\tQuel est son rôle ?\r\n66\t PARFAIT \n");
    EXPECT_TRUE(ok.erreur.isEmpty());
    EXPECT_EQ(ok.textes.value(7), QStringLiteral("Quel est son rôle ?"));
    EXPECT_EQ(ok.textes.value(66), QStringLiteral(" PARFAIT "));
    // A number that is not a number, a repeated number, or a line without a tab each empty the
    // whole table and set an error.
    for (const char* bad : {"7\tun\nsept\tdeux\n", "7\tun\n7\tdeux\n", "7 sans tabulation\n"}) {
        const auto t = common::lireTableTextes(bad);
        EXPECT_TRUE(t.textes.isEmpty()) << bad;
        EXPECT_FALSE(t.erreur.isEmpty()) << bad;
    }
}
