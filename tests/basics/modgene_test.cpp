// The module's start and exit against the hand-over record and the group file, byte for byte, and
// the recording of answers.
#include "basics_fixture.h"

#include "basics/modgene.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/msgbox.h"

using namespace basics;
namespace testing_ = forms::testing;

namespace {

// Counts one answer: the pair must be stored in PointsPossibles and PointsGagnes before
// CompterPoints reads them, and a negative earned value is passed through unchanged, as the pause
// test's -2 shows.
struct ModGeneTest : BasicsTest {
    void answer(int earned, int possible = 10) {
        etat().PointsPossibles = qint16(possible);
        etat().PointsGagnes = qint16(earned);
        ModGene::CompterPoints();
    }
};

// Compared character for character with the refusal box's text, so it has to match exactly.
const QString kRefus =
    QStringLiteral("Impossible de démarrer Palundre. Ce programme doit çetre lancé à partir de Kormilan4");

// Launch flag 0: LirePilote returns false, shows one OK-only box with no icon titled PALUNDRE,
// ends the program, and leaves both files byte for byte unchanged.
TEST_F(ModGeneTest, StartedByHandItRefusesAndWritesNothing) {
    const QByteArray pilote = piloteBytes(0);
    const QByteArray group = groupBytes(100, 200, 0.5f, 20, 40);
    writeFile("pilote.kor", pilote);
    writeFile("Groupes/TEST.KM4", group);
    testing_::expectMsgBox(forms::vbOK);
    EXPECT_FALSE(ModGene::LirePilote());
    ASSERT_EQ(testing_::msgBoxes().size(), 1u);
    EXPECT_EQ(testing_::msgBoxes()[0].text, kRefus);
    EXPECT_EQ(testing_::msgBoxes()[0].title, QStringLiteral("PALUNDRE"));
    EXPECT_EQ(testing_::msgBoxes()[0].buttons, forms::vbOKOnly);
    EXPECT_EQ(testing_::msgBoxes()[0].icon, 0);
    EXPECT_TRUE(forms::Ended());
    EXPECT_EQ(readFile("pilote.kor"), pilote);
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), group);
}

// With no hand-over file at all the same refusal shows, and the attempt does not create the file.
TEST_F(ModGeneTest, WithoutAHandOverFileItRefusesAndCreatesNone) {
    testing_::expectMsgBox(forms::vbOK);
    EXPECT_FALSE(ModGene::LirePilote());
    EXPECT_EQ(testing_::msgBoxes().at(0).text, kRefus);
    EXPECT_FALSE(QFile::exists(path("pilote.kor")));
}

// Starting takes the record's previous Palundre pair of 20 of 40 out of the totals, giving 100 -
// 20 = 80 points and 200 - 40 = 160 possible, and the run's own pair starts at zero.
TEST_F(ModGeneTest, StartClearsTheLaunchFlagAtOnceAndTakesThePreviousPairOff) {
    writeFile("pilote.kor", piloteBytes());
    writeFile("Groupes/TEST.KM4", groupBytes(100, 200, 0.5f, 20, 40));
    ASSERT_TRUE(ModGene::LirePilote());
    QByteArray expected = piloteBytes();
    // Only the launch flag at offset 0 differs from what was written; every other byte must stay
    // the same.
    bytes::put16(expected, 0, 0);
    EXPECT_EQ(readFile("pilote.kor"), expected); // only the flag changed, at once
    EXPECT_EQ(etat().PointsActuels, 80);
    EXPECT_EQ(etat().PointsDepart, 80);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 160);
    EXPECT_EQ(etat().Utilisateur.PointsPalundre, 0);
    EXPECT_EQ(etat().Utilisateur.PossiblePalundre, 0);
    EXPECT_TRUE(ModGene::LirePilote()); // once a run
    // Before the first answer nothing of the run is to be written: the band shows the record's
    // totals, the previous pair included.
    ModGene::AfficherScore();
    EXPECT_EQ(panels[6], QStringLiteral("100"));
    EXPECT_EQ(panels[8], QStringLiteral(" 50 %"));
}

