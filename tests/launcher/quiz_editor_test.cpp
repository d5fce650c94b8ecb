/*
 * Tests of the quiz editor, reached from the create-quiz menu once the manager password is
 * confirmed. A chooser either proposes a new quiz file named from the counter kept in pilote.kor,
 * or lists the quizzes to modify; validating opens the editor, which saves each question as one
 * 791-byte record of the quiz file. The Editor fixture drives these screens by typing and clicking
 * as the manager would. It then checks the files and the counter written, the messages shown, the
 * checks on picture files and the scaling of the preview. One test ends by answering the new quiz
 * in the runner to see that it counts the questions written.
 */
#include "quiz_fixture.h"

#include "launcher/quiz/choixqcm.h"
#include "launcher/quiz/nouvelqcm.h"
#include "launcher/quiz/qcmkm4.h"

#include <QImage>
#include <QWidget>

using forms::testing::choose;
using forms::testing::click;
using forms::testing::expectMsgBox;
using forms::testing::type;

namespace {

// Adds to QuizTest the chooser and editor forms and helpers that reach them by the same menus and
// buttons a manager uses.
struct Editor : QuizTest {
    launcher::ChoixQCM& chooser() { return forms::form<launcher::ChoixQCM>(); }
    launcher::NouvelQCM& editor() { return forms::form<launcher::NouvelQCM>(); }
    // Stores n little-endian in bytes 50 and 51 of pilote.kor, which the tests read back as
    // CompteurQCM; setCounter(4) writes 0x04 then 0x00, and the next new quiz is then proposed as
    // QCM5.kor.
    void setCounter(qint16 n) {
        QByteArray bytes = readFile("pilote.kor");
        bytes[50] = char(n & 0xFF);
        bytes[51] = char((n >> 8) & 0xFF);
        writeFile("pilote.kor", bytes);
    }
    // Starts the launcher, so each test that calls this gets the chooser fresh from the main
    // window's menu.
    void openChooser() {
        start();
        choose(mainWindow().MenuCréerQCM);
        confirmPassword();
        ASSERT_TRUE(forms::exists<launcher::ChoixQCM>() && chooser().isVisible());
    }
    // A new quiz goes through the chooser: the name is proposed first, then the theme typed, then
    // Valider writes record 1 and opens the editor.
    void create(const QString& theme) {
        openChooser();
        click(chooser().B_NouvelQCM);
        type(chooser().T_teme, theme);
        click(chooser().B_Valider);
        ASSERT_TRUE(forms::exists<launcher::NouvelQCM>() && editor().isVisible());
    }
    // The manager writes the question on screen and saves it.
    void write(int k, int letter) {
        // Each box is emptied before typing because typing adds to the text already there, as the
        // theme test further down shows.
        auto& e = editor();
        e.Text1.setText({});
        type(e.Text1, QStringLiteral("Question %1 ?").arg(k));
        forms::TextBox* answers[] = {&e.Text2, &e.Text3, &e.Text4, &e.Text5};
        for (int i = 0; i < 4; ++i) {
            answers[i]->setText({});
            type(*answers[i], QStringLiteral("Réponse %1").arg(QChar(u'A' + i)));
        }
        // letter 0 to 3 picks A to D; the save needs a letter and a question text, or a message
        // box refuses it.
        forms::OptionButton* options[] = {&e.OptionA, &e.OptionB, &e.OptionC, &e.OptionD};
        click(*options[letter]);
        click(e.B_Enregistrer);
    }
    // A plain picture of the given pixel size under ImQcm, used to reach or pass the 650 by 350
    // limits the editor checks.
    void writePicture(const QString& name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path(QStringLiteral("ImQcm/") + name)));
    }
};

