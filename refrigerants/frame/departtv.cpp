#include "refrigerants/frame/departtv.h"

#include "common/paths.h"
#include "fluids/fluids.h"
#include "forms/app.h"
#include "forms/screen.h"
#include "refrigerants/course/cours.h"
#include "refrigerants/diagrams/cycler427a.h"
#include "refrigerants/diagrams/diag134a.h"
#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/frame/accueil.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/frame/imageintro.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/frame/schema.h"
#include "refrigerants/frame/textes.h"
#include "refrigerants/grid/fluide.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"
#include "refrigerants/quiz/qcmfluide.h"
#include "sharedwindows/calculator.h"
#include "sharedwindows/mm.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace refrigerants {
namespace {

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
    // The face and "MAJ" beside it need 690; the blanks that lead "Efficacité :" give it up, so
    // that the bar keeps the window's width.
    {S::Text, A::Right, 1230, "       Efficacité :", ""},
    {S::Text, A::Left, 750, "000 %", "Votre efficacité"},
    {S::Caps, A::Center, 690, "", "Je veux être content"},
    {S::Text, A::Right, 1080, "  Question :", ""},
    {S::Text, A::Left, 500, "00", "Question en cours"},
    {S::Text, A::Right, 900, "    Série :", ""},
    {S::Text, A::Left, 500, "00", "Série en cours"},
};

// The image list, in order; pictures 5, 6, 8 and 9 are the faces.
constexpr const char* kImages[] = {"fermer", "cours",  "fluides", "diagramme", "sonrisa",  "risa",
                                   "cycle",  "Normal", "triste",  "qcm",       "pratique", "info"};

// Closes window T, with its close step, when it is loaded.
template <class T> void fermer() {
    if (forms::exists<T>()) forms::form<T>().Unload();
}

// The practical exercise is one entry of the close list for its two windows: whichever is open is
// closed with its own close step, which stores the attempt (the commissioning must not stay open
// beside another exercise, whose first read would drop its unwritten answers).
void fermerPratique() {
    fermer<MisService>();
    fermer<Questions>();
}

// The close list, in its order, with each window's open flag.
struct Ouverte {
    void (*fermer)();
    qint16 EtatSession::*ouvert;
};
const Ouverte kListe[] = {
    {&fermer<QCMfluide>, &EtatSession::QCMfluideOuvert},
    {&fermer<Accueil>, &EtatSession::AccueilOuvert},
    {&fermer<modules::CalculatorTV>, &EtatSession::CalculatorOuvert},
    {&fermer<Cours>, &EtatSession::CoursOuvert},
    {&fermer<Diag134a>, &EtatSession::Diag134aOuvert},
    {&fermer<Diag410A>, &EtatSession::Diag410AOuvert},
    {&fermer<Fluide>, &EtatSession::FluideOuvert},
    {&fermer<Schema>, &EtatSession::SchemaOuvert},
    {&fermerPratique, &EtatSession::QuestionsOuvert},
};

// A stored setting read as a number: text that is not one, or a value beyond any screen, gives the
// default.
double reglage(const QString& cle, double defaut) {
    bool ok = false;
    const double v = forms::app()
                         .GetSetting(QStringLiteral("TAVERNO"), QStringLiteral("Settings"), cle)
                         .trimmed()
                         .toDouble(&ok);
    return ok && std::isfinite(v) && std::abs(v) < 1e6 ? v : defaut;
}

QString image(const char* cle) {
    return QStringLiteral("\\ImTaverno\\IL_%1.png").arg(QLatin1String(cle));
}

// The fluid's exercise chart, its "_125" version by the menus' own screen test.
QString diagrammeExercice(const fluids::FluidEntry& fluide) {
    const fluids::Chart& c = fluide.exercise;
    return QLatin1String(forms::screen().isFinerThan96Dpi() ? c.file125 : c.file);
}

} // namespace

