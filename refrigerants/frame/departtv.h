// The refrigerants module's main window: a maximised frame that holds every window of the module in
// its client area, the menus that open the exercises one at a time, and the status bar with the
// trainee's name, points, performance, face, question and series. Its load reads the hand-over
// record; closing it ends the program once every child window has run its close step.
#pragma once

#include "forms/imagelist.h"
#include "forms/mdi.h"
#include "forms/menu.h"
#include "forms/statusbar.h"
#include "forms/timer.h"
#include "refrigerants/frame/etatsession.h"

#include <QStringList>

namespace refrigerants {

class DepartTV : public forms::MDIForm {
  public:
    DepartTV();

    forms::ImageList ImageList1{this};
    forms::StatusBar StatusBar1{this};
    forms::TimerControl Timer1{this};

    forms::Menu Menu_quitter{this, QStringLiteral("Quitter")};
    forms::Menu Menu_Cours{this, QStringLiteral("Cours")};
    forms::Menu Menu_fluides{this, QStringLiteral("Fluides")};
    forms::Menu Menu_Diag410A{this, QStringLiteral("Diag410A")};
    forms::Menu Menu_Diag134a{this, QStringLiteral("Diag134a")};
    forms::Menu Menu_Cycle427A{this, QStringLiteral("Cycle427A")};
    forms::Menu Menu_QCM{this, QStringLiteral("QCM")};
    forms::Menu Menu_Questions{this, QStringLiteral("Pratique")};
    forms::Menu Menu_calculatrice{this, QStringLiteral("Calculatrice")};
    forms::Menu Menu_info{this, QStringLiteral("?")};
    forms::Menu Menu_apropos{&Menu_info, QStringLiteral("A propos de Kormilan")};

    // Load: placement from the settings store, the splash picture, the caption, the hand-over record.
    void Form_Load() override;
    // Every time the frame becomes the active window: the trainee's name, the sound window, the
    // neutral face and the score.
    void Form_Activate() override;
    // Ends the program (the layer has closed every child window first, each with its close step).
    void Form_Unload(int& Cancel) override;

    // The pictures its start shows: the splash picture and the image list.
    static QStringList PremieresImages();

    // Closes every window of the close list that is open, in the list's order, each with its close
    // step; the window whose open flag is `sauf` is left open.
    void FermerListe(qint16 EtatSession::*sauf = nullptr);

  private:
    void Timer1_Timer();
    void Menu_quitter_Click();
    void Menu_Cours_Click();
    void Menu_fluides_Click();
    void Menu_Diag410A_Click();
    void Menu_Diag134a_Click();
    void Menu_Cycle427A_Click();
    void Menu_QCM_Click();
    void Menu_Questions_Click();
    void Menu_calculatrice_Click();
    void Menu_apropos_Click();
    void PlacerDepuisReglages();
};

// Shows the calculator as the module's windows open it: its open flag follows it, and closing it
// disarms the scoring of the next answer of the open exercise.
void MontrerCalculatrice();

} // namespace refrigerants
