// The launcher's quiz records: `FicheQuestionQCM` (791 bytes), question k of a quiz file in the
// folder `QCM`, and `FicheReponseQCM` (72 bytes), answer k of a series in a result file in the
// folder `Résultats`. A text field never given a value holds zero bytes, so the records start out
// as zeros; a text read ends at its first zero byte (fieldText()).
#pragma once

#include "common/fichepilote.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace common {

struct FicheQuestionQCM {
    static constexpr int kLength = 791;
    static constexpr int kTextWidth = 150; // `Question` and each answer
    static constexpr int kImageWidth = 20; // `NomImage`
    static constexpr int kThemeWidth = 20; // `Theme`

    QString Question = QString(150, QChar(0));
    QString ReponseA = QString(150, QChar(0));
    QString ReponseB = QString(150, QChar(0));
    QString ReponseC = QString(150, QChar(0));
    QString ReponseD = QString(150, QChar(0));
    QString BonneReponse = QString(1, QChar(0)); // "a" to "d", or a zero byte when none was chosen
    QString NomImage = QString(20, QChar(0));    // a plain name in `ImQcm`; empty: no picture
    QString Theme = QString(20, QChar(0));

    QByteArray toBytes() const;
    // Shorter input (a record cut by the end of its file) reads the rest as blank.
    static FicheQuestionQCM fromBytes(QByteArrayView bytes);
};

inline constexpr std::array<Field<FicheQuestionQCM>, 8> kFicheQuestionQCMFields = {{
    COMMON_FIELD(FicheQuestionQCM, Question, 0, 150, Text),
    COMMON_FIELD(FicheQuestionQCM, ReponseA, 150, 150, Text),
    COMMON_FIELD(FicheQuestionQCM, ReponseB, 300, 150, Text),
    COMMON_FIELD(FicheQuestionQCM, ReponseC, 450, 150, Text),
    COMMON_FIELD(FicheQuestionQCM, ReponseD, 600, 150, Text),
    COMMON_FIELD(FicheQuestionQCM, BonneReponse, 750, 1, Text),
    COMMON_FIELD(FicheQuestionQCM, NomImage, 751, 20, Text),
    COMMON_FIELD(FicheQuestionQCM, Theme, 771, 20, Text),
}};
static_assert(contiguous(kFicheQuestionQCMFields, FicheQuestionQCM::kLength));

struct FicheReponseQCM {
    static constexpr int kLength = 72;

    QString NomUtilisateur = QString(15, QChar(0));
    QString NomQCM = QString(10, QChar(0));    // the quiz file's name without ".kor", cut to 10
    QString DateHeure = QString(21, QChar(0)); // "dd/mm/yyyy - hh:mm:ss" (dateHeureQCM())
    qint16 NumQuestion = 0;                    // the question's record number in its quiz file
    QString Theme = QString(20, QChar(0));
    QString BonneReponse = QString(1, QChar(0));
    QString ReponseUtilisateur = QString(1, QChar(0));
    qint16 Points = 0; // 10 for the right letter, else 0

    QByteArray toBytes() const;
    static FicheReponseQCM fromBytes(QByteArrayView bytes);
};

inline constexpr std::array<Field<FicheReponseQCM>, 8> kFicheReponseQCMFields = {{
    COMMON_FIELD(FicheReponseQCM, NomUtilisateur, 0, 15, Text),
    COMMON_FIELD(FicheReponseQCM, NomQCM, 15, 10, Text),
    COMMON_FIELD(FicheReponseQCM, DateHeure, 25, 21, Text),
    COMMON_FIELD(FicheReponseQCM, NumQuestion, 46, 2, Integer),
    COMMON_FIELD(FicheReponseQCM, Theme, 48, 20, Text),
    COMMON_FIELD(FicheReponseQCM, BonneReponse, 68, 1, Text),
    COMMON_FIELD(FicheReponseQCM, ReponseUtilisateur, 69, 1, Text),
    COMMON_FIELD(FicheReponseQCM, Points, 70, 2, Integer),
}};
static_assert(contiguous(kFicheReponseQCMFields, FicheReponseQCM::kLength));

