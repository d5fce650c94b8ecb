// The road of one evaluation: the launcher's "Evaluation" of the installation module for a logged-in
// trainee, then the module started on the record it wrote.
#include "installation_fixture.h"

#include "common/writeback.h"
#include "launcher/bienvenue.h"
#include "launcher/etatlanceur.h"

TEST_F(InstallationTest, EvaluationChosenInTheLauncherShowsTheTraineesName) {
    writeFile(QStringLiteral("VESTRAMO"), "#!/bin/sh\n"); // the program, as the launcher finds it
    // What the log-in leaves: the trainee's group on file, his name and number in the launcher.
    common::FichePilote group;
    group.NomGroupe = QStringLiteral("DEMO.KM4");
    ASSERT_TRUE(common::writePiloteFields(group, common::PiloteField::NomGroupe).ok);
    launcher::reinitialiserEtat();
    auto& kormilan = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&kormilan);
    kormilan.Show();
    launcher::etat().NomConnecte = QStringLiteral("Hugo Lefèvre");
    launcher::etat().NumConnecte = 2;
    launcher::etat().GroupeConnecte = QStringLiteral("DEMO.KM4");
    ft::choose(kormilan.MenuVestramoEvaluation);
    ASSERT_EQ(ft::started().size(), 1);
    EXPECT_TRUE(ft::started()[0].endsWith(QStringLiteral("VESTRAMO")));
    launcher::reinitialiserEtat();

    // The module, in its own process.
    forms::detail::resetForms();
    run([&] {
        EXPECT_EQ(main().Label2.Caption(), QStringLiteral("Hugo Lefèvre    "));
        EXPECT_TRUE(e().Depart.trainee().evaluation);
    });
    EXPECT_EQ(common::FichePilote::fromBytes(readFile(QStringLiteral("pilote.kor"))).Lancement, 0);
}
