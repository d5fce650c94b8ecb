// The record layouts against fixtures assembled byte by byte from the offset tables.
#include "common/ficheutilisateur.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace common;

namespace {

void putI2(QByteArray& b, int at, qint16 v) {
    qToLittleEndian<qint16>(v, b.data() + at);
}
void putText(QByteArray& b, int at, const QByteArray& text) {
    b.replace(at, text.size(), text);
}

} // namespace

TEST(FichePilote, FieldsLieAtTheirOffsets) {
    FichePilote p;
    p.Lancement = 1;
    p.MotPasse = fitted(QStringLiteral("ABC"), 12);
    p.NumUtilisateur = 7;
    p.BipCoupe = -1;
    p.Reserve1 = 0x1234;
    p.NomGroupe = QStringLiteral("ABCDEFGHIJKL.KM4"); // 16 characters: the last one is lost
    p.Reserve2 = QStringLiteral("é’");
    p.CompteurQCM = 300;

    QByteArray expected(52, ' ');
    putText(expected, 0, QByteArray("\x01\x00", 2));
    putText(expected, 2, "ABC         ");
    putText(expected, 14, QByteArray("\x07\x00", 2));
    putText(expected, 16, "\xFF\xFF");
    putText(expected, 18, "\x34\x12");
    putText(expected, 20, "ABCDEFGHIJKL.KM");
    putText(expected, 35, "\xE9\x92             ");
    putText(expected, 50, "\x2C\x01");
    ASSERT_EQ(p.toBytes(), expected);

    const FichePilote back = FichePilote::fromBytes(expected);
    EXPECT_EQ(back.Lancement, 1);
    EXPECT_EQ(back.BipCoupe, -1);
    EXPECT_EQ(back.MotPasse, QStringLiteral("ABC         ")); // read whole, padding included
    EXPECT_EQ(back.groupName(), QStringLiteral("ABCDEFGHIJKL.KM"));
    EXPECT_EQ(back.Reserve2.left(2), QStringLiteral("é’"));
    EXPECT_EQ(back.CompteurQCM, 300);
    EXPECT_EQ(back.toBytes(), expected);

    p.NomGroupe = QStringLiteral("ABCDEFGHIJK.KM4"); // 15: kept whole
    EXPECT_EQ(p.toBytes().mid(20, 15), QByteArray("ABCDEFGHIJK.KM4"));
}

TEST(FicheUtilisateur, FieldsLieAtTheirOffsets) {
    QByteArray b(302, '\0');
    putText(b, 0, "\xE9\x92Z");             // é’Z
    putText(b, 3, "H\xE9l\xE8ne         "); // Hélène
    putI2(b, 18, 1000);
    putI2(b, 20, -2);
    putText(b, 22, QByteArray("\x00\x00\x40\x3F", 4)); // 0.75f, unaligned
    putText(b, 26, "\xDE\xAD\xBE\xEF");
    putText(b, 30, "\x33\x33\x33\x3F"); // 0.7f
    for (int at = 34; at < 50; at += 2)
        putI2(b, at, qint16(at * 3 + 1));
    putText(b, 50, "RESERVE6");
    for (int at = 58; at < 98; at += 2)
        putI2(b, at, qint16(-at));
    for (int k = 0; k < 8; ++k) {
        const int at = 98 + 26 * k;
        putText(b, at, QByteArray("bloc") + char('1' + k) + ' ');
        putText(b, at + 6, "dix car.  ");
        putText(b, at + 16, QByteArray(4, char(0xA0 + k)));
        putI2(b, at + 20, qint16(k + 1));
        if (k < 7) {
            putI2(b, at + 22, qint16(100 + k));
            putI2(b, at + 24, qint16(200 + k));
        }
    }

    const FicheUtilisateur u = FicheUtilisateur::fromBytes(b);
    EXPECT_EQ(u.CodeUtilisateur, QStringLiteral("é’Z"));
    EXPECT_EQ(u.name(), QStringLiteral("Hélène"));
    EXPECT_EQ(u.TotalPossible, 1000);
    EXPECT_EQ(u.TotalPoints, -2);
    EXPECT_EQ(u.Performance, 0.75f);
    EXPECT_EQ(u.Reserve1, QByteArray("\xDE\xAD\xBE\xEF"));
    EXPECT_EQ(u.EfficaciteMini, 0.7f);
    EXPECT_EQ(u.Reserve2, 34 * 3 + 1);
    EXPECT_EQ(u.PointsPalundre, 38 * 3 + 1);
    EXPECT_EQ(u.PossibleVestramo, 46 * 3 + 1);
    EXPECT_EQ(u.Reserve6, QByteArray("RESERVE6"));
    EXPECT_EQ(u.AvancementFluide, -58);
    EXPECT_EQ(u.PossiblePratique, -92);
    EXPECT_EQ(u.Reserve8, -96);
    EXPECT_EQ(u.BlocsReserves[7].text6, QStringLiteral("bloc8 "));
    EXPECT_EQ(u.BlocsReserves[7].int1, 8);
    EXPECT_EQ(u.BlocsReserves[6].int3, 206);
    EXPECT_EQ(u.toBytes(), b); // every byte, reserved ones included, goes back as found
}

TEST(FicheUtilisateur, ResetClearsResultsAndBlanksTheReservedTexts) {
    QByteArray b(302, '\x5A');
    putText(b, 0, "123Camille Durand ");
    putText(b, 30, "\x33\x33\x33\x3F");
    FicheUtilisateur u = FicheUtilisateur::fromBytes(b);
    EffacerResultatsUtilisateur(u);
    const QByteArray after = u.toBytes();

    QByteArray expected(302, '\0');
    putText(expected, 0, "123Camille Durand ");
    putText(expected, 30, "\x33\x33\x33\x3F");
    putText(expected, 50, QByteArray(8, '\x5A'));
    for (int k = 0; k < 8; ++k)
        putText(expected, 98 + 26 * k, QByteArray(16, ' '));
    EXPECT_EQ(after, expected);
}

TEST(FicheUtilisateur, ACutRecordKeepsItsBytesAndReadsTheRestBlank) {
    const FicheUtilisateur u = FicheUtilisateur::fromBytes(QByteArray("123L\xE9"
                                                                      "a"));
    EXPECT_EQ(u.code(), QStringLiteral("123"));
    EXPECT_EQ(u.NomUtilisateur, QStringLiteral("Léa            "));
    EXPECT_EQ(u.TotalPoints, 0);
    EXPECT_EQ(u.BlocsReserves[0].text10, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(FicheUtilisateur::blank().size(), 302);
    EXPECT_EQ(FichePilote::blank(), FichePilote().toBytes());
}
