/*
 * Checks the Windows-1252 conversion helpers. Every byte must decode to one character and encode
 * back to itself, and text with no byte in the code page must be named in a refusal or written as
 * '?'. Text is cut or blank-padded to a fixed width and stripped again.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

using namespace common;

// Decoding all 256 byte values and encoding the result must give back the same 256 bytes, so the
// two directions are exact inverses, the undefined codes included.
TEST(Cp1252, EveryByteDecodesAndComesBackUnchanged) {
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = decodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0xE9), QChar(0x00E9)); // é
    EXPECT_EQ(text.at(0x92), QChar(0x2019)); // ’
    EXPECT_EQ(text.at(0x80), QChar(0x20AC)); // €
    EXPECT_EQ(text.at(0x81), QChar(0x0081)); // undefined: the C1 control of that number
    EXPECT_EQ(text.at(0x9D), QChar(0x009D));
    EXPECT_EQ(encodeCp1252(text), all);
    EXPECT_TRUE(unencodable(text).isEmpty());
}

// 0x80 to 0x9F is where Windows-1252 departs from Latin-1: every code against the published table
// (the five undefined codes stay the C1 control of their number).
TEST(Cp1252, TheRange80To9FMatchesThePublishedTable) {
    static constexpr char16_t kTable[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i) {
        const char byte = char(0x80 + i);
        const QString text = decodeCp1252(QByteArrayView(&byte, 1));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text.at(0).unicode(), kTable[i]) << "code 0x" << std::hex << 0x80 + i;
        EXPECT_EQ(encodeCp1252(QString(QChar(kTable[i]))), QByteArray(1, byte))
            << "code 0x" << std::hex << 0x80 + i;
    }
}

TEST(Cp1252, FrenchTextEncodesToItsBytes) {
    // Each accented letter, the typographic apostrophe and the œ ligature encode to one byte each,
    // so these 12 characters give exactly 12 bytes.
    EXPECT_EQ(encodeCp1252(QStringLiteral("Hélène l’œuf")), QByteArray("H\xE9l\xE8ne l\x92\x9C"
                                                                       "uf"));
}

TEST(Cp1252, CharactersOutsideTheCodePageAreNamedInTheRefusal) {
    // Ł occurs twice but is listed once, and ó has a byte in the code page, so the result holds
    // each unencodable character once, in order of first appearance.
    EXPECT_EQ(unencodable(QStringLiteral("Łukasz → Łódź")), QStringLiteral("Ł→ź"));
    EXPECT_EQ(refusalMessage(QStringLiteral("Łukasz")),
              QStringLiteral("Le caractère « Ł » ne peut pas être enregistré."));
    // The emoji is two UTF-16 units in a QString, yet the message quotes it whole as one
    // character.
    EXPECT_EQ(refusalMessage(QStringLiteral("A\U0001F600")),
              QStringLiteral("Le caractère « \U0001F600 » ne peut pas être enregistré."));
    EXPECT_TRUE(refusalMessage(QStringLiteral("Élève n° 3 – 50 €")).isEmpty());
    // Plain encoding writes '?' for a character it cannot store instead of refusing.
    EXPECT_EQ(encodeCp1252(QStringLiteral("a→b")), QByteArray("a?b"));
}

TEST(Cp1252, FittingKeepsTheFirstCharactersAndPadsWithBlanks) {
    EXPECT_EQ(fitted(QStringLiteral("ABC"), 12), QStringLiteral("ABC         "));
    // A 16-character name fitted to 15 loses only its last character, the final 4.
    EXPECT_EQ(fitted(QStringLiteral("ABCDEFGHIJKL.KM4"), 15), QStringLiteral("ABCDEFGHIJKL.KM"));
    // The width counts bytes after encoding: é and ’ take one byte each, so two blanks fill the
    // remaining 2 of the 4.
    EXPECT_EQ(encodeFitted(QStringLiteral("é’"), 4), QByteArray("\xE9\x92  "));
    EXPECT_EQ(encodeFitted(QString(), 3), QByteArray("   "));
    // Only trailing blanks and zero characters are stripped; the leading space stays.
    EXPECT_EQ(withoutPadding(QStringLiteral(" Léa   ")), QStringLiteral(" Léa"));
    EXPECT_EQ(withoutPadding(QString(3, QChar(0))), QString());
}
