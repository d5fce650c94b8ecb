#include "launcher_fixture.h"

#include "common/writeback.h"
#include "forms/start.h"
#include "launcher/grputili.h"
#include "launcher/login1.h"
#include "support/filesizelimit.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QtEndian>
#include <cstring>

using forms::testing::choose;
using forms::testing::click;
using forms::testing::expectMsgBox;
using forms::testing::type;

namespace {

struct GroupEditor : LauncherTest {
    launcher::GrpUtili& editor() { return forms::form<launcher::GrpUtili>(); }
    // The manager opens the editor from the main window with his password.
    void open(const QString& password = {}) {
        start();
        choose(mainWindow().MenuGestionModifierListe);
        auto& box = forms::form<launcher::Login1>();
        type(box.txtPassword, password);
        click(box.cmdOK);
        ASSERT_TRUE(forms::exists<launcher::GrpUtili>());
        ASSERT_TRUE(editor().isVisible());
    }
    // Tabbing into a box selects its whole text, so what is typed replaces it.
    void retype(forms::TextBox& box, const QString& text) {
        box.SetFocus();
        type(box, text);
    }
    bool editorOpen() { return forms::exists<launcher::GrpUtili>() && editor().isVisible(); }
    static void putSingle(QByteArray& bytes, int at, float v) {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        qToLittleEndian<quint32>(bits, bytes.data() + at);
    }
};

TEST_F(GroupEditor, OpensOnTheFirstGroupWithItsNamesAndCodesAsStored) {
    open();
    auto& e = editor();
    EXPECT_EQ(e.Caption(), QStringLiteral("Modification de la liste"));
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_EQ(e.File1.FileName(), QStringLiteral("DEMO.KM4"));
    EXPECT_EQ(e.Text(1).Text(), QStringLiteral("Camille Durand"));
    EXPECT_EQ(e.Text(21).Text(), QStringLiteral("123"));
    EXPECT_EQ(e.Text(20).Text(), QString());
    // The group's minimum efficiency, 70 % (the editor reads it from record 20).
    EXPECT_TRUE(e.Option3.Value());
    EXPECT_FALSE(e.B_Valider.Enabled());
    EXPECT_EQ(e.T_MotPasse.PasswordChar(), QStringLiteral("#"));
    click(e.B_annuler);
    EXPECT_TRUE(mainWindow().Enabled());
}

// The manager changes a name, a code, the minimum efficiency and the password: the files hold
// those changes and nothing else.
TEST_F(GroupEditor, ValiderStoresExactlyTheChangesMade) {
    setPassword("CHEF        ");
    const QByteArray groupBefore = readFile(groupFile("DEMO.KM4"));
    const QByteArray piloteBefore = readFile("pilote.kor");
    open(QStringLiteral("chef"));
    auto& e = editor();
    retype(e.Text(2), QStringLiteral("Hugo Martin"));
    retype(e.Text(23), QStringLiteral("L7x"));
    click(e.Option4);
    click(e.B_ChMotPass);
    EXPECT_TRUE(e.B_Valider.Enabled());
    EXPECT_FALSE(e.Text(1).Enabled());
    type(e.T_MotPasse, QStringLiteral("Neuf"));
    click(e.B_Valider);
    EXPECT_FALSE(editorOpen());
    EXPECT_TRUE(forms::testing::msgBoxes().empty());

    QByteArray expected = groupBefore;
    for (int n = 0; n < 20; ++n)
        putSingle(expected, n * 302 + 30, 0.8f); // the group's new efficiency
    expected.replace(302 + 3, 15, "Hugo Martin    ");
    expected.replace(2 * 302, 3, "L7x");
    EXPECT_EQ(readFile(groupFile("DEMO.KM4")), expected);
    QByteArray piloteExpected = piloteBefore;
    piloteExpected.replace(2, 12, "NEUF        ");
    EXPECT_EQ(readFile("pilote.kor"), piloteExpected);
    EXPECT_TRUE(mainWindow().Enabled());
}

// The boxes hold the names and codes without their padding: a click into a box and typing add to
// what it shows (an empty slot takes a whole name), and the padding comes back on file.
TEST_F(GroupEditor, AClickIntoABoxAndTypingWorks) {
    open();
    auto& e = editor();
    EXPECT_EQ(e.Text(20).Text(), QString());
    EXPECT_EQ(e.Text(3).Text(), QStringLiteral("Léa Bonnet"));
    click(e.Text(20));
    type(e.Text(20), QStringLiteral("Zoé Petit"));
    click(e.Text(40));
    type(e.Text(40), QStringLiteral("Z9"));
    click(e.Text(3));
    forms::testing::key(e.Text(3), 35); // End
    type(e.Text(3), QStringLiteral("-Roy"));
    EXPECT_EQ(e.Text(3).Text(), QStringLiteral("Léa Bonnet-Roy"));
    EXPECT_EQ(e.Text(20).MaxLength(), 15);
    click(e.B_OK);
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
    EXPECT_EQ(record("DEMO.KM4", 20).NomUtilisateur, QStringLiteral("Zoé Petit      "));
    EXPECT_EQ(record("DEMO.KM4", 20).CodeUtilisateur, QStringLiteral("Z9 "));
    EXPECT_EQ(record("DEMO.KM4", 3).NomUtilisateur, QStringLiteral("Léa Bonnet-Roy "));
    EXPECT_EQ(record("DEMO.KM4", 1).NomUtilisateur, QStringLiteral("Camille Durand "));
}

TEST_F(GroupEditor, AMinimumEfficiencyChosenAloneReachesTheWholeGroup) {
    const QByteArray before = readFile(groupFile("DEMO.KM4"));
    open();
    click(editor().Option4);
    click(editor().B_OK);
    QByteArray expected = before;
    for (int n = 0; n < 20; ++n)
        putSingle(expected, n * 302 + 30, 0.8f);
    EXPECT_EQ(readFile(groupFile("DEMO.KM4")), expected);
    // Unchanged, nothing is written.
    open();
    click(editor().B_OK);
    EXPECT_EQ(readFile(groupFile("DEMO.KM4")), expected);
}

TEST_F(GroupEditor, AScoreAModuleWritesWhileTheEditorIsOpenSurvives) {
    open();
    auto& e = editor();
    retype(e.Text(1), QStringLiteral("Camille Roux"));
    // Meanwhile the installation module writes Camille's points.
    common::FicheUtilisateur module = record("DEMO.KM4", 1);
    module.PointsVestramo = 40;
    module.PossibleVestramo = 50;
    ASSERT_TRUE(common::writeModuleScore({true, path(groupFile("DEMO.KM4")), 1, module.name(), module.code()},
                                         common::Module::Installation, module)
                    .ok);
    click(e.B_OK);
    const auto after = record("DEMO.KM4", 1);
    EXPECT_EQ(after.NomUtilisateur, QStringLiteral("Camille Roux   "));
    EXPECT_EQ(after.PointsVestramo, 40);
    EXPECT_EQ(after.TotalPoints, 40);
    EXPECT_EQ(after.TotalPossible, 50);
}

// Nothing is written when one box is wrong, and the editor stays open to mend it.
TEST_F(GroupEditor, DuplicateNamesUnstorableCharactersAndAnEmptyPasswordAreRefused) {
    const QByteArray groupBefore = readFile(groupFile("DEMO.KM4"));
    const QByteArray piloteBefore = readFile("pilote.kor");
    struct Case {
        int box;
        const char* text;
        bool password;
        const char* message;
    } cases[] = {
        {5, "léa bonnet ", false, "Deux stagiaires portent le nom « léa bonnet » (lignes 3 et 5)"},
        // The line just below, and the last line, are compared too.
        {4, "Léa Bonnet", false, "Deux stagiaires portent le nom « Léa Bonnet » (lignes 3 et 4)"},
        {20, "LÉA BONNET", false, "Deux stagiaires portent le nom « LÉA BONNET » (lignes 3 et 20)"},
        {4, "Łukasz", false, "Le caractère « Ł » ne peut pas être enregistré."},
        {24, "€1", false, ""}, // the euro sign is Windows-1252: accepted
        {0, "", true, "Le mot de passe ne peut pas être vide"},
        {0, "Ω", true, "Le caractère « Ω » ne peut pas être enregistré."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        forms::testing::clearMsgBoxes();
        open();
        auto& e = editor();
        if (c.box) retype(e.Text(c.box), QString::fromUtf8(c.text));
        if (c.password) {
            click(e.B_ChMotPass);
            type(e.T_MotPasse, QString::fromUtf8(c.text));
        }
        const bool refused = *c.message != 0;
        if (refused) expectMsgBox(forms::vbOK);
        click(c.password ? e.B_Valider : e.B_OK);
        if (!refused) {
            EXPECT_FALSE(editorOpen());
            EXPECT_EQ(record("DEMO.KM4", 4).CodeUtilisateur, QStringLiteral("€1 "));
            writeFile(groupFile("DEMO.KM4"), groupBefore);
            continue;
        }
        ASSERT_EQ(boxTexts().size(), 1);
        EXPECT_TRUE(boxTexts()[0].startsWith(QString::fromUtf8(c.message))) << boxTexts()[0].toStdString();
        EXPECT_TRUE(editorOpen());
        EXPECT_EQ(readFile(groupFile("DEMO.KM4")), groupBefore);
        EXPECT_EQ(readFile("pilote.kor"), piloteBefore);
        click(e.B_annuler);
    }
}

TEST_F(GroupEditor, APasswordTypedIsKeptOnlyByValider) {
    const QByteArray piloteBefore = readFile("pilote.kor");
    open();
    click(editor().B_ChMotPass);
    type(editor().T_MotPasse, QStringLiteral("oublie"));
    click(editor().B_annuler);
    EXPECT_EQ(readFile("pilote.kor"), piloteBefore);
    open();
    click(editor().B_ChMotPass);
    type(editor().T_MotPasse, QStringLiteral("ferme"));
    forms::testing::closeBox(editor());
    EXPECT_EQ(readFile("pilote.kor"), piloteBefore);
    EXPECT_TRUE(mainWindow().Enabled());
}

TEST_F(GroupEditor, ResettingOneTraineeOrAllAsksFirst) {
    for (int n : {1, 2}) {
        auto r = record("DEMO.KM4", n);
        r.PointsPalundre = 7;
        r.PossiblePalundre = 10;
        r.TotalPoints = 7;
        r.TotalPossible = 10;
        writeRecord("DEMO.KM4", n, r);
    }
    const QByteArray before = readFile(groupFile("DEMO.KM4"));
    open();
    auto& e = editor();
    expectMsgBox(forms::vbNo);
    click(e.B_init(1));
    EXPECT_EQ(forms::testing::msgBoxes().back().text,
              QStringLiteral("Souhaitez-vous effacer les résultats de Camille Durand ?"));
    EXPECT_EQ(forms::testing::msgBoxes().back().defaultButton, 2);
    EXPECT_EQ(readFile(groupFile("DEMO.KM4")), before);

    expectMsgBox(forms::vbYes);
    click(e.B_init(1));
    auto reset = record("DEMO.KM4", 1);
    EXPECT_EQ(reset.PointsPalundre, 0);
    EXPECT_EQ(reset.TotalPossible, 0);
    EXPECT_EQ(reset.NomUtilisateur, QStringLiteral("Camille Durand "));
    EXPECT_EQ(record("DEMO.KM4", 2).PointsPalundre, 7);

    click(e.Option2);
    expectMsgBox(forms::vbYes);
    click(e.B_RAZ);
    EXPECT_EQ(forms::testing::msgBoxes().back().text,
              QStringLiteral("Souhaitez-vous effacer tous les résultats ?"));
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(record("DEMO.KM4", n).PointsPalundre, 0);
        EXPECT_EQ(record("DEMO.KM4", n).EfficaciteMini, 0.6f);
    }
    EXPECT_EQ(record("DEMO.KM4", 2).NomUtilisateur, QStringLiteral("Hugo Lefèvre   "));
}

TEST_F(GroupEditor, AShortGroupFileIsShownButNotWritten) {
    writeFile(groupFile("DEMO.KM4"), readFile(groupFile("DEMO.KM4")).left(3 * 302 + 10));
    const QByteArray before = readFile(groupFile("DEMO.KM4"));
    expectMsgBox(forms::vbOK);
    open();
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_TRUE(boxTexts()[0].contains(QStringLiteral("ne peut pas être modifié")));
    auto& e = editor();
    EXPECT_EQ(e.Text(3).Text(), QStringLiteral("Léa Bonnet"));
    EXPECT_FALSE(e.Text(1).Enabled());
    EXPECT_FALSE(e.B_RAZ.Enabled());
    click(e.B_OK);
    EXPECT_EQ(readFile(groupFile("DEMO.KM4")), before);
}

// A write past the process's file-size limit (ulimit -f) is a failed write, told as the others are:
// the launcher goes on, the record under the limit is written and the one across it stays whole.
TEST_F(GroupEditor, AWritePastTheFileSizeLimitIsToldAndKeepsEachRecordWhole) {
    forms::failWritesPastTheFileSizeLimit(); // as the program's start does
    const QByteArray before = readFile(groupFile("DEMO.KM4"));
    open();
    auto& e = editor();
    retype(e.Text(2), QStringLiteral("Hugo Martin"));
    retype(e.Text(4), QStringLiteral("Nina Roux"));
    expectMsgBox(forms::vbOK);
    {
        const FileSizeLimit limit(3 * 302 + 100); // inside record 4
        click(e.B_OK);
    }
    ASSERT_EQ(boxTexts().size(), 1);
    EXPECT_EQ(boxTexts()[0],
              QStringLiteral("L’écriture dans le fichier « DEMO.KM4 » a échoué (disque plein ou "
                             "protégé en écriture ?)."));
    EXPECT_TRUE(editorOpen());
    QByteArray expected = before;
    expected.replace(302 + 3, 15, "Hugo Martin    ");
    EXPECT_EQ(readFile(groupFile("DEMO.KM4")), expected);
}

TEST_F(GroupEditor, WithoutAnyGroupFileOnlyThePasswordCanBeChanged) {
    for (const char* g : {"DEMO.KM4", "GROUPE1.KM4", "GROUPE2.KM4"})
        QFile::remove(path(groupFile(g)));
    expectMsgBox(forms::vbOK);
    open();
    EXPECT_TRUE(boxTexts()[0].startsWith(QStringLiteral("Aucun groupe")));
    auto& e = editor();
    EXPECT_FALSE(e.Text(1).Enabled());
    click(e.B_ChMotPass);
    type(e.T_MotPasse, QStringLiteral("abc"));
    click(e.B_Valider);
    EXPECT_EQ(pilote().MotPasse, QStringLiteral("ABC         "));
    EXPECT_FALSE(QFile::exists(path(groupFile("DEMO.KM4"))));
}

} // namespace

