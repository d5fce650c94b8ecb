// The quiz records against fixtures assembled byte by byte, the record counts of quiz and result
// files, and the names of result files.
#include "common_fixture.h"

#include "common/ficheqcm.h"

#include <QFileInfo>
#include <QtEndian>

using namespace common;

namespace {

// QByteArray::replace overwrites exactly text.size() bytes at the offset, so the buffer keeps its
// length and each field lands on a zero-filled fixture at its place.
void putText(QByteArray& b, int at, const QByteArray& text) {
    b.replace(at, text.size(), text);
}

// This one moment stamps every result test; it shows up in DateHeure as "08/12/2022 - 14:30:15"
// and in result file names as the digits 2120814301.
const QDateTime kExampleTime(QDate(2022, 12, 8), QTime(14, 30, 15)); // 8 December 2022, 14:30:15

} // namespace

TEST(FicheQuestionQCM, FieldsLieAtTheirOffsetsAndRoundTrip) {
    FicheQuestionQCM q;
    q.Question = QStringLiteral("Où s’évapore le fluide ?");
    q.ReponseA = QStringLiteral("Dans le condenseur");
    q.ReponseB = QStringLiteral("Dans l’évaporateur");
    q.ReponseC = QString(160, QLatin1Char('c')); // cut to its 150 characters
    // ReponseD and NomImage never set: zero bytes
    q.BonneReponse = QStringLiteral("b");
    q.Theme = QStringLiteral("Cycle frigorifique de base"); // 26 characters: cut to 20

    // The record is 791 bytes: texts of 150 bytes at 0, 150, 300 and 450, with bytes 600 to 749
    // left zero here. The answer letter sits at 750, the image name in 20 bytes at 751 and the
    // theme in 20 bytes at 771. Set texts are padded with blanks; fields never set stay zero.
    QByteArray expected(791, '\0');
    // The 24 characters of the question become 24 single bytes, then 126 blanks fill the field.
    putText(expected, 0, QByteArray("O\xF9 s\x92\xE9vapore le fluide ?").leftJustified(150, ' '));
    putText(expected, 150, QByteArray("Dans le condenseur").leftJustified(150, ' '));
    putText(expected, 300, QByteArray("Dans l\x92\xE9vaporateur").leftJustified(150, ' '));
    // The 160 characters are cut to exactly 150, so no padding follows.
    putText(expected, 450, QByteArray(150, 'c'));
    putText(expected, 750, "b");
    // Theme holds 20 bytes, so "Cycle frigorifique de base" loses its last 6 characters.
    putText(expected, 771, "Cycle frigorifique d");
    ASSERT_EQ(q.toBytes(), expected);

    const FicheQuestionQCM back = FicheQuestionQCM::fromBytes(expected);
    // Reading keeps the padding blanks, which is why the question is trimmed before comparing.
    EXPECT_EQ(back.Question.trimmed(), QStringLiteral("Où s’évapore le fluide ?"));
    EXPECT_EQ(back.ReponseC, QString(150, QLatin1Char('c')));
    // Unset fields read back as zero characters; fieldText turns them into an empty string.
    EXPECT_EQ(fieldText(back.ReponseD), QString());
    EXPECT_EQ(fieldText(back.NomImage), QString());
    EXPECT_EQ(back.BonneReponse, QStringLiteral("b"));
    EXPECT_EQ(back.Theme, QStringLiteral("Cycle frigorifique d"));
    // Writing the decoded record again must give every byte back, padding included.
    EXPECT_EQ(back.toBytes(), expected);

    // A record that was never filled is zeros, and a text ends at its first zero byte.
    EXPECT_EQ(FicheQuestionQCM().toBytes(), QByteArray(791, '\0'));
    QByteArray withZeros = expected;
    // The explicit length of 20 keeps the embedded zeros, which a plain literal would stop at.
    putText(withZeros, 751, QByteArray("pompe.gif\0old.bmp\0\0\0", 20));
    const FicheQuestionQCM image = FicheQuestionQCM::fromBytes(withZeros);
    EXPECT_EQ(fieldText(image.NomImage), QStringLiteral("pompe.gif"));
    EXPECT_EQ(image.toBytes(), withZeros); // the bytes after the zero go back as they were
}

