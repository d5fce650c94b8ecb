/*
 * Holds the text of the two note pages as paragraphs of lines and prints one page at a time onto
 * the window's surface. The constructor draws the frame lines and places three buttons. The
 * next-page and previous-page buttons each clear the surface, swap which of the two is enabled and
 * print the other page, so after any click only one of them can be pressed. Form_Load disables the
 * previous button before the base load runs, and closing the window shows the main window again
 * when principale returns one.
 */
#include "installation/exercises/bouteilleanticoups1.h"

#include "forms/fonts.h"
#include "installation/frame/notes.h"
#include "installation/frame/vestramo.h"

namespace installation {

namespace {
// Print layout: the left margin and the top of the first line, the step between the lines of one
// paragraph, and the extra step added after a paragraph's last line. Example: a two-line paragraph
// starting at y 171 puts its second line at 193, and the next paragraph starts at 193 + 22 + 103 =
// 318.
constexpr double kMarge = 181, kHaut = 171, kEcartLigne = 22, kEcartParagraphe = 103;
} // namespace

// Any number other than 2 returns the first page, so 0 or 3 also give page 1. The function-local
// statics are built on the first call and live for the rest of the program, so the returned
// reference stays valid.
const BouteilleAntiCoups1::Paragraphes& BouteilleAntiCoups1::page(int numero) {
    static const Paragraphes premiere = {
        {QStringLiteral(
            "La bouteille anti-coups de liquide est utilisée sur les installations à détente directe.")},
        {QStringLiteral(
             "Le rôle de la bouteille anti-coups est de retenir le liquide venant accidentellement de"),
         QStringLiteral("l’évaporateur et de laisser passer les vapeurs vers le compresseur.")},
        {QStringLiteral(
            "Elle s’installe sur la tuyauterie d’aspiration le plus près possible du compresseur.")},
        {QStringLiteral(
             "Son volume doit être suffisant pour contenir au moins 50% de la charge en liquide de"),
         QStringLiteral("l’installation.")},
        {QStringLiteral("Pour garantir la séparation des éventuelles gouttelettes de liquide, la vitesse de"),
         QStringLiteral("circulation dans la bouteille anti-coups ne doit pas dépasser 0,5 m/s.")},
        {QStringLiteral(
             "Le liquide arrivant accidentellement dans la bouteille doit pouvoir s’évaporer avant"),
         QStringLiteral(
             "d’être aspiré par le compresseur : il ne faut jamais isoler thermiquement la bouteille.")},
        {QStringLiteral(
             "Certaines bouteilles sont équipées d’un serpentin où passe le liquide HP pour mieux"),
         QStringLiteral("assurer la réévaporation de l’éventuel liquide.")},
        {QStringLiteral(
             "C’est l’engorgement de l’évaporateur qui est la cause de l’aspiration de liquide par le"),
         QStringLiteral(
             "compresseur. L’engorgement est dû à un débit du détendeur trop important par rapport"),
         QStringLiteral("à la charge thermique de l’évaporateur.")},
        {QStringLiteral(
             "Les conséquences du coup de liquide sont la détérioration des clapets du compresseur,"),
         QStringLiteral("voire la casse des parties mobiles si la masse de liquide aspiré est importante.")},
        {QStringLiteral(
             "La bouteille anti-coups de liquide comporte un orifice sur le tube d’aspiration qui lui"),
         QStringLiteral("permet de réintégrer l’huile pouvant se déposer dans son fond.")},
        {QStringLiteral(
             "Afin de prévenir les risques de fuite la bouteille anti-coups doit se raccorder par"),
         QStringLiteral("brasure sur la tuyauterie d’aspiration.")},
    };
    static const Paragraphes seconde = {
        {QStringLiteral(
             "L’utilisation d’une bouteille anti-coups de liquide est indispensable avec les installations"),
         QStringLiteral(
             "à inversion de cycle, celles-ci présentant de grands risques d’entraînement de liquide"),
         QStringLiteral("lors de l’inversion.")},
        {QStringLiteral(
             "Attention lors du montage : si le sens de passage du fluide est inversé le compresseur"),
         QStringLiteral("manquera d’huile")},
        {QStringLiteral(
             "Sur une installation de chambre froide positive, le givrage de la bouteille témoigne de la"),
         QStringLiteral("présence de liquide dans la tuyauterie d’aspiration.")},
    };
    return numero == 2 ? seconde : premiere;
}

BouteilleAntiCoups1::BouteilleAntiCoups1() {
    setName(QStringLiteral("BouteilleAntiCoups1"));
    // The caption is the word NOTES, then twenty spaces, then the subject title.
    setCaption(QStringLiteral("  NOTES") + QString(20, u' ') +
               QStringLiteral("Bouteille anti-coups de liquide"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(11865, 7470);
    setBackColor(forms::colors::White);
    setForeColor(forms::RGB(0, 0, 128));
    setFont({QStringLiteral("Arial"), 11.25, true});

    const forms::Color cadre = forms::RGB(128, 64, 64);
    // Four frame lines share one colour: the top and bottom edges, a thin left edge, and a right
    // edge at x 10845 drawn 140 wide.
    tracer(Line4, 0, 50, 9760, 50, 10, cadre);
    tracer(Line1, 0, 7400, 9760, 7400, 10, cadre);
    tracer(Line2, 40, 7300, 40, 0, 10, cadre);
    tracer(Line3, 10845, 7350, 10845, 0, 140, cadre);
    // The buttons form one column at x 9900, with the previous page at y 370, the next page at 970
    // and cancel at 1570.
    bouton(B_PagSuiv, QStringLiteral("Page &suivante"), 9900, 970, 0);
    bouton(B_PagPréc, QStringLiteral("&Page précedente"), 9900, 370, 1);
    bouton(B_Annuler, QStringLiteral("&Annuler"), 9900, 1570, 2);

    // The button disables itself and enables the previous one before clearing and printing, so
    // page 2 cannot be printed twice in a row.
    B_PagSuiv.Click = [this] {
        B_PagSuiv.setEnabled(false);
        B_PagPréc.setEnabled(true);
        Cls();
        imprimerPage(2);
    };
    // This mirrors the next-page handler: clearing comes first here, then the buttons swap, then
    // page 1 is printed from the top margin.
    B_PagPréc.Click = [this] {
        Cls();
        B_PagSuiv.setEnabled(true);
        B_PagPréc.setEnabled(false);
        imprimerPage(1);
    };
    B_Annuler.Click = [this] { Unload(); };
}

// The previous button starts disabled because the window opens on page 1. It is set before the
// base load runs.
void BouteilleAntiCoups1::Form_Load() {
    B_PagPréc.setEnabled(false);
    PageNotes::Form_Load();
}

// Restarts at the top margin and prints every line of the page's paragraphs in order. After each
// line the cursor goes back to the left margin and moves down one line step, plus the paragraph
// step when that line ends its paragraph. After the very last line of the page the cursor does not
// move.
void BouteilleAntiCoups1::imprimerPage(int numero) {
    const Paragraphes& paragraphes = page(numero);
    setCurrentX(kMarge);
    setCurrentY(kHaut);
    for (std::size_t p = 0; p < paragraphes.size(); ++p) {
        const QStringList& lignes = paragraphes[p];
        for (qsizetype l = 0; l < lignes.size(); ++l) {
            Print(lignes[l]);
            // This is true only for the final line of the final paragraph, where the loop stops
            // instead of moving the cursor down.
            const bool derniere = p + 1 == paragraphes.size() && l + 1 == lignes.size();
            if (derniere) break;
            setCurrentX(kMarge);
            // Example: on page 2 the first paragraph has three lines. Its first two lines each
            // move the cursor down 22, and its third moves it down 22 + 103 = 125 before the
            // second paragraph starts.
            setCurrentY(CurrentY() + kEcartLigne + (l + 1 == lignes.size() ? kEcartParagraphe : 0));
        }
    }
}

// The base unload runs first. Then the main window, if principale finds one, is shown again.
void BouteilleAntiCoups1::Form_Unload(int& Cancel) {
    PageNotes::Form_Unload(Cancel);
    if (Vestramo* m = principale()) m->Show();
}

} // namespace installation
