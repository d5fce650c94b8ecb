/*
 * Draws the elementary-circuit window: a background, compressor, fan and wave pictures, a circle
 * standing for the moving molecule, twin title labels, a question band, twenty clickable answer
 * labels and speed controls. Timer1 drives the window on every tick. It moves the molecule with
 * PasTrajet and steps the pictures through kPhases. Before the exercise step is set it runs the
 * introduction; after that it shows the next label drawn by tirage_. It then updates the clock and
 * the panel. Form_Load must run first: it scales the controls and records the molecule's scaled
 * start, which every tick passes to PasTrajet. Clicking a label judges it against the molecule's
 * place, and the twentieth answer stops the clock and starts Timer2's reminder.
 */
#include "basics/cirelem.h"

#include "basics/etatsession.h"
#include "basics/modgene.h"
#include "basics/textes.h"
#include "basics/zones.h"
#include "common/paths.h"
#include "common/writeback.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/msgbox.h"
#include "forms/pictures.h"

#include <QRegularExpression>

#include <cmath>

namespace basics {
namespace {

const forms::Color kFond = forms::RGB(74, 80, 187);

// Twips placed by the load at the scale of the title picture, rounded half to even.
int arrondi(double v) {
    // nearbyint under the default rounding mode sends halves to the even neighbour: 1234.5 becomes
    // 1234 and 1235.5 becomes 1236.
    return int(std::nearbyint(v));
}

void placerImage(forms::Image& image, double left, double top, double width, double height,
                 const QString& fichier) {
    image.setPictureFile(fichier);
    image.setStretch(true);
    image.Move(left, top, width, height);
}

} // namespace

CirElem::CirElem() {
    // Beeps start cut: Form_Click and a wrong answer beep only once something sets BipCoupe to
    // another value.
    etat().Pilote.BipCoupe = Vrai;

    setName(QStringLiteral("CirElem"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setBackColor(kFond);
    setMousePointer(forms::MousePointer::Arrow);
    bool ok = false;
    const forms::Picture fond = forms::LoadPicture(QStringLiteral("\\ImPalundre\\CirElem.bmp"), &ok);
    // A background that fails to load leaves the window in its plain kFond colour.
    if (ok) setPicture(fond);

    placerImage(ImComp1, 7560, 1230, 1020, 1635, QStringLiteral("ComCap1.bmp"));
    placerImage(ImVenCon, 9330, 900, 1545, 465, QStringLiteral("\\ImPalundre\\VenCon.bmp"));
    placerImage(ImVenEva, 1850, 3770, 1545, 465, QStringLiteral("\\ImPalundre\\VenEva.bmp"));
    placerImage(Image1, 9590, 470, 210, 375, QStringLiteral("\\ImPalundre\\Ondes1.bmp"));
    placerImage(Image2, 2055, 4330, 210, 375, QStringLiteral("\\ImPalundre\\Ondes2.bmp"));

    Shape1.setShape(forms::ShapeKind::Circle);
    // The shape's place here is unscaled; Form_Load multiplies it by the session scale before the
    // animation reads it.
    Shape1.Move(kGaucheMolecule, kHautMolecule, kTailleMolecule, kTailleMolecule);
    Shape1.setFillStyle(forms::FillStyle::Solid);
    Shape1.setBackStyle(1);
    Shape1.setFillColor(forms::QBColor(9));
    Shape1.setBorderColor(forms::QBColor(9));
    Shape1.setBackColor(forms::QBColor(9));

    for (forms::Label* title : {&LabCirClim, &LabCirClimHom}) {
        title->setBackStyle(forms::BackStyle::Transparent);
        title->setAlignment(forms::Alignment::Center);
        title->setFont({QStringLiteral("MS Sans Serif"), 13.5, true, true});
        title->setAutoSize(true);
    }
    LabCirClim.setForeColor(forms::RGB(255, 0, 0));
    LabCirClim.Move(0, 0);
    LabCirClimHom.setForeColor(forms::RGB(0, 0, 255));
    // Drawn 15 twips right of the red title, the blue copy shows behind it as a shifted shadow.
    LabCirClimHom.Move(15, 0);

    LabQuestion.Move(30, 4800, 11940, 735);
    LabQuestion.setBackColor(forms::RGB(255, 255, 192));
    LabQuestion.setBorderStyle(1);
    LabQuestion.setWordWrap(true);
    LabQuestion.setFont({QStringLiteral("MS Sans Serif"), 12, true});

    etiquettes_ = {&LabEvaporateur, &LabCompresseur, &LaCapillaire, &LaHP,          &LabCondenseur,
                   &LaDeshydrateur, &LaBP,           &LaVapeur,     &LaLiquide,     &LaMelangeLV,
                   &LaLiqSR,        &LaVapSur,       &LaVapSat,     &LaTreCha,      &LaChaud,
                   &LaTiede,        &LaFroid,        &LaFrais,      &LaUnInterieur, &LaUnExterieur};
    // The answer labels point with a hand whose active point is the tip of its finger.
    const forms::Picture curseurMain = forms::LoadPicture(QStringLiteral("\\ImPalundre\\Main.png"));
    for (int n = 1; n <= 20; ++n) {
        forms::Label& l = Etiquette(n);
        l.setName(QString::fromLatin1(etiquette(n).nom));
        l.setVisible(false);
        l.setBorderStyle(1);
        l.setBackColor(kFond);
        l.setFont({QStringLiteral("MS Sans Serif"), 12, true});
        l.setAutoSize(true);
        l.setMouseIcon(curseurMain, 11, 2);
        l.setMousePointer(forms::MousePointer::Custom);
        // Each label passes its own number, so one handler judges all twenty.
        l.Click = [this, n] { Etiquette_Click(n); };
    }

    for (forms::CommandButton* b : {&B_moins, &B_plus}) {
        b->setStyle(forms::ButtonStyle::Graphical);
        b->setBackColor(forms::RGB(192, 192, 192));
        b->setFont({QStringLiteral("MS Sans Serif"), 13.5, true});
    }
    B_moins.setCaption(QStringLiteral("-"));
    B_moins.Move(9183, 4300, 357, 360);
    B_moins.setToolTipText(QStringLiteral("MOINS VITE"));
    B_plus.setCaption(QStringLiteral("+"));
    B_plus.Move(11603, 4300, 357, 360);
    B_plus.setToolTipText(QStringLiteral("PLUS VITE"));
    Slider1.Move(9531, 4300, 2122, 340);
    // The slider's range also sets Timer1's interval, which is Min + Max - Value: value 23 gives
    // 23 ms, 42 gives 4 ms, 4 gives 42 ms.
    Slider1.setMin(4);
    Slider1.setMax(42);
    Slider1.setValue(23);
    Slider1.setToolTipText(QStringLiteral("Réglage de la vitesse"));
    Label1.setAlignment(forms::Alignment::Center);
    Label1.setForeColor(forms::RGB(255, 0, 0));
    Label1.setBackStyle(forms::BackStyle::Transparent);
    Label1.setAutoSize(true);
    Label1.Move(10433, 4010);
    Label1.setCaption(QStringLiteral("23"));

    Timer1.setInterval(14);
    Timer1.setEnabled(true);
    // Timer2 stays off until pasFin sees twenty answers.
    Timer2.setInterval(3000);

    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Slider1.Change = [this] { Slider1_Change(); };
    B_moins.Click = [this] { B_moins_Click(); };
    B_plus.Click = [this] { B_plus_Click(); };
}

qint64 CirElem::secondes() const {
    // Whole seconds taken from the tick count; the clock in pasHorloge only compares differences
    // of these.
    return forms::TickCount() / 1000;
}

void CirElem::Form_Load() {
    EtatSession& e = etat();
    ModGene::PlacerExercice(*this);
    common::makeProgramFolderCurrent();
    // The minute base starts at load, and pasIntroduction moves it again when the exercise proper
    // begins.
    SecondesDebutMinute_ = secondes();
    e.PointsPossibles = 10;
    Timer2.setEnabled(false);

    // The compressor's frames are read once: a frame that cannot be read leaves the picture still.
    for (int k = 0; k < 4; ++k)
        cadres_[k] = forms::LoadPicture(QStringLiteral("ComCap%1.bmp").arg(k + 1), &cadreLu_[k]);

    // A scale that is zero or negative counts as 1, so controls keep their design places.
    const double echelle = e.Echelle > 0 ? e.Echelle : 1;
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&Image1, &Image2, &ImComp1, &Shape1, &ImVenCon, &ImVenEva}) {
        c->setTop(c->Top() * echelle);
        c->setLeft(c->Left() * echelle);
        if (c == &Shape1) {
            // The molecule's start is kept rounded after scaling: with scale 1.5, a Top of 3001
            // gives 4501.5, stored as 4502.
            HautDepartMolecule_ = arrondi(Shape1.Top());
            GaucheDepartMolecule_ = arrondi(Shape1.Left());
        } else {
            // A picture stretched over the circuit's drawing keeps the drawing's pixels, as its place
            // does: at twips of its own it would grow over the pipes beside it.
            c->setWidth(c->Width() * echelle);
            c->setHeight(c->Height() * echelle);
        }
    }
    // molecule_ starts where the scaled shape stands, so the first step of the path starts from
    // the right place.
    molecule_.Left = Shape1.Left();
    molecule_.Top = Shape1.Top();
}

void CirElem::Form_Activate() {
    EtatSession& e = etat();
    e.CirElemOuvert = Vrai;
    // The names are given once: a label answered wrong keeps "ERREUR" whatever activates the window.
    if (!CaptionsPosees_) {
        CaptionsPosees_ = true;
        for (int n = 2; n <= 20; ++n)
            Etiquette(n).setCaption(Texte(etiquette(n).texte));
        LabCirClim.setCaption(Texte(21));
        LabCirClimHom.setCaption(Texte(21));
        // Sized to the title, the pair stands at the window's top left.
        LabCirClim.Move(0, 0);
        LabCirClimHom.Move(15, 0);
    }
    // The introduction text is set once, so reactivating the window during the exercise does not
    // bring it back.
    if (IntroductionAffichee_) return;
    LabQuestion.setCaption(Texte(24));
    LabQuestion.setHeight(1600);
    LabQuestion.setForeColor(forms::QBColor(1));
    IntroductionAffichee_ = true;
}

void CirElem::Timer1_Timer() {
    EtatSession& e = etat();
    const double echelle = e.Echelle > 0 ? e.Echelle : 1;
    const Molecule avant = molecule_;
    // PasTrajet advances the molecule's counter and size, colours and visibility from the start
    // point and the scale.
    PasTrajet(CompteurTrajet_, molecule_, echelle, GaucheDepartMolecule_, HautDepartMolecule_);
    // Only what changed is given to the shape: the tick runs every few milliseconds.
    Shape1.Move(molecule_.Left, molecule_.Top, molecule_.Taille, molecule_.Taille);
    if (molecule_.Remplissage != avant.Remplissage) {
        Shape1.setFillColor(forms::QBColor(molecule_.Remplissage));
        Shape1.setBackColor(forms::QBColor(molecule_.Remplissage));
    }
    // QBColor numbers are compared and not the colours, so a shape property is rewritten only when
    // the path changes it.
    if (molecule_.Bordure != avant.Bordure) Shape1.setBorderColor(forms::QBColor(molecule_.Bordure));
    if (molecule_.Visible != avant.Visible) Shape1.setVisible(molecule_.Visible);

    pasImages();
    if (e.EtapeExercice != 0) {
        // Pas yields a label number and place only on the ticks when the draw brings out a new
        // label.
        if (const auto p = tirage_.Pas()) {
            forms::Label& l = Etiquette(p->numero);
            l.Move(p->place.Left, p->place.Top);
            l.setVisible(true);
            switch (p->numero) {
            case 1:
            case 4:
            case 8:
            case 11:
            case 12:
            case 13:
                l.setCaption(Texte(etiquette(p->numero).texte));
                break;
            default:
                break;
            }
        }
    } else {
        // Until EtapeExercice leaves 0, no answer label appears; the ticks run the introduction
        // instead.
        pasIntroduction();
    }
    pasHorloge();
    pasFin();
}

void CirElem::pasImages() {
    // at() rejects a phase number outside kPhases instead of reading past it; each phase names the
    // one that follows.
    const PhaseImages& p = kPhases.at(PhaseAnimation_);
    PhaseAnimation_ = p.suivante;
    // Frame 0 hides the compressor and frame 1 shows it again. Frames 2 to 4 only swap the
    // picture, and only when that frame was read at load.
    if (p.cadreCompresseur == 0) {
        ImComp1.setVisible(false);
    } else {
        const int k = p.cadreCompresseur - 1;
        if (cadreLu_[k]) ImComp1.setPicture(cadres_[k]);
        if (p.cadreCompresseur == 1) ImComp1.setVisible(true);
    }
    auto montrer = [](forms::Control& c, Montrer m) {
        // Inchange leaves a picture as it is, and visibility is written only when it differs.
        if (m != Montrer::Inchange && c.Visible() != (m == Montrer::Oui)) c.setVisible(m == Montrer::Oui);
    };
    montrer(ImVenEva, p.ventilateurEvaporateur);
    montrer(ImVenCon, p.ventilateurCondenseur);
    montrer(Image1, p.ondes);
    montrer(Image2, p.ondes);
}

void CirElem::pasIntroduction() {
    EtatSession& e = etat();
    // SUITE is offered at the third second of the introduction and withdrawn when the exercise
    // proper begins.
    if (e.SecondesEcoulees == 3) ModGene::ActiverSuite();
    if (e.SecondesEcoulees > 39) {
        // The text's run of blanks pushed "où" to the second line in the font it was written for;
        // in another font it would stay alone at the end of the first: the line breaks there.
        static const QRegularExpression blancs(QStringLiteral(" {2,}"));
        // The new band is shorter (660 against 1600) and its colour changes, marking that the
        // question has begun.
        LabQuestion.setCaption(Texte(22).replace(blancs, QStringLiteral("\n")));
        LabQuestion.setHeight(660);
        LabQuestion.setForeColor(forms::QBColor(4));
        // Restarting the minute base here makes the exercise clock count from the end of the
        // introduction, not from the load.
        SecondesDebutMinute_ = secondes();
        e.EtapeExercice = 1;
        ModGene::DesactiverSuite();
    }
}

void CirElem::pasHorloge() {
    EtatSession& e = etat();
    // The exercise ended with its twentieth answer: a trainee who leaves it open loses nothing.
    if (NombreReponses_ >= 20) return;
    e.SecondesEcoulees =
        common::sat16(int(std::clamp<qint64>(secondes() - SecondesDebutMinute_, -32768, 32767)));
    // The count shows 60 and then 1: at 61 seconds the base moves on by 60, leaving 1, and the
    // minute count goes up.
    if (e.SecondesEcoulees > 60) {
        SecondesDebutMinute_ += 60;
        e.SecondesEcoulees = qint16(e.SecondesEcoulees - 60);
        ++MinutesEcoulees_;
        // The first minute is free: at minutes 2, 3, 4 each new minute takes one point from
        // PointsActuels.
        if (MinutesEcoulees_ > 1) e.PointsActuels = common::sat16(e.PointsActuels - 1);
    }
}

void CirElem::pasFin() {
    EtatSession& e = etat();
    if (NombreReponses_ >= 20) {
        // Enabled once; later ticks leave Timer2 running and keep SUITE active.
        if (!Timer2.Enabled()) Timer2.setEnabled(true);
        ModGene::ActiverSuite();
        return;
    }
    if (e.Fenetre.panneau &&
        (MinutesEcoulees_ != minutesAffichees_ || e.SecondesEcoulees != secondesAffichees_)) {
        minutesAffichees_ = MinutesEcoulees_;
        secondesAffichees_ = e.SecondesEcoulees;
        e.Fenetre.panneau(ModGene::panneaux::Minutes, QString::number(MinutesEcoulees_));
        e.Fenetre.panneau(ModGene::panneaux::Secondes, QString::number(e.SecondesEcoulees));
    }
}

void CirElem::Timer2_Timer() {
    EtatSession& e = etat();
    ++CycleRappel_;
    // The message comes at the second tick of each cycle. The count resets after the eleventh, so
    // at 3000 ms it returns every 33 seconds, not counting time the modal box stays open.
    if (CycleRappel_ == 2) {
        e.MsgTexte = QStringLiteral("Cliquez sur SUITE");
        e.MsgTitre = QStringLiteral("KORMILAN");
        e.MsgReponse = forms::MsgBox(e.MsgTexte, forms::vbOKOnly, e.MsgTitre);
    } else if (CycleRappel_ > 10) {
        CycleRappel_ = 0;
    }
}

void CirElem::Slider1_Change() {
    Timer1.setInterval(Slider1.Min() + Slider1.Max() - Slider1.Value());
    Label1.setCaption(QString::number(Slider1.Value()));
}

// The speed stays within the slider's range: "+" at its fastest and "-" at its slowest do nothing.
void CirElem::B_moins_Click() {
    // Slowing raises the slider value's complement: value 22 gives a 24 ms interval through
    // Slider1_Change.
    if (Slider1.Value() > Slider1.Min()) Slider1.setValue(Slider1.Value() - 1);
}

void CirElem::B_plus_Click() {
    if (Slider1.Value() < Slider1.Max()) Slider1.setValue(Slider1.Value() + 1);
}

void CirElem::Form_Click() {
    if (etat().Pilote.BipCoupe != Vrai) forms::app().Beep();
}

void CirElem::Etiquette_Click(int numero) {
    EtatSession& e = etat();
    forms::Label& l = Etiquette(numero);
    // A label is disabled once judged, so a second click on it neither scores nor counts as an
    // answer.
    if (!l.Enabled()) return; // an answered label is no answer
    const double echelle = e.Echelle > 0 ? e.Echelle : 1;
    // ReponseJuste judges the label against where the molecule stands now, at the current scale.
    if (ReponseJuste(numero, Shape1.Left(), Shape1.Top(), echelle)) {
        l.setBackColor(forms::QBColor(10));
        e.PointsGagnes = e.PointsPossibles;
    } else {
        if (e.Pilote.BipCoupe != Vrai) forms::app().Beep();
        l.setBackColor(forms::QBColor(7));
        // A wrong label keeps "ERREUR", since Form_Activate captions the labels only the first
        // time.
        l.setCaption(QStringLiteral("ERREUR"));
        e.PointsGagnes = 0;
    }
    l.setEnabled(false);
    // Every judged label counts, right or wrong; the twentieth stops the clock and starts the
    // reminder.
    ++NombreReponses_;
    ModGene::CompterPoints();
}

void CirElem::Form_Unload(int&) {
    etat().CirElemOuvert = Faux;
    // The open flag is cleared before the form is released, so other modules see the window as
    // closed.
    forms::release<CirElem>();
}

} // namespace basics
