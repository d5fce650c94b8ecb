/*
 * Builds the air-conditioning circuit window and runs its animation, clock, thermometer and
 * gauges. The constructor lays out the circuit picture, the animated parts, the gauge readouts and
 * the draggable thermometer, builds the eleven questions and wires the four timers and two
 * buttons. Form_Load picks the picture set by screen density, draws a random range into the
 * session model and starts the minute clock. Timer1 drives the animation and the clock, and
 * signals the end once after the eleventh validated answer. Timer2 turns the session's model into
 * the thermometer and gauge readings. The mouse handlers drag the thermometer using the session
 * flag GlisserThermometre and the offsets taken at mouse-down.
 */
#include "basics/circlim.h"

#include "basics/circlim2.h"
#include "basics/diaptemeva.h"
#include "basics/etatsession.h"
#include "basics/kmgene.h"
#include "basics/modgene.h"
#include "basics/textes.h"
#include "common/paths.h"
#include "common/score.h"
#include "forms/clock.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/random.h"
#include "forms/screen.h"

#include <cmath>

namespace basics {
namespace {

const forms::Color kJaune = forms::RGB(255, 255, 0), kNoir = forms::RGB(0, 0, 0);

// Stretching makes each picture fill the box given here, whatever the pixel size of the file later
// loaded into it.
void placerImage(forms::Image& image, double left, double top, double width, double height,
                 const QString& fichier) {
    image.setPictureFile(fichier);
    image.setStretch(true);
    image.Move(left, top, width, height);
}

// Gauge readouts start at 0 and hidden. B_Manos_Click shows them, and Timer2 updates them only
// after that.
void etiquetteManometre(forms::Label& l, double left, double top, forms::Color fond) {
    l.Move(left, top, 600, 255);
    l.setCaption(QStringLiteral("0"));
    l.setAlignment(forms::Alignment::Center);
    l.setBorderStyle(1);
    l.setForeColor(kJaune);
    l.setBackColor(fond);
    l.setVisible(false);
}

// Returns whether the file was read. On failure the image keeps the picture it already had.
bool chargerSiPossible(forms::Image& image, const QString& fichier) {
    bool ok = false;
    const forms::Picture p = forms::LoadPicture(fichier, &ok);
    if (ok) image.setPicture(p);
    return ok;
}

} // namespace

CirClim::CirClim() {
    setMDIChild(true);
    setName(QStringLiteral("CirClim"));
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setClientSize(12000, 8175);
    setBackColor(forms::RGB(90, 90, 180));
    // Stays the hourglass until a question waits. Timer1 then switches to the custom pointer
    // loaded on the next line.
    setMousePointer(forms::MousePointer::Hourglass);
    setMouseIcon(forms::LoadPicture(QStringLiteral("\\ImPalundre\\Viseur.png")));
    bool ok = false;
    const forms::Picture fond = forms::LoadPicture(QStringLiteral("\\ImPalundre\\CirClimUH.bmp"), &ok);
    // Without its picture the window shows only its back colour.
    if (ok) setPicture(fond);

    placerImage(ImComUH1, 6530, 2895, 1800, 1680, QStringLiteral("\\ImPalundre\\comUH2.bmp"));
    placerImage(ImVenCen1, 2381, 3434, 675, 675, QStringLiteral("\\ImPalundre\\VenCen1.bmp"));
    placerImage(ImVenCen2, 3120, 3480, 675, 675, QStringLiteral("\\ImPalundre\\VenCen2.bmp"));
    placerImage(ImVenCon, 8400, 2280, 1575, 810, QStringLiteral("\\ImPalundre\\VeCoCl.bmp"));
    placerImage(ImRubCons, 1480, 1410, 780, 165, QStringLiteral("\\ImPalundre\\RubanCons.bmp"));
    placerImage(ImMano2, 5470, 2050, 1035, 3120, QStringLiteral("\\ImPalundre\\Manomètres.bmp"));
    // Hidden and disabled until the gauges are mounted with B_Manos.
    ImMano2.setVisible(false);
    ImMano2.setEnabled(false);

    for (forms::Label* t : {&LabCirClim, &LabCirClimHom}) {
        t->setCaption(QStringLiteral("Climatiseur Individuel"));
        t->setFont({QStringLiteral("MS Sans Serif"), 18, true, true});
        t->setBackStyle(forms::BackStyle::Transparent);
        t->setAlignment(forms::Alignment::Center);
        t->setAutoSize(true);
    }
    LabCirClim.setForeColor(forms::RGB(255, 0, 0));
    LabCirClim.Move(7970, 30);
    LabCirClimHom.setForeColor(forms::RGB(0, 0, 255));
    LabCirClimHom.Move(7980, 20);
    // Holds the randomly drawn range that Form_Load writes. It is never shown.
    Label3.Move(360, 2280);
    Label3.setAutoSize(true);
    Label3.setVisible(false);

    Shape1.Move(870, 4940, 3270, 700);
    Shape1.setBackStyle(1);
    Shape1.setBackColor(forms::RGB(255, 255, 255));
    Shape1.setBorderColor(forms::RGB(192, 192, 192));
    Shape1.setBorderWidth(2);
    LaConseil.Move(920, 4980, 3170, 600);
    LaConseil.setForeColor(forms::RGB(0, 0, 64));
    LaConseil.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    LaConseil.setBackStyle(forms::BackStyle::Transparent);
    LaConseil.setWordWrap(true);
    LaConseil.setAutoSize(true);
    Label1.Move(9360, 6000, 2500, 600);
    Label1.setForeColor(forms::RGB(255, 255, 192));
    Label1.setBackColor(kNoir);
    Label1.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label1.setBorderStyle(1);
    Label1.setWordWrap(true);
    Label1.setAutoSize(true);
    Label1.setVisible(false);

    B_Valid.setStyle(forms::ButtonStyle::Graphical);
    B_Valid.setBackColor(forms::RGB(192, 192, 192));
    B_Valid.setPicture(forms::LoadPicture(QStringLiteral("\\ImPalundre\\V.bmp")));
    B_Valid.Move(2800, 5800, 300, 300);
    B_Valid.setEnabled(false);
    B_Valid.setVisible(false);
    B_Manos.setStyle(forms::ButtonStyle::Graphical);
    B_Manos.setPicture(forms::LoadPicture(QStringLiteral("\\ImPalundre\\Manos.bmp")));
    B_Manos.setCaption(QStringLiteral("Montage manomètres"));
    B_Manos.Move(0, 0, 980, 1170);

    etiquetteManometre(LaTemEvap, 4920, 2000, forms::RGB(0, 0, 128));
    etiquetteManometre(LaBP, 4920, 2250, forms::RGB(0, 0, 128));
    etiquetteManometre(LaTemCond, 6220, 2000, forms::RGB(128, 0, 0));
    etiquetteManometre(LaHP, 6220, 2250, forms::RGB(128, 0, 0));

    Shape2.Move(0, 4940, 870, 680);
    Shape2.setBackStyle(1);
    Shape2.setBackColor(forms::RGB(224, 224, 224));
    Shape2.setBorderColor(forms::RGB(128, 128, 128));
    Shape2.setBorderWidth(3);

    PiTheEle.setBorderStyle(0);
    PiTheEle.setAutoSize(true);
    PiTheEle.setBackColor(kNoir);
    PiTheEle.Move(80, 5120, 615, 330);
    PiTheEle.setPictureFile(QStringLiteral("\\ImPalundre\\TherElec.bmp"));
    // Disabled, so the drag is left to the form's mouse handlers, which test whether a press falls
    // inside this box.
    PiTheEle.setEnabled(false);
    PiTheEle.setMouseIcon(forms::LoadPicture(QStringLiteral("\\ImPalundre\\MainOuverte.png")));
    PiTheEle.setMousePointer(forms::MousePointer::Custom);
    for (forms::Label* l : {&LaTerElec, &Label5}) {
        l->setForeColor(kJaune);
        l->setBackColor(kNoir);
        l->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    }
    LaTerElec.Move(50, 75, 290, 230);
    LaTerElec.setCaption(QStringLiteral("00"));
    LaTerElec.setAlignment(forms::Alignment::Center);
    Label5.Move(330, 75, 210, 230);
    Label5.setCaption(QStringLiteral("°C"));
    Label5.setAutoSize(true); // 210 twips cut the "C" by a pixel

    // The questions are built before ZOrder is called, so the thermometer, brought to the front
    // afterwards, passes over their labels and boxes.
    creerQuestions();
    PiTheEle.ZOrder(0); // the thermometer passes over everything

    Timer1.setInterval(30);
    Timer2.setInterval(102);
    Timer3.setInterval(850);
    Timer4.setInterval(300);
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };
    B_Valid.Click = [this] { B_Valid_Click(); };
    B_Manos.Click = [this] { B_Manos_Click(); };
}

