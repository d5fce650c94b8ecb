/*
 * Runs the drag-and-drop schematic exercise. Twelve target images each take a drop of one of
 * nineteen symbol images and judge it against the target's kCibles entry. deposer filters the
 * drop, copies the symbol's picture into the target and, on a right answer, shifts the target by
 * its scaled offset and locks it. NoterSymbole then scores the drop through etape_, which refuses
 * a second scoring while one is under way and can hold back a close meanwhile. Loading hides two
 * labels of the main window; unloading shows them again unless the window left through &Suite,
 * which opens CF_vem3.
 */
#include "installation/exercises/cf_vem2.h"

#include "forms/app.h"
#include "forms/icon.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "installation/exercises/cf_vem3.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/exercice.h"
#include "installation/frame/modulkorm.h"
#include "installation/frame/vestramo.h"
#include "installation/questions/paluvem.h"

namespace installation {

namespace {

// A right drop earns these points; a wrong drop scores -1 against the same ten possible.
constexpr qint16 kPoints = 10;

// clang-format off
constexpr DesignSymbole kSymboles[19] = {
    {"ImBP_f", 120, 6480, "VemBPf.gif"},       {"ImBP_s", 960, 6480, "VemBPs.gif"},
    {"ImH1", 2040, 6480, "VemH1.gif"},         {"ImHP_s", 2640, 6480, "VemHPs.gif"},
    {"ImKA1_f", 3720, 6480, "VemKA1f.gif"},    {"ImKA1_o", 4560, 6480, "VemKA1o.gif"},
    {"ImKA2_f", 5280, 6480, "VemKA2f.gif"},    {"ImKA3_f", 6000, 6480, "VemKA3f.gif"},
    {"ImKA3_o", 6720, 6480, "VemKA3o.gif"},    {"ImPendule", 120, 6960, "VemPendule.gif"},
    {"ImRth_o", 960, 7080, "VemRtho.gif"},     {"ImS1", 1800, 7080, "VemS1.gif"},
    {"ImTh_f", 2520, 7080, "VemThf.gif"},      {"ImVem_Y1", 3240, 7080, "VemY1.gif"},
    {"ImP_f", 4200, 7080, "VemPf.gif"},        {"ImKM3", 4800, 7080, "VemKM3.gif"},
    {"ImKM2_o", 5640, 7080, "VemKM2o.gif"},    {"ImKM2_f", 6360, 7080, "VemKM2f.gif"},
    {"ImKM1_f", 7080, 7080, "VemKM1f.gif"},
};
// clang-format on
enum : std::size_t {
    // These are indices into kSymboles and symboles(), in the same order, so kCibles[i].juste
    // names its right symbol by position. Reordering one of the three means reordering all of
    // them.
    BP_f,
    BP_s,
    H1,
    HP_s,
    KA1_f,
    KA1_o,
    KA2_f,
    KA3_f,
    KA3_o,
    Pendule,
    Rth_o,
    S1,
    Th_f,
    Vem_Y1,
    P_f,
    KM3,
    KM2_o,
    KM2_f,
    KM1_f
};

// Four instruction lines, printed at each activation in steps of 260 starting at y 80.
const char* const kConsigne[4] = {
    "Voici le schéma de commande de notre chambre froide à température positive.",
    "Les croix rouges indiquent l'absence d'un symbole.",
    "Les symboles manquant sont regroupés au bas de cette page.",
    "Aidez-vous de la souris pour les ranger dans le schéma.",
};

} // namespace

// clang-format off
const std::array<CF_VEM2::Cible, 12> CF_VEM2::kCibles = {{
    {"ImBPSrec",  1180,  3975, 315, BP_s,     -300, 0},
    {"ImKM2rec",  1720,  2280, 315, KM2_f,    100,  0},
    {"ImKA1rec",  2830,  2460, 315, KA1_o,    130,  0},
    {"ImS1rec",   3735,  2120, 315, S1,       -1,   0},
    {"ImY1rec",   4530,  5420, 315, Vem_Y1,   -30,  -30},
    {"ImRTHrec",  5670,  4900, 315, Rth_o,    -130, -110},
    {"ImKA3rec",  6250,  2500, 315, KA3_f,    140,  -20},
    {"ImBPrec",   6970,  3495, 315, BP_f,     -290, 0},
    {"ImKM2Orec", 8260,  2565, 315, KM2_o,    160,  0},
    {"ImKM3rec",  9180,  5410, 315, KM3,      -60,  -70},
    {"ImPENrec",  10105, 5370, 390, Pendule,  -60,  -200},
    {"ImPrec",    10900, 2600, 315, P_f,      -50,  0},
}};
// clang-format on

std::array<forms::Image*, 12> CF_VEM2::cibles() {
    // Same order as kCibles, so cibles()[i] is the image that kCibles[i] describes and that
    // deposer(i, ...) receives.
    return {&ImBPSrec, &ImKM2rec, &ImKA1rec,  &ImS1rec,  &ImY1rec,  &ImRTHrec,
            &ImKA3rec, &ImBPrec,  &ImKM2Orec, &ImKM3rec, &ImPENrec, &ImPrec};
}

std::array<forms::Image*, 19> CF_VEM2::symboles() {
    // Same order as kSymboles and the index enum above.
    return {&ImBP_f,  &ImBP_s,  &ImH1,      &ImHP_s,  &ImKA1_f, &ImKA1_o, &ImKA2_f,
            &ImKA3_f, &ImKA3_o, &ImPendule, &ImRth_o, &ImS1,    &ImTh_f,  &ImVem_Y1,
            &ImP_f,   &ImKM3,   &ImKM2_o,   &ImKM2_f, &ImKM1_f};
}

CF_VEM2::CF_VEM2() {
    setName(QStringLiteral("CF_VEM2"));
    setCaption(QStringLiteral("Schéma électrique : tirage au vide unique"));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setMovable(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(11640, 7665);
    setBackColor(forms::colors::White);
    setForeColor(forms::RGB(128, 0, 0));
    setFont({QStringLiteral("MS Sans Serif"), 9.75});
    setPicture(forms::LoadPicture(QStringLiteral("CF_VEM2.gif")));
    forms::setIcon(*this, forms::LoadPicture(QStringLiteral("IcoVem.gif")));

    // The banner stood over the picture in exclusive-or: its border is what that mode showed, and
    // its pale fill is painted under the instructions at each activation.
    Shape1.Move(40, 40, 8270, 1120);
    Shape1.setBorderColor(forms::RGB(0, 0, 127));
    Shape1.setBorderWidth(2);
    Shape2.Move(15, 6360, 7815, 1320);
    Shape2.setBorderColor(forms::RGB(0, 0, 192));
    Shape2.setBorderWidth(2);

    Label1.setName(QStringLiteral("Label1"));
    Label1.setAutoSize(true);
    Label1.setBackStyle(forms::BackStyle::Transparent);
    Label1.setForeColor(forms::RGB(255, 0, 0));
    Label1.setFont({QStringLiteral("MS Sans Serif"), 8.25, true, false, true});
    Label1.setCaption(QStringLiteral("Bonne réponse = symbole bien aligné"));
    Label1.Move(8115, 6615);

    // Each target gets its name, its design place with a width of 660, and a drop handler that
    // captures its own index i.
    const auto c = cibles();
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Cible& d = kCibles[i];
        c[i]->setName(QString::fromUtf8(d.nom));
        c[i]->Move(d.left, d.top, 660, d.height);
        c[i]->setToolTipText(QStringLiteral("Prendre un symbole"));
        c[i]->DragDrop = [this, i](forms::Control& source, double, double) { deposer(i, source); };
    }
    poserSymboles(symboles(), kSymboles);

    B_Suite.setName(QStringLiteral("B_Suite"));
    B_Suite.Move(10680, 7160, 735, 400);
    B_Suite.setCaption(QStringLiteral("&Suite"));
    B_Suite.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    // &Suite stays hidden until NoterSymbole shows it after the twelfth counted drop.
    B_Suite.setVisible(false);
    B_Suite.Click = [this] { B_Suite_Click(); };
}

// The outer size is 8145 high by 11730 wide, around a client area of 7665 by 11640.
void CF_VEM2::Form_Initialize() {
    setHeight(8145);
    setWidth(11730);
}

// Releases PaluVem and marks this window as open in the session state. It hides the main window's
// Label3 and Label8 and resets the drop count and the &Suite flag. Resolu is not reset here, so
// targets solved during an earlier load of the same object stay locked.
void CF_VEM2::Form_Load() {
    forms::release<PaluVem>();
    etat().CF_VEM2Ouvert = 1;
    if (Vestramo* m = principale()) {
        m->Label3.setVisible(false);
        m->Label8.setVisible(false);
    }
    NombreDepots = 0;
    parSuite_ = false;
    const auto c = cibles();
    // Only the twelve targets are passed here; the symbols are not.
    mettreAEchelle({c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]});
}

