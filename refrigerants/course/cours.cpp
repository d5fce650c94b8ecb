/*
 * Runs the course window: the constructor sets the look of every control and connects its events,
 * Form_Load sizes the window, fills the chapter list and shows page 1, and each page turn, whether
 * by button or by chapter, goes through AfficherPage. AfficherPage shows a plain page's picture
 * and title, or hands an exercise not yet done to preparerExercice, and then disposerColonne lays
 * out the right-hand column again for the new picture's width. Each open exercise disables
 * navigation until it ends: a typed answer is read by Text1_Change and judged by B_OK_Click, a
 * statement is judged by Label_Click, and a countdown is ended by TimerDecompte_Timer, which
 * offers B_solution. Scores go through the shared etat() values PointsPossibles and PointsGagnes
 * before ModFluide::CompterPoints is called, and ExerciceFait keeps each exercise from being
 * scored twice.
 */
#include "refrigerants/course/cours.h"

#include "forms/app.h"
#include "forms/clock.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "refrigerants/course/coursebook.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/textes.h"
#include "sharedwindows/calculator.h"

#include <cmath>

namespace refrigerants {

using course::Kind;

namespace {
constexpr double kDecompte = 20; // seconds a countdown exercise is shown before its solution
// The size of a page, for a page whose picture is missing (600 x 550 pixels).
constexpr double kPageW = 9000, kPageH = 8250;
const forms::Color kBleu = forms::RGB(0, 0, 255), kRouge = forms::RGB(255, 0, 0);

// The pictures are drawn at one screen pixel each at every scale: what is laid over one at a place
// of the 15-twips screen keeps its pixel place by this factor (1 before the splash set it).
double facteur() {
    return etat().FacteurEcran > 0 ? etat().FacteurEcran : 1;
}

// The picture a page opens with: its own, or its exercise's.
QString imageDePage(int number) {
    const course::Page& p = course::page(number);
    // An exercise page stores an empty picture name in the page table, so its picture comes from
    // the exercise table instead.
    return p.exercise == 0 ? p.picture : course::exercise(p.exercise).picture;
}
} // namespace

// Several positions set here are only a starting point: Form_Load and disposerColonne move the
// column controls again once the real window width and page picture are known.
Cours::Cours() {
    setName(QStringLiteral("Cours"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(forms::RGB(224, 224, 224));
    setCaption(QStringLiteral("KORMILAN - Taverno2     -     Cours"));
    setClientSize(12100, 8800);

    Picture1.Move(50, 50);
    Picture1.setBorderStyle(0);
    Picture1.setAutoSize(true);
    Picture2.setBorderStyle(0);
    Picture2.setAutoSize(true);
    Picture2.setVisible(false);
    // The four statement labels stay hidden until a statements exercise places them over the
    // picture; the hand pointer is there because the trainee answers by clicking one.
    for (forms::Label* l : {&Label5, &Label6, &Label7, &Label8}) {
        l->setForeColor(kBleu);
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setFontName(QStringLiteral("MS Sans Serif"));
        l->setFontSize(9.75);
        l->setFontBold(true);
        l->setMousePointer(forms::MousePointer::Hand);
        l->setVisible(false);
    }
    Combo1.setStyle(forms::ComboStyle::DropDownList);
    Combo1.setSorted(true);
    Combo1.Move(9750, 50, 2300, 315);
    // Both page buttons start at the same place; disposerColonne stacks them with the page number
    // between them.
    for (forms::CommandButton* b : {&B_Pag_P, &B_Pag_S}) {
        b->setStyle(forms::ButtonStyle::Graphical);
        b->Move(12020, 960, 615, 615);
        b->setFontSize(18);
        b->setFontBold(true);
    }
    B_Pag_P.setCaption(QStringLiteral("◄"));
    B_Pag_S.setCaption(QStringLiteral("►"));
    Label1.setBorderStyle(1);
    Label1.setForeColor(kRouge);
    Label1.setBackColor(forms::RGB(255, 255, 192));
    Label1.setFontBold(true);
    Label1.setFontSize(9.75);
    Label1.setAlignment(forms::Alignment::Center);
    Label1.Move(12020, 960, 615, 330); // with B_Pag_P, where the first page's title takes its place from
    Label4.setForeColor(kBleu);
    Label4.setBackStyle(forms::BackStyle::Transparent);
    Label4.setWordWrap(true);
    Label4.setAutoSize(true);
    Label4.setFontSize(9.75);
    Label4.setFontBold(true);
    Label4.Move(9840, 960, 2110, 300);
    for (forms::Label* l : {&Label2, &Label3}) {
        l->setForeColor(kRouge);
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setAutoSize(true);
        l->setFontSize(12);
        l->setFontBold(true);
        l->setVisible(false);
    }
    Text1.setForeColor(kRouge);
    Text1.setAlignment(forms::Alignment::Center);
    // Four characters are enough for the expected answers, for example "-10", "-25" or "9".
    Text1.setMaxLength(4);
    Text1.setFontSize(9.75);
    Text1.setFontBold(true);
    Text1.Move(0, 0, 900, 240);
    Text1.setVisible(false);
    B_OK.setCaption(QStringLiteral("OK"));
    B_OK.setStyle(forms::ButtonStyle::Graphical);
    B_OK.setBackColor(forms::RGB(192, 224, 255));
    B_OK.Move(0, 0, 900, 375);
    B_OK.setVisible(false);
    B_solution.Move(0, 0, 1200, 375);
    B_solution.setVisible(false);
    L_secondes.setFontSize(12);
    L_secondes.setFontBold(true);
    L_secondes.setForeColor(forms::RGB(128, 0, 128));
    L_secondes.setBackStyle(forms::BackStyle::Transparent);
    L_secondes.setAutoSize(true);
    L_secondes.setVisible(false);
    Image2.setStretch(true);
    Image2.Move(10300, 5400, 1500, 2310);
    Image2.setMousePointer(forms::MousePointer::Hand);
    Image1.setVisible(false);
    TimerDecompte.setInterval(200);
    TimerDecompte.setEnabled(false);

    // Label5 to Label8 share one handler and pass their own number, the same numbering that
    // statement() maps back to a label.
    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.LostFocus = [this] { Combo1_LostFocus(); };
    B_Pag_P.Click = [this] { B_Pag_P_Click(); };
    B_Pag_S.Click = [this] { B_Pag_S_Click(); };
    Image2.Click = [this] { Image2_Click(); };
    B_OK.Click = [this] { B_OK_Click(); };
    B_solution.Click = [this] { B_solution_Click(); };
    Label5.Click = [this] { Label_Click(5); };
    Label6.Click = [this] { Label_Click(6); };
    Label7.Click = [this] { Label_Click(7); };
    Label8.Click = [this] { Label_Click(8); };
    Text1.Change = [this] { Text1_Change(); };
    TimerDecompte.Timer = [this] { TimerDecompte_Timer(); };
    MenuCours_Fermer.Click = [this] { Unload(); };
    MenuCours_Calculatrice.Click = [] { MontrerCalculatrice(); };
}

void Cours::Form_Load() {
    const forms::Screen& s = forms::screen();
    // A screen wider than the design keeps the design size, centred across and a third of the
    // spare height from the top; for example, a 15360-wide screen gives a left of (15360 - 12100)
    // / 2 = 1630. Otherwise the window takes most of the main window's size if that window exists,
    // and if it does not, the window is not moved.
    if (s.Width() > 12100) {
        Move((s.Width() - 12100) / 2, (s.Height() - 8800) / 3, 12100, 8800);
    } else if (forms::exists<DepartTV>()) {
        const DepartTV& main = forms::form<DepartTV>();
        Move(0, 0, main.Width() * 0.9874, main.Height() * 0.8759);
    }
    Picture1.Move(50, 50);
    // Every load starts again at page 1, while ExerciceFait keeps the exercises already done.
    PageCours = 1;
    Label1.setCaption(QStringLiteral("1"));
    // The combo's right edge sits 50 inside the window's right edge, so this must come after the
    // window is sized.
    Combo1.Move(Width() - Combo1.Width() - 50, 50);
    // Combo1 is sorted, so its order is not the chapter order; Combo1_Click therefore finds the
    // chapter by comparing its title text.
    for (const course::Chapter& c : course::chapters())
        Combo1.AddItem(Texte(c.title));
    // The cover thumbnail is the window's own picture.
    Image2.setPictureFile(QStringLiteral("\\ImTaverno\\VignetteCours.JPG"));
    // This is the value a right answer copies into PointsGagnes in B_OK_Click and Label_Click.
    etat().PointsPossibles = 10;
    AfficherPage();
}

void Cours::Form_Activate() {
    // Marks the course as open, resets the series counter and its panel to 0, and switches scoring
    // on.
    etat().CoursOuvert = Vrai;
    ModFluide::PremiereActivation(Exercice::Cours, tentative);
    etat().SerieEnCours = 0;
    ModFluide::Panneau(ModFluide::panneaux::Serie, QStringLiteral("0"));
    etat().NotationActive = Vrai;
}

void Cours::Form_Unload(int&) {
    // A countdown still running stops with the window (its timer belongs to it): the exercise is
    // left undone and nothing acts on the closed window.
    ExerciceDecompte = 0;
    // The main window's course menu becomes usable again.
    if (forms::exists<DepartTV>()) forms::form<DepartTV>().Menu_Cours.setEnabled(true);
    // Clears the pictures that AfficherPage asked to be decoded in advance.
    forms::expectPictures({});
    ModFluide::Fermeture(Exercice::Cours, tentative);
}

void Cours::montrer(forms::PictureBox& box, const QString& name) {
    bool ok = false;
    const forms::Picture picture = forms::LoadPicture(CheminImages + name, &ok);
    // The box is cleared first, so text printed after an earlier failed load does not stay under a
    // new picture.
    box.Cls();
    if (ok) {
        box.setPicture(picture);
        return;
    }
    box.setPicture(forms::Picture());
    // The empty box keeps a page's size, so the column that disposerColonne lays out from
    // Picture1's width stays in place even when a picture is missing.
    box.setWidth(box.unitsX(kPageW));
    box.setHeight(box.unitsY(kPageH));
    box.setCurrentX(300);
    box.setCurrentY(300);
    box.Print(QStringLiteral("Fichier inexistant"));
    box.setCurrentX(300);
    box.Print(name);
}

forms::Label& Cours::statement(int label) {
    // Numbers 5, 6 and 7 give their labels; 8 and any other number give Label8.
    switch (label) {
    case 5:
        return Label5;
    case 6:
        return Label6;
    case 7:
        return Label7;
    default:
        return Label8;
    }
}

// An open exercise is disabled with false; B_OK_Click, a right statement in Label_Click and
// B_solution_Click turn navigation back on.
void Cours::navigation(bool on) {
    B_Pag_P.setEnabled(on);
    B_Pag_S.setEnabled(on);
    Combo1.setEnabled(on);
}

void Cours::effacerSaisie() {
    Picture2.setVisible(false);
    Label2.setVisible(false);
    Label3.setVisible(false);
    Text1.setVisible(false);
    Image2.setEnabled(true);
}

void Cours::effacerChoix() {
    Label2.setVisible(false);
    for (int l = 5; l <= 8; ++l)
        statement(l).setVisible(false);
}

void Cours::AfficherPage() {
    CheminImages = QStringLiteral("\\ImTaverno\\");
    Image1.setVisible(false);
    // The page shown and the two a page button shows next are decoded on another thread while the
    // trainee reads, so that a page turn only shows a picture ready in memory.
    QStringList proches{CheminImages + imageDePage(PageCours)};
    // Neighbouring pages are added only inside 1 to kPages, so page 1 has no previous page and the
    // last page has no next one.
    if (PageCours < course::kPages) proches << CheminImages + imageDePage(PageCours + 1);
    if (PageCours > 1) proches << CheminImages + imageDePage(PageCours - 1);
    forms::expectPictures(proches);
    const course::Page& p = course::page(PageCours);
    if (p.exercise == 0) {
        montrer(Picture1, p.picture);
        // A title of 0 gives an empty caption, as on the last page.
        Label4.setCaption(p.title ? Texte(p.title) : QString());
        if (p.hidesPicture2) Picture2.setVisible(false);
        if (p.clearsTyped) effacerSaisie();
        if (p.clearsChoices) effacerChoix();
    } else if (!ExerciceFait[p.exercise]) {
        preparerExercice(p.exercise);
    } else if (course::exercise(p.exercise).kind != Kind::Countdown || p.exercise == 5) {
        // A done exercise's page keeps what the page before left, but for its title.
        Label4.setCaption(Texte(475));
    }
    // The column is laid out again on every page because Picture1 sizes itself to each picture,
    // which moves the free space to its right.
    disposerColonne();
}

void Cours::disposerColonne() {
    const double W = Width(), PW = Picture1.Width();
    // These are read before the moves below, so Label4 is placed from where Label1 and B_Pag_P
    // stood before this call.
    const double titleTop = Label1.Top(), titleRight = B_Pag_P.Left() - 70;
    Label4.setWidth(2110);
    Label4.Move(titleRight - 2110, titleTop);
    Label4.setVisible(true);
    // The stack runs down the right edge: the combo, then 70 below it B_Pag_P, then the page
    // number, then B_Pag_S.
    B_Pag_P.Move(W - B_Pag_P.Width() - 50, Combo1.Top() + Combo1.Height() + 70);
    B_Pag_P.setToolTipText(Texte(472));
    Label1.Move(B_Pag_P.Left(), B_Pag_P.Top() + B_Pag_P.Height());
    Label1.setCaption(QString::number(PageCours));
    Label1.setToolTipText(Texte(473));
    B_Pag_S.Move(B_Pag_P.Left(), Label1.Top() + Label1.Height());
    B_Pag_S.setToolTipText(Texte(474));
    // Centred in the space to the right of the picture; for example, W 12100, PW 9000 and a width
    // of 1000 give (12100 - 9000 - 50 - 1000) / 2 + 9000 = 10025.
    Label2.Move((W - PW - 50 - Label2.Width()) / 2 + PW, B_Pag_S.Top() + B_Pag_S.Height() + 140);
    Image2.Move((W - PW - Image2.Width()) / 2 + PW, 5400);
    Text1.Move(Label2.Left(), Label2.Top() + Label2.Height() + 60);
    Text1.setHeight(240);
    Text1.setText(QString());
    // The box is empty, whether or not emptying it raised Change (it may have been empty already
    // while the value of an earlier answer stayed).
    etat().ValeurReponse = 0;
    Label3.Move(Text1.Left() + Text1.Width() + 50, Text1.Top() + 20);
    B_OK.Move(Text1.Left(), Text1.Top() + Text1.Height() + 100);
    B_solution.Move((W - PW - B_solution.Width()) / 2 + PW, B_OK.Top());
    B_solution.setCaption(Texte(458));
    L_secondes.Move(Label1.Left() + 10, B_Pag_S.Top() + B_Pag_S.Height() + 30);
}

void Cours::preparerExercice(int k) {
    const course::Exercise& e = course::exercise(k);
    Label4.setCaption(Texte(475));
    // The exercise number goes both to etat() and to the frame's question panel.
    etat().NumeroExercice = static_cast<qint16>(k);
    ModFluide::Panneau(ModFluide::panneaux::Question, QString::number(k));
    montrer(Picture1, e.picture);
    switch (e.kind) {
    case Kind::Typed:
        Label2.setFontSize(12);
        Label2.setFontBold(true);
        Label2.setCaption(Texte(463));
        Label2.setVisible(true);
        Text1.setVisible(true);
        Text1.setEnabled(true);
        Text1.SetFocus();
        Label3.setCaption(e.unit);
        Label3.setVisible(true);
        B_OK.setVisible(true);
        Image2.setEnabled(false);
        // Only exercise 1 resets the possible points; the other exercises use whatever value
        // etat() holds at that moment.
        if (k == 1) etat().PointsPossibles = 10;
        break;
    case Kind::Statements: {
        // The left offset is scaled by facteur so the labels stay over their places in the
        // picture, but the top offset is not scaled.
        const double f = facteur();
        const double left = Picture1.Left() + (k == 2 ? 5290 : 2900) * f;
        double top = Picture1.Top() + (k == 2 ? 2000 : 3200);
        const double width = k == 2 ? 2700 : 8000;
        // Statement i goes to Label(5 + i); the second label is widened to 2710 for exercise 2 and
        // 8100 otherwise.
        for (size_t i = 0; i < e.statements.size(); ++i) {
            forms::Label& l = statement(5 + static_cast<int>(i));
            l.setWidth(i == 1 ? width + (k == 2 ? 10 : 100) : width);
            l.Move(left, top);
            l.setCaption(Texte(e.statements[i]));
            l.setEnabled(true);
            l.setVisible(true);
            // Each next label starts 300 below the bottom of the one before, whose height AutoSize
            // and word wrap have just fitted to its text.
            top = l.Top() + l.Height() + 300;
        }
        Label2.setFontSize(10);
        Label2.setFontBold(false);
        Label2.setCaption(Texte(457));
        Label2.setVisible(true);
        break;
    }
    case Kind::Countdown:
        // The cover view would hide the solution coming: it waits for the end of the countdown.
        Image2.setEnabled(false);
        L_secondes.setCaption(QStringLiteral("%1 s").arg(kDecompte));
        L_secondes.setVisible(true);
        // The time and the exercise are recorded before the timer starts, so the first tick
        // already has a start to measure from.
        DebutDecompte = forms::Monotonic();
        ExerciceDecompte = k;
        TimerDecompte.setEnabled(true);
        break;
    }
    navigation(false);
}

void Cours::TimerDecompte_Timer() {
    const double elapsed = forms::Monotonic() - DebutDecompte;
    // A value of 0 means the window was unloaded or no countdown is running, so the timer stops
    // itself on this tick.
    if (ExerciceDecompte == 0) {
        TimerDecompte.setEnabled(false);
        return;
    }
    if (elapsed < kDecompte) {
        // The seconds left are rounded up, for example 3.4 s elapsed shows 20 - 3 = 17 s.
        L_secondes.setCaption(QStringLiteral("%1 s").arg(static_cast<int>(kDecompte - std::floor(elapsed))));
        return;
    }
    // The countdown is finished: the exercise counts as done with no points given, and the
    // solution button takes over.
    TimerDecompte.setEnabled(false);
    B_solution.setVisible(true);
    ExerciceFait[ExerciceDecompte] = true;
    ExerciceDecompte = 0;
    forms::app().Beep();
    L_secondes.setVisible(false);
    Image2.setEnabled(true);
}

void Cours::B_Pag_S_Click() {
    if (PageCours < course::kPages) {
        ++PageCours;
        AfficherPage();
    }
}

void Cours::B_Pag_P_Click() {
    if (PageCours > 1) {
        --PageCours;
        AfficherPage();
    }
}

void Cours::Combo1_Click() {
    const QString chosen = Combo1.Text();
    // The page stays unchanged if no title matches; if two titles match, the last one wins.
    for (const course::Chapter& c : course::chapters())
        if (Texte(c.title) == chosen) PageCours = static_cast<qint16>(c.firstPage);
    Picture2.setVisible(false);
    Label2.setVisible(false);
    Label3.setVisible(false);
    Text1.setVisible(false);
    for (int l = 5; l <= 8; ++l)
        statement(l).setVisible(false);
    Image2.setEnabled(true);
    AfficherPage();
}

void Cours::Combo1_LostFocus() {
    // The calculator stays on top until it is next loaded; one not loaded is loaded hidden first.
    modules::CalculatorTV& calc = forms::loadedForm<modules::CalculatorTV>();
    calc.Timer1.setEnabled(false);
}

void Cours::Image2_Click() {
    Label2.setVisible(false);
    Label3.setVisible(false);
    Text1.setVisible(false);
    Image1.setVisible(false);
    // The cover view lays its overlay and the OK button at places scaled by facteur, and ZOrder(0)
    // brings each to the front of the picture.
    montrer(Picture1, QStringLiteral("CouvKDT4-T10.JPG"));
    Image1.Move(5400 * facteur(), 400 * facteur());
    Image1.setPictureFile(CheminImages + QStringLiteral("CoMaKDT3txt.JPG"));
    Image1.setVisible(true);
    Image1.ZOrder(0);
    B_OK.Move(6500 * facteur(), 5500 * facteur());
    B_OK.setVisible(true);
    B_OK.ZOrder(0);
    // This flag tells B_OK_Click that the next press closes the cover view rather than answering
    // an exercise.
    CouvertureAffichee = true;
}

void Cours::B_OK_Click() {
    // Looks up which exercise, if any, sits on the current page.
    const int k = course::exerciseAt(PageCours);
    if (k != 0 && course::exercise(k).kind == Kind::Typed) {
        const course::Exercise& e = course::exercise(k);
        // Only the first press scores; later presses only lock the box and restore navigation.
        if (!ExerciceFait[k]) {
            ExerciceFait[k] = true;
            // The comparison is exact, so typing "-10" for exercise 1 gives -10, equals its answer
            // and scores.
            if (etat().ValeurReponse == e.answer) {
                etat().PointsGagnes = etat().PointsPossibles;
            } else {
                // A wrong answer shows its picture either in Picture2 over the page or in place of
                // the page's picture.
                if (e.wrongInPicture2) {
                    montrer(Picture2, e.wrongPicture);
                    // At the page's foot, which the exercise's page leaves free for it: the
                    // statement and the gauge stay in sight.
                    Picture2.Move(0, Picture1.ScaleHeight() - Picture2.Height());
                    Picture2.setVisible(true);
                } else {
                    montrer(Picture1, e.wrongPicture);
                }
                etat().PointsGagnes = 0;
            }
            ModFluide::CompterPoints();
        }
        Text1.setEnabled(false);
        B_OK.setVisible(false);
        navigation(true);
    }
    // This is checked separately from the typed answer, so a press while the cover is shown
    // redraws the current page.
    if (CouvertureAffichee) {
        Image1.setVisible(false);
        B_OK.setVisible(false);
        AfficherPage();
        CouvertureAffichee = false;
    }
}

void Cours::Label_Click(int label) {
    // Only pages 17 and 23 hold statement exercises, numbers 2 and 3, the same pages as in the
    // exercise table.
    const int k = PageCours == 17 ? 2 : PageCours == 23 ? 3 : 0;
    // Label8 counts only for exercise 2, which has four statements; exercise 3 has three.
    if (k == 0 || ExerciceFait[k] || (label == 8 && k != 2)) return;
    const course::Exercise& e = course::exercise(k);
    // The exercise is marked done before the click is judged, so a single click decides it; the
    // right label is 6 for exercise 2 and 5 for exercise 3.
    ExerciceFait[k] = true;
    statement(label).setEnabled(false);
    if (label == e.rightLabel) {
        etat().PointsGagnes = etat().PointsPossibles;
        ModFluide::CompterPoints();
        navigation(true);
        Label2.setVisible(false);
        return;
    }
    // NoterChoixFaux.
    etat().PointsGagnes = 0;
    ModFluide::CompterPoints();
    Text1.setVisible(false);
    Label2.setVisible(false);
    Label3.setVisible(false);
    B_OK.setVisible(false);
    B_solution.setVisible(true);
}

void Cours::B_solution_Click() {
    for (int l = 5; l <= 8; ++l)
        statement(l).setVisible(false);
    B_solution.setVisible(false);
    navigation(true);
    const int k = course::exerciseAt(PageCours);
    // A page with no exercise, or a typed exercise, has no solution picture to show.
    if (k == 0 || course::exercise(k).kind == Kind::Typed) return;
    const course::Exercise& e = course::exercise(k);
    // Exercise 3 shows its solution in Picture2 over the page; any other exercise replaces the
    // page's picture.
    if (k == 3) {
        montrer(Picture2, e.solutionPicture);
        Picture2.Move(160 * facteur(), 3500 * facteur());
        Picture2.setVisible(true);
    } else {
        montrer(Picture1, e.solutionPicture);
    }
}

void Cours::Text1_Change() {
    // Read as typed numbers are everywhere in the suite: the decimal comma as well as the point.
    etat().ValeurReponse = static_cast<float>(forms::Val(Text1.Text()));
}

} // namespace refrigerants
