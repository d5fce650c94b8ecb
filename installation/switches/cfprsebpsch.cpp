/*
 * Builds the terminal zones from the schemabp table and runs the wiring exercise through the three
 * stages held in Etape. A click goes to Image_MouseDown, which either holds a first terminal or
 * looks up a route from the held one. tracer draws that route, and NoterConnexion books the
 * attempt through etape_, sets its flag in ConnexionFaite and advances the stage. Every second,
 * Timer1_Timer reads those flags: it ends the exercise once all 44 are set, marks flags that
 * follow from others, and drives the help button and the blinking example. AfficherDefaut and
 * zoneMessage show timed pictures during an attempt.
 */
#include "installation/switches/cfprsebpsch.h"

#include "common/paths.h"
#include "common/score.h"
#include "forms/app.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/vestramo.h"
#include "installation/switches/schemabp.h"

#include <algorithm>

namespace installation {

namespace {

namespace s = schemabp;

} // namespace

CfPrSeBPsch::CfPrSeBPsch() {
    setName(QStringLiteral("CfPrSeBPsch"));
    setCaption(QStringLiteral("  Pressostat sécurité BP : câblage"));
    setBorderStyle(forms::Border::SizableToolWindow);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setBackColor(forms::RGB(227, 232, 231));
    // Its load gives it this size; it has it from the start, so that it is centred with it.
    setWidth(12000);
    setHeight(8900);

    // Zones are numbered 1 to kNombreZones, and Image(n) reads zones_[n - 1]. They start disabled;
    // Form_Activate enables three of them in the introduction and all of them for the wiring.
    for (int n = 1; n <= s::kNombreZones; ++n) {
        zones_.push_back(std::make_unique<forms::Image>(this));
        forms::Image& z = *zones_.back();
        const s::Borne& b = s::borne(n);
        z.Move(b.left, b.top, b.width, b.height);
        z.setStretch(true);
        z.setEnabled(false);
        // A zone gets a tool tip only when the first character of its table text is not zero.
        if (*b.infobulle) z.setToolTipText(QString::fromUtf8(b.infobulle));
        // The lambda captures the zone's number, so one handler serves every zone.
        z.MouseDown = [this, n](int, int, double, double) { Image_MouseDown(n); };
    }

    ImCC.Move(105, 4935, 225, 225);
    Picture1.Move(8670, 0, 3220, 3900);
    Picture1.setBackColor(forms::RGB(224, 224, 224));
    Label1.Move(9250, 7350, 2100, 300);
    Label1.setCaption(QStringLiteral("Reste 3 connexions"));
    Label1.setVisible(false);
    Label1.setBorderStyle(1);
    Label1.setAutoSize(true);
    Label1.setForeColor(forms::RGB(0, 0, 192));
    Label1.setBackColor(forms::systemColor(forms::SystemColor::InfoBackground));
    Label1.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    B_attention.Move(8820, 5145, 2955, 1065);
    B_attention.setStyle(forms::ButtonStyle::Graphical);
    // The warning and the three buttons start hidden. The timer shows B_Aide when the help rule
    // holds, and B_Aide in turn shows the other three.
    B_attention.setVisible(false);
    struct Bouton {
        forms::CommandButton& b;
        const char* legende;
        double left;
    };
    for (const Bouton& b :
         {Bouton{B_Aide, "&Aide", 8715}, Bouton{B_OK, "&OK", 9790}, Bouton{B_Annuler, "&Annuler", 10860}}) {
        b.b.Move(b.left, 7770, 1000, 330);
        b.b.setCaption(QString::fromUtf8(b.legende));
        b.b.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        b.b.setVisible(false);
    }
    Timer1.setInterval(1000);
    // The timer is enabled from construction, so its ticks drive the help rule, the deduced
    // connections and the end of the exercise for the window's whole life.
    Timer1.setEnabled(true);

    Timer1.Timer = [this] { Timer1_Timer(); };
    B_Aide.Click = [this] { B_Aide_Click(); };
    B_OK.Click = [this] { B_OK_Click(); };
    B_Annuler.Click = [this] { B_Annuler_Click(); };
}

CfPrSeBPsch::~CfPrSeBPsch() = default;

// A code that indexCode places outside the table counts as not made; any non-zero flag counts as
// made.
bool CfPrSeBPsch::faite(int code) const {
    const int i = s::indexCode(code);
    return i >= 0 && ConnexionFaite[static_cast<std::size_t>(i)] != 0;
}

// Codes outside the table are ignored. A made connection holds -1, the same value NoterConnexion
// stores.
void CfPrSeBPsch::marquer(int code) {
    const int i = s::indexCode(code);
    if (i >= 0) ConnexionFaite[static_cast<std::size_t>(i)] = -1;
}

// Triangle 1 counts on CotesTriangle3, 2 on CotesTriangle11, and any other value on
// CotesTriangle55.
qint16& CfPrSeBPsch::compteur(int triangle) {
    return triangle == 1 ? CotesTriangle3 : triangle == 2 ? CotesTriangle11 : CotesTriangle55;
}

// A terminal without a conductor colour returns the form's current ForeColor.
forms::Color CfPrSeBPsch::couleur(int n) const {
    switch (s::borne(n).couleur) {
    case s::Couleur::Terre:
        return CouleurTerre;
    case s::Couleur::Neutre:
        return CouleurNeutre;
    case s::Couleur::L1:
        return CouleurL1;
    case s::Couleur::L2:
        return CouleurL2;
    case s::Couleur::L3:
        return CouleurL3;
    case s::Couleur::Commande:
        return CouleurCommande;
    case s::Couleur::Aucune:
        break;
    }
    return ForeColor();
}

void CfPrSeBPsch::Form_Load() {
    setWidth(12000);
    setHeight(8900);
    common::makeProgramFolderCurrent();
    // Without its schematic the window still works: its zones answer on a plain ground.
    setPicture(forms::LoadPicture(QStringLiteral("SchPrSeBPcablage.png")));
    B_attention.setPicture(forms::LoadPicture(QStringLiteral("AttentionAide.gif")));
    CouleurTerre = forms::QBColor(2);
    CouleurNeutre = forms::QBColor(9);
    CouleurL1 = forms::QBColor(0);
    CouleurL2 = forms::QBColor(6);
    CouleurL3 = forms::QBColor(4);
    CouleurCommande = forms::QBColor(5);
    // PointsPossibles of 10 is what each new connection books as possible and earned.
    etat().PointsPossibles = 10;
    const float E = etat().Echelle;
    // Only the zones' left and top are scaled by Echelle; their sizes stay as built.
    for (int n = 1; n <= s::kNombreZones; ++n) {
        Image(n).setLeft(Image(n).Left() * E);
        Image(n).setTop(Image(n).Top() * E);
    }
}

void CfPrSeBPsch::ligne(const QString& texte, int colonne) {
    // A help picture fills the panel: nothing is printed over it until it goes at the end.
    if (!Picture1.Picture().isNull()) return;
    if (texte.isEmpty())
        Picture1.Print();
    else
        Picture1.PrintColumn(colonne, texte);
}

// The first activation lifts the window by 450. Every activation disables the main window, and
// Form_Unload enables it again.
void CfPrSeBPsch::Form_Activate() {
    if (!DejaActivee) {
        DejaActivee = -1;
        setTop(Top() - 450);
    }
    if (Vestramo* v = principale()) v->setEnabled(false);
    const EtatSession& e = etat();
    forms::Font f = Picture1.Font();
    // Stages 0 and 1 print their text with one-second pauses. A failed pause leaves the method at
    // once, before any zone is enabled.
    switch (Etape) {
    case 0: {
        if (!Pause(*this, 1)) return;
        ColonneTexte = 2;
        Picture1.setForeColor(forms::QBColor(9));
        f.size = 8;
        f.bold = true;
        Picture1.setFont(f);
        Picture1.setCurrentY(20);
        const char* paragraphes[3][2] = {
            {"Découvrez, ci-contre, l'équipement", "électrique d'une installation"},
            {"Votre travail consiste à réaliser le", "câblage."},
            {"Pour y parvenir vous devez cliquer", "sur deux bornes à relier entre elles."},
        };
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                if (!Pause(*this, 1)) return;
                ligne({}, ColonneTexte);
            }
            ligne(QString::fromUtf8(paragraphes[i][0]), ColonneTexte);
            ligne(QString::fromUtf8(paragraphes[i][1]), ColonneTexte);
            if (i == 0) ligne(QStringLiteral("frigorifique."), ColonneTexte);
        }
        if (!Pause(*this, 1)) return;
        ligne({}, ColonneTexte);
        // In the introduction only zones 1, 6 and 10 take clicks; stage 1 enables every zone.
        for (int n : {1, 6, 10})
            Image(n).setEnabled(true);
        break;
    }
    case 1: {
        Picture1.setForeColor(forms::QBColor(0));
        f.size = 12;
        Picture1.setFont(f);
        ColonneTexte = 2;
        ligne({}, ColonneTexte);
        ligne(QStringLiteral("Parfait ! à vous de jouer."), ColonneTexte);
        if (!Pause(*this, 1)) return;
        ligne(QStringLiteral("Continuez le câblage."), ColonneTexte);
        for (int n = 1; n <= s::kNombreZones; ++n)
            Image(n).setEnabled(true);
        break;
    }
    // Reached from Timer1_Timer once every flag is set. B_Aide is hidden here, but the timer's
    // rule sets its visibility again on the next tick. Resetting SecondesEcoulees means the timed
    // help condition needs twenty more ticks.
    case 2: {
        // The panel takes its own size back from the help picture's, for the end text.
        Picture1.setPicture(forms::Picture());
        Picture1.setAutoSize(false);
        Picture1.Move(Picture1.Left(), Picture1.Top(), 3220, 3900);
        Picture1.setForeColor(forms::QBColor(1));
        Picture1.setCurrentY(50);
        for (const char* l : {"BIEN! vous venez de", "terminer cet exercice.", "", "Pour continuer veuillez",
                              "cliquer sur la croix", "ci-dessus."})
            ligne(QString::fromUtf8(l), ColonneTexte);
        B_Aide.setVisible(false);
        SecondesEcoulees = 0;
        if (!e.SonCoupe) forms::app().Beep();
        break;
    }
    default:
        break;
    }
}

