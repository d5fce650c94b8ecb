// The road of one basics evaluation, from the launcher's log-in to its results view: the launcher
// hands the trainee over and starts PALUNDRE, which runs the air-conditioning circuit and its
// follow-up questions, writes the score back when it closes, and the launcher's results view then
// shows it. Each program runs in its own session, on one program folder, as two processes would.
#include "basics/circlim.h"
#include "basics/circlim2.h"
#include "basics/diaptemeva.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "launcher/etatlanceur.h"
#include "support/launcherroad.h"
#include "support/programroad.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ft = forms::testing;
using namespace basics;

namespace {

struct PalundreRoad : road::ProgramRoad {
    QString moduleProgram() const override { return QStringLiteral("PALUNDRE"); }
    void resetModule() override { basics::reinitialiserEtat(); }
};

void press(KMgene& w, const char* key) {
    QTest::mouseClick(forms::testing::widget(w.Toolbar1.Buttons(QLatin1String(key))), Qt::LeftButton);
}

TEST_F(PalundreRoad, AnEvaluationRunsTheAirConditionerAndTheResultsViewShowsIt) {
    const common::FicheUtilisateur before = record(2);

    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuPalundreEvaluation, QStringLiteral("Hugo Lefèvre"),
                       QStringLiteral("456"));
        ASSERT_EQ(ft::started(), QStringList{path(QStringLiteral("PALUNDRE"))});
    });

    // The module: the elementary circuit is taken as done; eleven measurements, ten right, and eight
    // follow-up answers, seven right; then FERMER.
    int points = 0;
    program(QStringLiteral("PALUNDRE"), [&] {
        auto& w = forms::form<KMgene>();
        forms::setMainForm(&w);
        w.Show();
        ASSERT_EQ(etat().Depart.trainee().userNumber, 2);
        etat().EtapeExercice = 1;
        ModGene::ActiverSuite();
        ft::fixRandom({0.55}); // range 5
        press(w, "SUITE");
        auto& clim = forms::form<CirClim>();
        for (int k = 1; k <= 11; ++k) {
            for (int i = 0; i < 400 && clim.attente() != CirClim::Attente::Posee; ++i)
                ft::advance(0.05);
            ASSERT_EQ(clim.attente(), CirClim::Attente::Posee);
            const int n = etat().TypeQuestion;
            ft::type(clim.Reponse(n), k == 1 ? QStringLiteral("0") : QString::number(CirClim::Attendue(n)));
            ft::key(clim.Reponse(n), 13);
            if (forms::exists<DiapTemEva>() && forms::form<DiapTemEva>().Loaded())
                ft::closeBox(forms::form<DiapTemEva>());
        }
        ft::advance(0.1);
        press(w, "SUITE");
        auto& suite = forms::form<CirClim2>();
        const char* answers[] = {"6", "20", "15", "4", "3,3", "R22", "3", "9"};
        for (int k = 1; k <= 8; ++k) {
            for (int i = 0;
                 i < 200 && !(suite.EtapeQuestion() == k && suite.isVisible() && suite.Text1.Enabled()); ++i)
                ft::advance(0.25);
            ASSERT_EQ(suite.EtapeQuestion(), k);
            ft::type(suite.Text1, QString::fromUtf8(answers[k - 1]));
            press(w, "VALIDER");
        }
        for (int i = 0; i < 60 && suite.EtapeQuestion() != 9; ++i)
            ft::advance(1);
        ASSERT_EQ(suite.EtapeQuestion(), 9);
        points = etat().PointsActuels;
        ft::expectMsgBox(forms::vbYes);
        press(w, "FERMER");
        EXPECT_TRUE(forms::Ended());
    });
    const common::FicheUtilisateur after = record(2);
    EXPECT_EQ(after.PossiblePalundre, 190);
    EXPECT_EQ(after.PointsPalundre, 170); // within the first three minutes: no time off
    EXPECT_EQ(after.TotalPoints, before.TotalPoints - before.PointsPalundre + 170);
    EXPECT_EQ(after.TotalPoints, points);
    EXPECT_EQ(after.TotalPossible, before.TotalPossible - before.PossiblePalundre + 190);
    EXPECT_EQ(common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).Lancement, 0);

    program(QStringLiteral("KORMILAN5"), [&] {
        const QStringList shown = road::groupResults();
        EXPECT_TRUE(shown.contains(QStringLiteral("170/190"))) << shown.join(u'|').toStdString();
    });
}

} // namespace
