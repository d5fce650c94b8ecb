// The module's side of the hand-over and its score keeping: what it takes from the records at start,
// what it shows, and what it writes back at the close (only the module's pair and the totals, only
// in evaluation and only after a scored answer).
#include "installation_fixture.h"

#include "installation/frame/modulkorm.h"

using installation::AfficherScore;

namespace {

constexpr int kRecord = 2; // Hugo Lefèvre in the shipped demo group

struct Score : InstallationTest {
    // A trainee who has 200 of 300 points in the basics module and 70 of 100 in this one.
    void trainee() {
        common::FicheUtilisateur u = ProgramCopy::record(QStringLiteral("DEMO.KM4"), kRecord);
        u.PointsPalundre = 200;
        u.PossiblePalundre = 300;
        u.PointsVestramo = 70;
        u.PossibleVestramo = 100;
        u.TotalPoints = 270;
        u.TotalPossible = 400;
        u.Performance = 0.675f;
        u.EfficaciteMini = 0.6f;
        writeRecord(QStringLiteral("DEMO.KM4"), kRecord, u);
    }
    // The trainee's record in a group file's bytes.
    static common::FicheUtilisateur record(const QByteArray& group) {
        return common::FicheUtilisateur::fromBytes(
            group.mid((kRecord - 1) * common::FicheUtilisateur::kLength, common::FicheUtilisateur::kLength));
    }
    // One answer as a question window scores it.
    void answer(int worth, int earned) {
        e().PointsPossibles = static_cast<qint16>(worth);
        e().PointsGagnes = static_cast<qint16>(earned);
        e().PointsActuels = static_cast<qint16>(e().PointsActuels + earned);
        e().Utilisateur.PossibleVestramo = static_cast<qint16>(e().Utilisateur.PossibleVestramo + worth);
        AfficherScore();
    }
};

TEST_F(Score, EvaluationTakesThePreviousRunOffAndWritesOnlyItsPairAndTheTotals) {
    trainee();
    handOver(1, kRecord);
    const QByteArray groupBefore = readFile(QStringLiteral("Groupes/DEMO.KM4"));
    const QByteArray piloteBefore = readFile(QStringLiteral("pilote.kor"));
    run([&] {
        EXPECT_EQ(main().Label2.Caption(), QStringLiteral("Hugo Lefèvre    "));
        // Before the first answer the record's totals, the previous run's pair still in them.
        EXPECT_EQ(main().Label5.Caption(), QStringLiteral("270"));
        EXPECT_EQ(main().Label7.Caption(), QStringLiteral("67")); // 270 of 400
        EXPECT_EQ(common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).Lancement, 0);
        // The verdict's face stays for the score's one-second pause.
        main().ImRire.setVisible(true);
        ft::at(0.5, [&] { EXPECT_TRUE(main().ImRire.Visible()); });
        answer(10, 10);
        EXPECT_FALSE(main().ImRire.Visible());
        answer(10, 0);
        EXPECT_EQ(main().Label5.Caption(), QStringLiteral("210"));
        EXPECT_EQ(main().Label7.Caption(), QStringLiteral("65")); // 210 of 320
        // The launcher starts another module meanwhile: its launch stays on file.
        common::FichePilote launched = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
        launched.Lancement = 1;
        launched.CompteurQCM = 9;
        writeFile(QStringLiteral("pilote.kor"), launched.toBytes());
        // The launcher renames the trainee meanwhile: the module's write keeps it.
        QByteArray now = readFile(QStringLiteral("Groupes/DEMO.KM4"));
        now.replace((kRecord - 1) * 302 + 3, 4, "Hugh");
        writeFile(QStringLiteral("Groupes/DEMO.KM4"), now);
    });
    EXPECT_TRUE(ft::ended());

    QByteArray expected = groupBefore;
    common::FicheUtilisateur u = record(groupBefore);
    u.NomUtilisateur.replace(0, 4, QStringLiteral("Hugh"));
    u.PointsVestramo = 10;
    u.PossibleVestramo = 20;
    u.TotalPoints = 210;
    u.TotalPossible = 320;
    u.Performance = float(210.0 / 320.0);
    expected.replace((kRecord - 1) * 302, 302, u.toBytes());
    EXPECT_EQ(readFile(QStringLiteral("Groupes/DEMO.KM4")), expected);

