/*
 * Tests the manager's quiz-results window, reached from the main window's results menu once the
 * password is confirmed: it lists the files of the Résultats folder and, for the one picked, fills
 * up to twenty rows and a success rate. The fixture writes hand-made result files of 72-byte
 * answer records, opens the view and counts the rows it shows. One test first runs the quiz
 * runner, so the view reads a file the launcher wrote itself. Printouts land as PDF files in the
 * program folder and are read back with pdftotext.
 */
#include "quiz_fixture.h"

#include "forms/printer.h"
#include "forms/screen.h"
#include "launcher/quiz/qcmkm4.h"
#include "launcher/quiz/resultatqcm.h"

#include <QRegularExpression>

using forms::testing::choose;
using forms::testing::click;
using forms::testing::expectMsgBox;

namespace {

struct Results : QuizTest {
    launcher::ResultatQCM& view() { return forms::form<launcher::ResultatQCM>(); }
    void open() {
        // The launcher is started only when its main window is not already up, so a test that ran
        // the quiz runner first keeps that session, its clock and its logged-in trainee.
        if (!mainWindow().Visible()) start();
        choose(mainWindow().MenuBilanQCM);
        confirmPassword();
        // An ASSERT inside a helper ends only the helper, so callers still run their following
        // checks after a failed open.
        ASSERT_TRUE(forms::exists<launcher::ResultatQCM>() && view().isVisible());
    }
    // A result file of n answers, the first `right` of them worth 10 points.
    static QByteArray series(int n, int right, const QString& theme = QStringLiteral("Compresseurs")) {
        // Every record shares one name, quiz and date, so the header reads the same whichever
        // record fills it. Question numbers start at 3 (k + 2), so row 2 holds question 4, which
        // the print test looks for.
        QByteArray bytes;
        for (int k = 1; k <= n; ++k) {
            common::FicheReponseQCM r;
            r.NomUtilisateur = QStringLiteral("Léa Bonnet");
            r.NomQCM = QStringLiteral("QCM3");
            r.DateHeure = QStringLiteral("08/12/2022 - 14:30:15");
            r.NumQuestion = static_cast<qint16>(k + 2);
            r.Theme = theme;
            r.BonneReponse = QStringLiteral("a");
            // A wrong answer is "b" against the right "a" and scores 0.
            r.ReponseUtilisateur = k <= right ? QStringLiteral("a") : QStringLiteral("b");
            r.Points = k <= right ? 10 : 0;
            bytes += r.toBytes();
        }
        return bytes;
    }
    void writeResult(const QString& name, const QByteArray& bytes) {
        writeFile(QStringLiteral("Résultats/") + name, bytes);
    }
    // A row counts as shown when its first cell is visible, and every other cell must agree, so a
    // half-shown row fails the test.
    int rowsShown() {
        int n = 0;
        for (int i = 1; i <= launcher::ResultatQCM::kLignes; ++i) {
            const auto row = view().ligne(i);
            const bool shown = row[0]->Visible();
            for (auto* cell : row)
                EXPECT_EQ(cell->Visible(), shown);
            n += shown;
        }
        return n;
    }
};

TEST_F(Results, TheRunnersAnswersAreShownWithTheirRate) {
    writeQuiz(QStringLiteral("QCM3.kor"), quiz(5));
    logInAs(QStringLiteral("Hugo Lefèvre   "), 2);
    start();
    choose(mainWindow().MenuRepondreQCM);
    auto& runner = forms::form<launcher::QCMkm4>();
    ASSERT_TRUE(pick(runner.File1, QStringLiteral("QCM3.kor")));
    QList<int> asked;
    for (int i = 0; i < 4; ++i) {
        asked << runner.L_NQ.Caption().toInt();
        // Right for the first three.
        const int good = (asked.last() - 1) % 4;
        forms::CommandButton* b[] = {&runner.B_A, &runner.B_B, &runner.B_C, &runner.B_D};
        click(*b[i < 3 ? good : (good + 1) % 4]);
    }
    forms::testing::closeBox(runner);

    open();
    // The main window stays disabled while the view is open and comes back once the view is
    // closed.
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_FALSE(view().Label2.Visible());
    // Before any pick, the header shows its placeholder captions.
    EXPECT_EQ(view().L_Utilisateur2.Caption(), QStringLiteral("NomUtilisateur"));
    ASSERT_TRUE(pick(view().File1, QStringLiteral("Hugo Lefè 4031410000.KOR")));
    EXPECT_EQ(rowsShown(), 4);
    EXPECT_EQ(view().L_Utilisateur2.Caption(), QStringLiteral("Hugo Lefèvre   "));
    EXPECT_EQ(view().L_Questionnaire2.Caption(), QStringLiteral("QCM3      "));
    EXPECT_EQ(view().L_Date2.Caption(), QStringLiteral("14/03/2024 - 10:00:00"));
    for (int i = 1; i <= 4; ++i) {
        const auto row = view().ligne(i);
        EXPECT_EQ(row[0]->Caption(), QString::number(asked[i - 1]));
        EXPECT_EQ(row[1]->Caption(), QStringLiteral("Compresseurs        ")); // all 20 characters
        EXPECT_EQ(row[4]->Caption(), i < 4 ? QStringLiteral("10") : QStringLiteral("0"));
    }
    EXPECT_TRUE(view().Label2.Visible());
    EXPECT_EQ(view().Label2.Caption(), QStringLiteral("Taux de réussite : 75 %"));
    // The window centred on the screen at the size its load gives it; the grid's places.
    const forms::Screen& screen = forms::screen();
    EXPECT_DOUBLE_EQ(view().Width(), 12000);
    EXPECT_DOUBLE_EQ(view().Left(), (screen.Width() - 12000) / 2);
    EXPECT_DOUBLE_EQ(view().Top(), (screen.Height() - 9000) / 2);
    EXPECT_DOUBLE_EQ(view().L_Date2.Left(), 7995);
    EXPECT_DOUBLE_EQ(view().L_Points.Left(), 7595);
    // Rows are 360 apart: row 20 sits at 1140 + 19 × 360 = 7980.
    EXPECT_DOUBLE_EQ(view().ligne(1)[0]->Top(), 1140);
    EXPECT_DOUBLE_EQ(view().ligne(20)[4]->Top(), 7980);
    EXPECT_DOUBLE_EQ(view().ligne(20)[4]->Left(), 7595);
    forms::testing::closeBox(view());
    EXPECT_TRUE(mainWindow().Enabled());
}

TEST_F(Results, EachFileShowsItsFirstTwentyRecordsAndTheRateOverThem) {
    const struct {
        const char* name;
        QByteArray bytes;
        int rows;
        const char* label;
        bool told; // a length that is no whole number of records
    } cases[] = {
        {"treize.KOR", series(20, 13), 20, "Taux de réussite : 65 %", false},
        {"vingt.KOR", series(20, 20), 20, "Taux de réussite : 100 %", false},
        {"trois.KOR", series(3, 2), 3, "Taux de réussite : 66 %", false},
        {"cinq.KOR", series(5, 1), 5, "Taux de réussite : 20 %", false},
        {"vingt-cinq.KOR", series(25, 25).replace(20 * 72 + 70, 2, QByteArray(2, '\0')), 20,
         "Taux de réussite : 100 %", false},
        {"cent.KOR", series(2, 1).left(100), 1, "Taux de réussite : 100 %", true},
        {"court.KOR", series(1, 1).left(36), 0, "Aucune réponse dans ce fichier.", true},
        {"vide.KOR", QByteArray(), 0, "Aucune réponse dans ce fichier.", false},
    };
    for (const auto& c : cases)
        writeResult(QString::fromUtf8(c.name), c.bytes);
    // A theme of exactly 20 characters checks that no character of the field is cut.
    writeResult(QStringLiteral("theme.KOR"), series(1, 0, QStringLiteral("Vingt caractères !!X")));
    open();
    for (const auto& c : cases) {
        // Earlier picks' boxes are cleared, so the count checked below is of this pick's boxes
        // alone.
        if (c.told) expectMsgBox(forms::vbOK);
        forms::testing::clearMsgBoxes();
        ASSERT_TRUE(pick(view().File1, QString::fromUtf8(c.name)));
        EXPECT_EQ(rowsShown(), c.rows) << c.name;
        EXPECT_EQ(view().Label2.Caption(), QString::fromUtf8(c.label)) << c.name;
        // The label must fit inside the window's inner width so it can be read whole.
        EXPECT_LE(view().Label2.Left() + view().Label2.Width(), view().ScaleWidth()) << c.name; // read whole
        EXPECT_EQ(forms::testing::msgBoxes().size(), c.told ? 1u : 0u) << c.name;
    }
    // A theme is shown with its 20 characters; the top line shows the file chosen last.
    ASSERT_TRUE(pick(view().File1, QStringLiteral("theme.KOR")));
    EXPECT_EQ(view().ligne(1)[1]->Caption(), QStringLiteral("Vingt caractères !!X"));
    EXPECT_EQ(view().L_Utilisateur2.Caption(), QStringLiteral("Léa Bonnet     "));
    EXPECT_EQ(view().Label2.Caption(), QStringLiteral("Taux de réussite : 0 %"));
}

TEST_F(Results, FilesAreOpenedByTheirExactNameReadOnlyAndLongOnesShowTheirFirstTwenty) {
    // The leading spaces show the file is opened by its exact listed name, untrimmed.
    writeResult(QStringLiteral("  Léa 4031410000.KOR"), series(2, 1));
    // 600 records: 10 right among the first twenty give 50 %, and no box is shown.
    writeResult(QStringLiteral("gros.KOR"), series(600, 10)); // 43,200 bytes: past 16 bits
    const QStringList before = results();
    open();
    ASSERT_TRUE(pick(view().File1, QStringLiteral("  Léa 4031410000.KOR")));
    EXPECT_EQ(rowsShown(), 2);
    EXPECT_EQ(view().Label2.Caption(), QStringLiteral("Taux de réussite : 50 %"));
    ASSERT_TRUE(pick(view().File1, QStringLiteral("gros.KOR")));
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    EXPECT_EQ(rowsShown(), 20);
    EXPECT_EQ(view().Label2.Caption(), QStringLiteral("Taux de réussite : 50 %"));
    // The folder listing and the file's bytes are unchanged, so viewing writes nothing.
    EXPECT_EQ(results(), before);
    EXPECT_EQ(readFile(QStringLiteral("Résultats/  Léa 4031410000.KOR")), series(2, 1));

    // Reopened, the view starts afresh.
    forms::testing::closeBox(view());
    // A reopened view shows no rows, no rate and its placeholder date.
    open();
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_FALSE(view().Label2.Visible());
    EXPECT_EQ(view().L_Date2.Caption(), QStringLiteral("Date"));
}

TEST_F(Results, ThePrintedSheetCarriesTheRowsShown) {
    writeResult(QStringLiteral("Léa Bonne 2120814301.KOR"), series(3, 2, QStringLiteral("Détendeurs")));
    open();
    ASSERT_TRUE(pick(view().File1, QStringLiteral("Léa Bonne 2120814301.KOR")));
    // Printing ends in a box that names the PDF written, so the box is expected before the click.
    expectMsgBox(forms::vbOK);
    click(view().B_Imprimer);
    const QString pdf = QStringLiteral("KORMILAN - bilan du QCM Léa Bonne 2120814301.pdf");
    EXPECT_TRUE(boxTexts().last().contains(pdf)) << boxTexts().last().toStdString();
    EXPECT_TRUE(view().File1.Visible() && view().Label1.Visible() && view().B_Imprimer.Visible());
    const QString text = pdfText(path(pdf));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) read nothing";
    EXPECT_TRUE(text.contains(QStringLiteral("Léa Bonnet")));
    EXPECT_TRUE(text.contains(QStringLiteral("08/12/2022 - 14:30:15")));
    EXPECT_TRUE(text.contains(QStringLiteral("Taux de réussite : 66 %")));
    // The theme appears once per row, three times in all. The file list and the print button are
    // not part of the sheet.
    EXPECT_EQ(text.count(QStringLiteral("Détendeurs")), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("Fichiers à consulter")));
    EXPECT_FALSE(text.contains(QStringLiteral("Imprimer")));
    // Row 2, in the order of the window: question, theme, right letter, letter chosen, points.
    const QRegularExpression row2(QStringLiteral("4\\s+Détendeurs\\s+a\\s+a\\s+10"));
    EXPECT_TRUE(text.contains(row2)) << text.toStdString();

    // When printing fails, a single OK box with no icon is shown, and the controls hidden for the
    // sheet come back.
    forms::testing::failPrinting(true);
    expectMsgBox(forms::vbOK);
    click(view().B_Imprimer);
    forms::testing::failPrinting(false);
    EXPECT_EQ(forms::testing::msgBoxes().back().text, QStringLiteral("Impossible d'imprimer la feuille."));
    EXPECT_EQ(forms::testing::msgBoxes().back().buttons, forms::vbOKOnly);
    EXPECT_EQ(forms::testing::msgBoxes().back().icon, 0);
    EXPECT_TRUE(view().File1.Visible() && view().Label1.Visible() && view().B_Imprimer.Visible());
}

