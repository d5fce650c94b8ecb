// The four-answer quiz, the launcher's and the refrigerants module's alike: the answers are
// lettered "a" to "d", a question's right answer is one of those letters, and an answer earns 10
// points for the right letter, 0 for any other.
#pragma once

#include <QString>

namespace common {

inline constexpr int kQuizAnswers = 4;

// The letter of answer i (0 to 3).
inline QString quizLetter(int i) {
    return QString(QChar(u'a' + i));
}

// The answer a right letter names (0 to 3), or -1 when the text is not exactly one of the letters:
// a blank, a zero byte, a capital or a damaged field names none.
inline int quizAnswerIndex(const QString& letter) {
    return letter.size() == 1 ? QStringLiteral("abcd").indexOf(letter) : -1;
}

inline int quizPoints(const QString& chosen, const QString& right) {
    return chosen == right ? 10 : 0;
}

} // namespace common