QStringList DepartTV::PremieresImages() {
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

void DepartTV::PlacerDepuisReglages() {
    const forms::Screen& s = forms::screen();
    // A window restored beyond the screen (values stored by hand, another screen) comes back inside.
    const double largeur = std::clamp(reglage(QStringLiteral("MainWidth"), 12000), 1440.0, s.Width());
    const double hauteur = std::clamp(reglage(QStringLiteral("MainHeight"), 9000), 1440.0, s.Height());
    const double gauche = std::clamp(reglage(QStringLiteral("MainLeft"), 0), 0.0, s.Width() - largeur);
    const double haut = std::clamp(reglage(QStringLiteral("MainTop"), 0), 0.0, s.Height() - hauteur);
    Move(gauche, haut, largeur, hauteur);
}

namespace {
template <class Fenetre> void sauver(Exercice exercice) {
    if (forms::exists<Fenetre>()) ModFluide::Sauvegarder(exercice, forms::form<Fenetre>().tentative);
}

// The attempts still open, as their windows' closes would write them (the commissioning goes on
// with the labelling's attempt).
void sauverTentatives() {
    sauver<Cours>(Exercice::Cours);
    sauver<Fluide>(Exercice::Fluide);
    sauver<Diag134a>(Exercice::Diag134a);
    sauver<Diag410A>(Exercice::Diag410A);
    sauver<QCMfluide>(Exercice::QCMfluide);
    sauver<Questions>(Exercice::Questions);
}
} // namespace

void DepartTV::Form_Load() {
    EtatSession& e = etat();
    e.Fenetre.panneau = [this](int n, const QString& t) { StatusBar1.Panels(n).setText(t); };
    e.Fenetre.visage = [this, &e](int i) {
        if (e.PanneauVisage > 0) StatusBar1.Panels(e.PanneauVisage).setPicture(ImageList1.ListImages(i));
    };
    e.Fenetre.armerTimer = [this] { Timer1.setEnabled(true); };

    PlacerDepuisReglages();
    forms::form<ImageIntro>().Load();
    setCaption(Texte(424));
    common::makeProgramFolderCurrent();
    e.CheminGroupes = QDir(common::groupsFolder()).absolutePath() + u'/';
    ModFluide::LirePilote();
    forms::onSessionSave(sauverTentatives);
}

void DepartTV::Form_Activate() {
    EtatSession& e = etat();
    StatusBar1.Panels(ModFluide::panneaux::Utilisateur)
        .setText(e.Pilote.NumUtilisateur <= 0 ? QStringLiteral("Entraînement")
                                              : e.Utilisateur.NomUtilisateur);
    auto& mm = forms::form<modules::MM>();
    if (!mm.Loaded()) mm.Load();
    e.PanneauVisage = ModFluide::panneaux::Visage;
    ModFluide::Visage(ModFluide::kVisageNormal);
    ModFluide::AfficherScore();
}

void DepartTV::Form_Unload(int& Cancel) {
    (void)Cancel;
    forms::End();
}

void DepartTV::FermerListe(qint16 EtatSession::*sauf) {
    for (const Ouverte& o : kListe) {
        if (o.ouvert == sauf) continue;
        if (etat().*o.ouvert != Faux) o.fermer();
    }
}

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
        forms::release<QCMfluide>();
        Menu_QCM.setEnabled(e.QCMfluideTermine == Faux);
    }
    Timer1.setEnabled(false);
}

void DepartTV::Menu_quitter_Click() {
    FermerListe();
    Unload();
}

void DepartTV::Menu_Cours_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    forms::form<Cours>().Show();
}

void DepartTV::Menu_fluides_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    forms::form<Fluide>().Show();
}

void DepartTV::Menu_Diag410A_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    etat().NomDiagramme = diagrammeExercice(fluids::fluid("R410A"));
    forms::form<Diag410A>().Show();
}

void DepartTV::Menu_Diag134a_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    etat().NomDiagramme = diagrammeExercice(fluids::fluid("R134a"));
    forms::form<Diag134a>().Show();
}

void DepartTV::Menu_Cycle427A_Click() {
    forms::form<CycleR427A>().Show();
}

void DepartTV::Menu_QCM_Click() {
    FermerListe();
    Timer1.setEnabled(true);
    etat().NombreQuestionsQCM = 0;
    if (etat().QCMfluideOuvert == Faux) forms::form<QCMfluide>().Show();
}

void DepartTV::Menu_Questions_Click() {
    FermerListe(&EtatSession::QuestionsOuvert);
    Timer1.setEnabled(true);
    forms::form<Questions>().Show();
}

void DepartTV::Menu_calculatrice_Click() {
    Timer1.setEnabled(true);
    MontrerCalculatrice();
}

void DepartTV::Menu_apropos_Click() {
    Timer1.setEnabled(true);
    forms::form<Accueil>().Show();
}

void MontrerCalculatrice() {
    auto& c = forms::form<modules::CalculatorTV>();
    c.Activated = [] { etat().CalculatorOuvert = Vrai; };
    // Closing it disarms the scoring of the next answer of the open exercise.
    c.Closed = [] {
        etat().CalculatorOuvert = Faux;
        etat().NotationActive = Faux;
    };
    c.Show();
}

} // namespace refrigerants