inline QByteArray FicheQuestionQCM::toBytes() const {
    return encode(*this, kFicheQuestionQCMFields, kLength);
}
inline FicheQuestionQCM FicheQuestionQCM::fromBytes(QByteArrayView bytes) {
    FicheQuestionQCM q;
    decode(q, bytes, kFicheQuestionQCMFields, kLength);
    return q;
}
inline QByteArray FicheReponseQCM::toBytes() const {
    return encode(*this, kFicheReponseQCMFields, kLength);
}
inline FicheReponseQCM FicheReponseQCM::fromBytes(QByteArrayView bytes) {
    FicheReponseQCM r;
    decode(r, bytes, kFicheReponseQCMFields, kLength);
    return r;
}

// A quiz holds at most this many questions (its length stays within 16 bits: 41 x 791 = 32,431).
inline constexpr int kMaxQuestionsQCM = 41;
// A series answers at most this many questions, and a result file holds at most this many records.
inline constexpr int kMaxAnswersQCM = 20;

// The questions a quiz file of this length holds: the length over 791 to the nearest whole number (a
// trailing part of 396 bytes or more counts as a question).
int countQuestions(qint64 fileLength);
// The answers a result file of this length holds: the length over 72 to the nearest whole number, a
// half going to the even neighbour (36 bytes: none; 108 bytes: two).
int countAnswers(qint64 fileLength);

// The quiz folders under the program folder, found without regard to case.
QString quizFolder();    // `QCM`
QString resultsFolder(); // `Résultats`

// What a quiz file holds, and why it cannot be used as it is: a French message when the file is
// missing or unreadable, holds no question, holds more than kMaxQuestionsQCM, or has a length that is
// not a whole number of records (its questions still count by the rule above).
struct QuizSize {
    int questions = 0;
    int whole = 0;       // the questions held whole: a truncated last one left out
    bool usable = false; // at least one question and no more than kMaxQuestionsQCM
    QString message;     // French; empty when the file is whole and usable
};
QuizSize inspectQuiz(const QString& quizFile);

// Question k (from 1) of a quiz file; reading creates nothing. A record past the end reads blank.
Loaded<FicheQuestionQCM> readQuestion(const QString& quizFile, int k);
// Writes question k, creating the file if need be; k is refused above kMaxQuestionsQCM.
FileStatus writeQuestion(const QString& quizFile, int k, const FicheQuestionQCM& question);

// Writes answer k (from 1) of a series into its result file.
FileStatus writeAnswer(const QString& resultFile, int k, const FicheReponseQCM& answer);
// The first answers of a result file, at most kMaxAnswersQCM, counted by countAnswers(); the file is
// opened for reading only and nothing is created. A missing or unreadable file gives no answer and a
// message; a last record cut by the end of the file reads its missing part as blank.
struct Answers {
    QList<FicheReponseQCM> records;
    qint64 fileLength = 0;
    QString message; // French; empty when every counted record was whole
};
Answers readAnswers(const QString& resultFile);

// The quiz name of an answer: the quiz file's name without its last four characters (".kor"), cut to
// ten characters ("QCM12.kor" gives "QCM12", "refrigerants.kor" gives "refrigeran").
QString nomQCM(const QString& quizFileName);
// "dd/mm/yyyy - hh:mm:ss", 24-hour clock: 21 characters.
QString dateHeureQCM(const QDateTime& at);

// The 24-character name of a series' result file: the first nine characters of the trainee's name
// field (as stored, ending at its first zero byte, blank-padded to nine), a blank, the last digit of
// the year, month, day, hour and minutes in two digits each, the tens digit of the seconds, ".KOR".
// Characters that cannot stand in a file name (separators, "..", controls, a leading dot) become
// '_', so the name always stays a plain name in its folder.
QString resultFileName(const QString& nameField, const QDateTime& at);

// Creates the result file of a new series in the results folder, empty, at the name for `at`. A name
// already taken (in any case) is another series: the next free ten-second stamp is taken instead, so
// two series never share a file. path is empty and status says why when no file could be created.
struct NewResultFile {
    QString path;
    FileStatus status;
};
NewResultFile createResultFile(const QString& nameField, const QDateTime& at);

} // namespace common
