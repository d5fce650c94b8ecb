/*
 * Builds the small password box for the manager. On OK it rereads the hand-over record and
 * compares the typed text with the stored password. On a match it closes itself, then opens one
 * window. That window is chosen from `EditionQCM` and `CibleConnexion` in the launcher state,
 * which other windows set before showing this one.
 */
#include "launcher/login1.h"

#include "common/cp1252.h"
#include "launcher/etatlanceur.h"
#include "launcher/grputili.h"
#include "launcher/modulkorm.h"
#include "launcher/quiz/choixqcm.h"
#include "launcher/quiz/resultatqcm.h"
#include "launcher/resgrp.h"
#include "launcher/saisie.h"
#include "launcher/textes.h"
#include "launcher/windows.h"

namespace launcher {

Login1::Login1() {
    setName(QStringLiteral("Login1"));
    setBorderStyle(forms::Border::FixedSingle);
    setControlBox(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(3810, 1830);

    // Placed in twips; the drawing scale below does not move them.
    Label1.Move(160, 102);
    Label1.setAutoSize(true);
    Label1.setFontBold(true);
    Label1.setFontSize(9.75);
    Label1.setForeColor(forms::RGB(0, 0, 128));
    Label1.setBackStyle(forms::BackStyle::Transparent);
    txtPassword.Move(639, 559, 2325, 360);
    txtPassword.setPasswordChar(QStringLiteral("#"));
    txtPassword.setMaxLength(10);
    cmdCancel.Move(224, 1260, 1140, 390);
    cmdCancel.setCaption(QStringLiteral("&Annuler"));
    cmdCancel.setCancel(true);
    cmdOK.Move(2450, 1260, 1140, 390);
    cmdOK.setCaption(QStringLiteral("&OK"));
    cmdOK.setDefault(true);
    txtPassword.setTabIndex(0);
    cmdOK.setTabIndex(1);
    cmdCancel.setTabIndex(2);
    Scale(0, 0, 1.065024, 1.692526);

    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { Unload(); };
}

void Login1::Form_Load() {
    // The caption and the label text are numbered texts, filled at each load. The caption gets a
    // leading space.
    setCaption(u' ' + TexteNumerote(488));
    Label1.setCaption(TexteNumerote(489));
}

void Login1::Form_Activate() {
    Cls();
    drawGreyGradient(*this);
}

void Login1::Form_Unload(int&) {
    forms::release<Login1>();
}

void Login1::cmdOK_Click() {
    // Reread at each click, so the check uses the password now on file. A missing or short record
    // leaves a blank password, and the user is told.
    RelirePilote();
    EtatLanceur& e = etat();
    // The typed text is upper-cased and brought to the width of the password field, so it compares
    // with the stored value as the record holds it.
    const QString tape = common::fitted(txtPassword.Text().toUpper(), common::FichePilote::kPasswordWidth);
    if (tape != e.Pilote.MotPasse) {
        refuser(txtPassword, QStringLiteral("Mot de passe non valide, réessayez !"),
                QStringLiteral("Connexion"));
        return;
    }
    // The box closes before the window it opens, which then stays the active one.
    Unload();
    // A value of -1 asks for the quiz chooser. It is reset to 0 before the chooser opens.
    if (e.EditionQCM == -1) {
        e.EditionQCM = 0;
        forms::form<ChoixQCM>().Show();
    } else if (e.CibleConnexion == QStringLiteral("ResultatQCM.Show")) {
        // Cleared once used, so the next opening of this box does not lead to the quiz results
        // again unless the target is set anew.
        e.CibleConnexion.clear();
        forms::form<ResultatQCM>().Show();
    } else if (e.CibleConnexion == QStringLiteral("ResGrp.Show")) {
        forms::form<ResGrp>().Show();
    } else {
        // Any other target, an empty one included, opens the group editor.
        forms::form<GrpUtili>().Show();
    }
}

} // namespace launcher
