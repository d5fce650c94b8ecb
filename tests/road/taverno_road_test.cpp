// The road of an evaluation in the refrigerants module: the launcher hands the trainee over and
// starts TAVERNO, which reads the hand-over and the trainee's record, takes tiles of the fluid grid,
// writes the attempt when the grid closes, and the launcher's results view then shows the module's
// points. Each program runs in its own session on one program folder, as the two processes would.
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "launcher/etatlanceur.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/grid/fluide.h"
#include "support/gridtiles.h"
#include "support/launcherroad.h"
#include "support/programroad.h"

#include <gtest/gtest.h>

namespace ft = forms::testing;

namespace {

struct TavernoRoad : road::ProgramRoad {
    QString moduleProgram() const override { return QStringLiteral("TAVERNO"); }
    void resetModule() override { refrigerants::reinitialiserEtat(); }
};

TEST_F(TavernoRoad, ALoggedInTraineeFillsARowOfTheGridAndTheResultsViewShowsIt) {
    const common::FicheUtilisateur before = record(2);

    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuTavernoEvaluation, QStringLiteral("Hugo Lefèvre"),
                       QStringLiteral("456"));
        ASSERT_EQ(ft::started(), QStringList{path(QStringLiteral("TAVERNO"))});
    });

    // The module: the grid's first row, seven tiles right and the last one wrong, then "Quitter".
    QString nom;
    program(QStringLiteral("TAVERNO"), [&] {
        auto& w = forms::form<refrigerants::DepartTV>();
        forms::setMainForm(&w);
        w.Show();
        nom = w.StatusBar1.Panels(4).Text();
        ft::choose(w.Menu_fluides);
        auto& grid = forms::form<refrigerants::Fluide>();
        const int first = road::dropRightTiles(0, 7);
        // The last tile over the first one's cell: wrong.
        ft::drag(grid.Tuile(7), grid.Cellule(1, first));
        ft::choose(w.Menu_quitter);
        EXPECT_TRUE(forms::Ended());
    });
    EXPECT_EQ(nom.trimmed(), QStringLiteral("Hugo Lefèvre"));
    const common::FicheUtilisateur after = record(2);
    EXPECT_EQ(after.AvancementFluide, 9);
    EXPECT_EQ(after.PointsFluide, 70);
    EXPECT_EQ(after.PossibleFluide, 80);
    EXPECT_EQ(after.TotalPoints, before.TotalPoints - before.PointsFluide + 70);
    EXPECT_EQ(after.TotalPossible, before.TotalPossible - before.PossibleFluide + 80);

    program(QStringLiteral("KORMILAN5"), [&] { road::expectResultsShowRefrigerants(after); });
}

} // namespace