CirClim::~CirClim() = default;

void CirClim::Form_Load() {
    EtatSession& e = etat();
    ModGene::PlacerExercice(*this);
    // The program folder is made current before chargerImages reads pictures under CheminImages_.
    common::makeProgramFolderCurrent();
    CheminImages_ = QStringLiteral("\\ImPalundre\\");
    chargerImages();
    // The second blower frame is laid on the first, so the two frames that animer alternates show
    // in the same place.
    ImVenCen2.Move(ImVenCen1.Left(), ImVenCen1.Top());

    ReponsesValidees_ = 0;
    LaConseil.setCaption(Texte(25));

    forms::Randomize();
    // A range from 0 to 9: an Rnd of 0.734 gives 7. Stored in ModeleClim, from which the
    // thermometer, the gauges and the expected answers are read.
    const int gamme = int(std::floor(forms::Rnd() * 10));
    Label3.setCaption(QString::number(gamme));
    e.ModeleClim.Gamme = qint16(gamme);

    // The clock starts at load, in whole seconds of the tick count.
    SecondesDebutMinute_ = forms::TickCount() / 1000;
    e.PointsPossibles = 10;
    // CirClim2's load disables this toolbar button again.
    if (forms::exists<KMgene>()) forms::form<KMgene>().Toolbar1.Buttons(3).setEnabled(true);
}