    common::FichePilote p = common::FichePilote::fromBytes(piloteBefore);
    p.Lancement = 1;
    p.CompteurQCM = 9;
    p.BipCoupe = -1;
    EXPECT_EQ(readFile(QStringLiteral("pilote.kor")), p.toBytes());
}

// Closing without an answer, or in training, leaves every record as the start left it.
TEST_F(Score, RunsWithoutAnswersAndTrainingRunsWriteNothing) {
    for (int user : {kRecord, 0}) {
        trainee();
        handOver(1, user);
        const QByteArray groupBefore = readFile(QStringLiteral("Groupes/DEMO.KM4"));
        installation::reinitialiserEtat();
        forms::detail::resetForms();
        run([&] {
            EXPECT_EQ(main().Label2.Caption(),
                      user ? QStringLiteral("Hugo Lefèvre    ") : QStringLiteral("Entraînement"));
            if (user == 0) {
                answer(10, 10);
                EXPECT_EQ(main().Label5.Caption(), QStringLiteral("10"));
                EXPECT_EQ(main().Label7.Caption(), QStringLiteral("100"));
            }
        });
        EXPECT_EQ(readFile(QStringLiteral("Groupes/DEMO.KM4")), groupBefore) << user;
        common::FichePilote p = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
        EXPECT_EQ(p.Lancement, 0) << user;
        EXPECT_EQ(p.BipCoupe, 0) << user; // the hand-over record was not written at the close
    }
}

// A hand-over that cannot be trusted, or a start by hand, runs in training with a message (or none
// when nobody was named) and writes no group file.
TEST_F(Score, DoubtfulHandOversRunInTraining) {
    struct Case {
        int lancement, user;
        const char* group;
        const char* says;
    };
    const Case cases[] = {
        {1, 25, "DEMO.KM4", "25"},           {1, 2, "../DEMO.KM4", "DEMO.KM4"},
        {1, 2, "ABSENT.KM4", "introuvable"}, {1, 2, "DEMO.TXT", "DEMO.TXT"},
        {0, 2, "DEMO.KM4", "entraînement"},
    };
    for (const Case& c : cases) {
        trainee();
        handOver(c.lancement, c.user, QString::fromUtf8(c.group));
        const QByteArray groupBefore = readFile(QStringLiteral("Groupes/DEMO.KM4"));
        installation::reinitialiserEtat();
        forms::detail::resetForms();
        ft::clearMsgBoxes();
        ft::expectMsgBox(forms::vbOK);
        run([&] {
            EXPECT_EQ(main().Label2.Caption(), QStringLiteral("Entraînement")) << c.group;
            answer(10, 10);
        });
        ASSERT_EQ(ft::msgBoxes().size(), 1u) << c.group;
        EXPECT_TRUE(ft::msgBoxes()[0].text.contains(QString::fromUtf8(c.says)))
            << ft::msgBoxes()[0].text.toStdString();
        EXPECT_EQ(readFile(QStringLiteral("Groupes/DEMO.KM4")), groupBefore) << c.group;
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Groupes/ABSENT.KM4"))));
    }
}

TEST_F(Score, AnswerSoundsFollowTheVerdictAndTheSoundSwitch) {
    struct Case {
        int worth, earned;
        const char* sound; // nullptr: none
        int earnedAfter;
    };
    const Case cases[] = {
        {10, 10, "SonMM.wav", 0}, {10, 0, "SonMCM.wav", 0}, {10, -2, "SonMCM.wav", 0},
        {10, 5, nullptr, 0},      {0, 5, nullptr, 5},
    };
    for (bool off : {false, true}) {
        for (const Case& c : cases) {
            ft::clearRecords();
            e().SonCoupe = off ? -1 : 0;
            e().PointsPossibles = static_cast<qint16>(c.worth);
            e().PointsGagnes = static_cast<qint16>(c.earned);
            const double before = forms::Monotonic();
            AfficherScore();
            EXPECT_DOUBLE_EQ(forms::Monotonic() - before, 1.0);
            EXPECT_EQ(e().PointsGagnes, c.earnedAfter);
            const QStringList played = ft::played();
            if (c.sound && !off) {
                ASSERT_EQ(played.size(), 1);
                EXPECT_TRUE(played[0].endsWith(QStringLiteral("/Son/") + QString::fromUtf8(c.sound)));
            } else {
                EXPECT_TRUE(played.isEmpty()) << c.worth << " " << c.earned;
            }
        }
    }
}

