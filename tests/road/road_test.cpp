// The road of one evaluation, from the launcher's log-in to its results view: the launcher hands
// the trainee over and starts the installation module, which reads the hand-over and the trainee's
// record, asks the solenoid valve's questions, writes the score back when it closes, and the
// launcher's results view then shows it. Each program runs in its own session, on one program
// folder, as the two processes would.
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/start.h"
#include "forms/testing.h"
#include "installation/exercises/condenseur2.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/palucondenseur.h"
#include "installation/questions/paluvem.h"
#include "launcher/etatlanceur.h"
#include "support/launcherroad.h"
#include "support/programroad.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

namespace ft = forms::testing;

namespace {

struct Road : road::ProgramRoad {
    QString moduleProgram() const override { return QStringLiteral("VESTRAMO"); }
    void resetModule() override { installation::reinitialiserEtat(); }
};

// The run's pair in the trainee's record, and the totals moved from the pair it held before.
void expectRunsPair(const common::FicheUtilisateur& before, const common::FicheUtilisateur& after, int points,
                    int possible) {
    EXPECT_EQ(after.PointsVestramo, points);
    EXPECT_EQ(after.PossibleVestramo, possible);
    EXPECT_EQ(after.TotalPoints, before.TotalPoints - before.PointsVestramo + points);
    EXPECT_EQ(after.TotalPossible, before.TotalPossible - before.PossibleVestramo + possible);
}

TEST_F(Road, ALoggedInTraineeAnswersTheSolenoidValveAndTheResultsViewShowsIt) {
    const common::FicheUtilisateur before = record(2);

    // The launcher: "Evaluation" of the installation module, the trainee's name and code.
    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuVestramoEvaluation, QStringLiteral("Hugo Lefèvre"),
                       QStringLiteral("456"));
        ASSERT_EQ(ft::started(), QStringList{path(QStringLiteral("VESTRAMO"))});
    });
    const auto handOver = common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor")));
    EXPECT_EQ(handOver.Lancement, 1);
    EXPECT_EQ(handOver.NumUtilisateur, 2);

    // The module: the solenoid valve, every question in its first variant; three right answers
    // and a wrong fourth one, whose answer box the trainee closes.
    QString nom, boite;
    program(QStringLiteral("VESTRAMO"), [&] {
        auto& w = forms::form<installation::Vestramo>();
        forms::setMainForm(&w);
        ft::at(2, [&] {
            nom = w.Label2.Caption();
            ft::fixRandom({0.1, 0.1, 0.1, 0.1});
            ft::click(w.ImClicVem);
            auto& q = forms::form<installation::PaluVem>();
            for (int box : {4, 2, 3, 1}) {
                ft::click(*q.cases()[static_cast<std::size_t>(box - 1)]);
                ft::at(0.5, [&] {
                    if (!forms::exists<installation::Message>()) return;
                    auto& m = forms::form<installation::Message>();
                    if (!m.Visible()) return;
                    boite = m.Label1.Caption();
                    ft::click(m.B_OK);
                });
                ft::click(q.B_OK);
            }
            EXPECT_EQ(w.Label5.Caption(), QString::number(before.TotalPoints - before.PointsVestramo + 29));
            ft::click(q.B_Suite);
            EXPECT_TRUE(w.Enabled());
            ft::click(w.B_Fermer);
        });
        w.Show();
        EXPECT_TRUE(forms::Ended());
    });
    EXPECT_EQ(nom.trimmed(), QStringLiteral("Hugo Lefèvre"));
    EXPECT_EQ(boite, QStringLiteral("Le compresseur s'arrête par coupure BP"));
    const common::FicheUtilisateur after = record(2);
    expectRunsPair(before, after, 29, 40);
    EXPECT_EQ(common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).Lancement, 0);

    // The launcher again: the group's results, asked with the manager's (blank) password.
    program(QStringLiteral("KORMILAN5"), [&] {
        const QStringList shown = road::groupResults();
        EXPECT_TRUE(shown.contains(QStringLiteral("29/40"))) << shown.join(u'|').toStdString();
        const int percent = 100 * after.TotalPoints / after.TotalPossible;
        EXPECT_TRUE(shown.contains(QStringLiteral(" %1 %").arg(percent))) << percent;
    });
}

