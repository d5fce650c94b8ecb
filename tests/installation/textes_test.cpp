// The module's numbered texts: read from the table built into the program, exactly as written.
#include "installation/frame/textes.h"

#include <gtest/gtest.h>

using installation::Texte;

TEST(NumberedTexts, KeepEveryCharacterOfTheirText) {
    EXPECT_EQ(Texte(5), QStringLiteral("De quoi s'agit-il ?"));
    EXPECT_EQ(Texte(66), QStringLiteral(" PARFAIT, continuez...")); // its leading blank too
    EXPECT_EQ(Texte(47),
              QStringLiteral("Le déshydrateur doit s’installer sur la ligne liquide, avant la v.e.m."));
    EXPECT_EQ(Texte(129), QStringLiteral("Une température de refoulement supérieure à 90°C contribue à la "
                                         "détérioration de l'huile et fonce sa couleur."));
    EXPECT_EQ(Texte(165), QStringLiteral("Compresseur sémi-hermétique")); // as the module spells it
    EXPECT_TRUE(Texte(2000).isEmpty());
}