// The larger set on screens of 120 dpi; elsewhere the pictures the window was made with stay for
// the background, the condenser fan, the ribbon and the gauges. A picture that cannot be read
// leaves the one before it.
void CirClim::chargerImages() {
    const auto image = [this](const char* nom) { return CheminImages_ + QString::fromUtf8(nom); };
    if (forms::screen().is120Dpi()) {
        bool ok = false;
        const forms::Picture fond = forms::LoadPicture(image("CirClimUH_125.bmp"), &ok);
        if (ok) setPicture(fond);
        chargerSiPossible(ImComUH1, image("comUH2_125.bmp"));
        PiTheEle.setPictureFile(image("TherElec_125.bmp"));
        chargerSiPossible(ImVenCen1, image("VenCen1_125.bmp"));
        chargerSiPossible(ImVenCen2, image("VenCen2_125.bmp"));
        chargerSiPossible(ImVenCon, image("VeCoCl_125.bmp"));
        chargerSiPossible(ImRubCons, image("RubanCons_125.bmp"));
        chargerSiPossible(ImMano2, image("Manomètres_125.bmp"));
        // In the larger set the gauge picture is moved 10 lower.
        ImMano2.setTop(ImMano2.Top() + 10);
    } else {
        chargerSiPossible(ImComUH1, image("comUH2.bmp"));
        chargerSiPossible(ImVenCen1, image("VenCen1.bmp"));
        chargerSiPossible(ImVenCen2, image("VenCen2.bmp"));
        PiTheEle.setPictureFile(image("TherElec.bmp"));
    }
    // Set again after the pictures, so the colour is the same whichever set was loaded.
    setBackColor(forms::RGB(90, 90, 180));
}

void CirClim::Form_Activate() {
    etat().CirClimOuvert = Vrai;
}

void CirClim::Form_Unload(int&) {
    // Clearing GlisserThermometre ends a drag left in progress. The open flag is read by the about
    // box.
    etat().CirClimOuvert = Faux;
    etat().GlisserThermometre = Faux;
    forms::release<CirClim>();
}

