// The module's and the launcher's numbered texts come from their tables with every blank kept.
#include "basics/textes.h"
#include "launcher/textes.h"

#include <gtest/gtest.h>

TEST(NumberedTexts, ThePalundreAndKormilanTablesKeepTheirBlanks) {
    struct Case {
        QString text, expected;
    } cases[] = {
        {basics::Texte(1), QStringLiteral(" Condenseur ")},
        {basics::Texte(23), QStringLiteral("KORMILAN 4   Circuit frigorifique")},
        {basics::Texte(22).mid(93, 18), QStringLiteral("la zone,     où el")},
        {basics::Texte(28), QString()},
        {launcher::TexteNumerote(487), QStringLiteral("Cliquez sur votre nom")},
        {launcher::TexteNumerote(490), QStringLiteral("GROUPE D'UTILISATEURS")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}
