/*
 * Builds the borderless splash window that holds ImageIntro.png, and on load records the screen
 * factor and sizes and places the window once.
 */
#include "refrigerants/frame/imageintro.h"

#include "forms/screen.h"
#include "refrigerants/frame/etatsession.h"

namespace refrigerants {

ImageIntro::ImageIntro() {
    setName(QStringLiteral("ImageIntro"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setMovable(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(0, 0, 255));
    setClientSize(5865, 3165);
    Picture1.setBorderStyle(0);
    Picture1.setAutoSize(true);
    Picture1.Move(50, 50);
    Picture1.setPictureFile(QStringLiteral("\\ImTaverno\\ImageIntro.png"));
}

void ImageIntro::Form_Load() {
    EtatSession& e = etat();
    const forms::Screen& s = forms::screen();
    // FacteurEcran is twips per pixel divided by 15, so 15 twips per pixel gives 1.
    e.FacteurEcran = float(s.TwipsPerPixelX() / 15);
    // Only the first load scales the window, so a later load never scales it twice.
    if (!Dimensionnee) {
        Dimensionnee = true;
        setHeight(Height() * e.FacteurEcran);
        setWidth(Width() * e.FacteurEcran);
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 2.5);
    }
    Show();
}

} // namespace refrigerants
