/*
 * The refrigerants module's main window and its session hub. The constructor builds the image
 * list, a thirteen-panel status bar, a one-second timer and the menu handlers. Form_Load hands the
 * shared session state three callbacks (panel text, face picture, timer re-arm) so other windows
 * can write to this window, then places it from stored settings. Most menus close the listed
 * windows through FermerListe, arm the timer and show their window. The timer's one tick then sets
 * each menu's enabled state from the session's open and finished flags and stops itself, so menus
 * refresh once, a second after each arming.
 */
#include "refrigerants/departtv.h"

#include "common/paths.h"
#include "forms/app.h"
#include "forms/screen.h"
#include "refrigerants/etatsession.h"
#include "refrigerants/imageintro.h"
#include "refrigerants/modfluide.h"
#include "refrigerants/textes.h"
#include "sharedwindows/mm.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace refrigerants {
namespace {

// One status-bar panel as the constructor adds it. Form_Activate's Panels(4) is the fourth entry
// below ("Nom"), and face panel 9 is the ninth (the Caps panel).
struct Panneau {
    forms::PanelStyle style;
    forms::Alignment alignement;
    double largeur;
    const char* texte;
    const char* tooltip;
};
using A = forms::Alignment;
using S = forms::PanelStyle;
const Panneau kPanneaux[] = {
    {S::Date, A::Center, 960, "", "Date"},
    {S::Time, A::Center, 600, "", "Heure actuelle"},
    {S::Text, A::Right, 1240, "     Utilisateur :", ""},
    {S::Text, A::Left, 1440, "Nom", "Votre nom"},
    {S::Text, A::Right, 850, "  Points :", ""},
    {S::Text, A::Left, 900, "00", "Votre score"},
    {S::Text, A::Right, 1400, "       Efficacité :", ""},
    {S::Text, A::Left, 750, "000 %", "Votre efficacité"},
    {S::Caps, A::Center, 520, "", "Je veux être content"},
    {S::Text, A::Right, 1080, "  Question :", ""},
    {S::Text, A::Left, 500, "00", "Question en cours"},
    {S::Text, A::Right, 900, "    Série :", ""},
    {S::Text, A::Left, 500, "00", "Série en cours"},
};

// The image list, in order; pictures 5, 6, 8 and 9 are the faces.
constexpr const char* kImages[] = {"fermer", "cours",  "fluides", "diagramme", "sonrisa",  "risa",
                                   "cycle",  "Normal", "triste",  "qcm",       "pratique", "info"};

// The close list, in its order, with each window's open flag.
struct Ouverte {
    // Each window's open flag, read through a member pointer. FermerListe closes the window only
    // when that flag is not Faux.
    Fenetre fenetre;
    qint16 EtatSession::*ouvert;
};
// FermerListe closes in this order. CycleR427A is not listed, so its window stays open when
// another menu closes the list.
const Ouverte kListe[] = {
    {Fenetre::QCMfluide, &EtatSession::QCMfluideOuvert},   {Fenetre::Accueil, &EtatSession::AccueilOuvert},
    {Fenetre::Calculator, &EtatSession::CalculatorOuvert}, {Fenetre::Cours, &EtatSession::CoursOuvert},
    {Fenetre::Diag134a, &EtatSession::Diag134aOuvert},     {Fenetre::Diag410A, &EtatSession::Diag410AOuvert},
    {Fenetre::Fluide, &EtatSession::FluideOuvert},         {Fenetre::Schema, &EtatSession::SchemaOuvert},
    {Fenetre::Questions, &EtatSession::QuestionsOuvert},
};

// A stored setting read as a number: text that is not one, or a value beyond any screen, gives the
// default.
double reglage(const QString& cle, double defaut) {
    // Trimmed first, so " 12000 " reads as 12000. A value of 2e6 or text such as "abc" gives
    // `defaut`.
    bool ok = false;
    const double v = forms::app()
                         .GetSetting(QStringLiteral("TAVERNO"), QStringLiteral("Settings"), cle)
                         .trimmed()
                         .toDouble(&ok);
    return ok && std::isfinite(v) && std::abs(v) < 1e6 ? v : defaut;
}

// "fermer" gives \ImTaverno\IL_fermer.png. PremieresImages and the image list both build their
// paths here, so they name the same files.
QString image(const char* cle) {
    return QStringLiteral("\\ImTaverno\\IL_%1.png").arg(QLatin1String(cle));
}

} // namespace

