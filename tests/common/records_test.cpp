// The record layouts against fixtures assembled byte by byte from the offset tables.
#include "common/ficheutilisateur.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace common;

namespace {

// Writes v as two little-endian bytes at offset at, in place; nothing checks the bounds, so the
// caller keeps at + 2 within the array.
void putI2(QByteArray& b, int at, qint16 v) {
    qToLittleEndian<qint16>(v, b.data() + at);
}
// Replaces text.size() bytes with a text of the same size, so the bytes after it do not move and
// each field lands exactly at its offset.
void putText(QByteArray& b, int at, const QByteArray& text) {
    b.replace(at, text.size(), text);
}

} // namespace

// Builds the 52 expected bytes field by field from the offsets, compares them with toBytes, then
// reads them back and checks that the same bytes come out again.
TEST(FichePilote, FieldsLieAtTheirOffsets) {
    FichePilote p;
    p.Lancement = 1;
    // fitted pads to 12 characters with blanks, which is why offset 2 holds "ABC" followed by nine
    // spaces.
    p.MotPasse = fitted(QStringLiteral("ABC"), 12);
    p.NumUtilisateur = 7;
    // -1 is stored in two's complement as FF FF at offset 16, and the read-back must return it as
    // -1, not 65535.
    p.BipCoupe = -1;
    p.Reserve1 = 0x1234;
    p.NomGroupe = QStringLiteral("ABCDEFGHIJKL.KM4"); // 16 characters: the last one is lost
    // Two characters, one byte each, padded with 13 blanks to the 15 bytes that run from offset 35
    // to 49.
    p.Reserve2 = QStringLiteral("é’");
    // 300 is 0x012C, stored low byte first as 2C 01 at offset 50.
    p.CompteurQCM = 300;

    // Every byte from 0 to 51 is overwritten below, so the blank fill only shows if an offset is
    // wrong.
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

    // Fifteen characters fill offsets 20 to 34 exactly, so nothing is cut.
    p.NomGroupe = QStringLiteral("ABCDEFGHIJK.KM4"); // 15: kept whole
    EXPECT_EQ(p.toBytes().mid(20, 15), QByteArray("ABCDEFGHIJK.KM4"));
}

