// The road of one practical evaluation, from the launcher's log-in to its results view: the
// launcher hands the trainee over and starts TAVERNO, where the trainee names the 17 marks and puts
// the cold room into service; the attempt is written when the commissioning closes, and the
// launcher's results view then shows the new totals. Each program runs in its own session, on one
// program folder, as the two processes would.
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/testing.h"
#include "launcher/etatlanceur.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/practical/labelling.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"
#include "support/launcherroad.h"
#include "support/practicalanswers.h"
#include "support/programroad.h"

#include <gtest/gtest.h>

namespace ft = forms::testing;
using namespace refrigerants;

namespace {

struct PracticalRoad : road::ProgramRoad {
    QString moduleProgram() const override { return QStringLiteral("TAVERNO"); }
    void resetModule() override { refrigerants::reinitialiserEtat(); }
};

void pick(forms::ComboBox& c, const QString& name) {
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i) == name) return c.setListIndex(i);
    ADD_FAILURE() << "not offered: " << name.toStdString();
}

TEST_F(PracticalRoad, ALoggedInTraineeLabelsAndCommissionsAndTheResultsViewShowsIt) {
    const common::FicheUtilisateur before = record(3);
    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuTavernoEvaluation, QString::fromUtf8("Léa Bonnet"),
                       QStringLiteral("789"));
        ASSERT_EQ(ft::started(), QStringList{path(QStringLiteral("TAVERNO"))});
    });

    program(QStringLiteral("TAVERNO"), [&] {
        auto& w = forms::form<DepartTV>();
        forms::setMainForm(&w);
        w.Show();
        {
            ft::choose(w.Menu_Questions);
            auto& q = forms::form<Questions>();
            for (int m = 1; m <= practical::kMarks; ++m) {
                if (m == practical::kMarks) ft::expectMsgBox(forms::vbOK);
                pick(*q.Combo[m - 1], QString::fromUtf8(practicalanswers::kMarkNames[m - 1]));
            }
            ft::choose(q.Manu_Continuer);
            auto& s = forms::form<MisService>();
            // The electrical checks before the leak test: the first accepted order, steps 3 and 4 swapped.
            std::vector<const char*> order(std::begin(practicalanswers::kFirstOrder),
                                           std::end(practicalanswers::kFirstOrder));
            std::swap(order[2], order[3]);
            for (int step = 1; step <= 14; ++step) {
                ft::expectMsgBox(forms::vbOK);
                if (step == 14) ft::expectMsgBox(forms::vbOK);
                pick(*s.Combo[step - 1], QString::fromUtf8(order[step - 1]));
            }
            ft::choose(s.Menu_fermer);
            ft::choose(w.Menu_quitter);
        }
        EXPECT_TRUE(forms::Ended());
    });

    // 170 of 170 for the names, 135 of 140 for the commissioning (electrical checks first: 5 points).
    const common::FicheUtilisateur after = record(3);
    EXPECT_EQ(after.AvancementPratique, 31);
    EXPECT_EQ(after.PointsPratique, 305);
    EXPECT_EQ(after.PossiblePratique, 310);
    EXPECT_EQ(after.TotalPoints, before.TotalPoints - before.PointsPratique + 305);
    EXPECT_EQ(after.TotalPossible, before.TotalPossible - before.PossiblePratique + 310);

    program(QStringLiteral("KORMILAN5"), [&] { road::expectResultsShowRefrigerants(after); });
}

} // namespace
