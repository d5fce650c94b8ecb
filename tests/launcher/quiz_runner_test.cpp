#include "quiz_fixture.h"

#include "forms/clock.h"
#include "forms/start.h"
#include "launcher/login.h"
#include "launcher/quiz/qcmkm4.h"
#include "support/filesizelimit.h"

#include <QImage>
#include <QSet>

using forms::testing::choose;
using forms::testing::click;
using forms::testing::expectMsgBox;

namespace {

struct Runner : QuizTest {
    // Record 1 as "Créer un QCM" writes it: blank fields but the theme.
    static common::FicheQuestionQCM themeOnly() {
        common::FicheQuestionQCM q;
        q.Theme = QStringLiteral("Détendeurs");
        return q;
    }
    launcher::QCMkm4& runner() { return forms::form<launcher::QCMkm4>(); }
    void open() {
        start();
        choose(mainWindow().MenuRepondreQCM);
        ASSERT_TRUE(forms::exists<launcher::QCMkm4>() && runner().isVisible());
    }
    // The number on screen and the button of its right or of a wrong letter.
    int shown() { return runner().L_NQ.Caption().toInt(); }
    forms::CommandButton& button(int letter) {
        forms::CommandButton* b[] = {&runner().B_A, &runner().B_B, &runner().B_C, &runner().B_D};
        return *b[letter];
    }
    void answer(bool right) {
        const int good = (shown() - 1) % 4;
        click(button(right ? good : (good + 1) % 4));
    }
};

TEST_F(Runner, AFiveQuestionQuizAsksFiveQuestionsAndWritesEachAnswerAtOnce) {
    writeQuiz(QStringLiteral("QCM3.kor"), quiz(5));
    logInAs(QStringLiteral("Hugo Lefèvre   "), 2);
    // The group editor left another trainee's record in the shared image: the runner is Hugo's.
    launcher::etat().Utilisateur = record(QStringLiteral("DEMO.KM4"), 1);
    open();
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_TRUE(runner().Label2.Visible());
    // "*.KOR" lists names of any case, the shipped sample quiz among them.
    QStringList listed;
    for (int i = 0; i < runner().File1.ListCount(); ++i)
        listed << runner().File1.List(i);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("QCM1.kor"), QStringLiteral("QCM3.kor")}));
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM3.kor")));
    EXPECT_EQ(runner().Caption(), QStringLiteral("  QCM3     Compresseurs        "));
    EXPECT_FALSE(runner().File1.Visible());
    EXPECT_FALSE(runner().Label2.Visible());
    EXPECT_EQ(runner().L_NomUtilisateur.Caption(), QStringLiteral("Hugo Lefèvre   "));

    QList<int> asked;
    forms::testing::advance(7); // the first answer comes at 10:00:07
    for (int i = 0; i < 5; ++i) {
        asked << shown();
        EXPECT_EQ(runner().L_question.Caption(), QStringLiteral("Question %1 ?").arg(shown()));
        EXPECT_EQ(runner().L_reponseC.Caption(), QStringLiteral("Réponse C de %1").arg(shown()));
        // Without a picture the notice stands in its place.
        EXPECT_TRUE(runner().Label3.Visible());
        EXPECT_EQ(runner().Label3.Caption(), QStringLiteral("Fichier inexistant"));
        answer(i != 1);
        if (i == 0) {
            EXPECT_EQ(results(), QStringList{QStringLiteral("Hugo Lefè 4031410000.KOR")});
        }
        EXPECT_EQ(answers(QStringLiteral("Hugo Lefè 4031410000.KOR")).size(), i + 1);
    }
    EXPECT_EQ(QSet<int>(asked.begin(), asked.end()), (QSet<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(runner().L_points.Caption(), QStringLiteral(" 40 points"));
    EXPECT_EQ(runner().Label3.Caption(),
              QStringLiteral("Vous venez de terminer cette série. Cliquez ici pour continuer."));
    EXPECT_TRUE(runner().Label3.Visible());
    EXPECT_FALSE(runner().B_A.Enabled());
    EXPECT_FALSE(runner().B_D.Enabled());

    const auto written = answers(QStringLiteral("Hugo Lefè 4031410000.KOR"));
    ASSERT_EQ(written.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& r = written[i];
        EXPECT_EQ(r.NomUtilisateur, QStringLiteral("Hugo Lefèvre   "));
        EXPECT_EQ(r.NomQCM, QStringLiteral("QCM3      "));
        EXPECT_EQ(r.DateHeure, QStringLiteral("14/03/2024 - 10:00:00")); // when the window was activated
        EXPECT_EQ(r.NumQuestion, asked[i]);
        EXPECT_EQ(r.Theme, QStringLiteral("Compresseurs        "));
        EXPECT_EQ(r.BonneReponse, QString(QChar(u'a' + (asked[i] - 1) % 4)));
        EXPECT_EQ(r.Points, i == 1 ? 0 : 10);
    }
    click(runner().Label3);
    EXPECT_FALSE(forms::exists<launcher::QCMkm4>());
    EXPECT_TRUE(mainWindow().Enabled());
}

TEST_F(Runner, ALongQuizGivesTwentyDistinctQuestionsDrawnAmongTheFirstThirty) {
    writeQuiz(QStringLiteral("QCM8.kor"), quiz(35));
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM8.kor")));
    QSet<int> asked;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(runner().B_A.Enabled());
        asked << shown();
        answer(true);
    }
    EXPECT_EQ(asked.size(), 20);
    for (int n : asked)
        EXPECT_TRUE(n >= 1 && n <= 30) << n;
    EXPECT_EQ(forms::testing::beeps(), 1); // the main window's own, at its start
    ASSERT_EQ(results().size(), 1);
    EXPECT_EQ(answers(results()[0]).size(), 20);
    EXPECT_EQ(runner().L_points.Caption(), QStringLiteral(" 200 points"));
    EXPECT_FALSE(runner().B_B.Enabled());
}