// A click on the background takes the information picture away.
void CirClim::Form_Click() {
    etat().InfoAffichee = Faux;
    // Closing the picture and clearing InfoAffichee lets majQuestionEnCours stop holding the next
    // question back.
    if (forms::exists<DiapTemEva>() && forms::form<DiapTemEva>().Loaded()) forms::form<DiapTemEva>().Unload();
    majQuestionEnCours();
}

void CirClim::Timer1_Timer() {
    EtatSession& e = etat();
    animer();
    horloge();
    // Timer1 keeps firing every 30 ms, so FinSignalee_ makes the end be signalled only once.
    if (ReponsesValidees_ >= 11 && !FinSignalee_) {
        FinSignalee_ = true;
        ModGene::ActiverSuite();
        e.EtapeExercice = 2;
    }
    majQuestionEnCours();
    const forms::MousePointer p =
        e.QuestionEnCours ? forms::MousePointer::Custom : forms::MousePointer::Hourglass;
    // The pointer is set only when it changes, not on every 30 ms tick.
    if (MousePointer() != p) setMousePointer(p);
    if (e.AfficherValeurs) afficherValeurs();
}

// The blower runs in four phases, one a tick: 0 hides frame 1, 1 shows frame 2, 2 hides frame 2
// and 3 shows frame 1. The condenser fan and the ribbon show opposite states each tick. After 120
// ticks, about 3.6 s at 30 ms, the outdoor unit's second picture is loaded once; from then on the
// unit blinks every tick.
void CirClim::animer() {
    switch (PhaseVentilateur_) {
    case 0:
        ImVenCen1.setVisible(false), PhaseVentilateur_ = 1;
        break;
    case 1:
        ImVenCen2.setVisible(true), PhaseVentilateur_ = 2;
        break;
    case 2:
        ImVenCen2.setVisible(false), PhaseVentilateur_ = 3;
        break;
    default:
        ImVenCen1.setVisible(true), PhaseVentilateur_ = 0;
        break;
    }
    // The ribbon takes the fan's old state while the fan takes the reverse, so exactly one of the
    // two shows.
    const bool ventilateur = ImVenCon.Visible();
    ImVenCon.setVisible(!ventilateur);
    ImRubCons.setVisible(ventilateur);
    if (CompteAnimation_ < 120) {
        ++CompteAnimation_;
    } else if (CompteAnimation_ == 120) {
        // Without its picture the outdoor unit keeps the one it has, and blinks all the same.
        chargerSiPossible(ImComUH1,
                          CheminImages_ + (forms::screen().is120Dpi() ? QStringLiteral("ComUH1_125.bmp")
                                                                      : QStringLiteral("ComUH1.bmp")));
        CompteAnimation_ = 121;
    } else {
        ImComUH1.setVisible(!ImComUH1.Visible());
    }
}

// Whole seconds of a 64-bit monotonic tick count: no wrap after weeks of uptime, and the 16-bit
// seconds stop at their limit.
void CirClim::horloge() {
    EtatSession& e = etat();
    // The exercise ended with its eleventh answer: a trainee who leaves it open loses nothing.
    if (ReponsesValidees_ >= 11) return;
    const qint64 maintenant = forms::TickCount() / 1000;
    // The difference is saturated to 16 bits so the seconds stop at their limit instead of
    // wrapping.
    e.SecondesEcoulees = common::sat16(maintenant - SecondesDebutMinute_);
    // Past 60 s the minute's start moves on by 60: with a start of 1000 and a tick second of 1061,
    // the elapsed time is 61, the start becomes 1060, the seconds 1 and the minutes one more.
    if (e.SecondesEcoulees > 60) {
        SecondesDebutMinute_ += 60;
        e.SecondesEcoulees = qint16(e.SecondesEcoulees - 60);
        MinutesEcoulees_ = common::add16(MinutesEcoulees_, 1);
        // From the fourth minute on, each new minute takes one point from PointsActuels.
        if (MinutesEcoulees_ > 3) e.PointsActuels = common::sub16(e.PointsActuels, 1);
    }
    // The panel callback is optional and is called only when it is set.
    if (ReponsesValidees_ < 11 && e.Fenetre.panneau) {
        e.Fenetre.panneau(ModGene::panneaux::Minutes, QString::number(MinutesEcoulees_));
        e.Fenetre.panneau(ModGene::panneaux::Secondes, QString::number(e.SecondesEcoulees));
    }
}

