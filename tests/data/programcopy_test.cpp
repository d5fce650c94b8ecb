// The test fixtures' program folder: the records are copies of the test's own, everything else links
// to one frozen copy that reads as the build's files do, and a test that writes into a link fails.
#include "common/paths.h"
#include "support/programcopy.h"

#include <QFile>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray buildFile(const QString& name) {
    QFile f(QDir(QStringLiteral(PROGRAM_DIR)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

nlink_t links(const QString& file) {
    struct stat st {};
    return ::stat(file.toStdString().c_str(), &st) == 0 ? st.st_nlink : 0;
}

struct Entry {
    const char* name;
    bool linked;
};

TEST(ProgramCopy, RecordsAreTheTestsOwnAndTheRestLinksReadAsTheBuildsFiles) {
    ProgramCopy c;
    ASSERT_TRUE(c.copy());
    for (const Entry& e :
         {Entry{"pilote.kor", false}, Entry{"Groupes/DEMO.KM4", false}, Entry{"QCM/QCM1.kor", false},
          Entry{"QCMCV2L.KOR", false}, Entry{"Installation.bmp", true}, Entry{"Son/SonMM.wav", true},
          Entry{"sat22.kor", true}, Entry{"ImQcm/Voyant.jpg", true}}) {
        const QString name = QString::fromUtf8(e.name);
        ASSERT_FALSE(buildFile(name).isEmpty()) << e.name;
        EXPECT_EQ(c.readFile(name), buildFile(name)) << e.name;
        EXPECT_EQ(links(c.path(name)) > 1, e.linked) << e.name;
        // Found whatever the case of its name, as the programs look for their files.
        const qsizetype slash = name.lastIndexOf(u'/');
        EXPECT_EQ(common::findEntry(QFileInfo(c.path(name)).path(), name.mid(slash + 1).toUpper(), true),
                  c.path(name))
            << e.name;
    }
    EXPECT_EQ(links(QDir(QStringLiteral(PROGRAM_DIR)).filePath(QStringLiteral("Installation.bmp"))), 1u)
        << "the build's own files are never linked";
    EXPECT_FALSE(QFile::exists(c.path(QStringLiteral("VESTRAMO")))) << "no program";
}

TEST(ProgramCopy, WriteFileAndOwnMakeALinkedFileTheTestsOwn) {
    const QByteArray picture = buildFile(QStringLiteral("Installation.bmp"));
    const QByteArray sound = buildFile(QStringLiteral("Son/SonMM.wav"));
    {
        ProgramCopy c;
        ASSERT_TRUE(c.copy());
        c.writeFile(QStringLiteral("Installation.bmp"), "BM");
        EXPECT_EQ(c.readFile(QStringLiteral("Installation.bmp")), "BM");
        c.own(QStringLiteral("Son/SonMM.wav"));
        QFile f(c.path(QStringLiteral("Son/SonMM.wav")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("RIFF");
    } // and no failure
    ProgramCopy next;
    ASSERT_TRUE(next.copy());
    EXPECT_EQ(next.readFile(QStringLiteral("Installation.bmp")), picture);
    EXPECT_EQ(next.readFile(QStringLiteral("Son/SonMM.wav")), sound);
    EXPECT_EQ(buildFile(QStringLiteral("Installation.bmp")), picture);
}

// A write into a linked file, of the bytes that were there; the guard sees the write all the same. On
// a frozen copy of its own, which the write spoils for no other test.
void writeIntoALink(const std::filesystem::path& frozenRoot) {
    ProgramCopy c(frozenRoot);
    ASSERT_TRUE(c.copy());
    QFile f(c.path(QStringLiteral("Son/SonMM.wav")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(4);
    f.seek(0);
    f.write(head);
}

TEST(ProgramCopy, ATestThatWritesIntoALinkedFileFailsNamingItAndHowToOwnIt) {
    const QTemporaryDir frozen(QStringLiteral(PROGRAM_DIR "/../tests/frozen-guard-XXXXXX"));
    ASSERT_TRUE(frozen.isValid());
    const std::filesystem::path root = frozen.path().toStdString();
    EXPECT_NONFATAL_FAILURE(writeIntoALink(root),
                            "Son/SonMM.wav was changed in place, a file that the test's "
                            "program folder shares with every other test");
    // The frozen copy is made again for the next test, which the guard watches as well.
    EXPECT_NONFATAL_FAILURE(writeIntoALink(root), "call own(\"Son/SonMM.wav\") before the test writes it");
    ProgramCopy next(root);
    ASSERT_TRUE(next.copy());
    EXPECT_GT(links(next.path(QStringLiteral("Son/SonMM.wav"))), 1u);
    EXPECT_EQ(next.readFile(QStringLiteral("Son/SonMM.wav")), buildFile(QStringLiteral("Son/SonMM.wav")));
}

} // namespace