void CfPrSeBPsch::Timer1_Timer() {
    const EtatSession& e = etat();
    // Shows the main window's ImNormal while a terminal is held; NoterConnexion hides it again.
    if (BorneTenue) {
        if (Vestramo* v = principale()) v->ImNormal.setVisible(true);
    }
    const float perf = e.Utilisateur.Performance;
    // Performance below 0.77 shows help after more than one attempt while the warning is hidden
    // and EtatAide is 0. It also shows help after more than five clicks on terminals 47 to 50
    // while EtatAide is 1. Below 0.9, help shows after more than twenty ticks without a reset. In
    // stage 0 the counter falls back to 0 at 12, so that last condition can only hold from stage 1
    // on.
    const bool aide = (perf < 0.77f && NbEssais > 1 && !B_attention.Visible() && EtatAide == 0) ||
                      (perf < 0.77f && ClicsBornes47a50 > 5 && EtatAide == 1) ||
                      (perf < 0.9f && SecondesEcoulees > 20);
    B_Aide.setVisible(aide);

    // The end is checked before the deductions below, so a flag they set ends the exercise on the
    // following tick. If the window is no longer loaded after Form_Activate, the tick stops there.
    if (Etape == 1 &&
        std::all_of(ConnexionFaite.begin(), ConnexionFaite.end(), [](qint16 f) { return f != 0; })) {
        Etape = 2;
        Form_Activate();
        if (!Loaded()) return;
    }
    // Once a triangle's counter shows two drawn sides, the third side is marked. Marking sets the
    // flag without counting it in NbConnexions or booking points.
    if (CotesTriangle55 == 2)
        for (int c : {5559, 5561, 5961})
            marquer(c);
    if (CotesTriangle11 == 2)
        for (int c : {1151, 1156, 5156})
            marquer(c);
    if (CotesTriangle3 == 2)
        for (int c : {315, 319, 1519})
            marquer(c);
    // Of 16, 610 and 110, any two made marks the third.
    if (faite(16) && faite(610))
        marquer(110);
    else if (faite(610) && faite(110))
        marquer(16);
    else if (faite(110) && faite(16))
        marquer(610);
    // Of 121, 621 and 1021, any one made marks the other two. The first one found in this order
    // decides.
    if (faite(121)) {
        marquer(621);
        marquer(1021);
    } else if (faite(621)) {
        marquer(121);
        marquer(1021);
    } else if (faite(1021)) {
        marquer(121);
        marquer(621);
    }

    // Saturates: the counter only tells the help rule that twenty seconds have passed.
    SecondesEcoulees = common::add16(SecondesEcoulees, 1);
    // In the introduction the counter reaches 6 and then 12, so the example switches between two
    // colours every six seconds, and the reset at 12 repeats the cycle.
    if (Etape == 0 && (SecondesEcoulees == 6 || SecondesEcoulees == 12)) {
        // The letters are drawn smoothed: printed over in the other colour, they would keep a rim of
        // the first one. Their band is painted over first, as a screen that drew them unsmoothed
        // covered every pixel of the first letters with the second.
        if (Picture1.Picture().isNull())
            Picture1.Box(0, 1968, Picture1.ScaleWidth(),
                         1968 + 4 * Picture1.TextHeight(QStringLiteral("Exemple")), Picture1.BackColor(),
                         true);
        Picture1.setCurrentY(1968);
        Picture1.setForeColor(forms::QBColor(SecondesEcoulees == 6 ? 0 : 12));
        ligne(QStringLiteral("Exemple :"), ColonneTexte);
        for (const char* l : {"Dans l'armoire électrique.", "Cliquez sur une borne verte/jaune",
                              "puis sur une autre identique."})
            ligne(QString::fromUtf8(l), ColonneTexte + 1);
        if (SecondesEcoulees == 12) SecondesEcoulees = 0;
    }

    // Only 35 makes the countdown visible; 36 and 37 change the caption of a label already shown,
    // and any other count hides it.
    switch (NbConnexions) {
    case 35:
        Label1.setCaption(QStringLiteral("Reste 3 connexions"));
        Label1.setVisible(true);
        break;
    case 36:
        Label1.setCaption(QStringLiteral("Reste 2 connexions"));
        break;
    case 37:
        Label1.setCaption(QStringLiteral("Reste 1 connexion"));
        break;
    default:
        Label1.setVisible(false);
        break;
    }
}

