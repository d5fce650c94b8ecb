// A road across programs on one program folder of the test's own: the launcher hands a trainee
// over, then the module runs, each in a session of its own as the two processes would, the module's
// state reset by the fixture that names it.
#pragma once

#include "common/paths.h"
#include "forms/app.h"
#include "forms/testing.h"
#include "launcher/etatlanceur.h"
#include "support/programcopy.h"

#include <functional>
#include <gtest/gtest.h>

namespace road {

class ProgramRoad : public ::testing::Test, public ProgramCopy {
  protected:
    // The module's executable (a stand-in script in the copy, so that the launcher's start succeeds).
    virtual QString moduleProgram() const = 0;
    // Puts the module's state back as a new process finds it.
    virtual void resetModule() = 0;

    void SetUp() override {
        ASSERT_TRUE(copy());
        writeFile(moduleProgram(), "#!/bin/sh\n");
    }
    void program(const QString& title, const std::function<void()>& run) {
        forms::testing::Session session;
        forms::app().setPath(folder.path());
        forms::app().setTitle(title);
        common::setProgramFolder(folder.path());
        launcher::reinitialiserEtat();
        resetModule();
        // A module's session runs beside the launcher that handed it over, unless a test says it
        // is gone.
        std::optional<forms::RunLock> launcher;
        if (title != QLatin1String("KORMILAN5") && launcherRunning) launcher = launcherRuns();
        run();
    }
    bool launcherRunning = true;
    // Record n of the shipped demo group, whose trainees the roads take.
    using ProgramCopy::record;
    common::FicheUtilisateur record(int n) const { return record(QStringLiteral("DEMO.KM4"), n); }
};

} // namespace road
