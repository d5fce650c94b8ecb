// Opening, reading and writing record files, and what becomes of missing, short and protected files.
#include "common_fixture.h"
#include "support/protectedfile.h"

#include "common/ficheutilisateur.h"
#include "common/recordfile.h"

#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

using namespace common;

using RecordFiles = ProgramFolder;

TEST_F(RecordFiles, AMissingHandOverFileReadsBlankAndIsCreatedByItsFirstWrite) {
    const Loaded<FichePilote> read = readPilote();
    EXPECT_EQ(read.state, RecordState::FileMissing);
    EXPECT_EQ(read.message, QStringLiteral("Le fichier « pilote.kor » est introuvable."));
    EXPECT_EQ(read.record.toBytes(), FichePilote().toBytes()); // zero numbers, blank texts
    EXPECT_FALSE(QFileInfo::exists(path("pilote.kor")));       // reading creates nothing

    ASSERT_TRUE(writeRecord(pilotePath(), 52, 1, FichePilote().toBytes(), Creation::OnWrite).ok);
    EXPECT_EQ(QFileInfo(path("pilote.kor")).size(), 52);
    EXPECT_TRUE(readPilote().whole());
}

TEST_F(RecordFiles, ShortFilesKeepTheBytesPresentAndSaySo) {
    QByteArray head = pattern(20, 1);
    head[0] = 1;
    head[1] = 0;
    put(path("pilote.kor"), head);
    const Loaded<FichePilote> p = readPilote();
    EXPECT_EQ(p.state, RecordState::Partial);
    EXPECT_EQ(p.message, QStringLiteral("L’enregistrement n° 1 du fichier « pilote.kor » est incomplet."));
    EXPECT_EQ(p.record.Lancement, 1);
    EXPECT_EQ(p.record.toBytes().left(20), head);
    EXPECT_EQ(p.record.NomGroupe, QString(15, QLatin1Char(' ')));

    const QString group = path("Groupes/COURT.KM4");
    put(group, pattern(302 * 2 + 10, 2));
    const QList<Loaded<FicheUtilisateur>> all = readGroup(group);
    ASSERT_EQ(all.size(), 20);
    EXPECT_TRUE(all[1].whole());
    EXPECT_EQ(all[2].state, RecordState::Partial);
    EXPECT_EQ(all[3].state, RecordState::Absent);
    EXPECT_EQ(all[3].message, QStringLiteral("L’enregistrement n° 4 du fichier « COURT.KM4 » est absent."));
    EXPECT_EQ(all[19].record.toBytes(), FicheUtilisateur::blank());
}

TEST_F(RecordFiles, WritingReplacesInPlaceAndPastTheEndFillsTheGapWithBlankRecords) {
    const QString group = path("Groupes/G.KM4");
    put(group, pattern(302 * 2, 3));
    const QByteArray one = pattern(302, 4);
    {
        RecordFile file(group, 302, Creation::Never);
        ASSERT_TRUE(file.write(2, one).ok);
        ASSERT_TRUE(file.write(5, one, FicheUtilisateur::blank()).ok);
    }
    const QByteArray on = get(group);
    ASSERT_EQ(on.size(), 302 * 5);
    EXPECT_EQ(on.left(302), pattern(302, 3).left(302));
    EXPECT_EQ(on.mid(302, 302), one);
    EXPECT_EQ(on.mid(604, 302), FicheUtilisateur::blank());
    EXPECT_EQ(on.mid(906, 302), FicheUtilisateur::blank());
    EXPECT_EQ(on.mid(1208), one);
}

TEST_F(RecordFiles, FilesThatMustNotBeCreatedOrWrittenAreLeftAlone) {
    const QString group = path("Groupes/ABSENT.KM4");
    const FileStatus s = writeRecord(group, 302, 1, FicheUtilisateur::blank(), Creation::Never);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message,
              QStringLiteral("Le fichier « ABSENT.KM4 » est introuvable : l’enregistrement n’a pas "
                             "été fait."));
    EXPECT_FALSE(QFileInfo::exists(group));

    put(path("sat404a.kor"), "data");
    EXPECT_FALSE(writeRecord(path("sat404a.kor"), 4, 1, "xxxx", Creation::ReadOnly).ok);
    EXPECT_EQ(get(path("sat404a.kor")), QByteArray("data"));
    EXPECT_EQ(readRecord(path("cuaderno.kor"), 1000, 1).state, RecordState::FileMissing);
    EXPECT_FALSE(QFileInfo::exists(path("cuaderno.kor")));
}