// Runs on every Timer1 tick while AfficherValeurs is set, so each box, button and label is written
// only when it differs. Every box gets its expected value in the right-answer colour. The advice
// and its frames give way to the message in Label1.
void CirClim::afficherValeurs() {
    for (int n = 1; n <= 11; ++n) {
        forms::TextBox& b = Reponse(n);
        const QString valeur = QString::number(Attendue(n));
        if (b.Text() != valeur) b.setText(valeur);
        if (b.BackColor() != forms::QBColor(CouleurJuste_)) b.setBackColor(forms::QBColor(CouleurJuste_));
    }
    if (B_Valid.Visible()) B_Valid.setVisible(false);
    if (!Label1.Visible()) {
        Label1.setCaption(Texte(27));
        Label1.setVisible(true);
        Shape1.setVisible(false);
        Shape2.setVisible(false);
        LaConseil.setVisible(false);
    }
    forms::loadedForm<CirClim2>(); // once loaded, nothing more
}

// --- The thermometer and the gauges ---

void CirClim::Form_MouseDown(int, int, double x, double y) {
    const double l = PiTheEle.Left(), t = PiTheEle.Top();
    // The press must fall strictly inside the thermometer. The offsets keep the grabbed point
    // under the pointer as it moves.
    if (l < x && x < l + PiTheEle.Width() && t < y && y < t + PiTheEle.Height()) {
        etat().GlisserThermometre = Vrai;
        DecalageX_ = forms::CInt(x - l);
        DecalageY_ = forms::CInt(y - t);
    }
}

void CirClim::Form_MouseMove(int, int, double x, double y) {
    double l = PiTheEle.Left(), t = PiTheEle.Top();
    // The thermometer follows the pointer only while dragging and while the pointer lies between
    // 300 and 11500 across and 300 and 5450 down. With an offset of 200, a pointer at 6000 puts
    // the left edge at 5800.
    if (300 < x && x < 11500 && 300 < y && y < 5450 && etat().GlisserThermometre) {
        l = x - DecalageX_;
        t = y - DecalageY_;
    }
    // Whether or not it moved, the left edge is held between 30 and 11300. The top is held at 50
    // or more and is pulled back once it passes 5400.
    if (l < 30) {
        l = 30;
    } else if (l > 11300) {
        l = 11300;
    }
    if (t < 50) {
        t = 50;
    } else if (t > 5400) {
        t = 5350;
    }
    if (l != PiTheEle.Left() || t != PiTheEle.Top()) PiTheEle.Move(l, t);
}

void CirClim::Form_MouseUp(int, int, double, double) {
    etat().GlisserThermometre = Faux;
}

void CirClim::Timer2_Timer() {
    const EtatSession& e = etat();
    // Nothing moves while no question waits.
    if (!e.QuestionEnCours) return;
    // The reading comes from the thermometer's position and the session's model.
    thermometre_.Pas(PiTheEle.Left(), PiTheEle.Top(), e.ModeleClim);
    // Once the thermometer is put away, its last reading stays on screen.
    if (!thermometre_.ThermometreRange) {
        const QString lue = QString::number(thermometre_.Affiche);
        if (LaTerElec.Caption() != lue) LaTerElec.setCaption(lue);
    }
    // The gauges follow the model only once they are mounted.
    if (!ManosMontes_) return;
    manometres_.Pas(e.ModeleClim);
    const auto montrer = [](forms::Label& l, const QString& texte) {
        if (l.Caption() != texte) l.setCaption(texte);
    };
    montrer(LaTemEvap, manometres_.TexteTemEvap());
    montrer(LaBP, manometres_.TexteBP());
    montrer(LaTemCond, manometres_.TexteTemCond());
    montrer(LaHP, manometres_.TexteHP());
}

// Mounting is one-way: the button hides itself, and ManosMontes_ is never cleared in this window.
void CirClim::B_Manos_Click() {
    B_Manos.setVisible(false);
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&ImMano2, &LaTemEvap, &LaTemCond, &LaBP, &LaHP})
        c->setVisible(true);
    ManosMontes_ = true;
}

} // namespace basics