TEST_F(Editor, ANewQuizTakesTheNextNumberAndTheRunnerCountsTheQuestionsWritten) {
    setCounter(4);
    openChooser();
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_FALSE(chooser().File1.Enabled());
    EXPECT_FALSE(chooser().B_Valider.Enabled()); // nothing chosen yet
    click(chooser().B_NouvelQCM);
    EXPECT_EQ(chooser().L_NomQCM.Caption(), QStringLiteral(" QCM5.kor"));
    click(chooser().B_NouvelQCM); // the counter is read again: the same name
    EXPECT_EQ(chooser().L_NomQCM.Caption(), QStringLiteral(" QCM5.kor"));

    // A theme of blanks only is refused: the hint shows, no file is made and the counter stays at
    // 4.
    type(chooser().T_teme, QStringLiteral("   "));
    click(chooser().B_Valider);
    EXPECT_TRUE(chooser().L_saisir.Visible());
    EXPECT_EQ(chooser().L_saisir.Caption(), QStringLiteral("Saissir le thème"));
    EXPECT_FALSE(QFileInfo::exists(path("QCM/QCM5.kor")));
    EXPECT_EQ(pilote().CompteurQCM, 4);

    type(chooser().T_teme, QStringLiteral("Détendeurs"));
    click(chooser().B_Valider);
    ASSERT_TRUE(forms::exists<launcher::NouvelQCM>() && editor().isVisible());
    EXPECT_FALSE(forms::exists<launcher::ChoixQCM>());
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_EQ(pilote().CompteurQCM, 5);
    // Record 1: the theme, and zero bytes in every field never given a value.
    const QByteArray first = readFile("QCM/QCM5.kor");
    // One record is 791 bytes; the theme fills its last 20 at offset 771, é stored as the single
    // byte 0xE9, so "Détendeurs" and 10 blanks make exactly 20 bytes.
    ASSERT_EQ(first.size(), 791);
    EXPECT_EQ(first.left(771), QByteArray(771, '\0'));
    EXPECT_EQ(first.mid(771), QByteArray("Détendeurs          ").replace("é", "\xE9"));

    EXPECT_EQ(editor().L_NomFichier.Caption(), QStringLiteral(" QCM5.kor"));
    EXPECT_EQ(editor().L_Thème.Caption(), QStringLiteral("Détendeurs          "));
    // The theme's box stands between its caption and the banner, over neither.
    const forms::Label& theme = editor().L_Thème;
    EXPECT_GT(theme.Left(), editor().Label5.Left() + editor().Label5.Width());
    EXPECT_LT(theme.Left() + theme.Width(), editor().Picture1.Left());
    EXPECT_EQ(editor().numeroCourant(), 1);
    forms::testing::advance(1);
    EXPECT_EQ(editor().L_NumQuestion.Caption(), QStringLiteral("1"));
    // k % 4 gives letters 1, 2, 3, that is B, C, D; each save moves to the next number, so after
    // three saves the editor stands on 4.
    for (int k = 1; k <= 3; ++k)
        write(k, k % 4);
    EXPECT_EQ(editor().numeroCourant(), 4);
    // The page after the last question is blank, with no letter claimed.
    EXPECT_TRUE(editor().Text1.Text().isEmpty());
    EXPECT_FALSE(editor().OptionA.Value() || editor().OptionB.Value() || editor().OptionC.Value() ||
                 editor().OptionD.Value());
    // Three saves leave 3 * 791 bytes, not four records: question 1 was written over the
    // theme-only record 1.
    const QByteArray bytes = readFile("QCM/QCM5.kor");
    ASSERT_EQ(bytes.size(), 3 * 791);
    // The third record starts at 2 * 791 = 1582; its letter is d because k = 3 picked D.
    const auto third = common::FicheQuestionQCM::fromBytes(bytes.mid(2 * 791, 791));
    EXPECT_EQ(common::withoutPadding(third.Question), QStringLiteral("Question 3 ?"));
    EXPECT_EQ(third.BonneReponse, QStringLiteral("d"));
    EXPECT_EQ(third.Theme, QStringLiteral("Détendeurs          "));
    click(editor().B_Qitter);
    EXPECT_TRUE(mainWindow().Enabled());

    // The trainee answers A to each of the three questions; the button is disabled after the
    // third, and one result with three answers is kept.
    logInAs(QStringLiteral("Léa Bonnet     "), 3);
    choose(mainWindow().MenuRepondreQCM);
    auto& runner = forms::form<launcher::QCMkm4>();
    ASSERT_TRUE(pick(runner.File1, QStringLiteral("QCM5.kor")));
    for (int i = 0; i < 3; ++i)
        click(runner.B_A);
    EXPECT_FALSE(runner.B_A.Enabled());
    ASSERT_EQ(results().size(), 1);
    EXPECT_EQ(answers(results()[0]).size(), 3);
}