TEST(FicheReponseQCM, FieldsLieAtTheirOffsetsAndRoundTrip) {
    FicheReponseQCM r;
    r.NomUtilisateur = QStringLiteral("Hélène D’Arc");
    r.NomQCM = nomQCM(QStringLiteral("refrigerants.kor"));
    r.DateHeure = dateHeureQCM(kExampleTime);
    r.NumQuestion = 300;
    r.Theme = QStringLiteral("Les fluides frigorigènes");
    r.BonneReponse = QStringLiteral("c");
    r.ReponseUtilisateur = QStringLiteral("c");
    r.Points = 10;

    // The record is 72 bytes: name 0–14, quiz name 15–24, date 25–45, question number 46–47, theme
    // 48–67, right and chosen letters at 68 and 69, points 70–71.
    QByteArray expected(72, '\0');
    // The 12-character name takes 12 bytes plus 3 blanks. The literal is split after \x92 because
    // 'A' is a hex digit and would otherwise extend the escape.
    putText(expected, 0,
            "H\xE9l\xE8ne D\x92"
            "Arc   ");
    // nomQCM drops ".kor" and keeps the first 10 characters of "refrigerants".
    putText(expected, 15, "refrigeran");
    putText(expected, 25, "08/12/2022 - 14:30:15");
    // 300 is 0x012C, stored low byte first.
    putText(expected, 46, QByteArray("\x2C\x01", 2));
    putText(expected, 48, "Les fluides frigorig");
    putText(expected, 68, "cc");
    // The 10 points are stored low byte first as well.
    putText(expected, 70, QByteArray("\x0A\x00", 2));
    ASSERT_EQ(r.toBytes(), expected);

    const FicheReponseQCM back = FicheReponseQCM::fromBytes(expected);
    // The name comes back with its three padding blanks still in place.
    EXPECT_EQ(back.NomUtilisateur, QStringLiteral("Hélène D’Arc   "));
    EXPECT_EQ(back.NumQuestion, 300);
    EXPECT_EQ(back.Points, 10);
    EXPECT_EQ(back.toBytes(), expected);
    EXPECT_EQ(FicheReponseQCM().toBytes(), QByteArray(72, '\0'));

    // A record with zero bytes in its texts (a letter never chosen) goes back byte for byte.
    QByteArray zeros = expected;
    // A name ended by zeros, not blanks, takes 15 bytes given by explicit length so the zeros
    // belong to the field.
    putText(zeros, 0, QByteArray("Paul\0\0\0\0\0\0\0\0\0\0\0", 15));
    // Zeroing byte 68 leaves the right-answer letter empty while the chosen letter at 69 stays
    // 'c'.
    zeros[68] = '\0';
    const FicheReponseQCM z = FicheReponseQCM::fromBytes(zeros);
    EXPECT_EQ(fieldText(z.NomUtilisateur), QStringLiteral("Paul"));
    EXPECT_EQ(fieldText(z.BonneReponse), QString());
    EXPECT_EQ(z.toBytes(), zeros);
}

TEST(QuizNames, QuizNameAndDateOfAnAnswer) {
    // The quiz name is the file name without its extension, at most 10 characters.
    EXPECT_EQ(nomQCM(QStringLiteral("QCM12.kor")), QStringLiteral("QCM12"));
    EXPECT_EQ(nomQCM(QStringLiteral("refrigerants.kor")), QStringLiteral("refrigeran"));
    // A name that is only an extension gives an empty quiz name.
    EXPECT_EQ(nomQCM(QStringLiteral(".kor")), QString());
    // Each part is zero-padded to two digits, with the year in four digits.
    EXPECT_EQ(dateHeureQCM(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5))),
              QStringLiteral("02/01/2023 - 03:04:05"));
}