// The warning, OK and Annuler now decide whether the help is bought.
void CfPrSeBPsch::B_Aide_Click() {
    B_attention.setVisible(true);
    B_OK.setVisible(true);
    B_Annuler.setVisible(true);
    B_Aide.setVisible(false);
    SecondesEcoulees = 0;
}

// Declining hides the offer at no cost; B_Aide returns when the timer's rule next holds.
void CfPrSeBPsch::B_Annuler_Click() {
    for (forms::CommandButton* b : {&B_attention, &B_OK, &B_Annuler, &B_Aide})
        b->setVisible(false);
}

// Buying help switches between the two help pictures through EtatAide. It costs ten points, booked
// as an attempt with nothing possible. While the picture is on Picture1, ligne prints nothing;
// stage 2 removes it.
void CfPrSeBPsch::B_OK_Click() {
    for (forms::CommandButton* b : {&B_attention, &B_OK, &B_Annuler, &B_Aide})
        b->setVisible(false);
    Picture1.setAutoSize(true);
    const QString fichier =
        EtatAide == 0 ? QStringLiteral("SchPrSeBP.bmp") : QStringLiteral("PrSeBpContact.bmp");
    // Help is paid for only when it is shown: an unreadable picture leaves the points and the
    // turn of the pictures as they were.
    bool lue = false;
    const forms::Picture aide = forms::LoadPicture(fichier, &lue);
    if (!lue) return;
    // The picture is read on its own: what the panel printed would hide it.
    Picture1.Cls();
    Picture1.setPicture(aide);
    EtatAide = EtatAide == 0 ? 1 : 0;
    etape_.commencerAussi();
    compterReponse(-10, 0);
    etape_.afficherScore();
    etape_.finir();
}