TEST_F(Runner, TwoSeriesInOneTenSecondStampGoToTwoFiles) {
    writeQuiz(QStringLiteral("QCM3.kor"), quiz(3));
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM3.kor")));
    answer(true);
    answer(true);
    forms::testing::closeBox(runner());
    EXPECT_TRUE(mainWindow().Enabled());
    forms::testing::advance(3);
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM3.kor")));
    answer(false);
    EXPECT_EQ(results(), (QStringList{QStringLiteral("Léa Bonne 4031410000.KOR"),
                                      QStringLiteral("Léa Bonne 4031410001.KOR")}));
    EXPECT_EQ(answers(QStringLiteral("Léa Bonne 4031410000.KOR")).size(), 2);
    ASSERT_EQ(answers(QStringLiteral("Léa Bonne 4031410001.KOR")).size(), 1);
    EXPECT_EQ(answers(QStringLiteral("Léa Bonne 4031410001.KOR"))[0].Points, 0);
}

TEST_F(Runner, AWindowClosedBeforeAnyAnswerWritesNothing) {
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM1.kor")));
    forms::testing::closeBox(runner());
    EXPECT_TRUE(results().isEmpty());
}

// An answer the disk refuses (here the file-size limit, as a full disk does) is told, and the series
// goes on unrecorded; the series' file, made for that first answer, is not left empty for the
// results view to list.
TEST_F(Runner, AFirstAnswerThatCannotBeWrittenLeavesNoResultFile) {
    forms::failWritesPastTheFileSizeLimit(); // as the program's start does
    writeQuiz(QStringLiteral("QCM3.kor"), quiz(3));
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM3.kor")));
    expectMsgBox(forms::vbOK);
    {
        const FileSizeLimit full(0);
        answer(true);
    }
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts()[0].endsWith(QStringLiteral("Les réponses suivantes ne seront pas enregistrées.")));
    EXPECT_TRUE(results().isEmpty());
    answer(true);
    EXPECT_EQ(runner().L_points.Caption(), QStringLiteral(" 20 points"));
    EXPECT_TRUE(results().isEmpty());
}

