// Two pages of notes on the high-pressure safety switch: two overlapping stretches of the text file
// "presec.txt". Opened by the switch test's help button, it closes the test and its setting window.
#pragma once

#include "forms/commandbutton.h"
#include "forms/line.h"
#include "installation/frame/notes.h"

namespace installation {

class PressHP2 : public PageNotes {
  public:
    // The stretches of the text each page shows (first character is 1).
    static constexpr int kPage1Fin = 1800;
    static constexpr int kPage2Debut = 1630;
    static constexpr int kPage2Longueur = 2100;

    PressHP2();

    forms::Line Line4{this};
    forms::Line Line1{this};
    forms::Line Line2{this};
    forms::Line Line3{this};
    forms::CommandButton B_Annuler{this};
    forms::CommandButton B_PagPréc{this};
    forms::CommandButton B_PagSuiv{this};

    // Closes the setting window and the test, then holds the main window.
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  private:
    void page1() override;
    // A stretch of the text from the top left of the page: nothing when the file gives none.
    void imprimerTexte(int debut, int longueur);
    void B_PagSuiv_Click();
    void B_PagPréc_Click();
};

} // namespace installation
