// Two pages of notes on the liquid sight glass, printed from records 8 and 9 of the notes file
// beside two pictures; opened by the sight glass questions' help button.
#pragma once

#include "forms/commandbutton.h"
#include "forms/image.h"
#include "forms/line.h"
#include "installation/frame/notes.h"

#include <QStringList>

namespace installation {

class CF_Voyant2 : public PageNotes {
  public:
    CF_Voyant2();

    forms::Line Line3{this};
    forms::CommandButton B_Annuler{this};
    forms::CommandButton B_PagPréc{this};
    forms::CommandButton B_PagSuiv{this};
    forms::Image Image1{this};
    forms::Image Image2{this};

    int NumPage = 0;

    // Sized and placed on the screen, the main window held.
    void Form_Load() override;

  private:
    void AfficherPage();
    void page1() override;
    void B_PagSuiv_Click();
    void B_PagPréc_Click();
    QStringList notes_;
};

} // namespace installation
