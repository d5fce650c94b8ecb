// The four-answer quiz's rule, shared by both quiz editors, the two runners and the question
// generator: only a single letter "a" to "d" names a right answer, and only that letter scores.
#include "common/quiz.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Quiz, OnlyOneLetterAToDNamesAnAnswer) {
    const struct {
        QString text;
        int answer;
    } cases[] = {
        {QStringLiteral("a"), 0},   {QStringLiteral("d"), 3},   {QString(), -1},
        {QStringLiteral(" "), -1},  {QString(1, QChar(0)), -1}, {QStringLiteral("A"), -1},
        {QStringLiteral("ab"), -1}, {QStringLiteral("e"), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quizAnswerIndex(c.text), c.answer) << '"' << c.text.toStdString() << '"';
    for (int i = 0; i < kQuizAnswers; ++i)
        EXPECT_EQ(quizAnswerIndex(quizLetter(i)), i);
}

TEST(Quiz, TenForTheRightLetterElseNothing) {
    EXPECT_EQ(quizPoints(QStringLiteral("c"), QStringLiteral("c")), 10);
    EXPECT_EQ(quizPoints(QStringLiteral("b"), QStringLiteral("c")), 0);
    EXPECT_EQ(quizPoints(QStringLiteral("C"), QStringLiteral("c")), 0);
}