// Another module's pair below zero (the installation module's -5 of 10) counts against the run's
// points in the band as it will in the totals: 10 of 10 earned show 5 of 20.
TEST_F(ModGeneTest, AnotherModulesPairBelowZeroCountsAgainstTheRunsPoints) {
    writeFile("pilote.kor", piloteBytes());
    // Totals of -5 of 10 with no Palundre pair: before any answer the band clamps the points to 0
    // and the percent to 0 %.
    writeFile("Groupes/TEST.KM4", groupBytes(-5, 10, 0.0f, 0, 0));
    ASSERT_TRUE(ModGene::LirePilote());
    ModGene::AfficherScore();
    EXPECT_EQ(panels[6], QStringLiteral("0"));
    EXPECT_EQ(panels[8], QStringLiteral(" 0 %"));
    answer(10);
    // After one answer of 10 of 10 the band shows -5 + 10 = 5 points of 10 + 10 = 20 possible,
    // which is 25 %, the same pair the exit writes.
    EXPECT_EQ(panels[6], QStringLiteral("5"));
    EXPECT_EQ(panels[8], QStringLiteral(" 25 %"));
    ModGene::EnregistrerResultats();
    const QByteArray rec = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(bytes::get16(rec, kTotalPoints), 5);
    EXPECT_EQ(bytes::get16(rec, kTotalPossible), 20);
}

// What the exit leaves on file, from one previous run of 20 of 40 points in totals of 100 of 200.
TEST_F(ModGeneTest, ExitWritesTheRunsPairInPlaceOfThePreviousOne) {
    // One exit case: the answers counted, the penalties taken after them, whether the exit writes
    // anything, and the expected totals and run pair.
    struct Scenario {
        const char* name;
        std::vector<int> answers; // points earned by each answer worth 10
        int penaltiesAfter;       // points the clock took after the last answer
        bool written;
        qint16 total, possible, pal, palPossible;
    };
    // From totals of 100 of 200 that hold a previous pair of 20 of 40, three answers of 10 give 30
    // of 30 and totals of 80 + 30 = 110 of 160 + 30 = 190; a run with no answer writes nothing
    // even after penalties, and unchanged points still write because answers were counted.
    const Scenario scenarios[] = {
        {"no answer", {}, 0, false, 0, 0, 0, 0},
        {"penalty only", {}, 3, false, 0, 0, 0, 0},
        {"gain", {10, 10, 10}, 0, true, 110, 190, 30, 30},
        {"loss", {0, 0}, 0, true, 80, 180, 0, 20},
        {"points unchanged", {10, 10, 0, 0}, 0, true, 100, 200, 20, 40},
        {"penalty after the last answer", {10}, 2, true, 88, 170, 8, 10},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        basics::reinitialiserEtat();
        const QByteArray group = groupBytes(100, 200, 0.5f, 20, 40);
        writeFile("pilote.kor", piloteBytes());
        writeFile("Groupes/TEST.KM4", group);
        ASSERT_TRUE(ModGene::LirePilote());
        for (int earned : s.answers)
            answer(earned);
        // Stands for the minutes clock by taking points straight off PointsActuels after the
        // answers, so 10 earned minus 2 gives a pair of 8 of 10 and totals of 80 + 8 = 88 of 160 +
        // 10 = 170.
        etat().PointsActuels = qint16(etat().PointsActuels - s.penaltiesAfter);
        etat().Pilote.BipCoupe = Vrai; // the circuit window was opened
        ModGene::EnregistrerResultats();

        QByteArray expectedPilote = piloteBytes();
        bytes::put16(expectedPilote, 0, 0);
        QByteArray expectedGroup = group;
        // When the exit writes, offset 16 of the hand-over file becomes -1, and record 3 gets the
        // new totals, the performance as total over possible in float, and the run's pair.
        if (s.written) {
            bytes::put16(expectedPilote, 16, -1);
            QByteArray rec = record(group, 3);
            bytes::put16(rec, kTotalPossible, s.possible);
            bytes::put16(rec, kTotalPoints, s.total);
            // The division is done in double and then narrowed to float, so the expected bytes
            // match a single-precision performance.
            bytes::putF(rec, kPerformance, float(double(s.total) / double(s.possible)));
            bytes::put16(rec, kPointsPalundre, s.pal);
            bytes::put16(rec, kPossiblePalundre, s.palPossible);
            // Record 3 starts at 2 * 302 and is 302 bytes long.
            expectedGroup.replace(2 * 302, 302, rec);
        }
        // Compared as hex so that a failure prints the differing bytes readably.
        EXPECT_EQ(readFile("pilote.kor").toHex(), expectedPilote.toHex());
        EXPECT_EQ(readFile("Groupes/TEST.KM4").toHex(), expectedGroup.toHex());
    }
}

