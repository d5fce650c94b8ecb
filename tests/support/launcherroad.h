// The launcher's two ends of an evaluation's road, driven as a user would: a module's evaluation
// menu with the trainee's name and code, and the group results asked with the manager's password.
// Each runs inside a test's own session for the launcher.
#pragma once

#include "common/ficheutilisateur.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "launcher/bienvenue.h"
#include "launcher/login.h"
#include "launcher/login1.h"
#include "launcher/resgrp.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace road {

inline launcher::Bienvenue& showLauncher() {
    auto& w = forms::form<launcher::Bienvenue>();
    forms::setMainForm(&w);
    w.Show();
    return w;
}

// Chooses the evaluation `menu` of the main window and logs the trainee in by name and code.
inline void evaluate(forms::Menu launcher::Bienvenue::*menu, const QString& name, const QString& code) {
    namespace ft = forms::testing;
    ft::choose(showLauncher().*menu);
    auto& login = forms::form<launcher::Login>();
    login.txtUserName.SetFocus();
    ft::type(login.txtUserName, name);
    ft::key(login.txtUserName, 9);
    ft::type(login.txtPassword, code);
    ft::click(login.cmdOK);
}

// What the group results view shows, opened with the manager's (blank) password.
inline QStringList groupResults() {
    namespace ft = forms::testing;
    ft::choose(showLauncher().MenuGestionVoirResultat);
    ft::click(forms::form<launcher::Login1>().cmdOK);
    EXPECT_TRUE(forms::exists<launcher::ResGrp>());
    return forms::exists<launcher::ResGrp>() ? forms::form<launcher::ResGrp>().printedTexts() : QStringList();
}

// The group results view shows the refrigerants module's pair of the trainee's record: the points and
// possible points of its six exercises, summed.
inline void expectResultsShowRefrigerants(const common::FicheUtilisateur& r) {
    const int points =
        r.PointsFluide + r.PointsCours + r.PointsDiag134a + r.PointsDiag410A + r.PointsQCM + r.PointsPratique;
    const int possible = r.PossibleFluide + r.PossibleCours + r.PossibleDiag134a + r.PossibleDiag410A +
                         r.PossibleQCM + r.PossiblePratique;
    const QStringList shown = groupResults();
    EXPECT_TRUE(shown.contains(QStringLiteral("%1/%2").arg(points).arg(possible)))
        << shown.join(u'|').toStdString();
}

} // namespace road