// The counter says 4, yet qcm5.KOR (other case) and QCM6.kor exist; the new quiz skips both and
// becomes QCM7.kor, the counter then set to 7, and neither older file changes.
TEST_F(Editor, CreatingAfterTheCounterWasRevertedWritesOverNoQuiz) {
    setCounter(4);
    writeQuiz(QStringLiteral("qcm5.KOR"), quiz(2));
    writeQuiz(QStringLiteral("QCM6.kor"), quiz(1));
    const QByteArray five = readFile("QCM/qcm5.KOR"), six = readFile("QCM/QCM6.kor");
    create(QStringLiteral("Vannes"));
    EXPECT_EQ(launcher::etatQCM().NomFichierQCM, QStringLiteral("QCM7.kor"));
    EXPECT_EQ(readFile("QCM/qcm5.KOR"), five);
    EXPECT_EQ(readFile("QCM/QCM6.kor"), six);
    EXPECT_EQ(readFile("QCM/QCM7.kor").size(), 791);
    EXPECT_EQ(pilote().CompteurQCM, 7);
}

// Cancelling after a name was proposed creates no file and leaves the counter as it was.
TEST_F(Editor, CancellingOrChoosingNothingWritesNothing) {
    setCounter(4);
    openChooser();
    click(chooser().B_NouvelQCM);
    click(chooser().B_Anuler);
    EXPECT_FALSE(QFileInfo::exists(path("QCM/QCM5.kor")));
    EXPECT_EQ(pilote().CompteurQCM, 4);
    EXPECT_TRUE(mainWindow().Enabled());

    // Modify mode: "Valider" waits for a quiz picked in the list; a proposed name does not count.
    openChooser();
    click(chooser().B_NouvelQCM);
    click(chooser().B_Modif);
    EXPECT_FALSE(chooser().B_Valider.Enabled());
    ASSERT_TRUE(pick(chooser().File1, QStringLiteral("QCM1.kor")));
    // The theme without its padding: a click at its end and typing add to it.
    EXPECT_EQ(chooser().T_teme.Text(), QStringLiteral("Bases du froid"));
    click(chooser().T_teme);
    forms::testing::key(chooser().T_teme, 35); // End
    // Typed at the end after End; the caption then shows the theme padded to 20 characters.
    type(chooser().T_teme, QStringLiteral(" 2  "));
    click(chooser().B_Valider);
    ASSERT_TRUE(forms::exists<launcher::NouvelQCM>() && editor().isVisible());
    EXPECT_EQ(editor().L_Thème.Caption(), QStringLiteral("Bases du froid 2    "));
    EXPECT_EQ(editor().numeroCourant(), 10); // it opens on the last question
    EXPECT_EQ(editor().Text1.Text(),
              QStringLiteral(
                  "Pourquoi ne doit-on jamais rejeter un fluide frigorigène fluoré dans l'atmosphère ?"));
    EXPECT_TRUE(editor().OptionC.Value());
    click(editor().B_Qitter);
    EXPECT_FALSE(QFileInfo::exists(path("QCM/QCM5.kor")));
}