// The click's point is computed from the zone's box and the table's factors and offsets, with E
// applied where the table asks. That point becomes a route's arrival, or its departure when this
// click becomes the held terminal.
void CfPrSeBPsch::Image_MouseDown(int n) {
    if (n == s::kZoneMessage) {
        zoneMessage();
        return;
    }
    // These clicks feed the second help condition in Timer1_Timer.
    if (n >= 47 && n <= 50) ClicsBornes47a50 = common::add16(ClicsBornes47a50, 1);
    const s::Borne& b = s::borne(n);
    // The conductor's colour becomes the form's drawing colour for tracer's lines; a terminal
    // without one leaves that colour unchanged.
    if (b.couleur != s::Couleur::Aucune) setForeColor(couleur(n));
    const float E = etat().Echelle;
    const forms::Image& z = Image(n);
    XArrivee = static_cast<float>(z.Left() + b.x.kW * z.Width() + b.x.c * (b.x.cE ? E : 1));
    YArrivee =
        static_cast<float>(z.Top() + b.y.kH * z.Height() * (b.y.hE ? E : 1) + b.y.c * (b.y.cE ? E : 1));

    // A route matches only if the table lists it from the held terminal to this one, and the first
    // match decides.
    for (const s::Trace& t : s::traces()) {
        if (t.seconde != n || t.premiere != BorneDepart) continue;
        const int tri = s::triangle(t.code);
        // A connection already made, or a triangle with two sides drawn, draws nothing. The
        // attempt is then booked with CodeConnexion left as it was.
        if (faite(t.code) || (tri && compteur(tri) >= 2)) {
            NoterConnexion();
            return;
        }
        tracer(t.premiere, t.seconde);
        if (tri) compteur(tri) = common::add16(compteur(tri), 1);
        CodeConnexion = static_cast<qint16>(t.code);
        NoterConnexion();
        return;
    }
    // Joining terminals 2 and 19, in either order, has its own picture. Any other unlisted pair
    // from a held terminal shows as a short circuit. With no terminal held, the click holds this
    // one and keeps its point as the departure.
    if ((n == 2 && BorneDepart == 19) || (n == 19 && BorneDepart == 2)) {
        TypeDefaut = 2;
        NoterConnexion();
    } else if (BorneTenue) {
        TypeDefaut = 1;
        NoterConnexion();
    } else {
        BorneDepart = static_cast<qint16>(n);
        XDepart = XArrivee;
        YDepart = YArrivee;
        BorneTenue = -1;
    }
}

