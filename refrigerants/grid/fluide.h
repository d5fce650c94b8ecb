// The fluid-properties grid: nine rows of properties by eight fluids, filled one row a série by
// dragging the série's eight tiles onto the cells. Each drop is judged at once and scored as one
// answer worth 10 points; "Continuer" moves to the next série once its eight tiles are placed, and a
// timer reminds the trainee of it with a growing interval. Each opening is a new instance and a new
// attempt (its close discards the instance).
#pragma once

#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/picturebox.h"
#include "forms/timer.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/grid/grillefluide.h"

#include <array>
#include <list>

namespace refrigerants {

class Fluide : public forms::Form {
  public:
    Fluide();

    forms::PictureBox Picture1{this};
    forms::PictureBox Picture3{&Picture1};
    forms::Image Image1{this};
    forms::Image Image2{this};
    forms::Label Label92{this};
    forms::Menu MenuFluide_fermer{this, QStringLiteral("Fermer")};
    forms::Menu MenuFluide_Calculatrice{this, QStringLiteral("Calculatrice")};
    forms::Menu MenuFluide_Continuer{this, QStringLiteral("Continuer")};
    forms::TimerControl Timer1{this};
    // Shows and hides the second frame of the animated séries, every half-period.
    forms::TimerControl TimerAnimation{this};

    // The tiles Label10 to Label17, the fluids' headings, the rows' captions and the cells
    // ([row - 1][column - 1]), named as in the answer table.
    forms::Label& Tuile(int i) { return *tuiles_[i]; }
    forms::Label& Entete(int colonne) { return *entetes_[colonne - 1]; }
    forms::Label& Legende(int rangee) { return *legendes_[rangee - 1]; }
    forms::Label& Cellule(int rangee, int colonne) { return *cellules_[rangee - 1][colonne - 1]; }

    int SerieCourante = 1;
    Tentative tentative;
    float DemiPeriode = 0;

    void Form_Load() override;
    // Every activation arms the scoring and shows the série; the first one opens the attempt and
    // starts série 1.
    void Form_Activate() override;
    // Stores the attempt, writes it when a tile was placed, and discards the instance.
    void Form_Unload(int& Cancel) override;

    void MenuFluide_Continuer_Click();

  private:
    void Timer1_Timer();
    void Cellule_DragDrop(int rangee, int colonne, forms::Control& Source);
    void Entete_Click(int colonne);
    void DemarrerSerie(int serie);
    void Imprimer(int serie);
    void Animer(bool marche);

    std::list<forms::Label> labels_; // every label of the grid, tiles and headings
    std::array<forms::Label*, GrilleFluide::kColonnes> tuiles_{};
    std::array<forms::Label*, GrilleFluide::kColonnes> entetes_{};
    std::array<forms::Label*, GrilleFluide::kRangees> legendes_{};
    std::array<std::array<forms::Label*, GrilleFluide::kColonnes>, GrilleFluide::kRangees> cellules_{};
};

} // namespace refrigerants
