// The road of an evaluation through a diagram exercise: the launcher hands the trainee over and
// starts TAVERNO, the trainee answers the R410A quiz's first two questions (one right, one wrong)
// and closes it, and the launcher's results view then shows the module's points.
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "launcher/etatlanceur.h"
#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "support/launcherroad.h"
#include "support/programroad.h"

#include <gtest/gtest.h>

namespace ft = forms::testing;

namespace {

struct DiagrammesRoad : road::ProgramRoad {
    QString moduleProgram() const override { return QStringLiteral("TAVERNO"); }
    void resetModule() override { refrigerants::reinitialiserEtat(); }
};

TEST_F(DiagrammesRoad, ATraineeAnswersTheR410AQuizAndTheResultsViewShowsIt) {
    const common::FicheUtilisateur before = record(2);

    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuTavernoEvaluation, QStringLiteral("Hugo Lefèvre"),
                       QStringLiteral("456"));
        ASSERT_EQ(ft::started(), QStringList{path(QStringLiteral("TAVERNO"))});
    });

    program(QStringLiteral("TAVERNO"), [&] {
        auto& w = forms::form<refrigerants::DepartTV>();
        forms::setMainForm(&w);
        w.Show();
        // Question 1 at 0 degC (200 kJ/kg), question 2 at -20 degC (415 kJ/kg).
        ft::fixRandom({2.5 / 6, 0.5 / 6});
        ft::choose(w.Menu_Diag410A);
        auto& quiz = forms::form<refrigerants::Diag410A>();
        ASSERT_TRUE(quiz.Visible());
        EXPECT_EQ(quiz.L_question.Caption(), " Donnez l'enthalpie du liquide à 0°C");
        ft::type(quiz.Text1, "200\r");
        ft::choose(quiz.MenuDiag410A_Continuer);
        ft::type(quiz.Text1, "300\r");
        ft::choose(quiz.MenuDiag410A_Fermer);
        EXPECT_FALSE(quiz.Visible());
        ft::choose(w.Menu_quitter);
        EXPECT_TRUE(forms::Ended());
    });
    const common::FicheUtilisateur after = record(2);
    EXPECT_EQ(after.AvancementDiag410A, 2);
    EXPECT_EQ(after.PointsDiag410A, 10);
    EXPECT_EQ(after.PossibleDiag410A, 20);
    EXPECT_EQ(after.TotalPoints, before.TotalPoints - before.PointsDiag410A + 10);
    EXPECT_EQ(after.TotalPossible, before.TotalPossible - before.PossibleDiag410A + 20);

    program(QStringLiteral("KORMILAN5"), [&] { road::expectResultsShowRefrigerants(after); });
}

} // namespace