TEST_F(Editor, MovingThroughTheRecordsAndRefusingIncompleteQuestions) {
    writeQuiz(QStringLiteral("QCM2.kor"), quiz(3));
    openChooser();
    click(chooser().B_Modif);
    ASSERT_TRUE(pick(chooser().File1, QStringLiteral("QCM2.kor")));
    click(chooser().B_Valider);
    auto& e = editor();
    EXPECT_EQ(e.numeroCourant(), 3);
    EXPECT_TRUE(e.OptionC.Value());
    click(e.B_Suivant);
    EXPECT_EQ(e.numeroCourant(), 4);
    click(e.B_Suivant);
    EXPECT_EQ(e.numeroCourant(), 4); // one past the last question, no further

    // A question without text, or without its letter, is not saved.
    expectMsgBox(forms::vbOK);
    // The first save has no text, the second has text but no letter; both are refused and the file
    // keeps its three records.
    click(e.B_Enregistrer);
    expectMsgBox(forms::vbOK);
    type(e.Text1, QStringLiteral("Une question sans lettre ?"));
    click(e.B_Enregistrer);
    EXPECT_EQ(boxTexts(),
              (QStringList{QStringLiteral("La question n'a pas de texte : tapez-la avant de l'enregistrer."),
                           QStringLiteral("Cochez la bonne réponse avant d'enregistrer la question.")}));
    EXPECT_EQ(readFile("QCM/QCM2.kor").size(), 3 * 791);
    // A picture name that leaves ImQcm is not saved either.
    click(e.OptionB);
    type(e.Text6, QStringLiteral("../pilote.kor"));
    expectMsgBox(forms::vbOK);
    click(e.B_Enregistrer);
    EXPECT_EQ(readFile("QCM/QCM2.kor").size(), 3 * 791);
    // With the picture name cleared the save goes through: a fourth record is appended and the
    // editor moves on to 5.
    e.Text6.setText({});
    click(e.B_Enregistrer);
    EXPECT_EQ(readFile("QCM/QCM2.kor").size(), 4 * 791);
    EXPECT_EQ(e.numeroCourant(), 5);

    // "Précédent" on question 1 shows it again, what was typed gone.
    for (int i = 0; i < 6; ++i)
        click(e.B_Précedent);
    EXPECT_EQ(e.numeroCourant(), 1);
    type(e.Text1, QStringLiteral(" modifiée"));
    // Précédent on question 1 reloads it from the file, so the " modifiée" typed is dropped.
    click(e.B_Précedent);
    EXPECT_EQ(e.Text1.Text(), QStringLiteral("Question 1 ?"));
    EXPECT_TRUE(e.OptionA.Value());
    // Saved without a click, the stored letter stays.
    click(e.B_Suivant);
    click(e.B_Suivant);
    click(e.B_Enregistrer);
    EXPECT_EQ(common::FicheQuestionQCM::fromBytes(readFile("QCM/QCM2.kor").mid(2 * 791, 791)).BonneReponse,
              QStringLiteral("c"));
}

TEST_F(Editor, AQuizHoldsAtMostFortyOneQuestions) {
    writeQuiz(QStringLiteral("QCM2.kor"), quiz(41));
    openChooser();
    click(chooser().B_Modif);
    ASSERT_TRUE(pick(chooser().File1, QStringLiteral("QCM2.kor")));
    click(chooser().B_Valider);
    auto& e = editor();
    // With 41 records the editor opens on 41 and Suivant stays there; saving on it is refused with
    // a message naming 41 questions, and the file keeps 41 * 791 bytes.
    EXPECT_EQ(e.numeroCourant(), 41);
    click(e.B_Suivant);
    EXPECT_EQ(e.numeroCourant(), 41);
    expectMsgBox(forms::vbOK);
    click(e.B_Enregistrer);
    EXPECT_TRUE(boxTexts().last().contains(QStringLiteral("41 questions")));
    EXPECT_EQ(e.numeroCourant(), 41);
    EXPECT_EQ(readFile("QCM/QCM2.kor").size(), 41 * 791);
    click(e.B_Qitter);

    // Quizzes made elsewhere: too long, or cut inside a question. The manager is told at opening.
    writeQuiz(QStringLiteral("GROS.kor"), quiz(42));
    // 3 * 791 + 396 bytes leaves a partial fourth record, reported as truncated, and the editor
    // opens on 4, one past the three whole records.
    writeQuiz(QStringLiteral("COUPE.kor"), quiz(3) + QByteArray(396, ' '));
    const struct {
        const char* name;
        const char* message;
        int opensOn;
    } cases[] = {{"GROS.kor", "contient 42 questions", 41}, {"COUPE.kor", "tronquée", 4}};
    for (const auto& c : cases) {
        choose(mainWindow().MenuCréerQCM);
        confirmPassword();
        click(chooser().B_Modif);
        ASSERT_TRUE(pick(chooser().File1, QString::fromUtf8(c.name)));
        forms::testing::clearMsgBoxes();
        expectMsgBox(forms::vbOK);
        click(chooser().B_Valider);
        ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
        EXPECT_TRUE(boxTexts()[0].contains(QString::fromUtf8(c.message))) << boxTexts()[0].toStdString();
        EXPECT_EQ(editor().numeroCourant(), c.opensOn);
        click(editor().B_Qitter);
    }
    // Opening the 42-question file only warns: the file keeps all 42 records.
    EXPECT_EQ(readFile("QCM/GROS.kor").size(), 42 * 791);
}