// Looks the route up again by its two terminals; an unknown pair draws nothing. Each Deplacement
// shifts one end by signe times the zone's height plus a constant, each scaled by E when flagged.
// The steps then run from the departure, each scaled by E, and a last segment joins the arrival.
// For example, a step of (0, 300) at an E of 1.5 draws a vertical line of 450.
void CfPrSeBPsch::tracer(int premiere, int seconde) {
    const auto& ts = s::traces();
    const auto it = std::find_if(ts.begin(), ts.end(), [&](const s::Trace& t) {
        return t.premiere == premiere && t.seconde == seconde;
    });
    if (it == ts.end()) return;
    const float E = etat().Echelle;
    for (const s::Deplacement& d : it->deplacements) {
        const double h = d.image ? Image(d.image).Height() : 0;
        const double v = d.signe * (h * (d.hE ? E : 1) + d.c * (d.cE ? E : 1));
        float* cible = d.cible == s::Extremite::XD   ? &XDepart
                       : d.cible == s::Extremite::YD ? &YDepart
                       : d.cible == s::Extremite::XA ? &XArrivee
                                                     : &YArrivee;
        *cible = static_cast<float>(*cible + v);
    }
    double x = XDepart, y = YDepart;
    for (const s::Pas& p : it->pas) {
        const double x2 = x + p.dx * E, y2 = y + p.dy * E;
        Line(x, y, x2, y2);
        x = x2;
        y = y2;
    }
    Line(x, y, XArrivee, YArrivee);
}

// Ends every attempt: it lets go of the held terminal, books the score and moves on to stage 1
// after the first counted attempt. With PointsPossibles at 10, a new connection books
// compterReponse(10, 10), one already flagged books (0, 10), and a code outside the table books
// (-1, 0) and shows AfficherDefaut.
void CfPrSeBPsch::NoterConnexion() {
    etape_.commencerAussi();
    EtatSession& e = etat();
    BorneTenue = 0;
    BorneDepart = 0;
    // CodeConnexion is set only in Image_MouseDown, after a route is drawn.
    const int i = s::indexCode(CodeConnexion);
    const bool connue = i >= 0;
    if (connue && !ConnexionFaite[static_cast<std::size_t>(i)]) {
        ConnexionNouvelle = -1;
        ConnexionFaite[static_cast<std::size_t>(i)] = -1;
        NbConnexions = common::add16(NbConnexions, 1);
    }
    // The attempt is booked whole before any wait: a connection of the schematic is possible
    // points, earned when it is new; a wrong pair costs a point and adds nothing possible.
    const int possibles = connue ? e.PointsPossibles : 0;
    compterReponse(ConnexionNouvelle ? possibles : connue ? 0 : -1, possibles);
    // PressBPFait is set on every attempt, right or wrong.
    e.PressBPFait = 1;
    if (!connue) AfficherDefaut();
    if (Vestramo* v = principale()) v->ImNormal.setVisible(false);
    if (ConnexionNouvelle) {
        montrerVisage(common::Verdict::Full);
        e.PointsGagnes = e.PointsPossibles;
        ConnexionNouvelle = 0;
    } else {
        montrerVisage(common::Verdict::Nothing);
        if (!e.SonCoupe) forms::app().Beep();
    }
    // What follows runs only when afficherScore returns true. The tenth counted attempt clears the
    // panel.
    if (etape_.afficherScore()) {
        CodeConnexion = 0;
        NbEssais = common::add16(NbEssais, 1);
        if (Etape == 0) {
            Etape = 1;
            Form_Activate();
        }
        if (NbEssais == 10 && Loaded()) Picture1.Cls();
    }
    etape_.finir();
}

