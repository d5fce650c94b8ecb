// Seven pages of notes on the filter drier, printed from records 1 to 7 of the notes file, with
// pictures beside the text; opened by the drier questions' help button.
#pragma once

#include "forms/commandbutton.h"
#include "forms/image.h"
#include "forms/line.h"
#include "installation/frame/notes.h"

#include <QStringList>

namespace installation {

class PaluDéshydrateur2 : public PageNotes {
  public:
    // Kept as far from the main window's top left corner as designed: moved by the main window's
    // position when created.
    PaluDéshydrateur2();

    forms::Line Line4{this};
    forms::Line Line1{this};
    forms::Line Line2{this};
    forms::Line Line3{this};
    forms::CommandButton B_PagSuiv{this};
    forms::CommandButton B_PagPréc{this};
    forms::CommandButton B_Annuler{this};
    forms::Image Image1{this};

    int NumPage = 0; // page shown, from 0

    void Form_Load() override;

  private:
    void AfficherPage();
    void page1() override;
    void B_PagSuiv_Click();
    void B_PagPréc_Click();
    void image(const QString& fichier, double left, double top);
    QStringList notes_; // records 1 to 7, as read when page 1 was last drawn
    int marge_ = 180;
};

} // namespace installation