// The question count rounds length/791 to the nearest whole record. 395/791 is under half, giving
// 0, and 396 gives 1. A 2^40-byte file still gives 1390027342 with no overflow, and the count is
// not capped at 41.
TEST(QuizCounts, QuestionsAndAnswersByFileLength) {
    const struct {
        qint64 length;
        int questions;
    } quizzes[] = {{0, 0},
                   {395, 0},
                   {396, 1},
                   {791, 1},
                   {3 * 791, 3},
                   {3 * 791 + 395, 3},
                   {3 * 791 + 396, 4},
                   {41 * 791, 41},
                   {42 * 791, 42},
                   {qint64(1) << 40, 1390027342}};
    for (const auto& c : quizzes)
        EXPECT_EQ(countQuestions(c.length), c.questions) << c.length;

    // The answer count rounds length/72, with exact halves going to the even count: 36 gives 0,
    // 108 gives 2, 180 gives 2 and 252 gives 4. The count is not capped at 20 either.
    const struct {
        qint64 length;
        int answers;
    } results[] = {{0, 0},   {36, 0},  {37, 1},       {100, 1},     {108, 2},    {144, 2},
                   {180, 2}, {252, 4}, {20 * 72, 20}, {32767, 455}, {40000, 556}};
    for (const auto& c : results)
        EXPECT_EQ(countAnswers(c.length), c.answers) << c.length;
}

namespace {
// Quiz and result functions look in Qcm and Résultats beside Groupes, so the fixture creates both
// folders.
struct QuizFiles : ProgramFolder {
    void SetUp() override {
        ProgramFolder::SetUp();
        QDir(dir.path()).mkdir(QStringLiteral("Qcm"));
        QDir(dir.path()).mkdir(QStringLiteral("Résultats"));
    }
    // The question number goes into the text so that a read can be matched to its write.
    static FicheQuestionQCM question(int k) {
        FicheQuestionQCM q;
        q.Question = QStringLiteral("Question %1").arg(k);
        q.BonneReponse = QStringLiteral("a");
        q.Theme = QStringLiteral("Bases");
        return q;
    }
};
} // namespace

TEST_F(QuizFiles, QuestionsAreWrittenAndReadByNumberUpToFortyOne) {
    EXPECT_EQ(quizFolder(), path("Qcm")); // "\QCM\" and "\Qcm\" are one folder
    const QString quiz = QDir(quizFolder()).filePath(QStringLiteral("QCM1.kor"));
    // A missing quiz reports FileMissing, unlike a number past the last record, which reports
    // Absent.
    EXPECT_EQ(readQuestion(quiz, 1).state, RecordState::FileMissing);
    EXPECT_FALSE(QFileInfo::exists(quiz)); // reading creates nothing
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(writeQuestion(quiz, k, question(k)).ok);
    // Three writes of numbers 1 to 3 leave exactly three 791-byte records.
    EXPECT_EQ(QFileInfo(quiz).size(), 3 * 791);
    EXPECT_EQ(inspectQuiz(quiz).questions, 3);
    EXPECT_TRUE(inspectQuiz(quiz).message.isEmpty());
    const Loaded<FicheQuestionQCM> second = readQuestion(quiz, 2);
    EXPECT_TRUE(second.whole());
    EXPECT_EQ(withoutPadding(second.record.Question), QStringLiteral("Question 2"));
    EXPECT_EQ(readQuestion(quiz, 4).state, RecordState::Absent);

    // A 41-record file of filler bytes: number 41 may still be written, while 42 is refused with a
    // message and the file keeps its length.
    put(quiz, QByteArray(41 * 791, 'x'));
    EXPECT_TRUE(writeQuestion(quiz, 41, question(41)).ok);
    const FileStatus refused = writeQuestion(quiz, 42, question(42));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, QStringLiteral("Un questionnaire contient au plus 41 questions : la question "
                                              "n° 42 n’a pas été enregistrée."));
    EXPECT_EQ(QFileInfo(quiz).size(), 41 * 791);
}