TEST_F(RecordFiles, AFailedWriteIsReported) {
    // A hand-over file in a folder that does not exist cannot be created.
    setProgramFolder(path("nulle-part"));
    const FileStatus lost = writeRecord(pilotePath(), 52, 1, FichePilote().toBytes(), Creation::OnWrite);
    EXPECT_FALSE(lost.ok);
    EXPECT_TRUE(lost.message.startsWith(QStringLiteral("Le fichier « pilote.kor » ne peut pas être écrit")));

    // A group file that is in fact a folder.
    QDir(path("Groupes")).mkdir(QStringLiteral("DOSSIER.KM4"));
    EXPECT_FALSE(
        writeRecord(path("Groupes/DOSSIER.KM4"), 302, 1, FicheUtilisateur::blank(), Creation::Never).ok);
    EXPECT_EQ(readRecord(path("Groupes/DOSSIER.KM4"), 302, 1).state, RecordState::Unreadable);

    // A write that fails after the opening: a device that is always full, even for the superuser.
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        const FileStatus full =
            writeRecord(QStringLiteral("/dev/full"), 52, 1, FichePilote().toBytes(), Creation::Never);
        EXPECT_FALSE(full.ok);
        EXPECT_EQ(full.message, QStringLiteral("L’écriture dans le fichier « full » a échoué (disque plein "
                                               "ou protégé en écriture ?)."));
    }
}

// A write that the file-size limit (ulimit -f) cuts short is told, and leaves the file as it was:
// the part of the record, or of the blank records before it, that went in under the limit is taken
// back, so that no record is read whole that was never written.
TEST_F(RecordFiles, AWriteCutShortByTheFileSizeLimitLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        int length; // of the file before, in bytes
        int number; // the record written
        rlim_t limit;
    };
    const Case cases[] = {
        {"a record added at the end, cut inside it", 302 * 2, 3, 302 * 2 + 100},
        {"past the end, cut in the blank record before it", 302, 3, 302 + 100},
        {"past the end, cut inside it", 302, 3, 302 * 2 + 100},
        {"a short last record completed, cut inside it", 302 * 2 + 151, 3, 302 * 2 + 200},
        {"in place, across the limit", 302 * 4, 2, 302 + 100},
    };
    // As the programs' start sets it: the system refuses the write instead of ending the program.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString group = path("Groupes/LIMITE.KM4");
        const QByteArray before = pattern(c.length, 7);
        put(group, before);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = c.limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
        const FileStatus s =
            writeRecord(group, 302, c.number, pattern(302, 8), Creation::Never, FicheUtilisateur::blank());
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.message,
                  QStringLiteral("L’écriture dans le fichier « LIMITE.KM4 » a échoué (disque plein "
                                 "ou protégé en écriture ?)."));
        EXPECT_EQ(get(group).size(), before.size());
        EXPECT_EQ(get(group), before);
    }
    std::signal(SIGXFSZ, previous);
}

// The refusal runs for every user, the superuser included (as CI runs).
TEST_F(RecordFiles, AProtectedFileIsNotWrittenAndKeepsItsBytes) {
    ASSERT_TRUE(QDir(path("Groupes")).mkdir(QStringLiteral("protege")));
    const ProtectedFile group(path("Groupes/protege"), QStringLiteral("PROTEGE.KM4"), pattern(6040, 5));
    ASSERT_TRUE(group.error().isEmpty()) << group.error().toStdString();
    const FileStatus status = writeRecord(group.path(), 302, 1, FicheUtilisateur::blank(), Creation::Never);
    EXPECT_FALSE(status.ok);
    EXPECT_TRUE(status.message.contains(QStringLiteral("PROTEGE.KM4"))) << status.message.toStdString();
    EXPECT_EQ(get(group.path()), pattern(6040, 5));
}

TEST_F(RecordFiles, ARecordStartingExactlyAtTheEndOfTheFileIsAbsentNotIncomplete) {
    const QString group = path("Groupes/DEUX.KM4");
    put(group, pattern(302 * 2, 6));
    RecordFile file(group, 302, Creation::Never);
    EXPECT_EQ(file.recordCount(), 2);
    EXPECT_TRUE(file.read(2).whole());
    const RecordRead third = file.read(3);
    EXPECT_EQ(third.state, RecordState::Absent);
    EXPECT_TRUE(third.bytes.isEmpty());
    EXPECT_EQ(third.message, QStringLiteral("L’enregistrement n° 3 du fichier « DEUX.KM4 » est absent."));
    put(path("vide.kor"), {});
    EXPECT_EQ(readRecord(path("vide.kor"), 52, 1).state, RecordState::Absent);
}