// The exit must rewrite from the files as they stand at exit, not from what was read at start.
TEST_F(ModGeneTest, ChangesOtherProgramsMadeDuringTheRunSurvive) {
    const QByteArray group = groupBytes(100, 200, 0.5f, 20, 40);
    writeFile("pilote.kor", piloteBytes());
    writeFile("Groupes/TEST.KM4", group);
    ASSERT_TRUE(ModGene::LirePilote());
    answer(10);

    // Meanwhile the launcher created a quiz and the installation module wrote 30 of 50 points.
    QByteArray pilote = readFile("pilote.kor");
    // A value another program puts at offset 50 of the hand-over file must still be there after
    // the exit.
    bytes::put16(pilote, 50, 8);
    writeFile("pilote.kor", pilote);
    QByteArray g = readFile("Groupes/TEST.KM4");
    QByteArray rec = record(g, 3);
    bytes::put16(rec, 44, bytes::get16(rec, 44) + 30); // PointsVestramo
    bytes::put16(rec, 46, bytes::get16(rec, 46) + 50); // PossibleVestramo
    bytes::put16(rec, kTotalPoints, 130);
    bytes::put16(rec, kTotalPossible, 250);
    g.replace(2 * 302, 302, rec);
    writeFile("Groupes/TEST.KM4", g);

    ModGene::EnregistrerResultats();
    EXPECT_EQ(bytes::get16(readFile("pilote.kor"), 50), 8);
    const QByteArray after = record(readFile("Groupes/TEST.KM4"), 3);
    EXPECT_EQ(after.mid(44, 4), rec.mid(44, 4));
    // The other module's 30 of 50 stays in the totals and only the Palundre pair is swapped: 130 -
    // 20 + 10 = 120 points and 250 - 40 + 10 = 220 possible.
    EXPECT_EQ(bytes::get16(after, kTotalPoints), 130 - 20 + 10);
    EXPECT_EQ(bytes::get16(after, kTotalPossible), 250 - 40 + 10);
    EXPECT_EQ(bytes::get16(after, kPointsPalundre), 10);
    // Every other record is untouched.
    EXPECT_EQ(readFile("Groupes/TEST.KM4").left(2 * 302), g.left(2 * 302));
}

// When the group file is gone at exit, a box naming it shows and the file is not created again.
TEST_F(ModGeneTest, AGroupFileGoneDuringTheRunIsToldAndNotMadeAgain) {
    writeFile("pilote.kor", piloteBytes());
    writeFile("Groupes/TEST.KM4", groupBytes(100, 200, 0.5f, 20, 40));
    ASSERT_TRUE(ModGene::LirePilote());
    answer(10);
    QFile::remove(path("Groupes/TEST.KM4"));
    testing_::expectMsgBox(forms::vbOK);
    ModGene::EnregistrerResultats();
    ASSERT_EQ(testing_::msgBoxes().size(), 1u);
    EXPECT_TRUE(testing_::msgBoxes()[0].text.contains(QStringLiteral("TEST.KM4")));
    EXPECT_FALSE(QFile::exists(path("Groupes/TEST.KM4")));
}

