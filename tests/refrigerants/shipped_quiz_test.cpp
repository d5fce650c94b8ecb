// The quiz file the suite ships: 20 to 34 whole questions, each with its text, four different
// answers, a right letter and, when it names one, a picture that is in ImQcm.
#include "common/ficheqcmfluide.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using common::FicheQuestionFluide;

TEST(ShippedQuiz, HoldsWholeAnswerableQuestions) {
    QFile f(QStringLiteral(PROGRAM_DIR "/QCMCV2L.KOR"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    ASSERT_EQ(all.size() % FicheQuestionFluide::kLength, 0);
    const int n = int(all.size() / FicheQuestionFluide::kLength);
    EXPECT_GE(n, 20);
    EXPECT_LE(n, common::kQuestionsMax);
    QSet<QString> questions;
    for (int k = 0; k < n; ++k) {
        const FicheQuestionFluide q = FicheQuestionFluide::fromBytes(all.mid(k * 771, 771));
        SCOPED_TRACE(q.Question.trimmed().toStdString());
        EXPECT_FALSE(q.Question.trimmed().isEmpty());
        // The closing sign is tied to the last word by a no-break space, so that it never wraps alone.
        static const QRegularExpression looseSign(QStringLiteral(" [?:!;]\\s*$"));
        EXPECT_FALSE(looseSign.match(q.Question).hasMatch()) << "a closing sign can wrap alone";
        EXPECT_FALSE(questions.contains(q.Question)) << "asked twice";
        questions.insert(q.Question);
        const QSet<QString> answers = {q.ReponseA.trimmed(), q.ReponseB.trimmed(), q.ReponseC.trimmed(),
                                       q.ReponseD.trimmed()};
        EXPECT_EQ(answers.size(), 4) << "four different answers";
        EXPECT_FALSE(answers.contains(QString()));
        EXPECT_TRUE(q.BonneReponse == "a" || q.BonneReponse == "b" || q.BonneReponse == "c" ||
                    q.BonneReponse == "d");
        const QString image = q.NomImage.trimmed();
        if (!image.isEmpty()) {
            EXPECT_TRUE(QFile::exists(QStringLiteral(PROGRAM_DIR "/ImQcm/") + image)) << image.toStdString();
        }
    }
}