TEST_F(Runner, QuizzesThatCannotBeAnsweredAreRefusedWhenChosen) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"VIDE.KOR", QByteArray(), "ne contient aucune question"},
        {"DEMI.kor", QByteArray(395, 'x'), "ne contient aucune question"},
        {"COUPE.kor", QByteArray(600, ' '), "dernière question est tronquée"},
        {"THEME.kor", themeOnly().toBytes(), "ne contient aucune question"},
        {"GROS.kor", quiz(42), "contient 42 questions"},
    };
    for (const auto& c : cases)
        writeQuiz(QString::fromUtf8(c.name), c.bytes);
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    open();
    for (const auto& c : cases) {
        expectMsgBox(forms::vbOK);
        ASSERT_TRUE(pick(runner().File1, QString::fromUtf8(c.name)));
        ASSERT_FALSE(forms::testing::msgBoxes().empty());
        EXPECT_TRUE(forms::testing::msgBoxes().back().text.contains(QString::fromUtf8(c.message)))
            << forms::testing::msgBoxes().back().text.toStdString();
        EXPECT_TRUE(runner().File1.Visible());
        EXPECT_FALSE(runner().B_A.Visible());
    }
    EXPECT_TRUE(results().isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("QCM/COUPE.kor")).size(), 600);
}

// A quiz whose last question was cut short: its whole questions are asked, the cut one never, and the
// trainee is not troubled with it (the editor tells the manager).
TEST_F(Runner, AQuizWithATruncatedLastQuestionAsksItsWholeOnes) {
    writeQuiz(QStringLiteral("COUPE.kor"), quiz(3) + quiz(4).mid(3 * 791, 500));
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("COUPE.kor")));
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    QSet<int> asked;
    for (int i = 0; i < 3; ++i) {
        asked << shown();
        EXPECT_EQ(runner().L_question.Caption(), QStringLiteral("Question %1 ?").arg(shown()));
        answer(true);
    }
    EXPECT_EQ(asked, (QSet<int>{1, 2, 3}));
    EXPECT_EQ(answers(results().value(0)).size(), 3);
    EXPECT_EQ(readFile(QStringLiteral("QCM/COUPE.kor")).size(), 3 * 791 + 500);
}

TEST_F(Runner, PicturesComeOnlyFromImQcmAndAFileThatIsNoPictureGivesANotice) {
    QByteArray bytes;
    const QString noms[] = {QStringLiteral("deshydrateur.JPG"), QStringLiteral("../pilote.kor"),
                            QStringLiteral("notes.jpg")};
    for (int k = 1; k <= 3; ++k) {
        auto q = question(k);
        q.NomImage = noms[k - 1];
        bytes += q.toBytes();
    }
    writeQuiz(QStringLiteral("QCM4.kor"), bytes);
    writeFile(QStringLiteral("ImQcm/notes.jpg"), "pas une image");
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    // Draws 1, 2, then 3 (the integer part of 3 x r + 1).
    forms::testing::fixRandom({0.0, 0.4, 0.8});
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM4.kor")));
    ASSERT_EQ(shown(), 1);
    // The shipped picture, found whatever the case of its name, centred above the answers.
    EXPECT_FALSE(runner().Label3.Visible());
    EXPECT_EQ(runner().Picture2.Picture().widthPixels(), 600);
    EXPECT_DOUBLE_EQ(runner().Picture2.Left(), (12000 - runner().Picture2.Width()) / 2);
    EXPECT_DOUBLE_EQ(runner().L_reponseA.Top(), 7000);
    EXPECT_DOUBLE_EQ(runner().B_A.Left(), 5450);
    EXPECT_DOUBLE_EQ(runner().L_reponseB.Left(), 6650);
    answer(true);
    ASSERT_EQ(shown(), 2);
    EXPECT_TRUE(runner().Label3.Visible());
    EXPECT_EQ(runner().Label3.Caption(), QStringLiteral("Fichier inexistant"));
    EXPECT_TRUE(runner().Picture2.Picture().isNull());
    // The answers stay where the last picture put them.
    EXPECT_DOUBLE_EQ(runner().L_reponseA.Top(), 7000);
    answer(true);
    ASSERT_EQ(shown(), 3);
    EXPECT_EQ(runner().Label3.Caption(), QStringLiteral("Ce fichier n'est pas une image"));
    answer(false);
    EXPECT_EQ(runner().L_points.Caption(), QStringLiteral(" 20 points"));
}

