/*
 * Tests the launcher's main window: its look at start, and the reading of the hand-over record
 * pilote.kor. It also covers the menu items that start each of three modules for training or
 * evaluation, and the quit question. A start writes the launch flag, user number and module name
 * into the hand-over record before the program runs. Evaluation adds a two-second wait after that
 * write, during which other starts are ignored. A module that is still running is refused with a
 * message and leaves the record untouched.
 */
#include "launcher_fixture.h"

#include "common/handover.h"
#include "common/writeback.h"
#include "forms/clock.h"
#include "forms/programs.h"
#include "forms/screen.h"
#include "launcher/bienvenue.h"
#include "launcher/login.h"

using forms::testing::choose;
using forms::testing::started;

namespace {

struct Launcher : LauncherTest {
    launcher::Bienvenue& window() { return forms::form<launcher::Bienvenue>(); }
    // This start hides the fixture's own start, making the Bienvenue window the main form before
    // it is shown.
    void start() {
        auto& w = window();
        forms::setMainForm(&w);
        w.Show();
    }
    // Writes the logged-in trainee straight into the shared launcher state, with no log-in form
    // involved.
    void logIn(const QString& name, int number) {
        launcher::etat().NomConnecte = name;
        launcher::etat().NumConnecte = number;
        launcher::etat().GroupeConnecte = QStringLiteral("DEMO.KM4");
    }
};

TEST_F(Launcher, StartsWithTitlePictureCentredAndReadsTheHandOverRecord) {
    start();
    auto& w = window();
    EXPECT_EQ(w.Caption(), QStringLiteral(" KORMILAN 5"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(forms::ActiveForm(), &w);
    // Exactly one beep is heard at start.
    EXPECT_EQ(forms::testing::beeps(), 1);
    EXPECT_GT(w.Picture1.Width(), 1000.0); // the picture was found
    const auto& screen = forms::screen();
    EXPECT_DOUBLE_EQ(w.Picture1.Left(), (screen.Width() - w.Picture1.Width()) / 2);
    // On a tall screen the picture is centred across and sits a third of the way down; a 3000-twip
    // picture on a 12000-twip screen gets a Top of 3000.
    EXPECT_DOUBLE_EQ(w.Picture1.Top(), (screen.Height() - w.Picture1.Height()) / 3);
    EXPECT_TRUE(launcher::etat().CheminGroupes.endsWith(QStringLiteral("Groupes/")));
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
}

TEST_F(Launcher, PictureSitsHigherOnALowScreen) {
    forms::screen().setSizePixels(800, 600); // 9000 twips high: not more than 9100
    start();
    auto& w = window();
    // When the screen is no more than 9100 twips high, the divisor becomes 6: a 3000-twip picture
    // gets a Top of 1000.
    EXPECT_DOUBLE_EQ(w.Picture1.Top(), (9000 - w.Picture1.Height()) / 6);
}

TEST_F(Launcher, MissingPictureAndMissingHandOverFileStillGiveTheWindow) {
    QFile::remove(path("Kormilan5.gif"));
    QFile::remove(path("pilote.kor"));
    // Only one message is expected, the one that names pilote.kor; the missing picture raises
    // none.
    forms::testing::expectMsgBox(forms::vbOK);
    start();
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_TRUE(forms::testing::msgBoxes()[0].text.contains(QStringLiteral("pilote.kor")));
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(QFile::exists(path("pilote.kor"))); // reading creates nothing
}

// Every start names the program of the program folder, whatever the command's spelling.
TEST_F(Launcher, TrainingStartsTheModuleAtOnceWithUserZero) {
    start();
    struct Case {
        forms::Menu* menu;
        const char* program;
    };
    auto& w = window();
    for (Case c :
         {Case{&w.MenuPalundreEntrainement, "PALUNDRE"}, Case{&w.MenuVestramoEntrainement, "VESTRAMO"},
          Case{&w.MenuTavernoEntrainement, "TAVERNO"}}) {
        // Clearing the records on each pass keeps started()[0] the program of this case.
        forms::testing::clearRecords();
        const double before = forms::clock().Monotonic();
        choose(*c.menu);
        // An unchanged clock shows that a training start does not wait.
        EXPECT_EQ(forms::clock().Monotonic(), before) << c.program;
        ASSERT_EQ(started().size(), 1) << c.program;
        EXPECT_EQ(started()[0], path(c.program));
        const auto record = pilote();
        EXPECT_EQ(record.Lancement, 1);
        // With nobody logged in, a training start writes user number 0 and raises the launch flag.
        EXPECT_EQ(record.NumUtilisateur, 0);
    }
}

TEST_F(Launcher, EvaluationOfALoggedInTraineeWaitsTwoSecondsAfterTheRecord) {
    start();
    logIn(QStringLiteral("Hugo Lefèvre   "), 2);
    // Before any choice, the record's launch flag is 0.
    ASSERT_EQ(pilote().Lancement, 0);
    // Half a second into the start, the record is already on file and no module has started yet.
    common::FichePilote seen;
    double lookedAt = -1;
    qsizetype startedWhenLooked = -1;
    const double t0 = forms::clock().Monotonic();
    // The callback runs half a second into the simulated wait and keeps the elapsed time, the
    // count of started programs and a copy of the record.
    forms::testing::at(0.5, [&] {
        lookedAt = forms::clock().Monotonic() - t0;
        startedWhenLooked = started().size();
        seen = pilote();
    });
    choose(window().MenuVestramoEvaluation);
    const double startedAt = forms::clock().Monotonic() - t0;
    ASSERT_EQ(started().size(), 1);
    EXPECT_EQ(started()[0], path("VESTRAMO"));
    // The program starts only after 2 seconds, yet the record already held flag 1 and trainee 2 at
    // 0.5 s, so the write comes before the wait.
    EXPECT_GE(startedAt, 2.0);
    EXPECT_DOUBLE_EQ(lookedAt, 0.5);
    EXPECT_EQ(startedWhenLooked, 0);
    EXPECT_EQ(seen.Lancement, 1);
    EXPECT_EQ(seen.NumUtilisateur, 2);

    // The module's side of the hand-over: it clears the launch flag and serves trainee 2.
    common::FichePilote withGroup = pilote();
    withGroup.NomGroupe = QStringLiteral("DEMO.KM4");
    // Only the group name field is written, as the module's own writer would do.
    ASSERT_TRUE(common::writePiloteFields(withGroup, common::PiloteField::NomGroupe).ok);
    const auto handOver = common::takeHandOver(QStringLiteral("VESTRAMO"), true);
    EXPECT_TRUE(handOver.launched);
    EXPECT_TRUE(handOver.handOver.trainee.evaluation);
    EXPECT_EQ(handOver.handOver.trainee.userNumber, 2);
    // The group file's path is built from the groups folder and the name the record now holds.
    EXPECT_TRUE(handOver.handOver.trainee.groupFile.endsWith(QStringLiteral("Groupes/DEMO.KM4")));
    // Taking the hand-over with true cleared the launch flag.
    EXPECT_EQ(pilote().Lancement, 0);
}

TEST_F(Launcher, ASecondStartDuringTheWaitIsIgnored) {
    start();
    logIn(QStringLiteral("Léa Bonnet"), 3);
    // The training chosen one second into the evaluation's wait is dropped: only TAVERNO starts,
    // and the user number stays 3 instead of the 0 a training would write.
    forms::testing::at(1.0, [&] { choose(window().MenuPalundreEntrainement); });
    choose(window().MenuTavernoEvaluation);
    ASSERT_EQ(started().size(), 1);
    EXPECT_EQ(started()[0], path("TAVERNO"));
    EXPECT_EQ(pilote().NumUtilisateur, 3);

    // Once the wait is over, the next start goes through, an evaluation as well as a training.
    choose(window().MenuPalundreEvaluation);
    choose(window().MenuVestramoEntrainement);
    ASSERT_EQ(started().size(), 3);
    EXPECT_EQ(started()[1], path("PALUNDRE"));
    EXPECT_EQ(started()[2], path("VESTRAMO"));
}

TEST_F(Launcher, QuittingDuringTheWaitStartsNoModule) {
    start();
    logIn(QStringLiteral("Léa Bonnet"), 3);
    forms::testing::at(1.0, [&] {
        // Quitting is confirmed during the wait; the program ends and the pending module is never
        // started.
        forms::testing::expectMsgBox(forms::vbYes);
        choose(window().MenuQuitter);
    });
    choose(window().MenuVestramoEvaluation);
    EXPECT_TRUE(forms::testing::ended());
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(Launcher, TrainingKeepsTheLogInSoALaterEvaluationIsStillTheTrainees) {
    start();
    logIn(QStringLiteral("Léa Bonnet"), 3);
    choose(window().MenuPalundreEntrainement);
    // A training writes user 0 but leaves the log-in in place, so the later evaluation writes 3
    // again.
    EXPECT_EQ(pilote().NumUtilisateur, 0);
    // The module is ended first, so the second start is not refused as still running.
    forms::testing::exitProgram(path("PALUNDRE"));
    choose(window().MenuPalundreEvaluation);
    EXPECT_EQ(pilote().NumUtilisateur, 3);
    EXPECT_EQ(started().size(), 2);
}

// A module runs once from the launcher: choosing it again while it runs, for training or
// evaluation, says so and starts nothing, and raises no launch flag that the running module could
// read as a new start. Another module starts beside it; once it has ended, it starts again.
TEST_F(Launcher, AModuleStillRunningIsNotStartedAgain) {
    start();
    logIn(QStringLiteral("Léa Bonnet"), 3);
    struct Case {
        forms::Menu *training, *evaluation;
        const char* program;
    };
    auto& w = window();
    const Case cases[] = {{&w.MenuVestramoEntrainement, &w.MenuVestramoEvaluation, "VESTRAMO"},
                          {&w.MenuPalundreEntrainement, &w.MenuPalundreEvaluation, "PALUNDRE"},
                          {&w.MenuTavernoEntrainement, &w.MenuTavernoEvaluation, "TAVERNO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        choose(*c.evaluation);
        ASSERT_EQ(started().count(path(c.program)), 1);
        // The result is not used; only the clearing of the launch flag matters, so the snapshot
        // below is the record the running module left.
        common::takeHandOver(QString::fromLatin1(c.program),
                             true); // the module clears the launch flag as it starts
        const QByteArray handOver = readFile("pilote.kor");
        for (forms::Menu* again : {c.training, c.evaluation}) {
            forms::testing::clearMsgBoxes();
            forms::testing::expectMsgBox(forms::vbOK);
            const double before = forms::clock().Monotonic();
            choose(*again);
            EXPECT_EQ(boxTexts(),
                      QStringList{QString::fromUtf8(c.program) + QStringLiteral(" est déjà ouvert.")});
            EXPECT_EQ(started().count(path(c.program)), 1);
            // The record is unchanged byte for byte, so a refused start writes nothing, launch
            // flag included.
            EXPECT_EQ(readFile("pilote.kor"), handOver);
            // A refusal never waits, even for an evaluation.
            EXPECT_EQ(forms::clock().Monotonic(), before);
        }
    }
    EXPECT_EQ(started().size(), 3); // the three run side by side

    // Once VESTRAMO has ended, its training starts it a second time.
    forms::testing::exitProgram(path("VESTRAMO"));
    choose(w.MenuVestramoEntrainement);
    EXPECT_EQ(started().count(path("VESTRAMO")), 2);
}

// Nobody logged in: the log-in is not asked for a module that cannot start.
TEST_F(Launcher, AModuleStillRunningAsksForNoLogIn) {
    start();
    choose(window().MenuTavernoEntrainement);
    forms::testing::expectMsgBox(forms::vbOK);
    // The training started with nobody logged in; the evaluation of the same module is refused
    // before any log-in form appears, and the main window stays enabled.
    choose(window().MenuTavernoEvaluation);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("TAVERNO est déjà ouvert.")});
    EXPECT_FALSE(forms::exists<launcher::Login>());
    EXPECT_TRUE(window().Enabled());
    EXPECT_EQ(started().size(), 1);
}

TEST_F(Launcher, EvaluationWithNobodyLoggedInStartsNothingAndKeepsTheTarget) {
    start();
    choose(window().MenuVestramoEvaluation);
    EXPECT_TRUE(started().isEmpty());
    // The target program, with ".exe", is kept in the launcher state while nothing starts and the
    // launch flag stays 0.
    EXPECT_EQ(launcher::etat().CibleConnexion, QStringLiteral("VESTRAMO.exe"));
    EXPECT_EQ(pilote().Lancement, 0);
}

TEST_F(Launcher, AModuleThatCannotBeStartedIsTold) {
    // With the program file gone, the start fails with one message that names the module.
    QFile::remove(path("TAVERNO"));
    start();
    forms::testing::expectMsgBox(forms::vbOK);
    choose(window().MenuTavernoEntrainement);
    EXPECT_TRUE(started().isEmpty());
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_TRUE(forms::testing::msgBoxes()[0].text.contains(QStringLiteral("TAVERNO")));
}

TEST_F(Launcher, AStartOnlyChangesItsOwnBytesOfTheHandOverRecord) {
    QByteArray before = readFile("pilote.kor");
    // The password field and the counter byte are seeded with marks so that the checks below can
    // see they are kept.
    before.replace(2, 12, "SECRET      ");
    before[50] = 7; // quiz counter
    writeFile("pilote.kor", before);
    start();
    choose(window().MenuVestramoEntrainement);
    const QByteArray after = readFile("pilote.kor");
    ASSERT_EQ(after.size(), 52);
    // The first two bytes hold the launch flag 1 in little-endian order.
    EXPECT_EQ(after.mid(0, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(after.mid(2, 12), before.mid(2, 12));
    EXPECT_EQ(after.mid(16, 19), before.mid(16, 19));
    // The module's name is padded with spaces to 15 bytes.
    EXPECT_EQ(after.mid(35, 15), QByteArray("VESTRAMO       ")); // the module the launch is for
    EXPECT_EQ(after.mid(50), before.mid(50));
}

TEST_F(Launcher, QuitAsksAndNoKeepsEverything) {
    start();
    forms::testing::expectMsgBox(forms::vbNo);
    choose(window().MenuQuitter);
    const auto& box = forms::testing::msgBoxes().back();
    EXPECT_EQ(box.text, QStringLiteral("Souhaitez-vous QUITTER ?"));
    EXPECT_EQ(box.title, QStringLiteral("KORMILAN"));
    EXPECT_EQ(box.icon, forms::vbCritical);
    EXPECT_EQ(box.buttons, forms::vbYesNo);
    // The question uses a critical icon and Yes/No buttons, with the second button as the default;
    // answering No leaves the program running and the window shown.
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_FALSE(forms::testing::ended());
    EXPECT_TRUE(window().isVisible());

    forms::testing::expectMsgBox(forms::vbYes);
    choose(window().MenuQuitter);
    EXPECT_TRUE(forms::testing::ended());
}

TEST_F(Launcher, TheCloseBoxEndsWithoutAQuestion) {
    start();
    // Closing the window's box ends the program at once, with no message box.
    forms::testing::closeBox(window());
    EXPECT_TRUE(forms::testing::ended());
    EXPECT_TRUE(forms::testing::msgBoxes().empty());
}

} // namespace