// Each printout gets its own file, named in the message that follows it: printed again, a quiz's
// results go to a second file, and the group results' file stays as it was.
TEST_F(Results, EachPrintoutGetsItsOwnFile) {
    // A group-results PDF is already in place; the quiz's printouts must leave it untouched.
    writeFile(QStringLiteral("KORMILAN - résultats du groupe DEMO.pdf"), "%PDF des résultats du groupe");
    writeResult(QStringLiteral("Léa Bonne 2120814301.KOR"), series(3, 2));
    open();
    ASSERT_TRUE(pick(view().File1, QStringLiteral("Léa Bonne 2120814301.KOR")));
    const QString first = QStringLiteral("KORMILAN - bilan du QCM Léa Bonne 2120814301.pdf");
    // The second printout of the same file takes a " (2)" suffix rather than overwriting the
    // first.
    const QString second = QStringLiteral("KORMILAN - bilan du QCM Léa Bonne 2120814301 (2).pdf");
    for (const QString& pdf : {first, second}) {
        expectMsgBox(forms::vbOK);
        click(view().B_Imprimer);
        EXPECT_TRUE(boxTexts().last().contains(pdf)) << boxTexts().last().toStdString();
        EXPECT_TRUE(pdfText(path(pdf)).contains(QStringLiteral("Taux de réussite : 66 %")))
            << pdf.toStdString();
    }
    EXPECT_EQ(readFile(QStringLiteral("KORMILAN - résultats du groupe DEMO.pdf")),
              QByteArray("%PDF des résultats du groupe"));
}

TEST_F(Results, AMissingResultsFolderIsToldInTheView) {
    // The Résultats folder is removed before the view opens. The view says so in its label, lists
    // nothing and does not make the folder again.
    ASSERT_TRUE(QDir(path(QStringLiteral("Résultats"))).removeRecursively());
    open();
    EXPECT_TRUE(view().Label2.Visible());
    EXPECT_EQ(view().Label2.Caption(), QStringLiteral("Le dossier « Résultats » est introuvable."));
    EXPECT_LE(view().Label2.Left() + view().Label2.Width(), view().ScaleWidth());
    EXPECT_EQ(view().File1.ListCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Résultats"))));
}

} // namespace
