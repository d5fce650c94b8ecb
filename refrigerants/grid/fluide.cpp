/*
 * Builds and drives the fluid grid. The constructor creates every tile, heading, row caption and
 * cell as labels and wires their handlers, and Form_Activate opens the attempt and série 1. Each
 * drop on a cell is judged through GrilleFluide and recorded through ModFluide. The module state
 * carries the drop counter and the série 2 draw; the counter alone tells when a série is complete
 * and which série Continuer starts.
 */
#include "refrigerants/grid/fluide.h"

#include "common/paths.h"
#include "forms/app.h"
#include "forms/mdi.h"
#include "forms/msgbox.h"
#include "forms/random.h"
#include "forms/screen.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/diagramme.h"
#include "refrigerants/frame/textes.h"
#include "sharedwindows/calculator.h"

namespace refrigerants {
namespace {

namespace G = GrilleFluide;

// Cells are placed in twips: cell (r, c) sits at x = 3240 + 1080 (c - 1), y = 3615 + 480 (r - 1),
// so row 3, column 2 is at (4320, 4575).
constexpr double kLargeurCellule = 1080, kHauteurCellule = 330;
constexpr double kXGrille = 3240, kYGrille = 3615, kPasRangee = 480;
// Where the tiles stand, in the order Label10 to Label17.
constexpr double kTuileX[] = {9720, 9720, 9720, 10800, 9720, 10800, 10800, 10800};
// The tiles fill two columns of four, down the first and back up the second: Label10 is at (9720,
// 0), Label13 at (10800, 1080), Label17 at (10800, 0).
constexpr double kTuileY[] = {0, 360, 720, 1080, 1080, 720, 360, 0};
constexpr double kPicture3X = 120, kPicture3Y = 880;

const forms::Color kVert = forms::RGB(0, 255, 0), kRougeClair = forms::RGB(255, 0, 0);

// The drop counter when série n is complete.
int borne(int serie) {
    // The counter starts at 1, each drop adds 1 and a série has eight tiles, so série 2 is
    // complete at 17 and série 9 at 73.
    return 8 * serie + 1;
}

} // namespace

Fluide::Fluide() {
    setName(QStringLiteral("Fluide"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setClientSize(11910, 7995);
    setBackColor(forms::RGB(192, 192, 192));
    setForeColor(forms::RGB(0, 0, 255));
    setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    setCaption(QStringLiteral("KORMILAN 5") + QString(61, u' ') + QStringLiteral("FLUIDES FRIGORIGENES"));

    Picture1.Move(120, 120);
    Picture1.setAutoSize(true);
    Picture1.setPictureFile(QStringLiteral("\\") + QLatin1String(G::ImagesSerie(1).picture1));
    Picture3.setBorderStyle(0);
    Picture3.Move(kPicture3X, kPicture3Y);
    Picture3.setAutoSize(true);
    Picture3.setPictureFile(QStringLiteral("\\") + QLatin1String(G::ImagesSerie(1).picture3));
    Image1.Move(10176, 1440, 1320, 765);
    Image1.setPictureFile(QStringLiteral("\\ImTaverno\\Fluide_Deplacez.png"));
    Image2.Move(9960, 2208, 1530, 1080);
    Image2.setPictureFile(QStringLiteral("\\ImTaverno\\Fluide_Placez.png"));

    auto label = [this](const QString& nom) -> forms::Label& {
        // A list keeps each label at its address while more are added, so the references and
        // pointers kept here stay valid.
        forms::Label& l = labels_.emplace_back(this);
        l.setName(nom);
        l.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
        return l;
    };

    for (int i = 0; i < G::kColonnes; ++i) {
        forms::Label& t = label(QStringLiteral("Label%1").arg(10 + i));
        t.Move(kTuileX[i], kTuileY[i], kLargeurCellule, kHauteurCellule);
        t.setBorderStyle(1);
        t.setAlignment(forms::Alignment::Center);
        t.setDragMode(forms::DragMode::Automatic);
        tuiles_[i] = &t;
    }

    Label92.setName(QStringLiteral("Label92"));
    Label92.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label92.Move(0, 3285, 3240, 285);
    Label92.setBorderStyle(1);
    Label92.setAlignment(forms::Alignment::Center);

    for (int c = 1; c <= G::kColonnes; ++c) {
        const G::ColonneFluide& f = G::kFluides[c - 1];
        forms::Label& h = label(QLatin1String(f.controle));
        h.setCaption(QLatin1String(f.fluide->name));
        h.setToolTipText(QString::fromUtf8(f.infobulle));
        h.Move(kXGrille + kLargeurCellule * (c - 1), 3300, kLargeurCellule, 285);
        h.setBackColor(forms::RGB(255, 224, 192));
        h.setAlignment(forms::Alignment::Center);
        h.setMousePointer(forms::MousePointer::Hand);
        h.Click = [this, c] { Entete_Click(c); };
        entetes_[c - 1] = &h;
    }

    for (int r = 1; r <= G::kRangees; ++r) {
        const double y = kYGrille + kPasRangee * (r - 1);
        forms::Label& leg = label(QLatin1String(G::kNoms[r - 1].legende));
        leg.Move(120, y, 3000, kHauteurCellule);
        leg.setBackStyle(forms::BackStyle::Transparent);
        leg.setForeColor(forms::RGB(64, 0, 0));
        leg.setAlignment(forms::Alignment::Left);
        leg.setVisible(r == 1);
        legendes_[r - 1] = &leg;
        for (int c = 1; c <= G::kColonnes; ++c) {
            forms::Label& cel = label(QLatin1String(G::kNoms[r - 1].cellules[c - 1]));
            cel.Move(kXGrille + kLargeurCellule * (c - 1), y, r == 1 && c == 4 ? 1155 : kLargeurCellule,
                     kHauteurCellule);
            cel.setBorderStyle(1);
            cel.setAlignment(forms::Alignment::Center);
            cel.setVisible(r == 1);
            cel.DragDrop = [this, r, c](forms::Control& source, double, double) {
                Cellule_DragDrop(r, c, source);
            };
            cellules_[r - 1][c - 1] = &cel;
        }
    }

    MenuFluide_fermer.Click = [this] {
        // The reminder timer is stopped before the unload, so no reminder comes up for a window
        // being closed.
        Timer1.setEnabled(false);
        Unload();
    };
    MenuFluide_Calculatrice.Click = [] { MontrerCalculatrice(); };
    MenuFluide_Continuer.Click = [this] { MenuFluide_Continuer_Click(); };

    Timer1.setInterval(5000);
    Timer1.setEnabled(true);
    Timer1.Timer = [this] { Timer1_Timer(); };
    TimerAnimation.setEnabled(false);
    TimerAnimation.Timer = [this] { Picture3.setVisible(!Picture3.Visible()); };
}

void Fluide::Form_Load() {
    const forms::Screen& s = forms::screen();
    // A screen taller than 9050 twips gets the window centered; a smaller one gets it at the top
    // left, as wide as the main window.
    if (s.Height() > 9050) {
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    } else {
        if (forms::Form* principale = forms::mdiParent()) setWidth(principale->Width());
        Move(0, 0);
    }
    Label92.setCaption(QStringLiteral("Série : 1"));
    MenuFluide_Continuer.setEnabled(false);
    const auto textes = G::Tuiles(1);
    for (int i = 0; i < G::kColonnes; ++i)
        tuiles_[i]->setCaption(textes[i]);
    setFont({QStringLiteral("Arial"), 12, true});
}

void Fluide::Form_Activate() {
    EtatSession& e = etat();
    e.FluideOuvert = Vrai;
    // The test is taken once, before PremiereActivation gets the attempt by reference, so both
    // blocks below follow the same decision.
    const bool premiere = tentative.ActivationFaite == Faux;
    if (premiere) {
        e.CompteurDepots = 1;
        ModFluide::PremiereActivation(Exercice::Fluide, tentative);
        Picture3.Move(kPicture3X * e.FacteurEcran, kPicture3Y * e.FacteurEcran);
    }
    e.NotationActive = Vrai;
    // These are re-armed on each activation because they are module-wide state; every drop here is
    // worth 10.
    e.PointsPossibles = 10;
    ModFluide::Panneau(ModFluide::panneaux::Serie, QString::number(SerieCourante));
    if (premiere) {
        Imprimer(1);
        legendes_[0]->setCaption(G::Legende(1));
        DemiPeriode = float(G::ImagesSerie(1).demiPeriode);
        Animer(true);
    }
}

void Fluide::Form_Unload(int& Cancel) {
    (void)Cancel;
    // The timers are stopped and Picture3 hidden, then the attempt is stored, and only then is the
    // instance released.
    Timer1.setEnabled(false);
    Animer(false);
    ModFluide::Fermeture(Exercice::Fluide, tentative);
    // The next opening is a new grid and a new attempt.
    forms::release<Fluide>();
}

void Fluide::Animer(bool marche) {
    if (marche) {
        // The half-period in seconds becomes milliseconds, rounded: 0.5 gives 500.
        TimerAnimation.setInterval(int(DemiPeriode * 1000 + 0.5));
        TimerAnimation.setEnabled(true);
    } else {
        TimerAnimation.setEnabled(false);
        Picture3.setVisible(false);
    }
}

void Fluide::Imprimer(int serie) {
    Cls();
    for (const G::Ligne& l : G::Instructions(serie)) {
        setForeColor(l.couleur);
        setCurrentX(l.colonne * 120.0);
        setCurrentY(l.ligne * 240.0);
        Print(l.texte);
    }
}

void Fluide::DemarrerSerie(int n) {
    EtatSession& e = etat();
    ModFluide::Panneau(ModFluide::panneaux::Serie, QString::number(n));
    Image1.setVisible(true);
    Image2.setVisible(true);
    if (n == 2) common::makeProgramFolderCurrent();
    Label92.setCaption(QStringLiteral("Série : %1").arg(n));

    const G::Images images = G::ImagesSerie(n);
    Picture1.setPictureFile(QStringLiteral("\\") + QLatin1String(images.picture1));
    // A série without its own second frame clears Picture3 on séries 2, 4 and 6 and keeps the
    // previous one otherwise.
    if (images.picture3) {
        Picture3.setPictureFile(QStringLiteral("\\") + QLatin1String(images.picture3));
        Picture3.Move(0, 0);
    } else if (n == 2 || n == 4 || n == 6) {
        Picture3.setPicture(forms::Picture());
    }
    if (images.picture1EnHaut) Picture1.Move(0, 0);
    Imprimer(n);

    if (n == 2) {
        forms::Randomize();
        // Rnd is below 1, so the draw is 1 or 2; it picks série 2's caption and tiles and is
        // passed to every later judgement.
        e.NumeroTirage = qint16(int(2 * forms::Rnd()) + 1);
    }
    const int variante = n == 2 ? e.NumeroTirage : 1;
    legendes_[n - 1]->setCaption(G::Legende(n, variante));
    const auto textes = G::Tuiles(n, variante);
    for (int i = 0; i < G::kColonnes; ++i)
        tuiles_[i]->setCaption(textes[i]);
    if (n == 7) MenuFluide_Calculatrice.setEnabled(true);

    for (forms::Label* t : tuiles_)
        t->setVisible(true);
    legendes_[n - 1]->setVisible(true);
    for (forms::Label* c : cellules_[n - 1])
        c->setVisible(true);
    MenuFluide_Continuer.setEnabled(false);
    if (images.picture3Anime) {
        DemiPeriode = float(images.demiPeriode);
        Animer(true);
    }
}

void Fluide::Cellule_DragDrop(int rangee, int colonne, forms::Control& Source) {
    EtatSession& e = etat();
    auto* tuile = dynamic_cast<forms::Label*>(&Source);
    // A drop from anything other than one of the eight tiles is ignored.
    if (!tuile || std::find(tuiles_.begin(), tuiles_.end(), tuile) == tuiles_.end()) return;
    forms::Label& cellule = *cellules_[rangee - 1][colonne - 1];
    tuile->setVisible(false);
    cellule.setCaption(tuile->Caption());
    // The cell keeps the tile's text; a right answer earns the full 10 and turns green, a wrong
    // one earns 0, turns red and beeps.
    if (G::Juste(rangee, colonne, cellule.Caption(), e.NumeroTirage)) {
        e.PointsGagnes = e.PointsPossibles;
        cellule.setBackColor(kVert);
    } else {
        e.PointsGagnes = 0;
        cellule.setBackColor(kRougeClair);
        forms::app().Beep();
    }
    e.CompteurDepots = qint16(e.CompteurDepots + 1);
    // The counter is raised before the answer is recorded, and its new value decides whether the
    // série is over.
    ModFluide::CompterPoints();
    // After série 1's eighth drop the counter is 9 = borne(1): the hints go, Continuer is offered
    // and the calculator closes.
    if (e.CompteurDepots == borne(SerieCourante)) {
        Image1.setVisible(false);
        Image2.setVisible(false);
        MenuFluide_Continuer.setEnabled(true);
        MenuFluide_Calculatrice.setEnabled(false);
        if (e.CalculatorOuvert != Faux && forms::exists<modules::CalculatorTV>())
            forms::form<modules::CalculatorTV>().Unload();
    }
}

void Fluide::MenuFluide_Continuer_Click() {
    EtatSession& e = etat();
    const int depots = e.CompteurDepots;
    // Counter 73 means all nine séries are done: Continuer is disabled, the closing notice shown
    // and the exercise marked finished.
    if (depots == borne(9)) {
        MenuFluide_Continuer.setEnabled(false);
        forms::MsgBox(Texte(495), forms::vbOKOnly, forms::app().Title());
        e.FluideTermine = Vrai;
        return;
    }
    // Otherwise the counter names the série just finished: at 25 it is série 3, so série 4 starts;
    // a counter between bounds does nothing.
    for (int n = 1; n < G::kRangees; ++n) {
        if (depots != borne(n)) continue;
        SerieCourante = n + 1;
        Animer(false);
        DemarrerSerie(SerieCourante);
        return;
    }
}

void Fluide::Timer1_Timer() {
    const EtatSession& e = etat();
    if (e.FluideOuvert == Faux) return;
    // While Continuer waits, each reminder pushes the next 2 seconds further: 5000, 7000, 9000 ms;
    // while tiles are placed it goes back to 6000.
    if (MenuFluide_Continuer.Enabled()) {
        Timer1.setEnabled(false);
        forms::MsgBox(Texte(484), forms::vbOKOnly, forms::app().Title());
        if (!Loaded()) return; // closed while the reminder was up
        Timer1.setInterval(Timer1.Interval() + 2000);
        Timer1.setEnabled(true);
    } else {
        Timer1.setInterval(6000);
    }
    if (etat().FluideTermine != Faux) Timer1.setEnabled(false);
}

void Fluide::Entete_Click(int colonne) {
    const G::ColonneFluide& f = G::kFluides[colonne - 1];
    const fluids::Chart& diagramme = f.fluide->gridChart();
    // The heading's fluid picks its grid chart, the 125 file on a 120 DPI screen, and its name is
    // stored before Diagramme is shown.
    etat().NomDiagramme = QLatin1String(forms::screen().is120Dpi() ? diagramme.file125 : diagramme.file);
    forms::form<Diagramme>().Show();
}

} // namespace refrigerants