TEST_F(QuizFiles, QuizFilesThatCannotBeUsedAsTheyAreAreNamed) {
    const struct {
        const char* name;
        qint64 length; // -1: no file
        int questions;
        bool usable;
        const char* message;
    } cases[] = {
        {"absent.kor", -1, 0, false, "Le questionnaire « absent.kor » est introuvable."},
        {"vide.kor", 0, 0, false, "Le questionnaire « vide.kor » ne contient aucune question."},
        {"bref.kor", 395, 0, false, "Le questionnaire « bref.kor » ne contient aucune question."},
        {"trois.kor", 3 * 791 + 396, 4, true,
         "Le questionnaire « trois.kor » est incomplet : sa dernière question est tronquée."},
        {"long.kor", 42 * 791, 42, false,
         "Le questionnaire « long.kor » contient 42 questions : un questionnaire en contient au plus 41."},
    };
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("Qcm/") + QString::fromUtf8(c.name));
        // Files are filled with 'q', so only the length decides the outcome.
        if (c.length >= 0) put(file, QByteArray(c.length, 'q'));
        // 3*791+396 rounds to 4 questions with a short last one, which is usable but warned about.
        // 42*791 exceeds the limit of 41 and is not usable.
        const QuizSize s = inspectQuiz(file);
        EXPECT_EQ(s.questions, c.questions) << c.name;
        EXPECT_EQ(s.usable, c.usable) << c.name;
        EXPECT_EQ(s.message, QString::fromUtf8(c.message));
    }
}

TEST_F(QuizFiles, AResultFileGivesItsFirstTwentyAnswersAndIsNeverCreatedByReading) {
    const QString file = path("Résultats/A.KOR");
    QByteArray all;
    for (int k = 1; k <= 25; ++k) {
        FicheReponseQCM r;
        r.NomQCM = QStringLiteral("QCM%1").arg(k);
        r.NumQuestion = qint16(k);
        r.Points = k % 2 ? 10 : 0;
        all += r.toBytes();
    }
    put(file, all);
    Answers a = readAnswers(file);
    // Only the first 20 records are returned, while fileLength still reports all 25*72 = 1800
    // bytes.
    ASSERT_EQ(a.records.size(), 20);
    EXPECT_EQ(a.records[19].NumQuestion, 20);
    EXPECT_EQ(a.fileLength, 25 * 72);
    EXPECT_TRUE(a.message.isEmpty());

    put(file, all.left(108)); // 1.5 records round to 2: the second one is cut
    a = readAnswers(file);
    ASSERT_EQ(a.records.size(), 2);
    // The 36 bytes of the second record present cover its quiz name at offsets 87–96, so NomQCM
    // reads back with its padding.
    EXPECT_EQ(a.records[1].NomQCM, QStringLiteral("QCM2      "));
    EXPECT_EQ(a.records[1].NumQuestion, 0); // past the end of the file
    EXPECT_EQ(a.message, QStringLiteral("L’enregistrement n° 2 du fichier « A.KOR » est incomplet."));

    // 36 bytes is half a record, which rounds to 0, so no record is returned.
    put(file, all.left(36));
    EXPECT_TRUE(readAnswers(file).records.isEmpty());

    // The leading space of the name is kept in the message, and reading does not create the file.
    const QString absent = path("Résultats/ B.KOR");
    a = readAnswers(absent);
    EXPECT_TRUE(a.records.isEmpty());
    EXPECT_EQ(a.message, QStringLiteral("Le fichier «  B.KOR » est introuvable."));
    EXPECT_FALSE(QFileInfo::exists(absent));
    // Answer number 21 is refused.
    EXPECT_FALSE(writeAnswer(file, 21, FicheReponseQCM()).ok);
    // Writing answer 2 to a new file creates it at 2*72 = 144 bytes, so room for record 1 is made
    // too.
    ASSERT_TRUE(writeAnswer(path("Résultats/C.KOR"), 2, FicheReponseQCM()).ok);
    EXPECT_EQ(QFileInfo(path("Résultats/C.KOR")).size(), 144);
}