// A group file cut short before the trainee's record: training, and the file is left as it is.
TEST_F(Score, AShortGroupFileGivesTraining) {
    writeFile(QStringLiteral("Groupes/DEMO.KM4"), readFile(QStringLiteral("Groupes/DEMO.KM4")).left(400));
    handOver(1, kRecord);
    ft::expectMsgBox(forms::vbOK);
    run([&] {
        EXPECT_EQ(main().Label2.Caption(), QStringLiteral("Entraînement"));
        answer(10, 10);
    });
    EXPECT_EQ(readFile(QStringLiteral("Groupes/DEMO.KM4")).size(), 400);
}

// A group file gone during the run is told at the close, and not created again.
TEST_F(Score, AFailedWriteBackIsTold) {
    trainee();
    handOver(1, kRecord);
    ft::expectMsgBox(forms::vbOK);
    run([&] {
        answer(10, 10);
        QFile::remove(path(QStringLiteral("Groupes/DEMO.KM4")));
    });
    ASSERT_EQ(ft::msgBoxes().size(), 1u);
    EXPECT_TRUE(ft::msgBoxes()[0].text.contains(QStringLiteral("DEMO.KM4")));
    EXPECT_TRUE(ft::ended());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Groupes/DEMO.KM4"))));
}

// A start-up message left open while the prompt's timer ticks (here a start by hand after an
// evaluation): the prompt still counts the ten components, and "Fermer" stays "Fermer".
TEST_F(Score, AStartUpMessageLeftOpenKeepsThePromptCounting) {
    handOver(0, kRecord);
    ft::expectMsgBox(forms::vbOK, 12);
    auto& w = main();
    forms::setMainForm(&w);
    QStringList prompts;
    for (double t : {4.0, 9.0, 14.0, 19.0})
        ft::at(t + 2, [&] { prompts << w.Label3.Caption(); });
    ft::at(22, [&] {
        EXPECT_EQ(w.B_Fermer.Caption(), QStringLiteral("&Fermer"));
        EXPECT_EQ(e().SeriesRestantes, 10);
        ft::closeBox(w);
    });
    w.Show();
    ASSERT_EQ(ft::msgBoxes().size(), 1u);
    EXPECT_FALSE(prompts.join(u'|').contains(QStringLiteral("terminé"))) << prompts.join(u'|').toStdString();
    EXPECT_TRUE(prompts.contains(QStringLiteral(" Reste 10 séries "))) << prompts.join(u'|').toStdString();
}

// A record whose totals are below this module's stored pair (edited by hand, or left by an older
// version): the pair comes off with each total stopping at 0, the write-back stores no negative
// total, and the stored performance is the percent the trainee saw.
TEST_F(Score, TotalsBelowTheModulesPairStopAtZeroAndTheStoredPercentIsTheShownOne) {
    common::FicheUtilisateur u = ProgramCopy::record(QStringLiteral("DEMO.KM4"), kRecord);
    u.PointsPalundre = 0, u.PossiblePalundre = 0;
    u.PointsVestramo = 70, u.PossibleVestramo = 100;
    u.TotalPoints = 50, u.TotalPossible = 60;
    writeRecord(QStringLiteral("DEMO.KM4"), kRecord, u);
    handOver(1, kRecord);
    run([&] {
        // Until an answer, the totals of the record's pairs (70 of 100), as the results view shows them.
        EXPECT_EQ(main().Label5.Caption(), QStringLiteral("70"));
        answer(10, 10);
        answer(10, 5);
        EXPECT_EQ(main().Label5.Caption(), QStringLiteral("15"));
        EXPECT_EQ(main().Label7.Caption(), QStringLiteral("75"));
    });
    const common::FicheUtilisateur w = record(readFile(QStringLiteral("Groupes/DEMO.KM4")));
    EXPECT_EQ(w.PointsVestramo, 15);
    EXPECT_EQ(w.PossibleVestramo, 20);
    EXPECT_EQ(w.TotalPoints, 15);
    EXPECT_EQ(w.TotalPossible, 20);
    EXPECT_EQ(w.Performance, 0.75f);
}

