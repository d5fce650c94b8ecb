/*
 * Shows seven pages of notes about the drier in a fixed dialog, turned with the next and previous
 * buttons. page1 reads the notes into notes_ and sets marge_. Pages 2 to 7 print from that same
 * notes_ and margin, so page 1 must have been shown first. Each AfficherPage call clears the
 * window, prints page NumPage + 1 from notes_ with its own picture, and adjusts which buttons are
 * enabled. Form_Load resets NumPage to 0 before the base load.
 */
#include "installation/questions/paludeshydrateur2.h"

#include "forms/fonts.h"
#include "forms/screen.h"
#include "installation/frame/notes.h"
#include "installation/frame/vestramo.h"

namespace installation {

namespace {
const QString kComposant = QStringLiteral("Déshydrateur");
// Indices into the QBColor palette.
constexpr int kNoir = 0, kBleu = 1, kRouge = 12;
} // namespace

PaluDéshydrateur2::PaluDéshydrateur2() {
    setName(QStringLiteral("PaluDéshydrateur2"));
    setCaption(QStringLiteral(" NOTES     Déshydrateur"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setClientSize(11775, 7740);
    setBackColor(forms::RGB(255, 255, 192));
    setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    // The client area at (90, 675) from the screen's corner, then by the main window's position.
    const forms::FrameMetrics fm = frame();
    const forms::Screen& sc = forms::screen();
    // Puts the client area, not the outer frame, at (90, 675). For example, a 4-pixel border at 15
    // twips per pixel gives left = 90 - 60 = 30.
    double left = 90 - fm.border * sc.TwipsPerPixelX();
    double top = 675 - (fm.border + fm.caption) * sc.TwipsPerPixelY();
    // Offsets by the main window only when it exists; otherwise the position stays relative to the
    // screen's corner.
    if (Vestramo* m = principale()) {
        left += m->Left();
        top += m->Top();
    }
    Move(left, top);

    const forms::Color cadre = forms::RGB(128, 64, 64);
    tracer(Line4, 0, 50, 9700, 50, 10, cadre);
    tracer(Line1, 0, 7670, 9800, 7670, 10, cadre);
    tracer(Line2, 40, 7600, 40, 0, 10, cadre);
    tracer(Line3, 10720, 7450, 10720, 0, 143, cadre);
    bouton(B_PagSuiv, QStringLiteral("Page &suivante"), 9760, 950, 0);
    bouton(B_PagPréc, QStringLiteral("&Page précédente"), 9760, 350, 1);
    bouton(B_Annuler, QStringLiteral("&Fermer"), 9760, 1550, 2);
    Image1.Move(3960, 3120, 1455, 1095);
    Image1.setBorderStyle(1);
    // Hidden and disabled until a page calls image().
    Image1.setVisible(false);
    Image1.setEnabled(false);

    B_PagSuiv.Click = [this] { B_PagSuiv_Click(); };
    B_PagPréc.Click = [this] { B_PagPréc_Click(); };
    // Fermer unloads the window.
    B_Annuler.Click = [this] { Unload(); };
}

void PaluDéshydrateur2::Form_Load() {
    NumPage = 0; // opened again, it starts at page 1
    PageNotes::Form_Load();
}

void PaluDéshydrateur2::B_PagSuiv_Click() {
    // No bound is checked here; page 7 disables this button instead.
    ++NumPage;
    AfficherPage();
}

void PaluDéshydrateur2::B_PagPréc_Click() {
    // Never goes below page 1. Next is re-enabled because the user may be leaving page 7. The
    // image is hidden before redrawing, and the page shown may display it again.
    if (NumPage > 0) --NumPage;
    Image1.setVisible(false);
    B_PagSuiv.setEnabled(true);
    AfficherPage();
}

void PaluDéshydrateur2::image(const QString& fichier, double left, double top) {
    Image1.setPictureFile(fichier);
    Image1.Move(left, top);
    Image1.setVisible(true);
}

void PaluDéshydrateur2::page1() {
    setCaption(legendePage(kComposant, 1));
    // marge_ and notes_ are only set here and are reused by pages 2 to 7.
    marge_ = 180;
    notes_ = lireNotes(1, 7);
    setForeColor(forms::QBColor(kNoir));
    setFontSize(14);
    setFontBold(true);
    setCurrentX(3180);
    setCurrentY(400);
    // The title is printed in 14-point bold at (3180, 400), with the margin marge_ + 3000. The
    // body then switches to 10 point.
    imprimer(*this, notes_, 1, {T(1, 1, 12), V}, marge_ + 3000);
    setForeColor(forms::QBColor(kNoir));
    setFontSize(10);
    imprimer(*this, notes_, 1,
             {T(1, 14, 93),
              T(1, 107, 21),
              V,
              V,
              T(1, 129, 89),
              T(1, 218, 88),
              T(1, 306, 82),
              V,
              V,
              T(1, 388, 90),
              T(1, 479, 89),
              T(1, 569, 13),
              V,
              V,
              T(1, 583, 88),
              T(1, 672, 91),
              C(kRouge),
              T(1, 764, 90),
              V,
              V,
              C(kNoir),
              T(2, 1, 92),
              T(2, 94, 88),
              T(2, 183, 92),
              T(2, 275, 54)},
             marge_);
    // Page 1 has no previous page.
    B_PagPréc.setEnabled(false);
    B_PagSuiv.setEnabled(true);
}

void PaluDéshydrateur2::AfficherPage() {
    Cls();
    // NumPage is 0-based, so NumPage 0 shows page 1.
    const int page = NumPage + 1;
    switch (page) {
    case 1:
        page1();
        // Page 1 returns early because page1 sets its own caption and colours.
        return;
    case 2:
        image(QStringLiteral("Déshy1.gif"), 360, 360);
        imprimer(*this, notes_, 1,
                 {Y(3500), T(2, 329, 88), T(2, 420, 82), V, T(2, 502, 87), T(2, 589, 90), V, C(kRouge),
                  T(2, 680, 92), T(2, 773, 92), T(2, 865, 89), V, C(kNoir), T(3, 1, 83), T(3, 84, 86),
                  T(3, 170, 81), T(3, 251, 35)},
                 marge_);
        // Previous is enabled from page 2 on.
        B_PagPréc.setEnabled(true);
        break;
    case 3:
        Image1.setVisible(false);
        image(QStringLiteral("azote.jpg"), 2170, 2430);
        imprimer(*this, notes_, 1,
                 {Y(210),
                  C(kRouge),
                  T(3, 286, 32),
                  C(kNoir),
                  T(3, 319, 86),
                  T(3, 405, 89),
                  T(3, 495, 86),
                  V,
                  C(kBleu),
                  T(3, 581, 36),
                  C(kNoir),
                  T(3, 617, 88),
                  T(3, 705, 90),
                  T(3, 795, 90),
                  V,
                  T(4, 1, 19),
                  T(4, 20, 18),
                  T(4, 38, 19),
                  T(4, 57, 19),
                  T(4, 76, 19),
                  Tiret(4, 95, 18),
                  T(4, 113, 18),
                  T(4, 131, 16),
                  T(4, 147, 20),
                  T(4, 166, 12),
                  T(4, 178, 8)},
                 marge_);
        // Re-enabled on page 3 as well, for the case where the user arrives here from later pages.
        B_PagSuiv.setEnabled(true);
        break;
    case 4:
        Image1.setVisible(false);
        imprimer(*this, notes_, 1,
                 {Y(300),
                  C(kBleu),
                  T(4, 187, 68),
                  V,
                  C(kNoir),
                  T(4, 255, 99),
                  T(4, 354, 88),
                  T(4, 442, 90),
                  T(4, 532, 83),
                  T(4, 615, 56),
                  V,
                  T(4, 672, 89),
                  T(4, 761, 39),
                  V,
                  V,
                  C(kBleu),
                  T(4, 800, 90),
                  T(4, 894, 70, 4),
                  V,
                  C(kNoir),
                  T(5, 1, 89),
                  T(5, 91, 89),
                  T(5, 180, 84),
                  V,
                  T(5, 265, 90),
                  T(5, 355, 90),
                  T(5, 446, 54)},
                 marge_);
        break;
    case 5:
        image(QStringLiteral("Déshy5.jpg"), 0, 0);
        imprimer(*this, notes_, 1,
                 {Y(4200), T(5, 500, 86), T(5, 586, 85), T(5, 671, 85), T(5, 756, 22), V, C(kRouge),
                  T(5, 779, 40), C(kNoir), T(6, 1, 87), T(6, 88, 86), T(6, 174, 34), T(6, 209, 60), V,
                  T(6, 269, 95, 3), T(6, 364, 81, 4)},
                 marge_);
        break;
    case 6:
        Image1.setVisible(false);
        image(QStringLiteral("Déshy2.gif"), 1600, 3400);
        imprimer(*this, notes_, 1,
                 {V, V, T(6, 444, 90, 4), T(6, 534, 86, 4), T(6, 621, 36, 4), V, T(6, 657, 89, 3),
                  T(6, 746, 88, 4), T(6, 834, 46, 4), V, T(6, 880, 85, 3), T(6, 964, 70, 4)},
                 marge_);
        break;
    case 7:
        Image1.setVisible(false);
        image(QStringLiteral("Déshy4.gif"), 5040, 2160);
        // This call and the next pass -1 and 3 in place of marge_, unlike the other pages.
        imprimer(*this, notes_, 1, {V, C(kRouge), T(7, 1, 36)}, -1, 3);
        imprimer(*this, notes_, 1,
                 {Y(650), C(kNoir), T(7, 37, 90), T(7, 127, 91), T(7, 219, 33), V, T(7, 252, 83),
                  T(7, 336, 81), T(7, 418, 45), T(7, 463, 43), T(7, 506, 12), V, T(7, 519, 41), T(7, 560, 47),
                  T(7, 608, 46), T(7, 654, 43), T(7, 697, 39), T(7, 736, 45), T(7, 781, 35)},
                 -1, 3);
        // Page 7 is the last page, so next is disabled.
        B_PagSuiv.setEnabled(false);
        break;
    default:
        // Any page number beyond 7 leaves the cleared window with no caption update.
        return;
    }
    // Ink goes back to black so the next page does not start in the last colour used.
    setForeColor(forms::QBColor(kNoir));
    setCaption(legendePage(kComposant, page));
}

} // namespace installation