// Fixture of 302 zero bytes with each field set at its offset; the values are chosen so that a
// field read from a neighbour's offset would give a different value.
TEST(FicheUtilisateur, FieldsLieAtTheirOffsets) {
    QByteArray b(302, '\0');
    putText(b, 0, "\xE9\x92Z");             // é’Z
    putText(b, 3, "H\xE9l\xE8ne         "); // Hélène
    putI2(b, 18, 1000);
    putI2(b, 20, -2);
    // Offset 22 is not a multiple of 4, so the float has to be read from an unaligned position.
    putText(b, 22, QByteArray("\x00\x00\x40\x3F", 4)); // 0.75f, unaligned
    putText(b, 26, "\xDE\xAD\xBE\xEF");
    putText(b, 30, "\x33\x33\x33\x3F"); // 0.7f
    // Each integer from 34 to 48 gets at * 3 + 1; for example, offset 38 holds 115, the
    // PointsPalundre checked below.
    for (int at = 34; at < 50; at += 2)
        putI2(b, at, qint16(at * 3 + 1));
    putText(b, 50, "RESERVE6");
    // Offsets 58 to 96 hold -at, so AvancementFluide at 58 reads -58 and PossiblePratique at 92
    // reads -92.
    for (int at = 58; at < 98; at += 2)
        putI2(b, at, qint16(-at));
    // Eight blocks of 26 bytes start at 98: text6, text10, four raw bytes, then int1, int2 and
    // int3.
    for (int k = 0; k < 8; ++k) {
        const int at = 98 + 26 * k;
        putText(b, at, QByteArray("bloc") + char('1' + k) + ' ');
        putText(b, at + 6, "dix car.  ");
        putText(b, at + 16, QByteArray(4, char(0xA0 + k)));
        putI2(b, at + 20, qint16(k + 1));
        // Block 7 starts at 280 and its int1 ends at byte 302, the end of the record, so int2 and
        // int3 have no room and are left unset.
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
    // The round trip must give back every byte, the reserved ones too.
    EXPECT_EQ(u.toBytes(), b); // every byte, reserved ones included, goes back as found
}

// The fixture is filled with 0x5A so that every byte reset leaves alone stays visible: code and
// name, EfficaciteMini and Reserve6 survive, the other numbers become zero, and the 16 text bytes
// of each block become blanks.
TEST(FicheUtilisateur, ResetClearsResultsAndBlanksTheReservedTexts) {
    QByteArray b(302, '\x5A');
    // 18 bytes: a three-character code, then a name of 15 characters.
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

// The literal is split so that the hex escape stops at E9 instead of taking the "a" into it; the
// record is only six bytes long.
TEST(FicheUtilisateur, ACutRecordKeepsItsBytesAndReadsTheRestBlank) {
    const FicheUtilisateur u = FicheUtilisateur::fromBytes(QByteArray("123L\xE9"
                                                                      "a"));
    EXPECT_EQ(u.code(), QStringLiteral("123"));
    // The name keeps the three bytes present and is padded with blanks to 15; the missing numbers
    // read as 0.
    EXPECT_EQ(u.NomUtilisateur, QStringLiteral("Léa            "));
    EXPECT_EQ(u.TotalPoints, 0);
    EXPECT_EQ(u.BlocsReserves[0].text10, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(FicheUtilisateur::blank().size(), 302);
    EXPECT_EQ(FichePilote::blank(), FichePilote().toBytes());
}

// Every field by its name against the offset it must have, on a fixture where no two fields hold
// the same value: two fields of one width swapped in the table cannot both read right.
TEST(FicheUtilisateur, EveryFieldReadsFromItsOwnOffset) {
    // 1000 + offset gives each offset its own value, so two fields of the same width swapped in
    // the table would both fail.
    const auto valueAt = [](int at) { return qint16(1000 + at); };
    struct IntegerAt {
        const char* name;
        qint16 FicheUtilisateur::*member;
        int offset;
    };
// #m turns the member name into a string for the failure message.
#define FIELD_AT(m, offset)                                                                                  \
    IntegerAt {                                                                                              \
#m, &FicheUtilisateur::m, offset                                                                     \
    }
    const IntegerAt integers[] = {
        FIELD_AT(TotalPossible, 18),    FIELD_AT(TotalPoints, 20),        FIELD_AT(Reserve2, 34),
        FIELD_AT(Reserve3, 36),         FIELD_AT(PointsPalundre, 38),     FIELD_AT(PossiblePalundre, 40),
        FIELD_AT(Reserve4, 42),         FIELD_AT(PointsVestramo, 44),     FIELD_AT(PossibleVestramo, 46),
        FIELD_AT(Reserve5, 48),         FIELD_AT(AvancementFluide, 58),   FIELD_AT(PointsFluide, 60),
        FIELD_AT(PossibleFluide, 62),   FIELD_AT(AvancementCours, 64),    FIELD_AT(PointsCours, 66),
        FIELD_AT(PossibleCours, 68),    FIELD_AT(AvancementDiag134a, 70), FIELD_AT(PointsDiag134a, 72),
        FIELD_AT(PossibleDiag134a, 74), FIELD_AT(AvancementDiag410A, 76), FIELD_AT(PointsDiag410A, 78),
        FIELD_AT(PossibleDiag410A, 80), FIELD_AT(AvancementQCM, 82),      FIELD_AT(PointsQCM, 84),
        FIELD_AT(PossibleQCM, 86),      FIELD_AT(AvancementPratique, 88), FIELD_AT(PointsPratique, 90),
        FIELD_AT(PossiblePratique, 92), FIELD_AT(Reserve7, 94),           FIELD_AT(Reserve8, 96),
    };
#undef FIELD_AT
    struct BlockIntegerAt {
        const char* name;
        qint16 ReservedBlock::*member;
        int offset; // within the block
    };
    const BlockIntegerAt blockIntegers[] = {{"int1", &ReservedBlock::int1, 20},
                                            {"int2", &ReservedBlock::int2, 22},
                                            {"int3", &ReservedBlock::int3, 24}};

    QByteArray b(302, '\0');
    putText(b, 0, "\xE9\x92Z");
    putText(b, 3, "Nom quinze car.");
    putText(b, 22, QByteArray("\x00\x00\x40\x3F", 4)); // 0.75f
    putText(b, 26, "\xDE\xAD\xBE\xEF");
    putText(b, 30, "\x33\x33\x33\x3F"); // 0.7f
    putText(b, 50, "RESERVE6");
    for (const IntegerAt& f : integers)
        putI2(b, f.offset, valueAt(f.offset));
    for (int k = 0; k < 8; ++k) {
        const int at = 98 + 26 * k;
        putText(b, at, QByteArray("bloc ") + char('1' + k));
        putText(b, at + 6, QByteArray("dix car. ") + char('1' + k));
        putText(b, at + 16, QByteArray(4, char(0xA0 + k)));
        // In block 7, at 280, int1 is written at 300, while int2 at 302 and int3 at 304 fall past
        // the record and are skipped.
        for (const BlockIntegerAt& f : blockIntegers)
            if (at + f.offset < 302) putI2(b, at + f.offset, valueAt(at + f.offset));
    }

    const FicheUtilisateur u = FicheUtilisateur::fromBytes(b);
    EXPECT_EQ(u.CodeUtilisateur, QStringLiteral("é’Z"));
    EXPECT_EQ(u.NomUtilisateur, QStringLiteral("Nom quinze car."));
    EXPECT_EQ(u.Performance, 0.75f);
    EXPECT_EQ(u.Reserve1, QByteArray("\xDE\xAD\xBE\xEF"));
    EXPECT_EQ(u.EfficaciteMini, 0.7f);
    EXPECT_EQ(u.Reserve6, QByteArray("RESERVE6"));
    for (const IntegerAt& f : integers)
        EXPECT_EQ(u.*f.member, valueAt(f.offset)) << f.name << " at " << f.offset;
    for (int k = 0; k < 8; ++k) {
        const int at = 98 + 26 * k;
        const ReservedBlock& block = u.BlocsReserves[k];
        EXPECT_EQ(block.text6, QStringLiteral("bloc %1").arg(k + 1)) << "block " << k;
        EXPECT_EQ(block.text10, QStringLiteral("dix car. %1").arg(k + 1)) << "block " << k;
        EXPECT_EQ(block.bytes4, QByteArray(4, char(0xA0 + k))) << "block " << k;
        for (const BlockIntegerAt& f : blockIntegers) {
            // Offsets past the record are never written, so the cut-off fields must read 0.
            const qint16 expected =
                at + f.offset < 302 ? valueAt(at + f.offset) : 0; // the 8th stops after int1
            EXPECT_EQ(block.*f.member, expected) << "block " << k << " " << f.name;
        }
    }
    EXPECT_EQ(u.toBytes(), b);
}

// The percent every program shows for a pair: floored in integers, negative points included.
TEST(Percent, IsFlooredFromTheIntegerPair) {
    struct Case {
        long long points, possible, percent;
    };
    // The percent is floored: -1 of 3 is -33.3, which gives -34, not the -33 that rounding toward
    // zero would give; 29 of 40 is 72.5, which gives 72.
    for (const Case c : {Case{7, 10, 70}, Case{29, 40, 72}, Case{1, 3, 33}, Case{-2, 40, -5},
                         Case{-1, 3, -34}, Case{0, 5, 0}, Case{40, 40, 100}, Case{32767, 1, 3276700}})
        EXPECT_EQ(common::percentOf(c.points, c.possible), c.percent) << c.points << "/" << c.possible;
}