void CF_VEM2::Form_Activate() {
    // Fills the banner rectangle from 40 to 8310 across and 40 to 1160 down, matching Shape1,
    // before the four instruction lines are printed over it.
    Box(40, 40, 40 + 8270, 40 + 1120, forms::RGB(255, 255, 191), true);
    for (int i = 0; i < 4; ++i) {
        setCurrentX(100);
        setCurrentY(80 + 260 * i);
        Print(QString::fromUtf8(kConsigne[i]));
    }
    // Only the first activation of this object moves the window up by 110; later activations leave
    // its position alone.
    if (!DejaActive) {
        DejaActive = true;
        setTop(Top() - 110);
    }
}

// Ignores a drop when the source is not an image, the target is solved, another drop is being
// scored, the window is not loaded, or the image is not one of the nineteen symbols. Otherwise the
// target always takes the dropped picture, so a wrong symbol stays visible where it fell until
// something else replaces it.
void CF_VEM2::deposer(std::size_t i, forms::Control& source) {
    auto* symbole = dynamic_cast<forms::Image*>(&source);
    // A solved target takes nothing; a drop while another is being scored is no answer.
    if (!symbole || Resolu[i] || etape_.enCours() || !Loaded()) return;
    const auto s = symboles();
    if (std::find(s.begin(), s.end(), symbole) == s.end()) return;
    forms::Image& cible = *cibles()[i];
    cible.setPicture(symbole->Picture());
    // The drop is right when the dropped image is the one at position kCibles[i].juste in
    // symboles().
    const bool juste = symbole == s[kCibles[i].juste];
    if (juste) {
        const double echelle = etat().Echelle;
        // The design offset is multiplied by the session scale. With Echelle 1.0, ImBPSrec moves
        // 300 to the left; with 1.5 it moves 450. The target then locks, so the move happens only
        // once.
        cible.Move(cible.Left() + kCibles[i].dx * echelle, cible.Top() + kCibles[i].dy * echelle);
        Resolu[i] = true;
    }
    // Every accepted drop counts, right or wrong, so &Suite can appear after twelve drops even
    // while some targets are unsolved.
    ++NombreDepots;
    NoterSymbole(juste);
}

