/*
 * Handles quiz files and result files as runs of fixed-length records. File lengths become record
 * counts by rounding, which inspectQuiz() and readAnswers() both rely on. Single records go
 * through RecordFile and writeRecord, with the question and answer limits checked first.
 * createResultFile() builds names with resultFileName() and tries ten-second stamps in turn until
 * one names a file that does not exist yet.
 */
#include "common/ficheqcm.h"

#include "common/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <limits>

namespace common {

namespace {

// length / record to the nearest whole number, a half going to the even neighbour.
int roundedCount(qint64 length, int record) {
    if (length <= 0) return 0;
    const qint64 whole = length / record, rest = length % record;
    // Example with 72-byte answers: 108 bytes gives whole 1 and rest 36, an exact half with whole
    // odd, so 2; 36 bytes gives whole 0, so 0. With 791-byte questions a rest of 396 rounds up and
    // 395 rounds down, since an odd length has no exact half.
    const bool up = 2 * rest > record || (2 * rest == record && whole % 2 == 1);
    // The count is clamped so that a huge file still fits an int.
    return int(std::min<qint64>(whole + (up ? 1 : 0), std::numeric_limits<int>::max()));
}

QString folderMissing(const QString& folder) {
    return QStringLiteral("Le dossier « %1 » est introuvable dans le dossier du programme.").arg(folder);
}

// The part of a result-file name that comes from the trainee: nine characters that a file name can
// hold. The stamp and the extension that follow are digits, a blank and ".KOR".
QString namePart(const QString& nameField) {
    // The name stops at its first zero byte; a name of fewer than nine characters is padded with
    // blanks before the separating blank.
    QString part = fieldText(nameField).left(9).leftJustified(9, QLatin1Char(' '));
    part = sanitizedName(part);
    // Only the first character is checked for a dot.
    if (part.startsWith(QLatin1Char('.'))) part[0] = QLatin1Char('_'); // a hidden file on this system
    return part;
}

} // namespace

int countQuestions(qint64 fileLength) {
    return roundedCount(fileLength, FicheQuestionQCM::kLength);
}

int countAnswers(qint64 fileLength) {
    return roundedCount(fileLength, FicheReponseQCM::kLength);
}

QString quizFolder() {
    return programPath(QStringLiteral("QCM"));
}

QString resultsFolder() {
    return programPath(QStringLiteral("Résultats"));
}

QuizSize inspectQuiz(const QString& quizFile) {
    QuizSize s;
    const QFileInfo info(quizFile);
    const QString name = info.fileName();
    // A missing path is reported apart from one that exists but is a folder or cannot be read.
    if (!info.exists()) {
        s.message = QStringLiteral("Le questionnaire « %1 » est introuvable.").arg(name);
        return s;
    }
    if (!info.isFile() || !info.isReadable()) {
        s.message = QStringLiteral("Le questionnaire « %1 » ne peut pas être lu.").arg(name);
        return s;
    }
    s.questions = countQuestions(info.size());
    // Integer division leaves out a truncated last question; the cap at kMaxQuestionsQCM + 1 keeps
    // the value small and still above the limit.
    s.whole = int(std::min<qint64>(info.size() / FicheQuestionQCM::kLength, kMaxQuestionsQCM + 1));
    // usable rests on the rounded count, so a file whose truncated last question rounds up stays
    // usable while still getting a message.
    s.usable = s.questions >= 1 && s.questions <= kMaxQuestionsQCM;
    // Only one message is kept: no question first, then too many, then a truncated last record.
    if (s.questions == 0)
        s.message = QStringLiteral("Le questionnaire « %1 » ne contient aucune question.").arg(name);
    else if (s.questions > kMaxQuestionsQCM)
        s.message = QStringLiteral("Le questionnaire « %1 » contient %2 questions : un questionnaire en "
                                   "contient au plus %3.")
                        .arg(name)
                        .arg(s.questions)
                        .arg(kMaxQuestionsQCM);
    else if (info.size() % FicheQuestionQCM::kLength != 0)
        s.message = QStringLiteral("Le questionnaire « %1 » est incomplet : sa dernière question est "
                                   "tronquée.")
                        .arg(name);
    return s;
}

Loaded<FicheQuestionQCM> readQuestion(const QString& quizFile, int k) {
    RecordFile file(quizFile, FicheQuestionQCM::kLength, Creation::OnWrite);
    RecordRead r = file.read(k);
    return {FicheQuestionQCM::fromBytes(r.bytes), r.state, r.message};
}

FileStatus writeQuestion(const QString& quizFile, int k, const FicheQuestionQCM& question) {
    // Only the upper limit is checked here; any lower k goes to writeRecord as it is.
    if (k > kMaxQuestionsQCM)
        return FileStatus::failure(
            QStringLiteral("Un questionnaire contient au plus %1 questions : la question n° %2 n’a pas "
                           "été enregistrée.")
                .arg(kMaxQuestionsQCM)
                .arg(k));
    return writeRecord(quizFile, FicheQuestionQCM::kLength, k, question.toBytes(), Creation::OnWrite);
}

FileStatus writeAnswer(const QString& resultFile, int k, const FicheReponseQCM& answer) {
    if (k > kMaxAnswersQCM)
        return FileStatus::failure(
            QStringLiteral("Une série compte au plus %1 réponses : la réponse n° %2 n’a pas été "
                           "enregistrée.")
                .arg(kMaxAnswersQCM)
                .arg(k));
    return writeRecord(resultFile, FicheReponseQCM::kLength, k, answer.toBytes(), Creation::OnWrite);
}

Answers readAnswers(const QString& resultFile) {
    Answers out;
    const QFileInfo info(resultFile);
    // A folder at this path is reported as missing.
    if (!info.isFile()) {
        out.message = QStringLiteral("Le fichier « %1 » est introuvable.").arg(info.fileName());
        return out;
    }
    RecordFile file(resultFile, FicheReponseQCM::kLength, Creation::ReadOnly);
    out.fileLength = info.size();
    // Records past the twentieth are never read, whatever the length of the file.
    const int n = std::min(countAnswers(out.fileLength), kMaxAnswersQCM);
    for (int k = 1; k <= n; ++k) {
        const RecordRead r = file.read(k);
        // A missing or unreadable file stops the loop, and the records already read are kept.
        if (r.state == RecordState::FileMissing || r.state == RecordState::Unreadable) {
            out.message = r.message;
            break;
        }
        out.records.append(FicheReponseQCM::fromBytes(r.bytes));
        // A short record is still kept; only the first such message is reported.
        if (!r.whole() && out.message.isEmpty()) out.message = r.message;
    }
    return out;
}

QString nomQCM(const QString& quizFileName) {
    // The last four characters are dropped whatever they are, so a name of four characters or
    // fewer gives an empty string.
    return quizFileName.left(std::max<qsizetype>(0, quizFileName.size() - 4)).left(10);
}

QString dateHeureQCM(const QDateTime& at) {
    return at.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss"));
}

QString resultFileName(const QString& nameField, const QDateTime& at) {
    const QDate d = at.date();
    const QTime t = at.time();
    // Nine characters, a blank, one year digit, eight digits of month to minute, one digit of
    // seconds and ".KOR" make 24; 38 seconds gives "3".
    return namePart(nameField) + QLatin1Char(' ') + QString::number(d.year() % 10) +
           QStringLiteral("%1%2%3%4")
               .arg(d.month(), 2, 10, QLatin1Char('0'))
               .arg(d.day(), 2, 10, QLatin1Char('0'))
               .arg(t.hour(), 2, 10, QLatin1Char('0'))
               .arg(t.minute(), 2, 10, QLatin1Char('0')) +
           QString::number(t.second() / 10) + QStringLiteral(".KOR");
}

NewResultFile createResultFile(const QString& nameField, const QDateTime& at) {
    const QString folder = resultsFolder();
    if (!QFileInfo(folder).isDir())
        return {{},
                FileStatus::failure(folderMissing(QStringLiteral("Résultats")) +
                                    QStringLiteral(" Les réponses ne sont pas enregistrées."))};
    // Names are compared without regard to case, as every lookup of the suite is.
    QSet<QString> taken;
    // Hidden and system entries are taken too; names are compared in composed form and
    // case-folded.
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        taken.insert(entry.normalized(QString::NormalizationForm_C).toCaseFolded());
    // A day of stamps: more series than that in one name and one day means something else is wrong.
    QDateTime stamp = at;
    // 8640 tries ten seconds apart cover 86,400 seconds; each step changes the tens digit of the
    // seconds, or the minute through addSecs, so every try is a new name.
    for (int tries = 0; tries < 8640; ++tries, stamp = stamp.addSecs(10)) {
        const QString name = resultFileName(nameField, stamp);
        if (taken.contains(name.normalized(QString::NormalizationForm_C).toCaseFolded())) continue;
        QFile file(QDir(folder).filePath(name));
        // NewOnly fails on an existing file, so no file is ever truncated.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {file.fileName(), FileStatus::success()};
        // Any other failure to open ends the search at once.
        if (file.exists()) continue; // created meanwhile by another launcher
        return {{},
                FileStatus::failure(QStringLiteral("Le fichier de résultats « %1 » ne peut pas être créé "
                                                   "(dossier protégé en écriture ?) : les réponses ne "
                                                   "sont pas enregistrées.")
                                        .arg(name))};
    }
    return {{},
            FileStatus::failure(QStringLiteral("Trop de séries portent déjà ce nom : les réponses ne sont "
                                               "pas enregistrées."))};
}

} // namespace common
