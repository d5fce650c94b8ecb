// The launcher's quiz windows on a program folder of their own, with hand-made quiz and result files.
#pragma once

#include "launcher_fixture.h"

#include "common/ficheqcm.h"
#include "forms/filelistbox.h"
#include "launcher/login1.h"
#include "launcher/quiz/etatqcm.h"

#include <QProcess>

class QuizTest : public LauncherTest {
  protected:
    void SetUp() override {
        LauncherTest::SetUp();
        launcher::reinitialiserEtatQCM();
    }
    void TearDown() override {
        launcher::reinitialiserEtatQCM();
        LauncherTest::TearDown();
    }

    // Question k of a made-up quiz: its texts say its number, its right letter cycles a, b, c, d.
    static common::FicheQuestionQCM question(int k, const QString& theme = QStringLiteral("Compresseurs")) {
        common::FicheQuestionQCM q;
        q.Question = QStringLiteral("Question %1 ?").arg(k);
        q.ReponseA = QStringLiteral("Réponse A de %1").arg(k);
        q.ReponseB = QStringLiteral("Réponse B de %1").arg(k);
        q.ReponseC = QStringLiteral("Réponse C de %1").arg(k);
        q.ReponseD = QStringLiteral("Réponse D de %1").arg(k);
        q.BonneReponse = QString(QChar(u'a' + (k - 1) % 4));
        q.NomImage = QString(20, u' ');
        q.Theme = theme;
        return q;
    }
    static QByteArray quiz(int questions) {
        QByteArray bytes;
        for (int k = 1; k <= questions; ++k)
            bytes += question(k).toBytes();
        return bytes;
    }
    void writeQuiz(const QString& name, const QByteArray& bytes) {
        writeFile(QStringLiteral("QCM/") + name, bytes);
    }
    QStringList results() const {
        return QDir(path(QStringLiteral("Résultats"))).entryList(QDir::Files, QDir::Name);
    }
    QList<common::FicheReponseQCM> answers(const QString& resultFile) const {
        QList<common::FicheReponseQCM> out;
        const QByteArray bytes = readFile(QStringLiteral("Résultats/") + resultFile);
        for (qsizetype at = 0; at + 72 <= bytes.size(); at += 72)
            out << common::FicheReponseQCM::fromBytes(bytes.mid(at, 72));
        return out;
    }

    // Selects the entry of a file list as a click on it does.
    static bool pick(forms::FileListBox& list, const QString& name) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == name) {
                list.setListIndex(i);
                return true;
            }
        return false;
    }
    // The manager password (blank in the shipped hand-over file) confirmed.
    void confirmPassword() { forms::testing::click(forms::form<launcher::Login1>().cmdOK); }
    // A trainee of the demo group, logged in as the log-in leaves him.
    void logInAs(const QString& storedName, int number) {
        launcher::etat().NomConnecte = storedName;
        launcher::etat().NumConnecte = number;
        launcher::etat().Utilisateur = record(QStringLiteral("DEMO.KM4"), number);
    }

    static QString pdfText(const QString& file) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        if (!p.waitForFinished(20000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};