QStringList DepartTV::PremieresImages() {
    // The intro picture comes first, then the twelve list pictures in kImages order.
    QStringList noms{QStringLiteral("\\ImTaverno\\ImageIntro.png")};
    for (const char* cle : kImages)
        noms << image(cle);
    return noms;
}

DepartTV::DepartTV() {
    setName(QStringLiteral("DepartTV"));
    setBorderStyle(forms::Border::Sizable);
    setMaxButton(true);
    setMinButton(true);
    setWindowState(forms::WindowState::Maximized);
    setBackColor(forms::RGB(128, 128, 255));

    for (const char* cle : kImages)
        ImageList1.AddFile(image(cle), QLatin1String(cle));

    for (const Panneau& p : kPanneaux) {
        forms::Panel& panel = StatusBar1.addPanel(p.style, QString::fromUtf8(p.texte), p.largeur);
        panel.setAlignment(p.alignement);
        panel.setToolTipText(QString::fromUtf8(p.tooltip));
    }

    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    // Armed from construction, so the menus are first refreshed a second after the window exists.
    Timer1.Timer = [this] { Timer1_Timer(); };

    Menu_quitter.Click = [this] { Menu_quitter_Click(); };
    Menu_Cours.Click = [this] { Menu_Cours_Click(); };
    Menu_fluides.Click = [this] { Menu_fluides_Click(); };
    // It drops down the open child windows; its Click, which opens the grid, runs as it drops down.
    Menu_fluides.setWindowList(true);
    Menu_Diag410A.Click = [this] { Menu_Diag410A_Click(); };
    Menu_Diag134a.Click = [this] { Menu_Diag134a_Click(); };
    Menu_Cycle427A.Click = [this] { Menu_Cycle427A_Click(); };
    Menu_QCM.Click = [this] { Menu_QCM_Click(); };
    Menu_Questions.Click = [this] { Menu_Questions_Click(); };
    Menu_calculatrice.Click = [this] { Menu_calculatrice_Click(); };
    Menu_apropos.Click = [this] { Menu_apropos_Click(); };
}

// Each size is clamped to between 1440 and the screen's size, and each position to what keeps the
// window on screen. On a 19200-wide screen, a stored width of 25000 becomes 19200. A MainLeft of
// 15000 with a width of 12000 becomes 7200.
void DepartTV::PlacerDepuisReglages() {
    const forms::Screen& s = forms::screen();
    // A window restored beyond the screen (values stored by hand, another screen) comes back inside.
    const double largeur = std::clamp(reglage(QStringLiteral("MainWidth"), 12000), 1440.0, s.Width());
    const double hauteur = std::clamp(reglage(QStringLiteral("MainHeight"), 9000), 1440.0, s.Height());
    const double gauche = std::clamp(reglage(QStringLiteral("MainLeft"), 0), 0.0, s.Width() - largeur);
    const double haut = std::clamp(reglage(QStringLiteral("MainTop"), 0), 0.0, s.Height() - hauteur);
    Move(gauche, haut, largeur, hauteur);
}

void DepartTV::Form_Load() {
    EtatSession& e = etat();
    // These callbacks write into this window's status bar and timer for any code holding the
    // session state.
    e.Fenetre.panneau = [this](int n, const QString& t) { StatusBar1.Panels(n).setText(t); };
    // Does nothing while PanneauVisage is 0 or below, which holds until Form_Activate sets it to
    // 9.
    e.Fenetre.visage = [this, &e](int i) {
        if (e.PanneauVisage > 0) StatusBar1.Panels(e.PanneauVisage).setPicture(ImageList1.ListImages(i));
    };
    e.Fenetre.armerTimer = [this] { Timer1.setEnabled(true); };

    PlacerDepuisReglages();
    forms::form<ImageIntro>().Load();
    setCaption(Texte(424));
    common::makeProgramFolderCurrent();
    // Done after makeProgramFolderCurrent, so a relative groups folder resolves against the
    // program folder. The trailing slash lets callers append a file name directly.
    e.CheminGroupes = QDir(common::groupsFolder()).absolutePath() + u'/';
    ModFluide::LirePilote();
}

