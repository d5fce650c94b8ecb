// A launcher on a program folder of its own: the shipped data files copied into a temporary
// folder, with stand-ins for the three module programs.
#pragma once

#include "common/fichepilote.h"
#include "common/ficheutilisateur.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "launcher/bienvenue.h"
#include "launcher/etatlanceur.h"
#include "support/programcopy.h"

#include <gtest/gtest.h>

class LauncherTest : public ::testing::Test, public ProgramCopy {
  protected:
    void SetUp() override {
        ASSERT_TRUE(copy());
        for (const char* program : {"VESTRAMO", "PALUNDRE", "TAVERNO"})
            writeFile(program, "#!/bin/sh\n");
        forms::app().setPath(folder.path());
        common::setProgramFolder(folder.path());
        launcher::reinitialiserEtat();
        // A print where no printer is set up goes into this folder, never into the tester's own.
        forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Impression"),
                                 QStringLiteral("FichierPDF"), path(QStringLiteral("feuille.pdf")));
    }
    void TearDown() override { launcher::reinitialiserEtat(); }

    common::FichePilote pilote() const { return common::FichePilote::fromBytes(readFile("pilote.kor")); }

    // The launcher as it starts: its main window shown.
    launcher::Bienvenue& mainWindow() { return forms::form<launcher::Bienvenue>(); }
    void start() {
        auto& w = mainWindow();
        forms::setMainForm(&w);
        w.Show();
    }
    void setPassword(const QByteArray& twelve) const {
        QByteArray bytes = readFile("pilote.kor");
        bytes.replace(2, 12, twelve);
        writeFile("pilote.kor", bytes);
    }
    // The message boxes shown so far, their texts only.
    static QStringList boxTexts() {
        QStringList out;
        for (const auto& box : forms::testing::msgBoxes())
            out << box.text;
        return out;
    }

    forms::testing::Session session;
};