// The trainee's desktop logs out in the middle of the run: the logout's signal closes the module as
// its close box would, and the answer given so far is written.
TEST_F(Road, ARunEndedByTheLogoutsSignalWritesItsAnswers) {
    const common::FicheUtilisateur before = record(2);
    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuVestramoEvaluation, QStringLiteral("Hugo Lefèvre"),
                       QStringLiteral("456"));
    });
    program(QStringLiteral("VESTRAMO"), [&] {
        auto& w = forms::form<installation::Vestramo>();
        forms::setMainForm(&w);
        forms::closeAtSessionEnd(); // as the program's start does
        ft::at(2, [&] {
            ft::fixRandom({0.1, 0.1, 0.1, 0.1});
            ft::click(w.ImClicVem);
            auto& q = forms::form<installation::PaluVem>();
            ft::click(*q.cases()[3]); // the first question's right answer
            ft::click(q.B_OK);
            ASSERT_TRUE(q.Visible()); // the second question waits
            std::raise(SIGTERM);
        });
        w.Show();
        EXPECT_TRUE(forms::Ended());
    });
    const common::FicheUtilisateur after = record(2);
    expectRunsPair(before, after, 10, 10);
}

TEST_F(Road, ATraineeAnswersTheCondenserAndLabelsItAndTheResultsViewHoldsTheRunsPair) {
    const common::FicheUtilisateur before = record(3);
    const QByteArray others = readFile(groupFile(QStringLiteral("DEMO.KM4")));

    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuVestramoEvaluation, QStringLiteral("Léa Bonnet"),
                       QStringLiteral("789"));
    });
    ASSERT_EQ(common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).NumUtilisateur, 3);

    // The condenser's three questions answered right in their first variants (50 points), then
    // its labelling by "&Suite": a right label (+10) and a wrong one (-1), and "&Annuler".
    program(QStringLiteral("VESTRAMO"), [&] {
        auto& w = forms::form<installation::Vestramo>();
        forms::setMainForm(&w);
        ft::at(2, [&] {
            ft::fixRandom({0.1, 0.1, 0.1});
            ft::click(w.ImClicCond);
            auto& q = forms::form<installation::PaluCondenseur>();
            for (const std::vector<int>& boxes : std::vector<std::vector<int>>{{5}, {2, 3}, {1, 3}}) {
                for (int box : boxes)
                    ft::click(*q.cases()[static_cast<std::size_t>(box - 1)]);
                ft::click(q.B_OK);
            }
            ft::click(q.Command2);
            auto& c = forms::form<installation::Condenseur2>();
            ASSERT_TRUE(c.Visible());
            EXPECT_FALSE(w.Enabled());
            ft::drag(c.Label6, c.Label1);
            ft::drag(c.Label16, c.L_TeCon1);
            ft::click(c.Command1);
            EXPECT_TRUE(w.Enabled());
            ft::click(w.B_Fermer);
        });
        w.Show();
        EXPECT_TRUE(forms::Ended());
    });
    const common::FicheUtilisateur after = record(3);
    expectRunsPair(before, after, 59, 70);
    // Nothing else changed in the group file: the other trainees, and this one's other fields.
    common::FicheUtilisateur expected = before;
    expected.PointsVestramo = after.PointsVestramo;
    expected.PossibleVestramo = after.PossibleVestramo;
    expected.TotalPoints = after.TotalPoints;
    expected.TotalPossible = after.TotalPossible;
    expected.Performance = after.Performance;
    EXPECT_EQ(after.toBytes(), expected.toBytes());
    const QByteArray now = readFile(groupFile(QStringLiteral("DEMO.KM4")));
    const int n = common::FicheUtilisateur::kLength;
    EXPECT_EQ(now.left(2 * n), others.left(2 * n));
    EXPECT_EQ(now.mid(3 * n), others.mid(3 * n));

    program(QStringLiteral("KORMILAN5"), [&] {
        const QStringList shown = road::groupResults();
        EXPECT_TRUE(shown.contains(QStringLiteral("59/70"))) << shown.join(u'|').toStdString();
    });
}

} // namespace