TEST_F(Editor, ThePictureListChecksNamesSizesAndWhatIsAPicture) {
    writeQuiz(QStringLiteral("QCM2.kor"), quiz(1));
    // juste.png is exactly 650 by 350 and gets no notice; one pixel more in width or height gets
    // the matching notice.
    writePicture(QStringLiteral("juste.png"), 650, 350);
    writePicture(QStringLiteral("large.png"), 651, 300);
    writePicture(QStringLiteral("grande.png"), 700, 400);
    writePicture(QStringLiteral("haute.png"), 300, 351);
    writePicture(QStringLiteral("un-nom-bien-trop-long.png"), 10, 10);
    writePicture(QStringLiteral("nom-de-vingt-car.png"), 10, 10);
    writeFile(QStringLiteral("ImQcm/lisezmoi.txt"), "texte");
    openChooser();
    click(chooser().B_Modif);
    ASSERT_TRUE(pick(chooser().File1, QStringLiteral("QCM2.kor")));
    click(chooser().B_Valider);
    auto& e = editor();
    // The banner plays in its frame.
    EXPECT_EQ(e.Banniere.frameCount(), 4);
    EXPECT_TRUE(e.Label3.Visible()); // question 1 has no picture
    EXPECT_EQ(e.Label3.Caption(), QStringLiteral("Fichier inexistant"));

    // The same notices and preview for a name picked in the list and for one typed.
    const struct {
        const char* name;
        const char* notice; // "" none
    } cases[] = {
        {"juste.png", ""},
        {"large.png", "image trop large, maxi 650 pixels"},
        {"grande.png", "image trop large, maxi 650 pixels"},
        {"haute.png", "image trop haute, maxi 350 pixels"},
        {"Circuit.jpg", ""}, // shipped
        {"nom-de-vingt-car.png", ""},
        {"absente.png", "Fichier inexistant"},
    };
    // Each name is tried typed into Text6 and picked in the list; a picked name absent from the
    // list, such as absente.png, is skipped.
    for (const bool typed : {true, false})
        for (const auto& c : cases) {
            const QString name = QString::fromUtf8(c.name);
            SCOPED_TRACE(name.toStdString() + (typed ? " typed" : " picked"));
            if (typed) {
                e.Text6.setText({});
                type(e.Text6, name);
            } else if (!pick(e.File1, name)) {
                continue; // not in the list
            }
            EXPECT_EQ(e.Text6.Text(), name);
            EXPECT_EQ(e.Label3.Visible(), *c.notice != 0);
            if (*c.notice) {
                EXPECT_EQ(e.Label3.Caption(), QString::fromUtf8(c.notice));
            }
            // The preview stays empty only for the missing file; every other listed picture is
            // loaded even when a notice shows.
            EXPECT_EQ(e.Picture2.Picture().isNull(), name == QStringLiteral("absente.png"));
        }
    expectMsgBox(forms::vbOK);
    ASSERT_TRUE(pick(e.File1, QStringLiteral("un-nom-bien-trop-long.png")));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Nom de ficher trop long. Maxi 16 cararctères.")});
    EXPECT_EQ(launcher::etat().MsgTexte, QStringLiteral("Nom de ficher trop long. Maxi 16 cararctères."));
    ASSERT_TRUE(pick(e.File1, QStringLiteral("lisezmoi.txt")));
    EXPECT_EQ(e.Label3.Caption(), QStringLiteral("Ce fichier n'est pas une image"));
    EXPECT_EQ(e.Text6.Text(), QStringLiteral("nom-de-vingt-car.png")); // the name chosen before stays

    click(e.OptionA);
    // Saving question 1 moves to 2, so Précédent comes back to 1 and shows the stored picture name
    // with its 10-pixel preview and no notice.
    click(e.B_Enregistrer);
    click(e.B_Précedent);
    EXPECT_EQ(e.Text6.Text(), QStringLiteral("nom-de-vingt-car.png"));
    EXPECT_FALSE(e.Label3.Visible());
    EXPECT_EQ(e.Picture2.Picture().widthPixels(), 10);

    // The picture shown clicked again in the list: its notice stays, and a picture put meanwhile
    // under its name is read anew.
    auto clickName = [&](const QString& name) {
        for (int i = 0; i < e.File1.ListCount(); ++i)
            if (e.File1.List(i) == name) return forms::testing::clickItem(e.File1, i);
        ADD_FAILURE() << name.toStdString() << " not in the list";
    };
    clickName(QStringLiteral("large.png"));
    clickName(QStringLiteral("large.png"));
    EXPECT_EQ(e.Text6.Text(), QStringLiteral("large.png"));
    EXPECT_TRUE(e.Label3.Visible());
    EXPECT_EQ(e.Label3.Caption(), QStringLiteral("image trop large, maxi 650 pixels"));
    // The same name now holds a 200 by 100 picture; the next click reads it anew and the notice
    // goes.
    writePicture(QStringLiteral("large.png"), 200, 100);
    clickName(QStringLiteral("large.png"));
    EXPECT_FALSE(e.Label3.Visible());
    EXPECT_EQ(e.Picture2.Picture().widthPixels(), 200);
}

} // namespace