// A picture larger than the editor allows (900 x 500, from a camera) is shown within 650 x 350
// pixels, its proportions kept, between the name and the answers: a click on each answer's button
// reaches it.
TEST_F(Runner, ALargePictureIsShownWithinItsRoomAndEveryAnswerTakesItsClick) {
    QImage photo(900, 500, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(path(QStringLiteral("ImQcm/Photo.jpg")), "JPG"));
    QByteArray bytes;
    for (int k = 1; k <= 4; ++k) {
        auto q = question(k);
        q.NomImage = QStringLiteral("Photo.jpg");
        bytes += q.toBytes();
    }
    writeQuiz(QStringLiteral("QCM5.kor"), bytes);
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    forms::testing::fixRandom({0.0, 0.3, 0.6, 0.9}); // questions 1, 2, 3, 4
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM5.kor")));
    auto& r = runner();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(shown(), i + 1);
        EXPECT_EQ(r.Picture2.Picture().widthPixels(), 630);
        EXPECT_EQ(r.Picture2.Picture().heightPixels(), 350);
        EXPECT_FALSE(r.Label3.Visible());
        EXPECT_GE(r.Picture2.Top(), r.L_NomUtilisateur.Top() + r.L_NomUtilisateur.Height());
        EXPECT_LE(r.Picture2.Top() + r.Picture2.Height(), r.L_reponseA.Top());
        // Question i's right letter is i's: its button, wherever the layout put it.
        forms::CommandButton& b = button(i);
        forms::testing::clickPoint(r, b.Left() + b.Width() / 2, b.Top() + b.Height() / 2);
    }
    const auto written = answers(results().value(0));
    ASSERT_EQ(written.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(written[i].ReponseUtilisateur, QString(QChar(u'a' + i)));
    EXPECT_EQ(r.L_points.Caption(), QStringLiteral(" 40 points"));
}

TEST_F(Runner, ATraineeNameThatIsNoFileNameStillGivesAPlainNameInItsFolder) {
    writeQuiz(QStringLiteral("QCM3.kor"), quiz(3));
    const struct {
        QString stored; // the name field as the group file holds it
        QString shown;
        QString file;
    } cases[] = {
        {QStringLiteral("../X:Y*Z       "), QStringLiteral("../X:Y*Z       "),
         QStringLiteral("___X_Y_Z  4031410000.KOR")},
        // A byte Windows-1252 leaves undefined reads as a control character.
        {QStringLiteral("Bad\u0081a       "), QStringLiteral("Bad\u0081a       "),
         QStringLiteral("Bad_a     4031410000.KOR")},
        // A blank name is nobody's: the runner says so, the file name keeps its form.
        {QString(15, u' '), QStringLiteral(" UTILISATEUR"), QStringLiteral("          4031410000.KOR")},
    };
    QStringList files;
    for (const auto& c : cases) {
        auto trainee = record(QStringLiteral("DEMO.KM4"), 4);
        trainee.NomUtilisateur = c.stored;
        writeRecord(QStringLiteral("DEMO.KM4"), 4, trainee);
        logInAs(c.stored, 4);
        if (!mainWindow().Visible()) start();
        choose(mainWindow().MenuRepondreQCM);
        ASSERT_EQ(runner().L_NomUtilisateur.Caption(), c.shown);
        ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM3.kor")));
        answer(true);
        forms::testing::closeBox(runner());
        files << c.file;
        EXPECT_EQ(results().size(), files.size());
        EXPECT_TRUE(results().contains(c.file)) << results().join(u'|').toStdString();
        EXPECT_EQ(answers(c.file).value(0).NomUtilisateur, c.shown.leftJustified(15, u' '));
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("X:Y*Z"))));
}

TEST_F(Runner, ALogInAskedByTheQuizMenuOpensTheRunner) {
    writeQuiz(QStringLiteral("QCM3.kor"), quiz(3));
    start();
    choose(mainWindow().MenuRepondreQCM);
    auto& login = forms::form<launcher::Login>();
    ASSERT_TRUE(login.isVisible());
    login.txtUserName.SetFocus();
    forms::testing::type(login.txtUserName, QStringLiteral("Léa Bonnet"));
    forms::testing::key(login.txtUserName, 9);
    forms::testing::type(login.txtPassword, QStringLiteral("789"));
    click(login.cmdOK);
    ASSERT_TRUE(forms::exists<launcher::QCMkm4>() && runner().isVisible());
    EXPECT_EQ(runner().L_NomUtilisateur.Caption(), QStringLiteral("Léa Bonnet     "));
    EXPECT_FALSE(mainWindow().Enabled());
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM3.kor")));
    answer(true);
    EXPECT_EQ(results().value(0).left(10), QStringLiteral("Léa Bonne "));
}