// With five groups the list scrolls down, and every name beside that scroll bar is read whole,
// the longest a group may have included: no name needs scrolling across.
TEST_F(GroupEditor, EveryGroupNameIsReadWholeWithoutScrollingAcross) {
    const QByteArray demo = readFile(groupFile("DEMO.KM4"));
    // Eleven letters, the most a group's name has before its ".KM4".
    for (const char* name : {"GROUPE1.KM4", "GROUPE2.KM4", "FRIGORISTES.KM4", "MAINTENANCE.KM4"})
        writeFile(groupFile(name), demo);
    open();
    auto& e = editor();
    ASSERT_EQ(e.File1.ListCount(), 5);
    auto* view = qobject_cast<QListWidget*>(forms::testing::widget(e.File1));
    ASSERT_TRUE(view);
    QApplication::processEvents(); // the view lays its entries out
    const QFontMetrics fm(view->font());
    for (int i = 0; i < e.File1.ListCount(); ++i) {
        QListWidgetItem* item = view->item(i);
        view->scrollToItem(item, QAbstractItemView::EnsureVisible); // its row, by the scroll bar down
        view->horizontalScrollBar()->setValue(0);
        const QRect r = view->visualItemRect(item);
        // The text stands a few pixels in from the entry's left edge.
        EXPECT_LE(r.left() + 3 + fm.horizontalAdvance(item->text()), view->viewport()->width())
            << item->text().toStdString();
    }
}