// The band shows the totals as the record will hold them: one wrong answer never shows a percent
// below zero, and where another module's points make it up, the total counts it; another module's
// pair below zero counts against this run's points. The close writes the same pair.
TEST_F(Score, TheBandShowsTheTotalsTheRecordWillHold) {
    struct Case {
        int palundre, palundrePossible, earned;
        const char *points, *percent;
        int total, possible;
    };
    for (const Case c : {Case{0, 0, -1, "0", "0", 0, 10}, Case{10, 10, -1, "9", "45", 9, 20},
                         Case{-5, 10, 10, "5", "25", 5, 20}}) {
        SCOPED_TRACE(c.palundre);
        common::FicheUtilisateur u = ProgramCopy::record(QStringLiteral("DEMO.KM4"), kRecord);
        common::EffacerResultatsUtilisateur(u);
        u.PointsPalundre = qint16(c.palundre), u.PossiblePalundre = qint16(c.palundrePossible);
        u.TotalPoints = qint16(c.palundre), u.TotalPossible = qint16(c.palundrePossible);
        writeRecord(QStringLiteral("DEMO.KM4"), kRecord, u);
        handOver(1, kRecord);
        installation::reinitialiserEtat();
        forms::detail::resetForms();
        run([&] {
            answer(10, c.earned);
            EXPECT_EQ(main().Label5.Caption(), QString::fromUtf8(c.points));
            EXPECT_EQ(main().Label7.Caption(), QString::fromUtf8(c.percent));
        });
        const common::FicheUtilisateur w = record(readFile(QStringLiteral("Groupes/DEMO.KM4")));
        EXPECT_EQ(w.PointsVestramo, c.earned);
        EXPECT_EQ(w.TotalPoints, c.total);
        EXPECT_EQ(w.TotalPossible, c.possible);
    }
}

// Every component counts once, so that the count reaches 0 when the ten are done.
TEST_F(Score, EachComponentLowersTheSeriesCountOnce) {
    using E = installation::EtatSession;
    e().SeriesRestantes = 10;
    for (qint16 E::*flag :
         {&E::VoyLiquideFait, &E::PressHuilFait, &E::BoutAntCoupFait, &E::CondenseurFait, &E::VemFait,
          &E::DeshydrateurFait, &E::CompresseurFait, &E::DétendeurFait, &E::PressHPFait}) {
        installation::markDone(flag);
        installation::markDone(flag);
        EXPECT_EQ(e().*flag, -1);
    }
    installation::markDone(&E::PressBPFait, 1);
    installation::markDone(&E::PressBPFait); // the wiring after the questions
    EXPECT_EQ(e().SeriesRestantes, 0);
    installation::markDone(&E::VemFait);
    EXPECT_EQ(e().SeriesRestantes, 0);
}

TEST(Percent, ComesFromTheIntegerPair) {
    struct Case {
        int points, possible, shown;
    };
    for (Case c : {Case{7, 10, 70}, Case{1, 2, 50}, Case{3, 10, 30}, Case{12, 10, 100}, Case{0, 10, 0},
                   Case{210, 310, 67}, Case{2, 3, 66}, Case{-3, 10, -30}, Case{-1, 3, -34}})
        EXPECT_EQ(installation::pourcentage(c.points, c.possible), c.shown) << c.points << "/" << c.possible;
}

} // namespace