TEST_F(Runner, MissingFoldersAreToldAndNothingIsCreated) {
    ASSERT_TRUE(QDir(path(QStringLiteral("Résultats"))).removeRecursively());
    writeQuiz(QStringLiteral("QCM3.kor"), quiz(3));
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    open();
    ASSERT_TRUE(pick(runner().File1, QStringLiteral("QCM3.kor")));
    expectMsgBox(forms::vbOK);
    answer(true);
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1);
    EXPECT_TRUE(forms::testing::msgBoxes()[0].text.contains(QStringLiteral("Résultats")));
    // The series goes on, unrecorded, without telling it again at each answer.
    answer(true);
    EXPECT_EQ(runner().L_points.Caption(), QStringLiteral(" 20 points"));
    EXPECT_EQ(forms::testing::msgBoxes().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Résultats"))));
    forms::testing::closeBox(runner());

    ASSERT_TRUE(QDir(path(QStringLiteral("QCM"))).removeRecursively());
    open();
    EXPECT_TRUE(runner().Label2.Caption().contains(QStringLiteral("« QCM » est introuvable")));
    EXPECT_EQ(runner().File1.ListCount(), 0);
}

TEST_F(Runner, TheQuizMenuAsksNobodyLoggedInToLogInFirst) {
    start();
    choose(mainWindow().MenuRepondreQCM);
    EXPECT_FALSE(forms::exists<launcher::QCMkm4>() && runner().isVisible());
    EXPECT_EQ(launcher::etat().CibleConnexion, QStringLiteral("QCMkm4.Show"));
}

} // namespace

namespace {

// The quiz shipped for newcomers: whole records, an answer for every question, and for every
// question a picture of its own in ImQcm that fits the runner (a missing one shows a notice that
// reads as an error).
TEST_F(Runner, TheSampleQuizIsWholeAndEachQuestionHasAPictureThatFitsTheRunner) {
    const QByteArray bytes = readFile(QStringLiteral("QCM/QCM1.kor"));
    ASSERT_EQ(bytes.size(), 10 * 791);
    QSet<QString> names;
    int longestRight = 0;
    for (int k = 0; k < 10; ++k) {
        const auto q = common::FicheQuestionQCM::fromBytes(bytes.mid(k * 791, 791));
        // The right answer does not give itself away by being the longest.
        const QString* options[] = {&q.ReponseA, &q.ReponseB, &q.ReponseC, &q.ReponseD};
        const qsizetype letter = std::max<qsizetype>(0, QStringLiteral("abcd").indexOf(q.BonneReponse));
        const qsizetype right = common::withoutPadding(*options[letter]).size();
        bool longest = true;
        for (const QString* a : options)
            longest = longest && common::withoutPadding(*a).size() <= right;
        longestRight += longest;
        // The suite's own words: "bouteille anti-coups", as the installation module's texts write it.
        for (const QString* text : {&q.Question, &q.ReponseA, &q.ReponseB, &q.ReponseC, &q.ReponseD})
            EXPECT_FALSE(text->contains(QStringLiteral("anti-coup "))) << k + 1;
        EXPECT_FALSE(common::withoutPadding(q.Question).isEmpty()) << k + 1;
        for (const QString* a : {&q.ReponseA, &q.ReponseB, &q.ReponseC, &q.ReponseD})
            EXPECT_FALSE(common::withoutPadding(*a).isEmpty()) << k + 1;
        EXPECT_TRUE(QStringLiteral("abcd").contains(q.BonneReponse) && q.BonneReponse.size() == 1) << k + 1;
        EXPECT_EQ(common::withoutPadding(q.Theme), QStringLiteral("Bases du froid"));
        const QString name = common::withoutPadding(q.NomImage);
        names.insert(name.toLower());
        const auto image = launcher::chargerImageQCM(q.NomImage);
        EXPECT_TRUE(image.notice.isEmpty())
            << k + 1 << " " << name.toStdString() << ": " << image.notice.toStdString();
        EXPECT_FALSE(image.picture.isNull()) << k + 1;
        EXPECT_LE(image.picture.widthPixels(), 650) << k + 1;
        EXPECT_LE(image.picture.heightPixels(), 350) << k + 1;
    }
    EXPECT_EQ(names.size(), 10);
    EXPECT_LE(longestRight, 4);
}

} // namespace
