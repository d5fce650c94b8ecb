// A quiz file: its questions counted, each read and encoded again, and a question added within the
// limit of a quiz.
#include "fuzz_support.h"

#include "common/ficheqcm.h"

#include <QFileInfo>

using namespace common;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int L = FicheQuestionQCM::kLength;
    const QByteArray input = fuzz::bytes(data, size);
    const QString quiz = fuzz::put(QStringLiteral("QCM/Q.kor"), data, size);

    const QuizSize s = inspectQuiz(quiz);
    FUZZ_CHECK(s.questions == countQuestions(input.size()));
    FUZZ_CHECK(s.usable == (s.questions >= 1 && s.questions <= kMaxQuestionsQCM));
    FUZZ_CHECK(s.message.isEmpty() == (s.usable && input.size() % L == 0));
    for (int k = 1; k <= s.questions + 1; ++k) {
        const Loaded<FicheQuestionQCM> q = readQuestion(quiz, k);
        const qint64 start = qint64(k - 1) * L;
        if (input.size() >= start + L) {
            FUZZ_CHECK(q.whole());
            FUZZ_CHECK(q.record.toBytes() == input.mid(start, L));
        } else if (input.size() > start) {
            FUZZ_CHECK(q.state == RecordState::Partial);
            FUZZ_CHECK(q.record.toBytes().left(input.size() - start) == input.mid(start));
        } else {
            FUZZ_CHECK(q.state == RecordState::Absent);
        }
        // A text read ends at its first zero byte and is never longer than its field.
        FUZZ_CHECK(!fieldText(q.record.Question).contains(QChar(0)));
        FUZZ_CHECK(fieldText(q.record.NomImage).size() <= FicheQuestionQCM::kImageWidth);
    }

    // The editor saves one more question: accepted up to the limit, refused past it, the file intact.
    const int next = s.questions + 1;
    FicheQuestionQCM added = readQuestion(quiz, 1).record;
    added.Theme = QStringLiteral("Nouveau thème");
    const FileStatus saved = writeQuestion(quiz, next, added);
    const QByteArray after = fuzz::get(quiz);
    if (next <= kMaxQuestionsQCM) {
        FUZZ_CHECK(saved.ok);
        FUZZ_CHECK(after.size() == std::max<qint64>(input.size(), qint64(next) * L));
        FUZZ_CHECK(after.mid(qint64(next - 1) * L, L) == added.toBytes());
        FUZZ_CHECK(after.left(std::min<qint64>(input.size(), qint64(next - 1) * L)) ==
                   input.left(qint64(next - 1) * L));
    } else {
        FUZZ_CHECK(!saved.ok && after == input);
    }
    return 0;
}