// Trainee number 0 is training: points start at 0 rather than at the record's totals, two answers
// give 10 + 0 = 10, and the exit only clears the launch flag, with no message and the group file
// untouched.
TEST_F(ModGeneTest, TrainingReadsNoGroupAndWritesNothingAtExit) {
    const QByteArray group = groupBytes(100, 200, 0.5f, 20, 40);
    writeFile("pilote.kor", piloteBytes(1, 0));
    writeFile("Groupes/TEST.KM4", group);
    ASSERT_TRUE(ModGene::LirePilote());
    EXPECT_EQ(etat().PointsActuels, 0);
    answer(10);
    answer(0);
    EXPECT_EQ(etat().PointsActuels, 10);
    ModGene::EnregistrerResultats();
    QByteArray expected = piloteBytes(1, 0);
    bytes::put16(expected, 0, 0);
    EXPECT_EQ(readFile("pilote.kor"), expected);
    EXPECT_EQ(readFile("Groupes/TEST.KM4"), group);
    EXPECT_TRUE(testing_::msgBoxes().empty());
}

// A hand-over record that cannot be trusted: a message, then training, and no group file is
// written or created.
TEST_F(ModGeneTest, DistrustedHandOverGivesAMessageAndTraining) {
    // One hand-over the module must not trust: its trainee number, its group file name, and how
    // many bytes of the group file exist.
    struct Case {
        const char* name;
        qint16 numero;
        const char* groupe;
        int groupLength;
    };
    // 6040 bytes is 20 records of 302; the cases are a group file that does not exist, a name with
    // a path separator or with leading dots, trainee numbers 21 and -1 outside the 20 records, and
    // a file cut 100 bytes into record 3.
    const Case cases[] = {
        {"missing group", 3, "AUTRE.KM4", 6040},   {"separator", 3, "../pilote.kor", 6040},
        {"dots", 3, "..TEST.KM4", 6040},           {"number 21", 21, "TEST.KM4", 6040},
        {"negative number", -1, "TEST.KM4", 6040}, {"short group file", 3, "TEST.KM4", 2 * 302 + 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basics::reinitialiserEtat();
        testing_::clearMsgBoxes();
        const QByteArray group = groupBytes(100, 200, 0.5f, 20, 40).left(c.groupLength);
        writeFile("pilote.kor", piloteBytes(1, c.numero, c.groupe));
        writeFile("Groupes/TEST.KM4", group);
        testing_::expectMsgBox(forms::vbOK);
        // LirePilote still returns true: after one box mentioning entraînement the run goes on as
        // training, with the trainee number set to 0.
        ASSERT_TRUE(ModGene::LirePilote());
        EXPECT_EQ(testing_::msgBoxes().size(), 1u);
        EXPECT_TRUE(testing_::msgBoxes().at(0).text.contains(QStringLiteral("entraînement")));
        EXPECT_EQ(etat().Pilote.NumUtilisateur, 0);
        answer(10);
        ModGene::EnregistrerResultats();
        // Even after a counted answer the exit leaves the group file byte for byte alone and
        // creates no other.
        EXPECT_EQ(readFile("Groupes/TEST.KM4"), group);
        EXPECT_FALSE(QFile::exists(path("Groupes/AUTRE.KM4")));
    }
}

// An answer blocks for about 1.5 s of virtual clock while other timers keep firing, so all 14
// callbacks scheduled from 0.1 to 1.4 s run inside the pause.
TEST_F(ModGeneTest, AnAnswerPlaysItsSoundShowsItsFaceAndPausesWhileTheWindowsGoOn) {
    writeFile("pilote.kor", piloteBytes(1, 0));
    ASSERT_TRUE(ModGene::LirePilote());
    int ticksDuringPause = 0;
    for (int i = 1; i <= 14; ++i)
        testing_::at(0.1 * i, [&] { ++ticksDuringPause; });
    const double before = forms::clock().Monotonic();
    answer(10);
    EXPECT_NEAR(forms::clock().Monotonic() - before, 1.5, 0.01);
    EXPECT_EQ(ticksDuringPause, 14);
    answer(0);
    answer(5);
    answer(-2);
    // Each answer shows its own face and then face 7: here 10 of 10 gives 5, 0 gives 8, 5 gives 4
    // and -2 gives 8.
    EXPECT_EQ(faces, (std::vector<int>{5, 7, 8, 7, 4, 7, 8, 7}));
    const QStringList played = testing_::played();
    // Four answers give three sounds: the full answer plays SonMM, the 0 and the -2 play SonMCM,
    // and the half answer plays none.
    ASSERT_EQ(played.size(), 3);
    EXPECT_TRUE(played[0].endsWith(QStringLiteral("Son/SonMM.wav")));
    EXPECT_TRUE(played[1].endsWith(QStringLiteral("Son/SonMCM.wav")));
    EXPECT_TRUE(played[2].endsWith(QStringLiteral("Son/SonMCM.wav")));
    // 10 + 0 + 5 - 2 = 13 points of 4 x 10 = 40 possible; afterwards PointsGagnes is back to 0
    // while PointsPossibles keeps 10.
    EXPECT_EQ(etat().PointsActuels, 13);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 40);
    EXPECT_EQ(etat().PointsGagnes, 0);
    EXPECT_EQ(etat().PointsPossibles, 10);
}

