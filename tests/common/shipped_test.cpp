// The record files installed with the suite: a hand-over file that starts nobody and group files of
// exactly twenty records, blank slots ready for the group editor.
#include "common_fixture.h"

#include "common/ficheutilisateur.h"

using namespace common;

TEST(ShippedRecords, HandOverFileIsOneBlankRecord) {
    QFile f(QStringLiteral(SOURCE_DIR "/data/program/pilote.kor"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray expected(52, ' ');
    for (int at : {0, 1, 14, 15, 16, 17, 18, 19, 50, 51})
        expected[at] = '\0';
    EXPECT_EQ(f.readAll(), expected);
}

TEST(ShippedRecords, GroupsHoldTwentyRecordsWithTheDemoTraineesFirst) {
    setProgramFolder(QStringLiteral(SOURCE_DIR "/data/program"));
    const QStringList names = groupFileNames();
    EXPECT_EQ(names, (QStringList{"DEMO.KM4", "GROUPE1.KM4", "GROUPE2.KM4"}));
    for (const QString& name : names) {
        // One minimum efficiency for the whole group, an option of the group editor: 0.7 for the demo
        // group, 0.5 for the blank ones.
        const QByteArray efficiency = name == QLatin1String("DEMO.KM4") ? QByteArray("\x33\x33\x33\x3F")
                                                                        : QByteArray("\x00\x00\x00\x3F", 4);
        QByteArray blankSlot = FicheUtilisateur::blank();
        blankSlot.replace(30, 4, efficiency);
        QFile f(findEntry(groupsFolder(), name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        ASSERT_EQ(all.size(), 6040) << name.toStdString();
        const int demo = name == QLatin1String("DEMO.KM4") ? 3 : 0;
        for (int n = 0; n < 20; ++n) {
            const QByteArray rec = all.mid(n * 302, 302);
            if (n >= demo) {
                EXPECT_EQ(rec, blankSlot) << name.toStdString() << " record " << n + 1;
                continue;
            }
            const FicheUtilisateur u = FicheUtilisateur::fromBytes(rec);
            EXPECT_EQ(u.code().size(), 3);
            EXPECT_FALSE(u.name().isEmpty());
            EXPECT_TRUE(refusalMessage(u.NomUtilisateur).isEmpty());
            EXPECT_EQ(rec.mid(30, 4), efficiency);
            EXPECT_EQ(rec.mid(18, 12), QByteArray(12, '\0'));
        }
    }
    EXPECT_EQ(readUserRecord(findEntry(groupsFolder(), "demo.km4"), 2).record.name(),
              QStringLiteral("Hugo Lefèvre"));
}
