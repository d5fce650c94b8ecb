// The installation module on a program folder of its own: the shipped data copied into a temporary
// folder, a fresh shared state, and the main window run as the program runs it (its load holds the
// whole run) while the test's script acts at given moments.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/vestramo.h"
#include "support/programcopy.h"

#include <functional>
#include <gtest/gtest.h>

namespace ft = forms::testing;

class InstallationTest : public ::testing::Test, public ProgramCopy {
  protected:
    void SetUp() override {
        ASSERT_TRUE(copy());
        forms::app().setPath(folder.path());
        forms::app().setTitle(QStringLiteral("VESTRAMO"));
        common::setProgramFolder(folder.path());
        installation::reinitialiserEtat();
        launcher = launcherRuns();
    }
    void TearDown() override { installation::reinitialiserEtat(); }

    // The launcher that wrote the hand-over runs beside the module (launcherRuns); reset: gone.
    std::optional<forms::RunLock> launcher;

    // The hand-over record the launcher writes for a start.
    void handOver(int lancement, int user, const QString& group = QStringLiteral("DEMO.KM4")) {
        common::FichePilote p;
        p.Lancement = static_cast<qint16>(lancement);
        p.MotPasse = QStringLiteral("SECRET      ");
        p.NumUtilisateur = static_cast<qint16>(user);
        p.NomGroupe = group.leftJustified(15, u' ', true);
        p.Reserve2 = QStringLiteral("VESTRAMO").leftJustified(15, u' ');
        p.CompteurQCM = 7;
        writeFile(QStringLiteral("pilote.kor"), p.toBytes());
    }

    installation::Vestramo& main() { return forms::form<installation::Vestramo>(); }
    installation::EtatSession& e() { return installation::etat(); }

    // Runs the module: script acts once the window is up (two seconds after the start), then the
    // window is closed unless the script ended the program itself. A script that never ran (a
    // second run in one case, after the first ended the program) fails the case instead of
    // leaving its checks unmade.
    void run(const std::function<void()>& script) {
        auto& w = main();
        forms::setMainForm(&w);
        bool ran = false;
        ft::at(2, [&] {
            ran = true;
            script();
            if (!forms::Ended() && w.Loaded()) ft::closeBox(w);
        });
        w.Show();
        EXPECT_TRUE(ran) << "the module ended before its script could run";
    }

    ft::Session session;
};