// Without the sound file nothing plays, yet the faces 8 then 7 show and the possible points are
// counted as usual.
TEST_F(ModGeneTest, AMissingSoundChangesNothingButTheSilence) {
    QFile::remove(path("Son/SonMCM.wav"));
    writeFile("pilote.kor", piloteBytes(1, 0));
    ASSERT_TRUE(ModGene::LirePilote());
    answer(0);
    EXPECT_TRUE(testing_::played().isEmpty());
    EXPECT_EQ(faces, (std::vector<int>{8, 7}));
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 10);
}

// 32760 + 10 and 32765 + 10 would pass 32767, so both sums stop at the 16-bit maximum.
TEST_F(ModGeneTest, SumsStopAtTheSixteenBitLimits) {
    writeFile("pilote.kor", piloteBytes());
    writeFile("Groupes/TEST.KM4", groupBytes(32760, 32765, 0.9f, 0, 0));
    ASSERT_TRUE(ModGene::LirePilote());
    answer(10);
    EXPECT_EQ(etat().PointsActuels, 32767);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 32767);
}

TEST_F(ModGeneTest, PercentShownFromThePointsAndPossiblePoints) {
    // One band case: the run's points and possible points, and the percent text the band should
    // show.
    struct Case {
        qint16 points, possible;
        const char* shown;
    };
    // A total below zero shows as the record will hold it: no points, no percent below zero.
    const Case cases[] = {{7, 10, " 70 %"},     {-2, 40, " 0 %"}, {30, 100, " 30 %"},
                          {120, 100, " 100 %"}, {0, 50, " 0 %"},  {75, 100, " 75 %"}};
    etat().ReponsesComptees = 1; // once an answer is counted, the run's pair is what the band shows
    // The percent stays between 0 and 100, so -2 of 40 shows 0 % and 0 points and 120 of 100 shows
    // 100 %, while TotalPoints keeps the raw value, -2 included.
    for (const Case& c : cases) {
        // The run's pair (no other module's yet), as its write will store it.
        etat().PointsActuels = c.points;
        etat().Utilisateur.PossiblePalundre = c.possible;
        etat().Utilisateur.TotalPossible = c.possible;
        ModGene::AfficherScore();
        EXPECT_EQ(panels[8], QString::fromUtf8(c.shown)) << c.points << "/" << c.possible;
        EXPECT_EQ(panels[6], QString::number(std::max<int>(0, c.points)));
        EXPECT_EQ(etat().Utilisateur.TotalPoints, c.points);
    }
    // The performance is the one left by the last case, 75 of 100.
    EXPECT_FLOAT_EQ(etat().Utilisateur.Performance, 0.75f);
}

TEST_F(ModGeneTest, SuiteButtonAndReminderCounter) {
    // ActiverSuite enables SUITE and restarts the reminder count at 0 from 55; DesactiverSuite
    // disables SUITE.
    etat().CompteRappel = 55;
    ModGene::ActiverSuite();
    EXPECT_TRUE(suite);
    EXPECT_EQ(etat().CompteRappel, 0);
    ModGene::DesactiverSuite();
    EXPECT_FALSE(suite);
}

} // namespace
