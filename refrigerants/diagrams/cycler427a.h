// The R427A cycle tool "Vardelin": the user types a running installation's gauge pressures and
// four temperatures, the tool looks the states up in the R427A database, shows them and draws the
// cycle on the diagram. It scores and records nothing, and may stay open beside an exercise.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/menu.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/textbox.h"
#include "refrigerants/diagrams/cycle427a.h"

namespace refrigerants {

class CycleR427A : public forms::Form {
  public:
    CycleR427A();

    forms::PictureBox Picture2{this}; // the circuit
    forms::TextBox P_aspiration{&Picture2};
    forms::TextBox P_refoulement{&Picture2};
    forms::TextBox T_refoulement{&Picture2};
    forms::TextBox T_entr_detendeur{&Picture2};
    forms::TextBox T_sort_evap{&Picture2};
    forms::Label U_P_aspiration{&Picture2}, U_P_refoulement{&Picture2}, U_T_refoulement{&Picture2},
        U_T_entr_detendeur{&Picture2}, U_T_sort_evap{&Picture2};
    forms::Line M_P_aspiration{&Picture2}, M_P_refoulement{&Picture2}, M_T_refoulement{&Picture2},
        M_T_entr_detendeur{&Picture2}, M_T_sort_evap{&Picture2};
    forms::TextBox T_aspiration{this}; // on the window, over the circuit picture
    forms::Label U_T_aspiration{this};
    forms::CommandButton B_Valider{this};
    forms::PictureBox Picture1{this}; // the diagram
    forms::Shape Shape1{&Picture1};
    forms::Label L_Pression{&Picture1};
    forms::Label L_Enthalpie{&Picture1};
    forms::Label Label1{this}, Label3{this}, Label5{this}, Label15{this}, Label14{this}, Label9{this};
    forms::Label L_conseil{this};
    forms::Menu MenuFermer{this, QStringLiteral("Fermer")};
    forms::Menu Menu_Apropos{this, QStringLiteral("?")};

    void Form_Load() override;
    void Form_Activate() override;
    void B_Valider_Click();
    void Picture1_MouseMove(double x, double y);
    void MenuFermer_Click();
    void Menu_Apropos_Click();

    // The last cycle drawn: suction, evaporator outlet, discharge, liquid, evaporator inlet.
    PointPlot PointAspiration, PointSortieEvaporateur, PointRefoulement, PointLiquide, PointEntreeEvaporateur;
    QString CheminImages, FichierDiagramme;

  private:
    void filtre(forms::TextBox& boite, bool moinsAdmis, int& KeyAscii);
    void appliquer(const ResultatCycle427A& r);
};

} // namespace refrigerants