// A question's picture of the largest width the quiz takes does not fit right of the answers: the
// preview shows it whole within the window, scaled down (its blue left band and red right band both
// inside the window); a picture that fits is shown one pixel a pixel.
TEST_F(Editor, ThePreviewShowsAWidePictureWholeWithinTheWindow) {
    writeQuiz(QStringLiteral("QCM2.kor"), quiz(1));
    // A 30-pixel blue band at the left and a red one at the right, so both edges can be found in
    // the grab after scaling.
    QImage large(600, 300, QImage::Format_RGB32);
    large.fill(Qt::white);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 30; ++x) {
            large.setPixel(x, y, qRgb(0, 0, 255));
            large.setPixel(599 - x, y, qRgb(255, 0, 0));
        }
    ASSERT_TRUE(large.save(path(QStringLiteral("ImQcm/large600.png"))));
    writePicture(QStringLiteral("petite.png"), 300, 200);
    openChooser();
    click(chooser().B_Modif);
    ASSERT_TRUE(pick(chooser().File1, QStringLiteral("QCM2.kor")));
    click(chooser().B_Valider);
    auto& e = editor();

    ASSERT_TRUE(pick(e.File1, QStringLiteral("large600.png")));
    EXPECT_FALSE(e.Label3.Visible()); // 600 pixels: no notice
    EXPECT_LE(e.Picture2.Left() + e.Picture2.Width(), e.ScaleWidth());
    EXPECT_LE(e.Picture2.Top() + e.Picture2.Height(), e.ScaleHeight());
    const QImage shown = forms::testing::clientArea(e)->grab().toImage();
    // Left and Top are in twips, 15 to a pixel, turned into pixels of the grabbed client area.
    const int left = static_cast<int>(e.Picture2.Left() / 15) + 2,
              top = static_cast<int>(e.Picture2.Top() / 15) + 2;
    const int width = e.Picture2.Picture().widthPixels(), height = e.Picture2.Picture().heightPixels();
    EXPECT_LT(width, 600);
    // 600 by 300 halves to a ratio of 0.5; a cut or stretched preview would change it.
    EXPECT_NEAR(double(height) / width, 0.5, 0.01) << "scaled, not cut or stretched";
    ASSERT_LE(left + width, shown.width());
    // Sampling 2 pixels in from the left and 3 from the right lands in the scaled bands only if
    // the whole width is drawn inside the window.
    EXPECT_EQ(QColor(shown.pixel(left + 2, top + height / 2)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(left + width - 3, top + height / 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(left + width / 2, top + height / 2)), QColor(Qt::white));

    // A 300 by 200 picture fits right of the answers and is shown at its own size.
    ASSERT_TRUE(pick(e.File1, QStringLiteral("petite.png")));
    EXPECT_EQ(e.Picture2.Picture().widthPixels(), 300);
    EXPECT_EQ(e.Picture2.Picture().heightPixels(), 200);
}