TEST(ResultFileNames, TwentyFourCharactersFromTheNameAndTheClock) {
    const struct {
        QString nameField; // as stored: 15 characters
        QString expected;
    } cases[] = {
        {QStringLiteral("ELEVE6         "), QStringLiteral("ELEVE6    2120814301.KOR")},
        {QStringLiteral("STAGIAIRE-ABCDE"), QStringLiteral("STAGIAIRE 2120814301.KOR")},
        {QStringLiteral("Léa            "), QStringLiteral("Léa       2120814301.KOR")},
        {QStringLiteral("D’Artagnan     "), QStringLiteral("D’Artagna 2120814301.KOR")},
        // Names that would leave the folder, break the path or hide the file stay plain names.
        {QStringLiteral("../../etc/passw"), QStringLiteral("___.__etc 2120814301.KOR")},
        {QStringLiteral("A\\B:C*D?E|F"), QStringLiteral("A_B_C_D_E 2120814301.KOR")},
        {QStringLiteral(".profil        "), QStringLiteral("_profil   2120814301.KOR")},
        {QStringLiteral("AB") + QChar(0) + QStringLiteral("CDEFGHIJKLM"),
         QStringLiteral("AB        2120814301.KOR")},
        {QString(15, QChar(0)), QStringLiteral("          2120814301.KOR")},
        {QStringLiteral("X") + QChar(0x81) + QChar(0x7F) + QStringLiteral("Y"),
         QStringLiteral("X__Y      2120814301.KOR")},
    };
    // Each name is 24 characters. The first 10 come from the name field: at most 9 of its
    // characters, stopping at a zero and with unsafe ones turned to '_', then blanks. After them
    // come a 10-digit stamp and ".KOR". The stamp is the year's last digit, month, day, hour,
    // minute and tens of seconds; 2019-01-31 09:05:59 gives 9 01 31 09 05 5.
    for (const auto& c : cases) {
        const QString name = resultFileName(c.nameField, kExampleTime);
        EXPECT_EQ(name, c.expected) << c.nameField.toStdString();
        EXPECT_EQ(name.size(), 24);
        EXPECT_TRUE(isPlainName(name)) << name.toStdString();
    }
    // Each part of the stamp in its place: 2019-01-31 09:05:59.
    EXPECT_EQ(resultFileName(QStringLiteral("ELEVE6"), QDateTime(QDate(2019, 1, 31), QTime(9, 5, 59))),
              QStringLiteral("ELEVE6    9013109055.KOR"));
}

TEST_F(QuizFiles, TwoSeriesInOneTenSecondStampGoToTwoFiles) {
    const QString name = QStringLiteral("ELEVE6         ");
    // The file is created empty, so its name is taken before any answer is written.
    const NewResultFile first = createResultFile(name, kExampleTime);
    ASSERT_TRUE(first.status.ok) << first.status.message.toStdString();
    EXPECT_EQ(first.path, path("Résultats/ELEVE6    2120814301.KOR"));
    EXPECT_EQ(QFileInfo(first.path).size(), 0);
    ASSERT_TRUE(writeAnswer(first.path, 1, FicheReponseQCM()).ok);

    // Five seconds later, the same trainee starts again: the next free stamp.
    const NewResultFile second = createResultFile(name, kExampleTime.addSecs(5));
    ASSERT_TRUE(second.status.ok);
    EXPECT_EQ(second.path, path("Résultats/ELEVE6    2120814302.KOR"));
    EXPECT_EQ(QFileInfo(first.path).size(), 72); // the first series is untouched

    // A name taken in another case is taken too.
    put(path("Résultats/eleve6    2120814303.kor"), "");
    // At the first time again, the stamps ending 01 and 02 belong to the two series and 03 to the
    // lower-case file. Creation moves on to 04 rather than reuse a taken name.
    const NewResultFile third = createResultFile(name, kExampleTime);
    EXPECT_EQ(third.path, path("Résultats/ELEVE6    2120814304.KOR"));
    // QDir lists "." and ".." by default, hence the 2 beside the four files.
    EXPECT_EQ(QDir(path("Résultats")).count(), 2u + 4u);
}

TEST_F(QuizFiles, NoResultsFolderCreatesNothing) {
    QDir(path("Résultats")).removeRecursively();
    // Without Résultats nothing is made: the path is empty, the status explains it, and the folder
    // is not recreated.
    const NewResultFile none = createResultFile(QStringLiteral("ELEVE6"), kExampleTime);
    EXPECT_TRUE(none.path.isEmpty());
    EXPECT_FALSE(none.status.ok);
    EXPECT_EQ(none.status.message,
              QStringLiteral("Le dossier « Résultats » est introuvable dans le dossier du "
                             "programme. Les réponses ne sont pas enregistrées."));
    EXPECT_FALSE(QFileInfo::exists(path("Résultats")));
}
