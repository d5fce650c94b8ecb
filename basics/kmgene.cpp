/*
 * Builds the main window's image list, toolbar, title picture and status bar from the tables
 * below. At load it gives the shared state the callbacks that write on them, sets the scale and
 * group folder, and runs the module start and first score. Toolbar clicks are dispatched by button
 * key. Its unload drops the callbacks before writing the results.
 */
#include "basics/kmgene.h"

#include "basics/accueil.h"
#include "basics/circlim.h"
#include "basics/circlim2.h"
#include "basics/cirelem.h"
#include "basics/diaptemeva.h"
#include "basics/etatsession.h"
#include "basics/infocirclim2.h"
#include "basics/manuel.h"
#include "basics/modgene.h"
#include "basics/textes.h"
#include "common/paths.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/screen.h"
#include "sharedwindows/mm.h"

#include <QDir>

namespace basics {
namespace {

// Width of the title picture with its border on a screen of 15 twips a pixel.
constexpr double kLargeurTitre = 6570;

// One toolbar button: its caption, the key the click handler switches on, its tooltip and the
// image-list key of its picture.
struct Bouton {
    const char* caption;
    const char* key;
    const char* tooltip;
    const char* image;
};
// Added in this order, so counted from 1, buttons 2 to 5 are SUITE, AIDE, VALIDER and EXERCICES,
// which the code enables and disables by number.
constexpr Bouton kBoutons[] = {
    {"&Fermer  ", "FERMER", "Sortir", "supprimer"},
    {"&Suite  ", "SUITE", "Continuer", "continuer"},
    {"&Aide  ", "AIDE", "Aide", "Aide"},
    {"&Valider  ", "VALIDER", "Valider votre réponse", "Valider"},
    {"&Exercices ", "EXERCICES", "Réaliser les exercices", "Exercices"},
    {"&Info   ", "KORMILAN", "", "lt"},
};

// Loaded in this order; the face constants count from 1 into it, so 4, 5, 7 and 8 pick sonrisa,
// risa, Normal and triste.
constexpr const char* kImages[] = {"supprimer", "continuer", "Aide",    "sonrisa",   "risa", "Carcajada",
                                   "Normal",    "triste",    "Valider", "Exercices", "lt"};

struct Panneau {
    forms::PanelStyle style;
    double largeur;
    const char* texte;
    const char* tooltip;
};
// Panel order fixes the numbers in panneaux: counted from 1, Date is 1, the name 4, the score 6,
// the performance 8, the face 9, minutes 11 and seconds 13.
const Panneau kPanneaux[] = {
    {forms::PanelStyle::Date, 1140, "", "Date"},
    {forms::PanelStyle::Time, 600, "", "Heure actuelle"},
    {forms::PanelStyle::Text, 1240, "   Utilisateur :", ""},
    {forms::PanelStyle::Text, 1440, "", "Votre nom"},
    {forms::PanelStyle::Text, 850, "  Points :", ""},
    {forms::PanelStyle::Text, 900, "", "Votre score"},
    {forms::PanelStyle::Text, 1400, "  Performance :", ""},
    {forms::PanelStyle::Text, 750, "", "Votre efficacité"},
    // The face and "MAJ" beside it need 690: the empty panel after it gives up what it takes.
    {forms::PanelStyle::Caps, 690, "", "Je veux être content"},
    {forms::PanelStyle::Text, 820, "", ""},
    {forms::PanelStyle::Text, 500, "00", "Minutes"},
    {forms::PanelStyle::Text, 500, "", "Temps écoulé"},
    {forms::PanelStyle::Text, 500, "00", "Secondes"},
};

} // namespace

KMgene::KMgene() {
    setName(QStringLiteral("KMgene"));
    setBorderStyle(forms::Border::Sizable);
    setMaxButton(true);
    setMinButton(true);
    setWindowState(forms::WindowState::Maximized);
    setMovable(false);
    setBackColor(forms::RGB(154, 169, 228));

    // Each image is stored under its own name as key, which the buttons use to find their
    // pictures.
    for (const char* key : kImages)
        ImageList1.AddFile(QStringLiteral("\\ImPalundre\\%1.bmp").arg(QLatin1String(key)),
                           QLatin1String(key));

    Toolbar1.setImageList(&ImageList1);
    for (const Bouton& b : kBoutons)
        Toolbar1.addButton(QString::fromUtf8(b.caption), QLatin1String(b.key), QString::fromUtf8(b.tooltip),
                           QLatin1String(b.image));
    Toolbar1.ButtonClick = [this](forms::ToolbarButton& b) { Toolbar1_ButtonClick(b); };

    Picture1.setAlign(forms::Align::Top);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(BackColor());
    Picture2.setBackColor(forms::RGB(231, 237, 231));
    Picture2.setBorderStyle(1);
    // Auto-sized, the title box takes its picture's width, which the load turns into the screen
    // scale.
    Picture2.setAutoSize(true);
    Picture2.setVisible(false);
    Picture2.setPictureFile(QStringLiteral("\\ImPalundre\\Titre.bmp"));

    for (const Panneau& p : kPanneaux) {
        forms::Panel& panel = StatusBar1.addPanel(p.style, QString::fromUtf8(p.texte), p.largeur);
        panel.setToolTipText(QString::fromUtf8(p.tooltip));
    }
    StatusBar1.Panels(ModGene::panneaux::Date).setMinWidth(300);
}

void KMgene::Form_Load() {
    EtatSession& e = etat();
    // Asked before a logout that may yet be cancelled: the run as the close writes it, the window
    // left open.
    forms::onSessionSave(ModGene::EnregistrerResultats);
    // These callbacks capture the window; the unload empties them before the results are written,
    // and the bookkeeping checks each one before calling it.
    e.Fenetre.panneau = [this](int n, const QString& t) { StatusBar1.Panels(n).setText(t); };
    e.Fenetre.visage = [this](int i) {
        StatusBar1.Panels(ModGene::panneaux::Visage).setPicture(ImageList1.ListImages(i));
    };
    e.Fenetre.boutonSuite = [this](bool on) {
        if (Toolbar1.Buttons(2).Enabled() != on) Toolbar1.Buttons(2).setEnabled(on);
    };

    const forms::Screen& s = forms::screen();
    Move(0, 0, s.Width(), s.Height());
    // Without its title picture the window measures the scale from the screen itself.
    e.Echelle = Picture2.Picture().isNull() ? s.TwipsPerPixelX() / 15 : Picture2.Width() / kLargeurTitre;
    common::makeProgramFolderCurrent();
    e.CheminGroupes = QDir(common::groupsFolder()).absolutePath() + u'/';
    setCaption(Texte(23));

    // A refused start has already ended the program, so no score or name is written.
    if (!ModGene::LirePilote()) return;
    ModGene::AfficherScore();
    // SUITE, AIDE and VALIDER are off at the start.
    for (int n : {2, 3, 4})
        Toolbar1.Buttons(n).setEnabled(false);
    // A hand-over with no trainee number above 0 is shown as training.
    StatusBar1.Panels(ModGene::panneaux::Utilisateur)
        .setText(e.Pilote.NumUtilisateur <= 0 ? QStringLiteral("Entraînement")
                                              : e.Utilisateur.NomUtilisateur);
    e.Fenetre.visage(ModGene::kVisageNormal);
}

void KMgene::Form_Activate() {
    // The title area fills what the status bar, the toolbar and a 480 margin leave; the title
    // picture is centred in it and only then shown.
    Picture1.setHeight(Height() - StatusBar1.Height() - Toolbar1.Height() - 480);
    Picture2.Move((Picture1.Width() - Picture2.Width()) / 2, (Picture1.Height() - Picture2.Height()) / 2);
    Picture2.setVisible(true);
    auto& mm = forms::form<modules::MM>();
    // Activation can come back many times; the sound window is loaded only when it is found
    // unloaded.
    if (!mm.Loaded()) mm.Load();
}

void KMgene::Toolbar1_ButtonClick(forms::ToolbarButton& Button) {
    EtatSession& e = etat();
    const QString key = Button.Key();
    if (key == QLatin1String("FERMER")) {
        Fermer();
    } else if (key == QLatin1String("SUITE")) {
        Suite();
    } else if (key == QLatin1String("AIDE")) {
        e.AideDemandee = Vrai;
        // Asked again while the picture is up, it changes nothing.
        if (!(forms::exists<DiapTemEva>() && forms::form<DiapTemEva>().Loaded()))
            forms::form<DiapTemEva>().Show();
    } else if (key == QLatin1String("VALIDER")) {
        e.ValiderClique = Vrai;
    } else if (key == QLatin1String("EXERCICES")) {
        // An open welcome window is closed so that the circuit exercise replaces it; disabling
        // EXERCICES below keeps it from being opened twice.
        if (forms::exists<Accueil>() && forms::form<Accueil>().Loaded()) forms::form<Accueil>().Unload();
        forms::form<CirElem>().Show();
        Toolbar1.Buttons(5).setEnabled(false);
        Picture1.setVisible(false);
    } else if (key == QLatin1String("KORMILAN")) {
        forms::form<Accueil>().Show();
        Picture1.setVisible(false);
    }
}

// Answered No, the question leaves everything as it was: SUITE is not handed out for free.
void KMgene::Fermer() {
    EtatSession& e = etat();
    e.MsgTexte = QStringLiteral("Souhaitez-vous FERMER ?");
    // No is the default button, so Enter alone does not close the window.
    e.MsgBoutons = forms::vbYesNo | forms::vbCritical | forms::vbDefaultButton2;
    e.MsgTitre = QStringLiteral("KORMILAN");
    e.MsgReponse = forms::MsgBox(e.MsgTexte, e.MsgBoutons, e.MsgTitre);
    if (e.MsgReponse == forms::vbYes) {
        e.MsgChoix = QStringLiteral("Oui");
        Unload();
    } else {
        e.MsgChoix = QStringLiteral("Non");
    }
}

void KMgene::Suite() {
    EtatSession& e = etat();
    // SUITE goes off as soon as it is used, whichever step follows.
    Toolbar1.Buttons(2).setEnabled(false);
    // ActiverSuite sets this count back to 0 when SUITE is offered again.
    e.CompteRappel = 100;
    switch (e.EtapeExercice) {
    case 0:
        e.SecondesEcoulees = 40;
        break;
    case 1:
        // The elementary circuit is done with; the air-conditioning circuit takes its place.
        forms::form<CirClim>().Show();
        if (forms::exists<CirElem>() && forms::form<CirElem>().Loaded()) forms::form<CirElem>().Unload();
        break;
    case 2:
        e.AfficherValeurs = Vrai;
        break;
    default:
        break;
    }
    ModGene::DesactiverSuite();
}

// The children have closed first, each with its own steps; then the results are written.
void KMgene::Form_Unload(int&) {
    // Emptied first, so the score display run during the write has no window to write on.
    etat().Fenetre = {};
    ModGene::EnregistrerResultats();
}

} // namespace basics
