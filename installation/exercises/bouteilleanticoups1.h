// Two pages of notes on the suction accumulator, fixed in the window; shown when the accumulator
// sizing exercise closes.
#pragma once

#include "forms/commandbutton.h"
#include "forms/line.h"
#include "installation/frame/notes.h"

#include <QStringList>
#include <vector>

namespace installation {

class BouteilleAntiCoups1 : public PageNotes {
  public:
    BouteilleAntiCoups1();

    forms::Line Line4{this};
    forms::Line Line1{this};
    forms::Line Line2{this};
    forms::Line Line3{this};
    forms::CommandButton B_PagSuiv{this};
    forms::CommandButton B_PagPréc{this};
    forms::CommandButton B_Annuler{this};

    // The texts of the two pages: paragraphs of lines.
    using Paragraphes = std::vector<QStringList>;
    static const Paragraphes& page(int numero);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  private:
    void page1() override { imprimerPage(1); }
    void imprimerPage(int numero);
};

} // namespace installation
