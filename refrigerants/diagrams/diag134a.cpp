/*
 * Runs the R134a cycle exercise. The window shows the circuit picture (Picture2) with four
 * clickable measuring points above the pressure–enthalpy diagram (Picture1). On its first
 * activation the form builds a list of timed steps with ajouter. suivant and executer then run
 * these one at a time on the clock. A step with a pret test holds the sequence until a trainee
 * action (B_OK_Click or Picture1_MouseDown) calls reprendre. Measuring opens Frame1's checklist
 * and scores the ticks; plotting freezes the mouse readout at a click and judges it. The
 * ouverture_ counter and the jeton_ weak pointer stop scheduled callbacks once the window has
 * closed.
 */
#include "refrigerants/diagrams/diag134a.h"
#include "refrigerants/diagrams/centrepixel.h"

#include "common/paths.h"
#include "common/score.h"
#include "fluids/fluids.h"
#include "forms/clock.h"
#include "forms/dot.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/random.h"
#include "forms/screen.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace refrigerants {

namespace {
// Prefix joined to picture file names in Form_Load and redessiner; it is resolved against the
// folder made current by common::makeProgramFolderCurrent.
const QString dossierImages = QStringLiteral("\\ImTaverno\\");
const forms::Color rouge = forms::fromBGR(0x000000FF), bleu = forms::fromBGR(0x00FF0000),
                   vert = forms::fromBGR(0x0000C000), jauneTrait = forms::fromBGR(0x0001F5FC),
                   jauneClair = forms::fromBGR(0x00C0FFFF), rougeFonce = forms::fromBGR(0x00000080);

// The module's icon 101: a yellow smiling face of 32 x 32 pixels.
forms::Picture visageAide() {
    // ARGB32 filled with transparent so the corners outside the circle stay see-through on the
    // measuring image.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 230, 0));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(10, 10, 4, 5));
    p.drawEllipse(QRectF(18, 10, 4, 5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    // Qt takes arc angles in sixteenths of a degree, counterclockwise from three o'clock: a start
    // at 200° with a span of 140° draws the lower arc, the smile.
    p.drawArc(QRectF(8, 10, 16, 13), 200 * 16, 140 * 16);
    p.end();
    return forms::Picture::fromImage(image);
}

// List1 gets these items in this order, so an item's index is also its index into coches in
// List1_ItemCheck, which scoreCoches then reads.
const char* const textesListe[6] = {"Pression aspiration",    "Pression refoulement",
                                    "Température aspiration", "Température refoulement",
                                    "Température liquide",    "Température vapeur"};
} // namespace

// Lays out and styles the controls and wires their events; the sizes and visibility set here are
// what the sequence starts from.
Diag134a::Diag134a() {
    setMDIChild(true);
    setName(QStringLiteral("Diag134a"));
    setCaption(QStringLiteral(" Diagramme R134a"));
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(forms::fromBGR(0x00E0E0E0));

    Picture2.setBackColor(forms::RGB(255, 255, 255));
    struct PlaceMesure {
        forms::Image* image;
        double left, top;
    };
    // The four measuring-point images start disabled; the step that draws the scenario enables
    // them, and cliquerPoint disables each again once it has been clicked.
    for (const PlaceMesure& m : {PlaceMesure{&Img_aspiration, 3630, 375}, PlaceMesure{&Img_Ref, 4500, 375},
                                 PlaceMesure{&Img_EntDet, 1950, 1700}, PlaceMesure{&Img_SorEva, 1800, 375}}) {
        m.image->setStretch(true);
        m.image->Move(m.left, m.top, 315, 315);
        m.image->setEnabled(false);
    }
    struct PlaceValeur {
        forms::Label* label;
        double left, top, width, height;
        bool pression;
        forms::Line* ligne;
        double x1, y1, x2, y2;
    };
    // Each value label is paired with its leader line. Pressures are black and temperatures dark
    // red. Both stay hidden until B_OK_Click shows the pair for the point measured.
    const PlaceValeur valeurs[] = {
        {&L_PreAsp, 3400, 120, 500, 250, true, &Line1, 3620, 340, 3620, 480},
        {&L_TemAsp, 3375, 710, 495, 255, false, &Line2, 3540, 590, 3540, 700},
        {&L_PrRef, 4500, 120, 495, 255, true, &Line4, 4725, 340, 4725, 490},
        {&L_TeRef, 4575, 675, 495, 255, false, &Line5, 4800, 550, 4800, 650},
        {&L_TeEnDet, 2025, 1500, 495, 255, false, &Line3, 2175, 1725, 2175, 1835},
        {&L_TeSoEv, 1875, 150, 495, 255, false, &Line6, 2110, 375, 2110, 485},
    };
    for (const PlaceValeur& v : valeurs) {
        v.label->Move(v.left, v.top, v.width, v.height);
        v.label->setBackColor(v.pression ? forms::RGB(0, 0, 0) : rougeFonce);
        v.label->setForeColor(jauneClair);
        v.label->setBorderStyle(1);
        v.label->setAlignment(forms::Alignment::Center);
        v.label->setVisible(false);
        v.ligne->setEnds(v.x1, v.y1, v.x2, v.y2);
        v.ligne->setBorderColor(v.pression ? forms::RGB(0, 0, 0) : rougeFonce);
        v.ligne->setVisible(false);
    }

    Picture1.setBackColor(forms::RGB(255, 255, 255));
    Picture1.setForeColor(vert);
    for (forms::Label* l : {&L_Pression, &L_Enthalpie}) {
        l->setForeColor(forms::RGB(255, 0, 0));
        l->setBackColor(forms::systemColor(forms::SystemColor::Window));
        l->setAutoSize(true);
    }
    L_Pression.Move(450, 525);
    L_Enthalpie.Move(450, 750);
    L_Pression.setCaption(QStringLiteral("Pression"));
    L_Enthalpie.setCaption(QStringLiteral("Enthalpie"));

    Frame1.setBackColor(forms::systemColor(forms::SystemColor::Window));
    Frame1.setForeColor(forms::fromBGR(0x000000C0));
    // 2100 wide, the frame's list cuts "Température refoulement": frame, list and button take 300 more.
    Frame1.Move(0, 0, 2400, 1900);
    Frame1.setVisible(false);
    List1.setBackColor(jauneClair);
    List1.setStyle(forms::ListStyle::Checkbox);
    List1.Move(0, 225, 2400, 1380);
    List1.setVisible(false);
    B_OK.setCaption(QStringLiteral("OK"));
    B_OK.Move(10, 1590, 2370, 300);

    // Instruction lines for the sequence; all but Label13–15 wrap and size themselves, so
    // montrerLigne can stack each under the previous one by Top + Height.
    for (forms::Label* l : {&Label1, &Label2, &Label3, &Label5, &Label8, &Label10, &Label11, &Label12,
                            &Label13, &Label14, &Label15}) {
        l->setVisible(false);
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setFont({QStringLiteral("MS Sans Serif"), 9.75});
        if (l == &Label13 || l == &Label14 || l == &Label15) {
            l->setHeight(315);
        } else {
            l->setWordWrap(true);
            l->setAutoSize(true);
        }
    }
    // Label6 carries the remark tracerPoint shows under the instructions after a misplaced point.
    Label6.setVisible(false);
    Label6.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    Label6.setAlignment(forms::Alignment::Center);
    Label6.setForeColor(forms::fromBGR(0x0000FFFF));
    Label6.setBackColor(forms::fromBGR(0x00404040));
    Label6.setWordWrap(true);
    Label6.setAutoSize(true);
    // Label16 holds the closing message of the last step.
    Label16.setVisible(false);
    Label16.setBorderStyle(1);
    Label16.setWordWrap(true);
    Label16.setAutoSize(true);
    Label16.setBackColor(forms::fromBGR(0x8000000D));
    Label16.setForeColor(forms::fromBGR(0x80000018));

    Img_aspiration.Click = [this] { cliquerPoint(PointMesure::Aspiration); };
    Img_Ref.Click = [this] { cliquerPoint(PointMesure::Refoulement); };
    Img_EntDet.Click = [this] { cliquerPoint(PointMesure::EntreeDetendeur); };
    Img_SorEva.Click = [this] { cliquerPoint(PointMesure::SortieEvaporateur); };
    List1.ItemCheck = [this](int item) { List1_ItemCheck(item); };
    B_OK.Click = [this] { B_OK_Click(); };
    // Moves go through centrePixel before the readout, while a press passes its raw coordinates to
    // Picture1_MouseDown.
    Picture1.MouseMove = [this](int, int, double x, double y) {
        const PointLu c = centrePixel(Picture1, x, y);
        Picture1_MouseMove(c.x, c.y);
    };
    Picture1.MouseDown = [this](int, int, double x, double y) { Picture1_MouseDown(x, y); };
    MenuDiag134a_Fermer.Click = [this] { Unload(); };
    MenuDiag134a_Aide.Click = [this] { MenuDiag134a_Aide_Click(); };
}

// Sizes the window to the screen, loads both pictures, fills the checklist and resets all
// per-opening state.
void Diag134a::Form_Load() {
    // A step that fails (a missing picture) leaves its box empty; the next goes on.
    const forms::Screen& s = forms::screen();
    // On a screen wider than 12100 the window keeps its 12000 × 8050 size, centred across and a
    // third of the spare height down, with the diagram sized from the R134a exercise box.
    // Otherwise it fits the DepartTV window, or 12000 × 8050 without it, and the diagram takes 72
    // % of its height and 63.6 % of its width.
    if (s.Width() > 12100) {
        Move((s.Width() - 12000) / 2, (s.Height() - 8050) / 3, 12000, 8050);
        const fluids::ExerciseBox& box = fluids::fluid("R134a").box;
        Picture1.setHeight(box.height);
        Picture1.setWidth(box.width);
    } else {
        double w = 12000, h = 8050;
        if (forms::exists<DepartTV>()) {
            w = forms::form<DepartTV>().Width() * 0.9874;
            h = forms::form<DepartTV>().Height() * 0.8759;
        }
        Move(0, 0, w, h);
        Picture1.setHeight(Height() * 0.72);
        Picture1.setWidth(Width() * 0.636);
    }
    // The diagram sits on the bottom edge; Picture2 then fills the space above it, less 10.
    Picture1.Move(0, Height() - Picture1.Height());
    // User scale: x runs from gaucheDiag134a to gaucheDiag134a + largeurDiag134a and y from 0 to
    // hauteurDiag134a, the units the mouse handlers, LireDiagramme and the drawn points work in.
    Picture1.Scale(gaucheDiag134a, 0, gaucheDiag134a + largeurDiag134a, hauteurDiag134a);
    common::makeProgramFolderCurrent();
    Picture1.setPictureFile(dossierImages + etat().NomDiagramme);
    Picture2.Move(0, 0, Picture1.Width(), Height() - Picture1.Height() - 10);
    // A separate circuit picture is used on a 120-dpi screen.
    Picture2.setPictureFile(dossierImages + (forms::screen().is120Dpi()
                                                 ? QStringLiteral("TVQ12_circuit_125.bmp")
                                                 : QStringLiteral("TVQ12 circuit.bmp")));
    List1.Clear();
    for (const char* texte : textesListe)
        List1.AddItem(QString::fromUtf8(texte));
    for (forms::Image* i : {&Img_aspiration, &Img_Ref, &Img_EntDet, &Img_SorEva})
        i->setToolTipText(QStringLiteral("Cliquez"));
    L_TeEnDet.setToolTipText(QStringLiteral("Température du liquide à l'entrée du détendeur"));
    // The help menu stays off until the step that draws the scenario sets AideDiag134a and enables
    // it.
    MenuDiag134a_Aide.setEnabled(false);
    Label13.setVisible(false);
    // Every opening starts afresh: no ticks, no point awaiting confirmation, the readout live.
    aConfirmer.fill(false);
    coches.fill(false);
    confirmations = 0;
    clicAttendu = lectureFigee = false;
    derniereLecture = {};
    avisMontre_ = phaseMesures_ = attente_ = false;
    derniere_ = nullptr;
    pas_.clear();
    indice_ = 0;
}

// The DepartTV menu entry stays disabled while this window is open; Form_Unload enables it again.
void Diag134a::Form_Activate() {
    EtatSession& e = etat();
    if (forms::exists<DepartTV>()) forms::form<DepartTV>().Menu_Diag134a.setEnabled(false);
    e.Diag134aOuvert = Vrai;
    // Taken before PremiereActivation runs, so the test reflects the state the activation found.
    const bool premiere = !tentative.ActivationFaite;
    ModFluide::PremiereActivation(Exercice::Diag134a, tentative);
    e.NotationActive = Vrai;
    if (!premiere) return; // a later activation does not start the sequence again
    e.SerieEnCours = 11;
    ModFluide::Panneau(ModFluide::panneaux::Serie, QStringLiteral("11"));
    e.EtapeDiag134a = 1;
    ModFluide::Panneau(ModFluide::panneaux::Question, QStringLiteral("1"));
    // The steps are built only on a first activation, and the first is scheduled at once.
    construireSequence();
    suivant();
}

// ---- The sequence ----

void Diag134a::ajouter(double apres, std::function<void()> faire, std::function<bool()> pret) {
    // Appends a step. It runs apres seconds after the previous step finished. A step with a pret
    // test waits until that test returns true.
    pas_.push_back({apres, std::move(faire), std::move(pret)});
}

// Schedules the current step after its delay; past the last step nothing is scheduled and the
// sequence ends. The callback acts only if jeton_ still exists, the form is loaded and no close
// has bumped ouverture_ since.
void Diag134a::suivant() {
    if (indice_ >= pas_.size()) return;
    const int ouverture = ouverture_;
    forms::clock().schedule(pas_[indice_].apres, [this, ouverture, jeton = std::weak_ptr<int>(jeton_)] {
        if (jeton.lock() && Loaded() && ouverture == ouverture_) executer();
    });
}

// When pret is false the step is left in place and attente_ set, so the reprendre call from a
// later trainee action runs this same step and tests pret again.
void Diag134a::executer() {
    Pas& p = pas_[indice_];
    if (p.pret && !p.pret()) {
        attente_ = true; // no time limit: the trainee's action lets it go on
        return;
    }
    attente_ = false;
    const int ouverture = ouverture_;
    // Advanced before faire runs, so the index already names the next step when suivant is
    // reached.
    ++indice_;
    // A copy: a close during the step (from a message box) clears the steps.
    const std::function<void()> faire = p.faire;
    faire();
    // A message box inside the step may have let the window be closed meanwhile.
    if (Loaded() && ouverture == ouverture_) suivant();
}

// Acts only while a step is waiting, so a click during a timed stretch neither skips nor doubles a
// step.
void Diag134a::reprendre() {
    if (attente_) executer();
}

// A one-off delayed action outside the step list, with the same guards as suivant; it never
// advances the sequence.
void Diag134a::plus(double secondes, std::function<void()> action) {
    const int ouverture = ouverture_;
    forms::clock().schedule(secondes, [this, ouverture, action, jeton = std::weak_ptr<int>(jeton_)] {
        if (jeton.lock() && Loaded() && ouverture == ouverture_) action();
    });
}

void Diag134a::montrerLigne(forms::Label& l, const QString& texte) {
    const double top = derniere_ ? derniere_->Top() + derniere_->Height() + 100 : Label1.Top();
    l.Move(Label1.Left(), top);
    l.setWidth(Label1.Width());
    l.setForeColor(rouge);
    l.setCaption(texte);
    l.setVisible(true);
    derniere_ = &l;
}

// All times count from this call, not from each other: hidden at 1 s, shown at 1.5 s, hidden at
// 2.5 s, shown again at retour.
void Diag134a::clignoter(forms::Label& l, double retour) {
    plus(1, [&l] { l.setVisible(false); });
    plus(1.5, [&l] { l.setVisible(true); });
    plus(2.5, [&l] { l.setVisible(false); });
    plus(retour, [&l] { l.setVisible(true); });
}

void Diag134a::fait(forms::Label& l) {
    // Blue marks an instruction as done; montrerLigne shows new ones in red.
    l.setForeColor(bleu);
}

void Diag134a::dessinerPoint(double x, double y) {
    // The pen width is diametrePointCorrige, the same diameter juger uses to test whether the
    // click falls on the expected point.
    Picture1.setDrawWidth(diametrePointCorrige);
    Picture1.PSet(x, y, vert);
}

void Diag134a::dessinerLigne(double x1, double y1, double x2, double y2) {
    Picture1.setDrawWidth(2);
    Picture1.Line(x1, y1, x2, y2, jauneTrait);
    // Line gets its colour explicitly; the fore colour goes back to green for drawing that uses
    // the default.
    Picture1.setForeColor(vert);
}

// Loads the diagram again (which wipes what was drawn, the trainee's points too), then draws the
// expected points and lines in order, up to the n-th of: point 1, point 2, compression line,
// point 3, condensation line, point 4.
void Diag134a::redessiner(int jusqua) {
    // Clearing and reloading the picture also removes the trainee's own dots, leaving only the
    // expected construction.
    Picture1.Cls();
    Picture1.setPictureFile(dossierImages + etat().NomDiagramme);
    const ScenarioR134a& s = scenario;
    const PointCorrige p1 = pointCorrige(s, 1), p2 = pointCorrige(s, 2), p3 = pointCorrige(s, 3),
                       p4 = pointCorrige(s, 4);
    // Draw order: point 1, point 2, compression line, point 3, condensation line, point 4.
    // redessiner(4) draws the first four: both points, the line between them and point 3.
    const std::function<void()> traces[] = {
        [&] { dessinerPoint(p1.x, p1.y); },
        [&] { dessinerPoint(p2.x, p2.y); },
        [&] { dessinerLigne(p1.x, p1.y, p2.x, p2.y); },
        [&] { dessinerPoint(p3.x, p3.y); },
        [&] { dessinerLigne(p3.x, p3.y, p2.x, p2.y); },
        [&] { dessinerPoint(p4.x, p4.y); },
    };
    for (int i = 0; i < jusqua; ++i)
        traces[i]();
}

// Adds three steps for point k. The first arms the click and, from point 2 on, makes the readout
// live again. The second waits for the click and scores it. The third shows the remark 2 s later
// if a fault was found.
void Diag134a::tracerPoint(int k, const QString& remarque) {
    ajouter(0, [this, k] {
        clicAttendu = true;
        if (k > 1) lectureFigee = false;
    });
    ajouter(
        0,
        [this, k] {
            EtatSession& e = etat();
            // Reset so a later wait on confirmations counts from zero again.
            confirmations = 0;
            e.PointsPossibles = 10;
            const Jugement j = juger(k);
            e.PointsGagnes = static_cast<qint16>(j.points);
            ModFluide::CompterPoints();
            // Set for any fault other than Aucune, even one without a message below, so the remark
            // step still shows Label6.
            avisMontre_ = j.faute != Faute::Aucune;
            if (j.faute == Faute::Pression)
                forms::MsgBox(
                    QStringLiteral("N'oubliez pas que le manomètre donne la pression relative, alors que "
                                   "sur le diagramme il s'agit de la pression absolue. Vous ferez "
                                   "sûrement mieux la prochaine fois."),
                    forms::vbInformation, QStringLiteral("Information"));
            else if (j.faute == Faute::Enthalpie)
                forms::MsgBox(
                    QStringLiteral("L'enthalpie de ce point ne correspond pas à la valeur attendue."),
                    forms::vbInformation, QStringLiteral("Information"));
        },
        [this] { return confirmations == 1; });
    ajouter(2, [this, remarque] {
        if (!avisMontre_) return;
        Label6.Move(Label1.Left(), 7480);
        Label6.setWidth(Label1.Width() - 60);
        Label6.setCaption(remarque);
        Label6.setVisible(true);
    });
}

// Rebuilds the step list from scratch and restarts at step 0.
void Diag134a::construireSequence() {
    EtatSession& e = etat();
    pas_.clear();
    indice_ = 0;
    // 1 to 3: the introduction.
    ajouter(1, [this] {
        Label1.Move(Picture2.Left() + Picture2.Width() + 90, 70);
        Label1.setWidth(Width() - Picture2.Width() - 110);
        Label1.setForeColor(rouge);
        Label1.setCaption(QStringLiteral("Vous devez tracer le cycle frigorifique du circuit ci-contre."));
        Label1.setVisible(true);
        derniere_ = &Label1;
    });
    ajouter(1, [this] { Label1.setVisible(false); });
    ajouter(0.5, [this] { Label1.setVisible(true); });
    ajouter(4, [this] { fait(Label1); });
    ajouter(2, [this] {
        montrerLigne(
            Label2,
            QStringLiteral(
                "Observez le schéma et cliquez sur les endroits où vous souhaitez faire des mesures."));
    });
    ajouter(1, [this] { Label2.setVisible(false); });
    ajouter(0.5, [this] { Label2.setVisible(true); });
    // 4: the scenario is drawn and the measuring points come alive.
    ajouter(2.5, [this, &e] {
        e.AideDiag134a = 1;
        MenuDiag134a_Aide.setEnabled(true);
        forms::Randomize();
        // Rnd lies in [0, 1), so the draw is 1 to 4: Rnd = 0.73 gives floor(2.92) + 1 = 3.
        e.NumeroTirage = static_cast<qint16>(std::floor(4 * forms::Rnd()) + 1);
        scenario = scenarioR134a(e.NumeroTirage);
        for (forms::Image* i : {&Img_aspiration, &Img_Ref, &Img_EntDet, &Img_SorEva})
            i->setEnabled(true);
        Label13.Move(Label1.Left(), Label2.Top() + Label2.Height() + 300);
        Label13.setWidth(Label1.Width());
        Label13.setForeColor(rouge);
        Label13.setCaption(QStringLiteral("Pour l'aide cliquez sur \" ? \""));
        // 5: the help line comes after 50 s of measuring, and stays until the phase is over.
        phaseMesures_ = true;
        // The help line appears only if the measuring phase is still running 50 s later.
        plus(50, [this] {
            if (phaseMesures_) Label13.setVisible(true);
        });
    });
    // Waits for four confirmations from B_OK_Click, one per measuring point, since each image is
    // disabled once clicked; then it ends the measuring phase.
    ajouter(
        0, [this] { phaseMesures_ = false; }, [this] { return confirmations >= 4; });
    // 6 and 7.
    ajouter(0, [this] { confirmations = 0; });
    ajouter(1, [this] { Label13.setVisible(false); });
    ajouter(1, [this] { fait(Label2); });
    ajouter(1, [this, &e] {
        e.EtapeDiag134a = 2;
        ModFluide::Panneau(ModFluide::panneaux::Question, QStringLiteral("2"));
    });
    ajouter(1, [this] {
        Label2.setForeColor(rouge);
        Label2.setCaption(
            QStringLiteral("Bien, maintenant que vous connaissez les pressions et les températures "
                           "nécessaires, vous pouvez tracer le cycle frigorifique."));
        Label2.setVisible(true);
    });
    ajouter(2, [this] { Label2.setVisible(false); });
    ajouter(1, [this] { Label2.setVisible(true); });
    ajouter(3, [this] { fait(Label2); });
    // 8 to 10: point 1.
    ajouter(0, [this] {
        montrerLigne(Label3,
                     QStringLiteral("Procédons par étape. Commencez par cliquer sur le point représentatif "
                                    "de l'aspiration du compresseur."));
        clignoter(Label3);
    });
    tracerPoint(1, QStringLiteral("Remarquez le placement correct du point d'aspiration"));
    ajouter(2, [this, &e] {
        redessiner(1);
        e.EtapeDiag134a = 3;
        ModFluide::Panneau(ModFluide::panneaux::Question, QStringLiteral("3"));
    });
    // 11 to 13: point 2.
    ajouter(1, [this] { fait(Label3); });
    ajouter(1, [this] {
        montrerLigne(Label5,
                     QStringLiteral("Bien, cliquez maintenant sur le point représentatif du refoulement du "
                                    "compresseur."));
        clignoter(Label5);
    });
    // Hides the previous point's remark once the next instruction has started blinking.
    ajouter(2, [this] { Label6.setVisible(false); });
    tracerPoint(2, QStringLiteral("Remarquez le placement correct du point de refoulement"));
    ajouter(2, [this] { redessiner(2); });
    // 14: the compression line.
    ajouter(2, [this] { fait(Label5); });
    ajouter(1, [this] {
        montrerLigne(Label10, QStringLiteral("Traçons l'évolution de la vapeur à travers le compresseur"));
        clignoter(Label10);
    });
    ajouter(4, [this, &e] {
        // The compression line joins the scenario's suction and discharge states.
        dessinerLigne(scenario.h1, scenario.y1, scenario.h2, scenario.y2);
        e.EtapeDiag134a = 4;
        ModFluide::Panneau(ModFluide::panneaux::Question, QStringLiteral("4"));
    });
    // 15 to 17: point 3.
    ajouter(3, [this] { fait(Label10); });
    ajouter(1, [this] {
        montrerLigne(
            Label8, QStringLiteral("Continuez en cliquant sur le point représentant l'entrée du détendeur."));
        clignoter(Label8);
    });
    ajouter(2, [this] { Label6.setVisible(false); });
    tracerPoint(3, QStringLiteral("Remarquez le placement correct de l'entrée du détendeur"));
    ajouter(2, [this] { redessiner(4); });
    // 18: the condensation line.
    ajouter(3, [this] { fait(Label8); });
    ajouter(1, [this] {
        montrerLigne(Label11, QStringLiteral("Traçons la ligne de condensation"));
        clignoter(Label11);
    });
    ajouter(4, [this, &e] {
        // Condensation is drawn at the discharge level y2, from h3 to h2.
        dessinerLigne(scenario.h3, scenario.y2, scenario.h2, scenario.y2);
        e.EtapeDiag134a = 5;
        ModFluide::Panneau(ModFluide::panneaux::Question, QStringLiteral("5"));
    });
    // 19 to 21: point 4.
    ajouter(3, [this] { fait(Label11); });
    ajouter(1, [this] {
        montrerLigne(Label12, QStringLiteral(
                                  "Continuez en cliquant sur le point représentant la sortie du détendeur."));
        clignoter(Label12, 3.5);
    });
    ajouter(5, [this] { Label6.setVisible(false); });
    tracerPoint(4, QStringLiteral("Remarquez le placement correct de la sortie du détendeur"));
    ajouter(2, [this] { redessiner(6); });
    // 22 to 25: the last two lines and the end.
    ajouter(3, [this] { fait(Label12); });
    ajouter(1, [this] {
        montrerLigne(Label13, QStringLiteral("Traçons la ligne de détente"));
        clignoter(Label13);
    });
    ajouter(3, [this] {
        // The expansion line is vertical at h3, from the condensing level y2 down to the
        // evaporating level y1.
        dessinerLigne(scenario.h3, scenario.y2, scenario.h3, scenario.y1);
        Label6.setVisible(false);
    });
    ajouter(3, [this] { fait(Label13); });
    ajouter(2, [this] {
        montrerLigne(Label14, QStringLiteral("Traçons la ligne d'évaporation"));
        clignoter(Label14);
    });
    // Evaporation at level y1 closes the cycle between h3 and h1.
    ajouter(3, [this] { dessinerLigne(scenario.h1, scenario.y1, scenario.h3, scenario.y1); });
    ajouter(3, [this] { fait(Label14); });
    ajouter(2, [this] {
        montrerLigne(Label15, QStringLiteral("Parfait, vous avez tracé le cycle frigorifique"));
        clignoter(Label15);
    });
    // The last step: it marks the exercise finished, and suivant schedules nothing after it.
    ajouter(7, [this, &e] {
        Label16.Move(Label1.Left(), Label15.Top() + Label15.Height());
        Label16.setWidth(Label1.Width() - 20);
        Label16.setCaption(
            QStringLiteral("Vous venez de terminer cette série. Cliquez sur fermer pour continuer."));
        Label16.setVisible(true);
        e.Diag134aTermine = Vrai;
    });
}

// ---- The trainee's actions ----

forms::Image& Diag134a::point(PointMesure p) {
    // Maps a measuring point to its image; any value other than the first three gives the
    // evaporator-outlet image.
    switch (p) {
    case PointMesure::Aspiration:
        return Img_aspiration;
    case PointMesure::EntreeDetendeur:
        return Img_EntDet;
    case PointMesure::Refoulement:
        return Img_Ref;
    default:
        return Img_SorEva;
    }
}

// Flags the point as awaiting OK, opens the checklist 320 to the right of and below the image
// within Picture2, and hides the image so the point cannot be taken twice.
void Diag134a::cliquerPoint(PointMesure p) {
    // The frame serves one point at a time: another point is not taken while it is open.
    if (Frame1.Visible()) return;
    forms::Image& i = point(p);
    aConfirmer[static_cast<std::size_t>(p)] = true;
    Frame1.Move(i.Left() + 320 + Picture2.Left(), i.Top() + 320 + Picture2.Top());
    Frame1.setCaption(QStringLiteral("Sélectionnez"));
    Frame1.setVisible(true);
    List1.setVisible(true);
    i.setEnabled(false);
    i.setVisible(false);
}

void Diag134a::B_OK_Click() {
    // Takes the first flagged point; since cliquerPoint refuses while the frame is open, at most
    // one is flagged. With none flagged, OK does nothing.
    int n = -1;
    for (int i = 0; i < 4; ++i)
        if (aConfirmer[static_cast<std::size_t>(i)]) {
            n = i;
            break;
        }
    if (n < 0) return;
    aConfirmer[static_cast<std::size_t>(n)] = false;
    const auto p = static_cast<PointMesure>(n);
    // Scored from the ticks before they are cleared below.
    const int score = scoreCoches(p, coches);
    const ScenarioR134a& s = scenario;
    auto montrer = [](forms::Label& l, forms::Line& ligne, const QString& texte) {
        l.setAutoSize(true);
        l.setCaption(texte);
        l.setVisible(true);
        ligne.setVisible(true);
    };
    const QString b = QStringLiteral(" b"), c = QStringLiteral(" °C");
    switch (p) {
    case PointMesure::Aspiration:
        // Pressures are shown as the gauge gives them, relative, in bar.
        montrer(L_PreAsp, Line1, forms::StrSingle(s.aspirationRelative) + b);
        montrer(L_TemAsp, Line2, forms::StrSingle(s.temperatureAspiration) + c);
        break;
    case PointMesure::Refoulement:
        montrer(L_PrRef, Line4, forms::StrSingle(s.refoulementRelative) + b);
        montrer(L_TeRef, Line5, forms::StrSingle(s.temperatureRefoulement) + c);
        break;
    case PointMesure::EntreeDetendeur:
        montrer(L_TeEnDet, Line3, forms::StrSingle(s.temperatureLiquide) + c);
        break;
    case PointMesure::SortieEvaporateur:
        montrer(L_TeSoEv, Line6, forms::StrSingle(s.temperatureSortieEvaporateur) + c);
        break;
    }
    // Counted toward the four confirmations the measuring step waits for.
    ++confirmations;
    EtatSession& e = etat();
    e.PointsPossibles = 10;
    e.PointsGagnes = static_cast<qint16>(score);
    ModFluide::CompterPoints();
    Frame1.setVisible(false);
    // Unticking fires List1_ItemCheck, which clears coches too, so the next point starts with no
    // ticks.
    for (int i = 0; i < List1.ListCount(); ++i)
        List1.setSelected(i, false);
    // Lets the measuring step go on if it is waiting on its fourth confirmation.
    reprendre();
}

void Diag134a::List1_ItemCheck(int item) {
    // The flag follows the tick, also when code unticks it.
    if (item >= 0 && item < static_cast<int>(coches.size()))
        coches[static_cast<std::size_t>(item)] = List1.Selected(item);
}

void Diag134a::Picture1_MouseMove(double x, double y) {
    // While frozen the readout keeps the click's values in derniereLecture, which juger uses.
    if (lectureFigee) return;
    derniereLecture = LireDiagramme(x, y);
    L_Pression.setCaption("P = " + forms::StrSingle(derniereLecture.pression) + " bar");
    L_Enthalpie.setCaption("h = " + QString::number(derniereLecture.enthalpie) + " kJ/kg");
}

// Judges point k from the last reading. The coverage flag says whether a dot of
// diametrePointCorrige at the expected position covers where the trainee clicked.
Jugement Diag134a::juger(int k) const {
    const PointCorrige p = pointCorrige(scenario, k);
    return JugerPoint(
        scenario, k, derniereLecture,
        forms::DotCovers(Picture1, p.x, p.y, diametrePointCorrige, derniereLecture.x, derniereLecture.y));
}

void Diag134a::Picture1_MouseDown(double x, double y) {
    // Presses are ignored unless a tracerPoint step has armed the click, so each point takes one
    // click.
    if (!clicAttendu) return;
    dessinerPoint(x, y);
    clicAttendu = false;
    // The readout keeps the values by which the point is judged.
    lectureFigee = true;
    // Meets the judging step's wait for confirmations == 1.
    confirmations = 1;
    reprendre();
}

// Help works only after the scenario step. It reveals the smiling face on the first measuring
// image, in this order, that is still enabled, i.e. not yet clicked. With none left it neither
// shows anything nor costs a point.
void Diag134a::MenuDiag134a_Aide_Click() {
    EtatSession& e = etat();
    if (e.AideDiag134a != 1) return;
    for (PointMesure p : {PointMesure::Aspiration, PointMesure::EntreeDetendeur, PointMesure::Refoulement,
                          PointMesure::SortieEvaporateur}) {
        forms::Image& i = point(p);
        if (!i.Enabled()) continue;
        i.setPicture(visageAide());
        i.setVisible(true);
        // The help costs a point only when it shows one.
        e.PointsActuels = common::sub16(e.PointsActuels, 1);
        return;
    }
}

void Diag134a::Form_Unload(int&) {
    // Pending callbacks from suivant and plus compare against ouverture_ and find it changed.
    ++ouverture_; // nothing of this opening's sequence acts after the close
    pas_.clear();
    indice_ = 0;
    attente_ = false;
    if (forms::exists<DepartTV>()) forms::form<DepartTV>().Menu_Diag134a.setEnabled(true);
    // Hands the attempt to ModFluide's close handling for this exercise.
    ModFluide::Fermeture(Exercice::Diag134a, tentative);
}

} // namespace refrigerants
