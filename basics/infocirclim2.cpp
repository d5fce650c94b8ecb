/*
 * Builds the explanation window and runs its life from its own timer of about 1.1 seconds: the
 * load hides it, and later ticks show it, open the course-book window and unload it. Each
 * activation lays the picture and texts out top to bottom. The unload raises the shared
 * question-hiding flag and closes the course-book window if it is still loaded.
 */
#include "basics/infocirclim2.h"

#include "basics/etatsession.h"
#include "basics/manuel.h"

namespace basics {

InfoCirClim2::InfoCirClim2() {
    setMDIChild(true);
    setName(QStringLiteral("InfoCirClim2"));
    setCaption(QStringLiteral("   INFORMATION"));
    setBorderStyle(forms::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(224, 224, 224));
    Move(150, 540, 4260, 4590);
    Image1.Move(120, 120);
    Label1.Move(120, 3240, 4040, 300);
    Label2.Move(120, 4260, 4040, 300);
    for (forms::Label* l : {&Label1, &Label2}) {
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setFont({QStringLiteral("sans-serif"), 9.75});
    }
    LabManque.setCaption(QStringLiteral("Fichier inexistant"));
    LabManque.setAutoSize(true);
    LabManque.Move(300, 1400);
    LabManque.setVisible(false);
    Timer1.setInterval(1111);
    Timer1.Timer = [this] { Timer1_Timer(); };
}

void InfoCirClim2::Form_Load() {
    Hide();
}

void InfoCirClim2::Timer1_Timer() {
    // Capped at 100 so further ticks cannot overflow the counter; past 32 no branch fires again.
    if (compteur_ < 100) ++compteur_;
    if (compteur_ == 2) {
        Show();
    } else if (compteur_ == 8) {
        forms::loadedForm<Manuel>();
    } else if (compteur_ == 32) {
        Unload();
    }
}

// Sized around its picture and its two texts as they wrap at the picture's width.
void InfoCirClim2::Form_Activate() {
    // Without its picture the window keeps the picture's room and says why it is empty.
    LabManque.setVisible(Image1.Picture().isNull());
    // The placeholder size keeps the layout below as it would be with a picture.
    if (Image1.Picture().isNull()) Image1.Move(120, 120, 4005, 3000);
    const double l = Image1.Width() + 10;
    Label1.setWidth(l);
    Label2.setWidth(l);
    setWidth(Image1.Width() + 330);
    // 900 covers the gaps and the frame: with a 3000-high picture and two 300-high texts the
    // window is 4500 high.
    setHeight(Label1.Height() + Image1.Height() + Label2.Height() + 900);
    Label1.setTop(Image1.Top() + Image1.Height() + 110);
    Label2.setTop(Label1.Top() + Label1.Height() + 110);
}

void InfoCirClim2::Form_Unload(int&) {
    etat().MasquerQuestion = Vrai;
    if (forms::exists<Manuel>() && forms::form<Manuel>().Loaded()) forms::form<Manuel>().Unload();
}

} // namespace basics
