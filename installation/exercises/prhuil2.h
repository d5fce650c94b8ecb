// The oil differential pressure switch's wiring, after its questions: under the drawing of the
// switch to be connected, 32 connection labels in 8 columns (A to H), one choice or none a column;
// "&OK" scores each column, "&Suite" then shows the reference wiring with the answer box, and a
// second "&Suite" closes the window, which gives the main window back.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/timer.h"
#include "installation/frame/etape.h"

#include <array>

namespace installation {

class PrHuil2 : public forms::Form {
  public:
    static constexpr int kColonnes = 8, kRangs = 4;
    // Each column's captions at design (rows 1 to 4) and its right row (0: none, column C).
    static const char* const kLegendes[kColonnes][kRangs];
    static const int kJuste[kColonnes];
    // The points of a choice: for each column the row chosen (1 to 4) or 0.
    static int points(const std::array<int, kColonnes>& choix);

    PrHuil2();

    forms::Label Label1{this};
    std::array<std::array<forms::Label, kRangs>, kColonnes> L; // L[c][r] is L_<letter><r + 1>
    forms::CommandButton B_Suite{this};
    forms::CommandButton B_OK{this};
    forms::Timer Timer1{this};

    int Disposition = 0;
    std::array<double, kRangs> Rangs{};
    int Phase = 0;
    bool SchemaTypeAffiche = false;
    bool DejaActive = false;

    forms::Label& etiquette(int colonne, int rang) { return L[std::size_t(colonne)][std::size_t(rang - 1)]; }
    bool choisi(const forms::Label& l) const;
    // The row chosen in each column (0 for none).
    std::array<int, kColonnes> choix() const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

  private:
    void Etiquette_Click(int colonne, int rang);
    void B_OK_Click();
    void B_Suite_Click();
    void Timer1_Timer();
    void image(const QString& nom);
    Etape etape_{*this}; // the choice being scored
};

} // namespace installation
