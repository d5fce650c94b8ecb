// Names in the program folder: case-insensitive lookup, plain names, group file listing.
#include "common_fixture.h"

using namespace common;

using Paths = ProgramFolder;

TEST_F(Paths, LookupsIgnoreCase) {
    QDir(dir.path()).mkdir(QStringLiteral("Qcm"));
    put(path("pilote.kor"), "x");
    put(path("Qcm/QCM1.kor"), "x");
    // The name is matched ignoring case, and the result is the name as it is written on disk.
    EXPECT_EQ(findEntry(dir.path(), QStringLiteral("PILOTE.KOR")), path("pilote.kor"));
    // A backslash path from the program folder root is matched part by part, ignoring case.
    EXPECT_EQ(programPath(QStringLiteral("\\QCM\\qcm1.KOR")), path("Qcm/QCM1.kor"));
    // For a file that does not exist yet, the folder part still resolves to the existing "Qcm"
    // while the file name is kept as given.
    EXPECT_EQ(programPath(QStringLiteral("\\QCM\\QCM2.kor")), path("Qcm/QCM2.kor")); // new file, found folder
    EXPECT_EQ(groupsFolder(), path("Groupes"));
    EXPECT_TRUE(findEntry(dir.path(), QStringLiteral("absent.kor")).isEmpty());
}

TEST_F(Paths, PlainNamesStayInTheirFolder) {
    for (const char* good : {"GROUPE1.KM4", "Élèves 2.KM4", "a.b"})
        EXPECT_TRUE(isPlainName(QString::fromUtf8(good))) << good;
    // These are refused: empty names, dot entries, any separator, a drive colon, and wildcard or
    // redirection characters.
    for (const char* bad : {"", ".", "..", "..\\x.KM4", "a/b.KM4", "a\\b", "C:x", "a*b", "a?b", "a|b", "<a>"})
        EXPECT_FALSE(isPlainName(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(isPlainName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
    for (char16_t control : {u'\x01', u'\x7F', u'\x81', u'\x9D'}) // bytes of a record decode to them
        EXPECT_FALSE(isPlainName(QStringLiteral("a") + QChar(control))) << int(control);

    // Slashes and quotes become '_', the second dot of ".." becomes '_', and the space is kept.
    EXPECT_EQ(sanitizedName(QStringLiteral("DUPONT/J.. \"Jo\"")), QStringLiteral("DUPONT_J._ _Jo_"));
    // An empty name becomes "_", so the result is never empty.
    EXPECT_EQ(sanitizedName(QString()), QStringLiteral("_"));
    EXPECT_TRUE(isPlainName(sanitizedName(QStringLiteral("..\\..\\etc"))));
}

TEST_F(Paths, GroupFilesAreListedWhateverTheCaseOfTheirExtension) {
    put(path("Groupes/b.km4"), "");
    put(path("Groupes/A.KM4"), "");
    put(path("Groupes/C.Km4"), "");
    put(path("Groupes/notes.txt"), "");
    QDir(path("Groupes")).mkdir(QStringLiteral("D.KM4"));
    // Only regular files ending in .km4 in any case are listed, ordered without regard to case.
    // The folder D.KM4 and notes.txt are left out.
    EXPECT_EQ(groupFileNames(), (QStringList{"A.KM4", "b.km4", "C.Km4"}));
}

TEST_F(Paths, TheOneResolverKeepsEveryNameInsideItsFolder) {
    QDir(dir.path()).mkpath(QStringLiteral("Son"));
    put(path("Son/SonMM.wav"), "x");
    // Found whatever the case, "\" or "/", from the folder itself too.
    EXPECT_EQ(resolveIn(dir.path(), QStringLiteral("\\SON\\sonmm.WAV")), path("Son/SonMM.wav"));
    EXPECT_EQ(resolveIn(dir.path(), dir.path() + QStringLiteral("\\son\\SONMM.wav")), path("Son/SonMM.wav"));
    // A leading separator is taken as relative to the folder, so the path maps inside it even
    // though no such file exists.
    EXPECT_EQ(resolveIn(dir.path(), QStringLiteral("/etc/passwd")), path("etc/passwd")); // stays inside
    // Parent steps, drive prefixes, "." parts and wildcards give an empty result rather than any
    // path.
    for (const char* bad : {"..\\secret.kor", "Son\\..\\..\\secret.kor", "C:\\secret.kor", "c:secret.kor",
                            ".\\Son\\SonMM.wav", "Son\\a*b.wav"})
        EXPECT_TRUE(resolveIn(dir.path(), QString::fromUtf8(bad)).isEmpty()) << bad;
    // An embedded zero character also gives an empty result.
    EXPECT_TRUE(resolveIn(dir.path(), QStringLiteral("Son/x") + QChar(0) + QStringLiteral(".wav")).isEmpty());
    // programPath applies the same check, so a parent step from the program folder is refused too.
    EXPECT_TRUE(programPath(QStringLiteral("..\\secret.kor")).isEmpty());
}
