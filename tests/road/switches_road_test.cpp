// The road of an evaluation through the high-pressure switch test: the launcher hands the trainee
// over, the installation module runs the test from its first question to the setting of the
// cut-out, writes the score back when it closes, and the launcher's results view shows it.
#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/message.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/presshp.h"
#include "installation/switches/reglpreshp.h"
#include "launcher/etatlanceur.h"
#include "support/launcherroad.h"
#include "support/programroad.h"

#include <gtest/gtest.h>

namespace ft = forms::testing;

namespace {

struct SwitchRoad : road::ProgramRoad {
    QString moduleProgram() const override { return QStringLiteral("VESTRAMO"); }
    void resetModule() override { installation::reinitialiserEtat(); }
};

TEST_F(SwitchRoad, TheHighPressureSwitchTestIsScoredAndShownInTheResults) {
    const common::FicheUtilisateur before = record(3);

    program(QStringLiteral("KORMILAN5"), [&] {
        road::evaluate(&launcher::Bienvenue::MenuVestramoEvaluation, QStringLiteral("Léa Bonnet"),
                       QStringLiteral("789"));
        ASSERT_EQ(ft::started(), QStringList{path(QStringLiteral("VESTRAMO"))});
    });

    // Every question in its first variant, R404A drawn, a cut-out drawn at 47 degC: all answers
    // right, then one wrong box at question 8 (its answer box closed by the trainee), and the
    // cut-out set at 47.0 degC.
    QString boite;
    program(QStringLiteral("VESTRAMO"), [&] {
        auto& w = forms::form<installation::Vestramo>();
        forms::setMainForm(&w);
        ft::at(2, [&] {
            ft::fixRandom({0.1, 0.1, 0.1, 0.1, 0.5, 0.1, 0.1, 0.1, (47 - 35 + 0.5) / 26});
            ft::click(w.ImClikPresHP);
            auto& hp = forms::form<installation::PressHP>();
            const std::vector<std::vector<int>> reponses = {{5}, {1, 3}, {1, 4}, {4}, {3}, {4}, {5}, {4}};
            for (std::size_t q = 0; q < reponses.size(); ++q) {
                if (q == 7) {
                    for (int i = 0; i < 400 && !hp.Visible(); ++i)
                        ft::advance(0.3);
                    ASSERT_TRUE(hp.Visible());
                }
                for (int b : reponses[q])
                    ft::click(*hp.cases()[static_cast<std::size_t>(b - 1)]);
                ft::at(0.5, [&] {
                    if (!forms::exists<installation::Message>()) return;
                    auto& m = forms::form<installation::Message>();
                    if (!m.Visible()) return;
                    boite = m.Label1.Caption();
                    ft::click(m.B_OK);
                });
                ft::click(hp.B_OK);
            }
            auto& r = forms::form<installation::RéglPresHP>();
            ASSERT_TRUE(r.Visible());
            r.HScroll1.setValue(470);
            ft::click(r.B_OK);
            EXPECT_EQ(hp.Label2.Caption(), QStringLiteral("Votre réglage du point de coupure est correct."));
            ft::click(hp.B_Suite);
            EXPECT_TRUE(w.Enabled());
            ft::click(w.B_Fermer);
        });
        w.Show();
        EXPECT_TRUE(forms::Ended());
    });
    EXPECT_EQ(boite, QStringLiteral("Le point de coupure est correct"));
    const common::FicheUtilisateur after = record(3);
    EXPECT_EQ(after.PointsVestramo, 99);
    EXPECT_EQ(after.PossibleVestramo, 110);
    EXPECT_EQ(after.TotalPoints, before.TotalPoints - before.PointsVestramo + 99);

    program(QStringLiteral("KORMILAN5"), [&] {
        const QStringList shown = road::groupResults();
        EXPECT_TRUE(shown.contains(QStringLiteral("99/110"))) << shown.join(u'|').toStdString();
    });
}

} // namespace