void DepartTV::Form_Activate() {
    EtatSession& e = etat();
    // A user number of 0 or below shows the training label instead of a name.
    StatusBar1.Panels(4).setText(e.Pilote.NumUtilisateur <= 0 ? QStringLiteral("Entraînement")
                                                              : e.Utilisateur.NomUtilisateur);
    auto& mm = forms::form<modules::MM>();
    if (!mm.Loaded()) mm.Load();
    // Set before Visage, whose callback draws only into a positive panel number.
    e.PanneauVisage = 9;
    ModFluide::Visage(ModFluide::kVisageNormal);
    ModFluide::AfficherScore();
}

void DepartTV::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Cancel is ignored: unloading the main window always ends the program.
    forms::End();
}

void DepartTV::FermerListe(std::optional<Fenetre> sauf) {
    for (const Ouverte& o : kListe) {
        // Comparing with an empty optional never matches, so a call without an argument skips no
        // window.
        if (o.fenetre == sauf) continue;
        if (etat().*o.ouvert != Faux) acces(o.fenetre).fermer();
    }
}

// A diagram, fluid or questions menu is enabled only while its window is closed and its exercise
// is not finished. Cours needs only to be closed.
void DepartTV::Timer1_Timer() {
    const EtatSession& e = etat();
    Menu_Questions.setEnabled(e.QuestionsOuvert == Faux && e.MisServiceTermine == Faux);
    Menu_fluides.setEnabled(e.FluideOuvert == Faux && e.FluideTermine == Faux);
    Menu_Diag134a.setEnabled(e.Diag134aOuvert == Faux && e.Diag134aTermine == Faux);
    Menu_Diag410A.setEnabled(e.Diag410AOuvert == Faux && e.Diag410ATermine == Faux);
    Menu_Cours.setEnabled(e.CoursOuvert == Faux);
    if (e.QCMfluideOuvert != Faux) {
        Menu_QCM.setEnabled(false);
    } else {
        // The quiz's next opening starts with no question drawn.
        acces(Fenetre::QCMfluide).oublier();
        Menu_QCM.setEnabled(e.QCMfluideTermine == Faux);
    }
    // The tick disables itself, so this refresh runs once per arming.
    Timer1.setEnabled(false);
}

void DepartTV::Menu_quitter_Click() {
    // Closes the listed windows before unloading, which ends the program through Form_Unload.
    FermerListe();
    Unload();
}

void DepartTV::Menu_Cours_Click() {
    FermerListe();
    // Re-armed so that, a second later, the menus reflect the window just opened.
    Timer1.setEnabled(true);
    acces(Fenetre::Cours).montrer();
}

void DepartTV::Menu_fluides_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    acces(Fenetre::Fluide).montrer();
}

void DepartTV::Menu_Diag410A_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    // A screen with fewer than 15 twips per pixel (for example 12) gets DiagR410A_125.JPG. At 15
    // it gets the plain picture.
    etat().NomDiagramme = forms::screen().TwipsPerPixelX() < 15 ? QStringLiteral("DiagR410A_125.JPG")
                                                                : QStringLiteral("DiagR410A.JPG");
    acces(Fenetre::Diag410A).montrer();
}

void DepartTV::Menu_Diag134a_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    // At the smaller scale the R134a picture is a BMP, unlike its JPG counterpart.
    etat().NomDiagramme = forms::screen().TwipsPerPixelX() < 15 ? QStringLiteral("DiagR134a_125.BMP")
                                                                : QStringLiteral("DiagR134a.JPG");
    acces(Fenetre::Diag134a).montrer();
}

// Closes nothing and does not arm the timer, so the cycle tool opens beside the other windows.
void DepartTV::Menu_Cycle427A_Click() {
    acces(Fenetre::CycleR427A).montrer();
}

void DepartTV::Menu_QCM_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    // The question count is reset before the quiz window is shown.
    etat().NombreQuestionsQCM = 0;
    if (etat().QCMfluideOuvert == Faux) acces(Fenetre::QCMfluide).montrer();
}

void DepartTV::Menu_Questions_Click() {
    // The questions window is left out of the closing, so an open one stays open.
    FermerListe(Fenetre::Questions);
    Timer1.setEnabled(true);
    acces(Fenetre::Questions).montrer();
}

void DepartTV::Menu_calculatrice_Click() {
    // The calculator and the about box open beside the other windows, without closing the list.
    Timer1.setEnabled(true);
    acces(Fenetre::Calculator).montrer();
}

void DepartTV::Menu_apropos_Click() {
    Timer1.setEnabled(true);
    acces(Fenetre::Accueil).montrer();
}

} // namespace refrigerants