// Saves ImCC's box and shows the picture for TypeDefaut: 1 is the short circuit for one second, 2
// is the neutral picture, and any other value is the already-made picture, those two for two
// seconds. It then restores the box and clears TypeDefaut. A failed pause returns before the
// restore.
void CfPrSeBPsch::AfficherDefaut() {
    SauveHauteurCC = static_cast<float>(ImCC.Height());
    SauveLeftCC = static_cast<float>(ImCC.Left());
    SauveTopCC = static_cast<float>(ImCC.Top());
    SauveLargeurCC = static_cast<float>(ImCC.Width());
    int secondes = 2;
    if (TypeDefaut == 1) {
        ImCC.setPictureFile(QStringLiteral("CourtCircuit.bmp"));
        secondes = 1;
    } else if (TypeDefaut == 2) {
        ImCC.setPictureFile(QStringLiteral("Neutre.gif"));
    } else {
        ImCC.setPictureFile(QStringLiteral("DejaFait.gif"));
    }
    // Just above the second terminal; a terminal near an edge of the window (the breakers' upper
    // row) would put the picture partly outside, so it moves in by the least amount.
    const double left = std::max(0.0, std::min(double(XArrivee) - 20, ScaleWidth() - ImCC.Width()));
    const double top = std::max(0.0, std::min(double(YArrivee) - 520, ScaleHeight() - ImCC.Height()));
    ImCC.setLeft(left);
    ImCC.setTop(top);
    for (int i = 0; i < secondes; ++i)
        if (!etape_.pause(1)) return;
    ImCC.setPictureFile(QString());
    ImCC.Move(SauveLeftCC, SauveTopCC, SauveLargeurCC, SauveHauteurCC);
    TypeDefaut = 0;
}

// Costs one point and shows the message picture for five seconds and then two more, the second
// pause only if the first returned true. The zone's box is restored only while etape_ is still
// alive.
void CfPrSeBPsch::zoneMessage() {
    // A zone already showing its message takes no further point.
    if (messageAffiche_) return;
    messageAffiche_ = true;
    etape_.commencerAussi();
    forms::Image& z = Image(s::kZoneMessage);
    const double h = z.Height(), l = z.Left(), t = z.Top(), w = z.Width();
    // The box is read beforehand because, with Stretch off, the zone takes the picture's own size.
    z.setStretch(false);
    z.setPictureFile(QStringLiteral("PrSeBPMsg1.bmp"));
    compterReponse(-1, 0);
    etape_.afficherScore();
    if (etape_.pause(5)) etape_.pause(2);
    if (etape_.vivant()) {
        z.setPictureFile(QString());
        z.setStretch(true);
        z.setHeight(h);
        z.setWidth(w);
        z.setLeft(l);
        z.setTop(t);
    }
    messageAffiche_ = false;
    etape_.finir();
}

void CfPrSeBPsch::Form_QueryUnload(int& Cancel, int UnloadMode) {
    etape_.retenirFermeture(Cancel, UnloadMode, true);
}

// Gives the main window back its input and controls, hides ImNormal, then releases this form.
void CfPrSeBPsch::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (Vestramo* v = principale()) {
        v->ImNormal.setVisible(false);
        v->Label3.setVisible(true);
        v->Label8.setVisible(true);
        v->B_Fermer.setEnabled(true);
        v->setEnabled(true);
    }
    // Every opening is a fresh exercise.
    forms::release<CfPrSeBPsch>();
}

} // namespace installation
