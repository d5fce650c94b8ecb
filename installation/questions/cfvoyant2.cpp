/*
 * Builds the two-page notes window on the liquid sight glass and turns its pages. The constructor
 * lays the controls out at design size, Form_Load resizes and places the window before PageNotes's
 * own load, and each page button moves NumPage and redraws through AfficherPage. Page 1 (NumPage
 * 0) is drawn by page1, which also reads records 8 and 9 into notes_. Page 2 prints from that same
 * list, so it relies on page 1 having been drawn before it.
 */
#include "installation/questions/cfvoyant2.h"

#include "forms/fonts.h"
#include "forms/screen.h"
#include "installation/frame/notes.h"

namespace installation {

namespace {
const QString kComposant = QStringLiteral("Voyant liquide");
constexpr int kRougeSombre = 4;
} // namespace

CF_Voyant2::CF_Voyant2() {
    setName(QStringLiteral("CF_Voyant2"));
    setCaption(QStringLiteral("  Voyant liquide"));
    setBorderStyle(forms::Border::SizableToolWindow);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(11880, 8115);
    setBackColor(forms::RGB(227, 232, 231));
    setFont({QStringLiteral("MS Sans Serif"), 9.75, true});

    tracer(Line3, 10850, 7900, 10850, 0, 143, forms::RGB(0, 0, 128));
    bouton(B_Annuler, QStringLiteral("&Fermer"), 9920, 1550, 0);
    bouton(B_PagPréc, QStringLiteral("&Page précedente"), 9920, 350, 1);
    bouton(B_PagSuiv, QStringLiteral("Page &suivante"), 9920, 950, 2);
    Image1.Move(1800, 240, 4995, 2325);
    Image1.setBorderStyle(1);
    Image1.setVisible(false);
    Image1.setEnabled(false);
    Image2.Move(6600, 5500, 4995, 2325);
    Image2.setBorderStyle(1);

    B_PagSuiv.Click = [this] { B_PagSuiv_Click(); };
    B_PagPréc.Click = [this] { B_PagPréc_Click(); };
    B_Annuler.Click = [this] { Unload(); };
}

void CF_Voyant2::Form_Load() {
    NumPage = 0; // opened again, it starts at page 1
    setWidth(12000);
    setHeight(8560);
    const forms::Screen& sc = forms::screen();
    // On a screen wider than 12100 twips the window sits a third of the way down and is centred
    // across; otherwise it goes to the top left corner. Example: on a 19200 by 10800 twip screen,
    // top = (10800 - 8560) / 3 ≈ 747 and left = (19200 - 12000) / 2 = 3600.
    if (sc.Width() > 12100) {
        setTop((sc.Height() - Height()) / 3);
        setLeft((sc.Width() - Width()) / 2);
    } else {
        setTop(0);
        setLeft(0);
    }
    PageNotes::Form_Load();
    // Only the picture's position is reset after the base load, overriding its design place; its
    // size stays.
    Image1.Move(0, 0);
}

void CF_Voyant2::B_PagSuiv_Click() {
    ++NumPage;
    Cls();
    Image1.setVisible(false);
    Image2.setVisible(false);
    AfficherPage();
}

void CF_Voyant2::B_PagPréc_Click() {
    // NumPage never goes below 0, and going back always leaves a later page, so the next button is
    // enabled again.
    if (NumPage > 0) --NumPage;
    B_PagSuiv.setEnabled(true);
    Image1.setVisible(false);
    Image2.setVisible(false);
    AfficherPage();
}

void CF_Voyant2::page1() {
    // The notes are read again each time page 1 is drawn, so coming back to it reloads records 8
    // and 9.
    Image1.setPictureFile(QStringLiteral("Voyant4.jpg"));
    Image2.setPictureFile(QStringLiteral("Voyant2.jpg"));
    Image2.Move(6600, 5500);
    setCaption(legendePage(kComposant, 1));
    notes_ = lireNotes(8, 9);
    setForeColor(forms::QBColor(kRougeSombre));
    // The two middle numbers step through the record in order: each start is the previous start
    // plus the previous count, or one more (1 and 50, then 51 and 49, then 100).
    imprimer(*this, notes_, 8,
             {V,
              T(8, 1, 50),
              T(8, 51, 49),
              T(8, 100, 16),
              V,
              T(8, 117, 46),
              T(8, 164, 47),
              T(8, 211, 47),
              T(8, 259, 11),
              V,
              T(8, 271, 45),
              T(8, 316, 31),
              V,
              T(8, 348, 48),
              T(8, 396, 46),
              T(8, 442, 46),
              T(8, 488, 25),
              V,
              T(8, 513, 51),
              T(8, 565, 52),
              T(8, 618, 33),
              V,
              V,
              V,
              V,
              V,
              Col(4),
              T(8, 651, 53),
              T(8, 705, 54),
              T(8, 760, 47)},
             -1, 38);
    B_PagPréc.setEnabled(false);
    B_PagSuiv.setEnabled(true);
    Image1.setVisible(true);
    Image2.setVisible(true);
}

void CF_Voyant2::AfficherPage() {
    Cls();
    if (NumPage == 0) {
        page1();
        return;
    }
    // Any page past the second draws nothing and leaves the window cleared.
    if (NumPage != 1) return;
    Image1.setPictureFile(QStringLiteral("Voyant3.bmp"));
    Image1.setVisible(true);
    Image2.setPictureFile(QStringLiteral("Voyant5.jpg"));
    // Image2 has a different place on page 2, which is why page1 moves it back to 6600, 5500.
    Image2.Move(7410, 4640);
    Image2.setVisible(true);
    imprimer(*this, notes_, 8,
             {V, T(8, 807, 31), T(8, 839, 29), T(8, 868, 31), T(8, 900, 30), T(8, 930, 29), V, T(9, 1, 32),
              T(9, 34, 27), T(9, 61, 27), T(9, 88, 27), T(9, 115, 29), T(9, 145, 9), V, T(9, 154, 26),
              T(9, 180, 27), T(9, 207, 30), T(9, 237, 20)},
             -1, 55);
    B_PagPréc.setEnabled(true);
    B_PagSuiv.setEnabled(false);
    setCaption(legendePage(kComposant, 2));
}

} // namespace installation
