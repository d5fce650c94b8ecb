/*
 * Builds the course-book window with its stretched picture, sizes it around the picture at load
 * and places it by the main window's lower right corner. A one-second timer shows the window and
 * later unloads it, and the unload raises the shared question-hiding flag.
 */
#include "basics/manuel.h"

#include "basics/etatsession.h"
#include "basics/kmgene.h"

namespace basics {

Manuel::Manuel() {
    setMDIChild(true);
    setName(QStringLiteral("Manuel"));
    setBorderStyle(forms::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(224, 224, 224));
    Move(45, 330, 2610, 3795);
    Image1.setPictureFile(QStringLiteral("\\ImPalundre\\Manuel.bmp"));
    Image1.setStretch(true);
    Image1.Move(150, 150, 2100, 3045);
    Timer1.setInterval(1000);
    Timer1.Timer = [this] { Timer1_Timer(); };
}

void Manuel::Form_Load() {
    setHeight(Image1.Height() + 600);
    setWidth(Image1.Width() + 500);
    if (forms::exists<KMgene>()) {
        const KMgene& m = forms::form<KMgene>();
        Move(m.Width() - Width() - 300, m.Height() - Height() - 1550);
    }
}

void Manuel::Timer1_Timer() {
    // The count is tested before it grows: the window is shown at the seventh tick (count 6) and
    // unloaded at the twenty-sixth, after which nothing more is counted.
    if (compteur_ == 6) {
        Show();
    } else if (compteur_ == 25) {
        Unload();
        return;
    }
    ++compteur_;
}

void Manuel::Form_Unload(int&) {
    etat().MasquerQuestion = Vrai;
}

} // namespace basics
