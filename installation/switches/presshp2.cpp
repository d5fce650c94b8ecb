/*
 * Shows the notes on the high-pressure switch as two pages printed on the form from the text file,
 * with buttons to turn forward, turn back and close. Only one page button is enabled at a time.
 * Loading first closes the test and its setting window. Every close shows the main window again.
 */
#include "installation/switches/presshp2.h"

#include "forms/fonts.h"
#include "installation/frame/notes.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/presshp.h"
#include "installation/switches/reglpreshp.h"

namespace installation {

namespace {
const QString kFichier = QStringLiteral("presec.txt");
} // namespace

PressHP2::PressHP2() {
    setName(QStringLiteral("PressHP2"));
    setCaption(QStringLiteral(" NOTES") + QString(42, u' ') +
               QStringLiteral("Pressostat de sécurité haute pression"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(11505, 7500);
    setBackColor(forms::RGB(255, 255, 192));
    setForeColor(forms::RGB(0, 0, 64));
    setFont({QStringLiteral("MS Sans Serif"), 9.75, true});

    const forms::Color cadre = forms::RGB(128, 64, 64);
    tracer(Line4, 0, 50, 9700, 50, 10, cadre);
    tracer(Line1, 0, 7420, 9700, 7420, 10, cadre);
    tracer(Line2, 40, 7300, 40, 0, 10, cadre);
    tracer(Line3, 10600, 7350, 10600, 0, 130, cadre);
    bouton(B_Annuler, QStringLiteral("&Annuler"), 9670, 1550, 0);
    bouton(B_PagPréc, QStringLiteral("&Page précédente"), 9670, 350, 1);
    bouton(B_PagSuiv, QStringLiteral("Page &suivante"), 9670, 950, 2);

    B_PagSuiv.Click = [this] { B_PagSuiv_Click(); };
    B_PagPréc.Click = [this] { B_PagPréc_Click(); };
    B_Annuler.Click = [this] {
        if (Vestramo* m = principale()) m->Show();
        Unload();
    };
}

void PressHP2::Form_Load() {
    // Their own closes give the main window back; it is held again only after them.
    if (forms::exists<RéglPresHP>()) forms::form<RéglPresHP>().Unload();
    if (forms::exists<PressHP>()) forms::form<PressHP>().Unload();
    PageNotes::Form_Load();
    // Page 1 is shown first, so there is nothing to go back to.
    B_PagPréc.setEnabled(false);
}

void PressHP2::imprimerTexte(int debut, int longueur) {
    // The start is counted from 1, so mid takes debut - 1. Page 1 prints characters 1 to 1800 and
    // page 2 characters 1630 to 3729, so the last 171 characters of page 1 appear again.
    const QString stretch = lireTexte(kFichier).mid(debut - 1, longueur);
    setCurrentX(160);
    setCurrentY(160);
    if (!stretch.isEmpty()) Print(stretch);
}

void PressHP2::page1() {
    imprimerTexte(1, kPage1Fin);
    B_PagSuiv.setEnabled(true);
}

void PressHP2::B_PagSuiv_Click() {
    // Cls wipes the printed page before the other stretch is drawn.
    Cls();
    imprimerTexte(kPage2Debut, kPage2Longueur);
    B_PagSuiv.setEnabled(false);
    B_PagPréc.setEnabled(true);
}

void PressHP2::B_PagPréc_Click() {
    Cls();
    page1();
    B_PagSuiv.setEnabled(true);
    B_PagPréc.setEnabled(false);
}

void PressHP2::Form_Unload(int& Cancel) {
    if (Vestramo* m = principale()) m->Show();
    PageNotes::Form_Unload(Cancel);
}

} // namespace installation
