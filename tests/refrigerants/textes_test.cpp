// The module's numbered texts come from its table whole, every blank kept.
#include "refrigerants/frame/textes.h"

#include <gtest/gtest.h>

TEST(NumberedTexts, TheTavernoTableHoldsItsTextsWhole) {
    struct Case {
        int number;
        QString expected;
    } cases[] = {
        {424, QStringLiteral("KORMILAN - Taverno")},
        {383, QStringLiteral("La virgule n'est pas acceptée. Merci d'utiliser le point.")},
        // The reminder whole, its word continuer between two double quotes with a blank inside each.
        {484, QStringLiteral("Cliquez sur \" continuer \" pour passer à la question suivante.")},
        {483, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refrigerants::Texte(c.number), c.expected) << c.number;
}