void CF_VEM2::NoterSymbole(bool juste) {
    EtatSession& e = etat();
    // A right drop earns kPoints and a wrong one -1. This is fixed before etape_ starts.
    const qint16 gagnes = juste ? kPoints : -1;
    // The drop counts as it is judged, whatever happens during the two seconds that follow.
    if (!etape_.commencer()) return;
    compterReponse(gagnes, kPoints);
    if (juste) {
        montrerVisage(common::Verdict::Full);
    } else {
        montrerVisage(common::Verdict::Nothing);
        forms::app().Beep();
    }
    etape_.pause(1);
    // The main window is live meanwhile: an open question keeps its own points.
    const qint16 possibles = e.PointsPossibles, enCours = e.PointsGagnes;
    e.PointsPossibles = kPoints;
    e.PointsGagnes = gagnes;
    AfficherScore();
    e.PointsPossibles = possibles;
    e.PointsGagnes = enCours;
    // &Suite appears only if the window is still alive after the pause and at least twelve drops
    // have been counted.
    if (etape_.vivant() && NombreDepots > 11) B_Suite.setVisible(true);
    etape_.finir();
}

// Refused while a drop is being scored. CF_vem3 is shown first. parSuite_ is set before Unload so
// that Form_Unload leaves the main window's labels hidden.
void CF_VEM2::B_Suite_Click() {
    if (etape_.enCours()) return;
    parSuite_ = true;
    forms::form<CF_vem3>().Show();
    Unload();
}

// etape_ decides whether a close requested during a drop's scoring is held back.
void CF_VEM2::Form_QueryUnload(int& Cancel, int UnloadMode) {
    etape_.retenirFermeture(Cancel, UnloadMode);
}

void CF_VEM2::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Clears the open flag that Form_Load set.
    etat().CF_VEM2Ouvert = 0;
    // Closed otherwise than by "&Suite", no reference schematic gives the prompt back: it is
    // given back here, so that the main window's prompt cycle goes on.
    if (!parSuite_) {
        if (Vestramo* m = principale()) {
            m->Label3.setVisible(true);
            m->Label8.setVisible(true);
        }
    }
}

} // namespace installation
