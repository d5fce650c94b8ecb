#include "installation/frame/vestramo.h"

#include "common/paths.h"
#include "forms/app.h"
#include "forms/clock.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "installation/frame/etatsession.h"
#include "installation/frame/fenetres.h"
#include "installation/frame/modulkorm.h"

#include <QDir>
#include <algorithm>

namespace installation {

namespace {
// The large pictures of the first window: the installation, the cold room's front and the compressor.
const char* const kImageInstallation = "Installation.bmp";
const char* const kImageFaçade = "Faç_cf.bmp";
const char* const kImageCompresseur = "compresseur.bmp";
// The small ones: the status band's faces, then what stands on the installation.
const char* const kVisages[] = {"ImRire.bmp", "ImSourir.bmp", "ImTriste.bmp", "ImNormal.bmp"};
const char* const kImageBouteille = "BouteilleFermee.bmp";
const char* const kImagePales = "PalesVentilateur.bmp";
const char* const kImageReservoir = "ReservoirFerme.bmp";

const QString kCliquer = QStringLiteral("Cliquer");
const QString kInvitation = QStringLiteral(" Cliquez sur un élément de l'installation. ");
constexpr forms::Color kBleuNuit{0, 0, 128};

// The names the prompt cycle shows in turn, at IndexComposant 1, 3, 5 ... 19.
const QString kComposants[10] = {
    QStringLiteral("Détendeur"),          QStringLiteral("Vanne éléctromagnétique"),
    QStringLiteral("Déshydrateur"),       QStringLiteral("Voyant liquide"),
    QStringLiteral("Condenseur"),         QStringLiteral("Pressostat dif. huile"),
    QStringLiteral("Pressostat séc. HP"), QStringLiteral("Pressostat séc. BP"),
    QStringLiteral("Compresseur"),        QStringLiteral("Bouteille anti-coups"),
};

} // namespace

Vestramo::Vestramo() {
    setName(QStringLiteral("Vestramo"));
    setCaption(QStringLiteral("KORMILAN 4   Installation frigorifique"));
    setBorderStyle(forms::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setMovable(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setBackColor(forms::RGB(128, 128, 128));
    setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    setClientSize(12015, 8715);
    // The status band first: its labels' fonts load while the installation's picture, preloaded by
    // the program's start, is still being decoded on another core.
    setUpStatusBand();
    setUpPicture();

    Timer1.setInterval(5000);
    Timer1.Timer = [this] { Timer1_Timer(); };
    B_Fermer.Click = [this] { Unload(); };
    B_ArretSon.Click = [this] { B_ArretSon_Click(); };
    Image8.Click = [this] { Image8_Click(); };
    Image6.Click = [this] { Image6_Click(); };
    Image4.Click = [this] { Image4_Click(); };

    // The components' hot spots: each opens its window unless the component is done.
    for (const FenetreModule& f : fenetresModule()) {
        if (!f.role.pointChaud) continue;
        forms::Image& image = this->*f.role.pointChaud;
        image.Click = [this, &image, &f] { pointChaud(image, etat().*f.role.fait, f.ouvrir, f.role.avant); };
    }
}

namespace {
// "Installation.bmp" -> "Installation_125.bmp".
QString nom125(const QString& nom) {
    const qsizetype point = nom.lastIndexOf(u'.');
    return point < 0 ? nom + QStringLiteral("_125")
                     : nom.left(point) + QStringLiteral("_125") + nom.mid(point);
}
} // namespace

QStringList Vestramo::PremieresImages() {
    QStringList images;
    for (const char* visage : kVisages)
        images << QString::fromUtf8(visage);
    for (const char* image :
         {kImageInstallation, kImageBouteille, kImagePales, kImageReservoir, kImageFaçade, kImageCompresseur})
        images << (forms::screen().is120Dpi() ? nom125(QString::fromUtf8(image)) : QString::fromUtf8(image));
    return images;
}

QString Vestramo::ImageAEchelle(const QString& nom) const {
    return image125_ && !nom.isEmpty() ? nom125(nom) : nom;
}

void Vestramo::setUpPicture() {
    Picture1.Move(0, 0, 10665, 6945);
    Picture1.setBackColor(forms::colors::White);
    Picture1.setAutoSize(true);
    // Without its picture the window still works: the picture box stays white. At 120 dots per
    // inch the picture drawn for that scale fills the window as the design's twips do; without it
    // the plain one stands at its pixel size.
    image125_ =
        forms::screen().is120Dpi() && Picture1.setPictureFile(nom125(QString::fromUtf8(kImageInstallation)));
    if (!image125_) Picture1.setPictureFile(QString::fromUtf8(kImageInstallation));

    ImDejaFait.Move(0, 0, 435, 330);
    ImDejaFait.setEnabled(false);
    struct HotSpot {
        forms::Image& image;
        double left, top, width, height;
    };
    for (const HotSpot& h :
         {HotSpot{Image1, 3735, 3390, 375, 615}, HotSpot{Image11, 2273, 4680, 510, 471},
          HotSpot{Image7, 17, 5329, 585, 1170}, HotSpot{ImClicCond, 2891, 5159, 680, 1417},
          HotSpot{ImClicVem, 4139, 1304, 340, 397}, HotSpot{ImClikDeshy, 3685, 4150, 495, 720},
          HotSpot{ImCompresseur, 686, 5280, 1815, 1410}, HotSpot{ImClikDet, 5783, 1304, 510, 510},
          HotSpot{ImClikPrBPsec, 1389, 4762, 454, 369}, HotSpot{ImClikPresHP, 1871, 4762, 397, 380},
          HotSpot{Image8, 4560, 285, 5940, 6570}, HotSpot{Image6, 5561, 720, 2055, 1425},
          HotSpot{Image4, 3742, 5006, 810, 1620}}) {
        h.image.Move(h.left, h.top, h.width, h.height);
        h.image.setToolTipText(kCliquer);
    }
    panelLamp.Move(1940, 6260, 95, 15);
    panelLamp.setFillStyle(forms::FillStyle::Solid);
    panelLamp.setBorderStyle(forms::LineStyle::Transparent);
    panelLamp.setVisible(false);
    ImComCou.Move(709, 5160, 1740, 1470);
    Image10.Move(7285, 918, 255, 975);
    Image5.Move(2682, 5295, 435, 1155);
    ImClikDet.setEnabled(false);
    Image6.setEnabled(false);
    Image7.setPictureFile(ImageAEchelle(QString::fromUtf8(kImageBouteille)));
    Image5.setPictureFile(ImageAEchelle(QString::fromUtf8(kImagePales)));
    Image5.setVisible(false);
    Image4.setPictureFile(ImageAEchelle(QString::fromUtf8(kImageReservoir)));
    Image4.setMousePointer(forms::MousePointer::Arrow);

    LabFluide.Move(3960, 5670, 360, 530);
    LabFluide.setBackColor(forms::RGB(0, 128, 128));
    LabFluide.setForeColor(forms::colors::White);
    LabFluide.setAlignment(forms::Alignment::Center);
    LabFluide.setFont({QStringLiteral("Arial"), 8.25, true});

    const forms::Color jauge = forms::RGB(255, 255, 192);
    L_BP.Move(440, 2900, 567, 255);
    L_BP.setForeColor(kBleuNuit);
    L_HP.Move(2438, 3129, 680, 255);
    L_HP.setForeColor(forms::colors::Red);
    L_Tk.Move(2438, 3368, 680, 255);
    L_Tk.setForeColor(forms::colors::Red);
    L_Tk.setWordWrap(true);
    for (forms::Label* l : {&L_BP, &L_HP, &L_Tk}) {
        l->setBackColor(jauge);
        l->setBorderStyle(1);
        l->setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        l->setVisible(false);
    }
}

void Vestramo::setUpStatusBand() {
    Shape1.Move(0, 8260, 12000, 460);
    Shape1.setFillStyle(forms::FillStyle::Solid);
    Shape1.setFillColor(forms::RGB(192, 192, 192));
    Shape1.setBorderColor(forms::RGB(0, 0, 192));

    B_Fermer.Move(28, 8320, 1095, 351);
    B_Fermer.setCaption(QStringLiteral("&Fermer"));
    B_Fermer.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    B_Fermer.setDefault(true);
    B_Fermer.setCancel(true);

    struct Text {
        forms::Label& label;
        double left, top;
        QString caption;
    };
    for (const Text& t :
         {Text{Label1, 1155, 8340, QStringLiteral(" Utilisateur :               ")},
          Text{Label2, 2235, 8380, {}}, Text{Label4, 3510, 8350, QStringLiteral(" Points :           ")},
          Text{Label6, 5025, 8355, QStringLiteral(" Performance :          % ")},
          Text{Label7, 6450, 8380, QStringLiteral("000")}, Text{Label3, 7610, 8350, kInvitation},
          Text{Label8, 9465, 8350, {}}, Text{L_messHP, 60, 7600, {}}}) {
        t.label.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        t.label.setAutoSize(true);
        t.label.Move(t.left, t.top);
        t.label.setCaption(t.caption);
    }
    Label1.setBorderStyle(1);
    Label1.setForeColor(forms::RGB(0, 0, 64));
    Label2.setBackStyle(forms::BackStyle::Transparent);
    Label2.setForeColor(forms::RGB(128, 0, 0));
    Label4.setBorderStyle(1);
    Label4.setBackColor(forms::colors::Black);
    Label4.setForeColor(forms::colors::White);
    Label5.Move(4305, 8380, 630, 270);
    Label5.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    Label5.setAlignment(forms::Alignment::Center);
    Label5.setBackStyle(forms::BackStyle::Transparent);
    Label5.setForeColor(forms::colors::Yellow);
    Label6.setBorderStyle(1);
    Label7.setBackStyle(forms::BackStyle::Transparent);
    Label7.setForeColor(forms::RGB(128, 0, 0));
    for (forms::Label* l : {&Label3, &Label8}) {
        l->setBorderStyle(1);
        l->setBackColor(forms::RGB(192, 192, 192));
        l->setForeColor(kBleuNuit);
    }
    Label3.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label8.setVisible(false);
    L_messHP.setVisible(false);
    L_messHP.setBackStyle(forms::BackStyle::Transparent);
    L_messHP.setForeColor(forms::colors::Green);
    L_messHP.setFont({QStringLiteral("MS Sans Serif"), 12, true});

    struct Face {
        forms::Image& image;
        double left;
        const char* file;
    };
    for (const Face& f : {Face{ImRire, 7090, kVisages[0]}, Face{ImSourir, 7090, kVisages[1]},
                          Face{ImTriste, 7080, kVisages[2]}, Face{ImNormal, 7090, kVisages[3]}}) {
        f.image.Move(f.left, 8185, 480, 480);
        f.image.setPictureFile(QString::fromUtf8(f.file));
        f.image.setVisible(false);
    }

    B_ArretSon.Move(10780, 7815, 1200, 400);
    B_ArretSon.setCaption(QStringLiteral("Couper le son"));
    B_ArretSon.setFont({QStringLiteral("MS Sans Serif"), 8.25, false});
}

// The blanks that end the titles "Utilisateur" and "Points" widen their boxes to hold the name and
// the points written over them, and those of "Performance" keep its "%" clear of the value. This
// system's font draws blanks narrower, which would leave the name and three-digit points half
// outside their boxes: each box is stretched to its value, up to the next box.
// A name of fifteen wide letters runs past the start of the points' box: the boxes that follow it
// along the band move right, as far as the band's end leaves room for the texts written there (the
// invitation, and the component names beside the series left).
void Vestramo::makeRoomForTheName() {
    const double deborde = Label2.Left() + Label2.Width() + 30 - Label4.Left();
    if (deborde <= 0) return;
    const double bout = ScaleWidth() - 60;
    const QString affiche = Label8.Caption();
    double composant = 0;
    for (const QString& nom : kComposants) {
        Label8.setCaption(nom);
        composant = std::max(composant, Label8.Width());
    }
    Label8.setCaption(affiche);
    const double decalage = std::min(deborde, bout - (Label3.Left() + Label3.Width()));
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label4, &Label5, &Label6, &Label7, &ImRire, &ImSourir, &ImTriste, &ImNormal, &Label3})
        c->setLeft(c->Left() + decalage);
    Label8.setLeft(Label8.Left() + std::clamp(bout - (Label8.Left() + composant), 0.0, decalage));
}

void Vestramo::fitTitlesToValues() {
    auto stretch = [](forms::Label& title, double right) {
        const double width = right - title.Left();
        if (width <= title.Width()) return;
        title.setAutoSize(false);
        title.setWidth(width);
    };
    makeRoomForTheName();
    stretch(Label1, std::min(Label2.Left() + Label2.Width() + 30, Label4.Left() - 30));
    stretch(Label4, Label5.Left() + Label5.Width());

    // The "%" that ends the performance title stands nearer too: the widest performance is written
    // right-aligned just before it, not over it.
    const QString titre = Label6.Caption();
    const double bord = (Label6.Width() - TextWidth(titre)) / 2;
    const double pourcent = Label6.Left() + bord + TextWidth(titre.chopped(2)) - 15;
    const double plusLarge = TextWidth(QStringLiteral("-100"));
    if (Label7.Left() + plusLarge > pourcent) {
        Label7.setAutoSize(false);
        Label7.setAlignment(forms::Alignment::Right);
        Label7.Move(pourcent - plusLarge, Label7.Top(), plusLarge, Label7.Height());
    }
}

void Vestramo::Form_Load() {
    EtatSession& e = etat();
    common::makeProgramFolderCurrent();
    e.CheminGroupes = QDir(common::groupsFolder()).absolutePath() + u'/';
    e.VoyantActif = -1;
    e.VentilateurCondenseur = -1;

    setEnabled(false);
    LirePilote();
    AfficherScore();
    setEnabled(true);
    // Asked before a logout that may yet be cancelled: the run as the close writes it, the window
    // left open.
    forms::onSessionSave(EnregistrerResultats);

    Label2.setCaption(e.Pilote.NumUtilisateur <= 0 ? QStringLiteral("Entraînement")
                                                   : e.Utilisateur.NomUtilisateur + u' ');
    fitTitlesToValues();
    Image8.setPictureFile(ImageAEchelle(QString::fromUtf8(kImageFaçade)));
    ImCompresseur.setPictureFile(ImageAEchelle(QString::fromUtf8(kImageCompresseur)));

    echelleImage_ = Picture1.Width() / kLargeurPicture1;
    // The module's other windows place their controls over pictures drawn one pixel a pixel for 15
    // twips a pixel: for them the scale is that of the installation drawn so, 0.8 at 120 dots per
    // inch, whichever drawing this window shows.
    const int bordures = 2 * Picture1.borderPixels();
    e.Echelle = static_cast<float>(image125_ ? (kLargeurImage + bordures) * forms::screen().TwipsPerPixelX() /
                                                   kLargeurPicture1
                                             : echelleImage_);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Image1,   &Image10,       &Image11,    &Image4,      &Image5,    &Image6,        &Image7,
             &Image8,   &ImClicVem,     &ImClicCond, &ImClikDeshy, &ImClikDet, &ImClikPrBPsec, &ImClikPresHP,
             &ImComCou, &ImCompresseur, &L_BP,       &L_HP,        &L_Tk,      &LabFluide})
        c->Move(c->Left() * echelleImage_, c->Top() * echelleImage_);
    // The refrigerant's name stands on the receiver of the picture: its letters keep their size there.
    // On the "_125" drawing they are a quarter larger, less a quarter point: the font's letters at
    // 120 dots per inch come out a pixel wider than that, which " R 404a" would not leave room for.
    LabFluide.setFontSize(LabFluide.FontSize() * echelleImage_ - (image125_ ? 0.25 : 0));

    Show();
    Refresh();
    AnimerInstallation();
}

void Vestramo::AnimerInstallation() {
    EtatSession& e = etat();
    AnimationActive = true;
    Show();
    bool b = false;
    // Every event of the module is handled inside these waits; a handler that itself waits holds
    // the pass where it stands until it returns.
    while (AnimationActive && !forms::Ended()) {
        forms::Wait(0.05);
        if (!AnimationActive || forms::Ended()) break;
        if (e.CompresseurTourne) {
            ImComCou.setVisible(!b);
            b = !b;
        }
        if (e.VentilateurCondenseur) Image5.setVisible(true);
        forms::DoEvents();
        if (EtapeEvaporateur == 1 || EtapeEvaporateur == 2) {
            if (!evaporateurLu_) {
                bool ok1 = false, ok2 = false;
                evaporateur_[0] = forms::LoadPicture(ImageAEchelle(QStringLiteral("evap_vb.bmp")), &ok1);
                evaporateur_[1] = forms::LoadPicture(ImageAEchelle(QStringLiteral("evap_vb2.bmp")), &ok2);
                evaporateurLu_ = true;
                // Without its pictures the installation stands still; the window stays in use.
                if (!ok1 || !ok2) AnimationActive = false;
            }
        }
        if (EtapeEvaporateur == 1) Image6.setPicture(evaporateur_[0]);
        if (EtapeEvaporateur == 2) Image10.setVisible(true);
        forms::Wait(0.05);
        if (!AnimationActive || forms::Ended()) break;
        Image5.setVisible(false);
        forms::DoEvents();
        if (EtapeEvaporateur == 1) Image6.setPicture(evaporateur_[1]);
        if (EtapeEvaporateur == 2) Image10.setVisible(false);
        if (!e.CompresseurTourne && e.VoyantActif) {
            const forms::Color lampe = b ? forms::colors::Yellow : forms::RGB(0, 128, 0);
            Picture1.Box(1940, 6260, 1940 + 95, 6260 + 15, lampe, true);
            panelLamp.setFillColor(lampe);
            if (!panelLamp.Visible()) {
                panelLamp.setVisible(true);
                panelLamp.ZOrder(0);
            }
            b = !b;
        }
    }
}

void Vestramo::AfficherDejaFait() {
    ImDejaFait.setPictureFile(ImageAEchelle(QStringLiteral("DejaFait2.gif")));
    Pause1s();
    ImDejaFait.setPictureFile(QString());
}

void Vestramo::pointChaud(forms::Image& image, qint16 fait, void (*ouvrir)(), AvantOuverture avant) {
    if (fait != 0) {
        image.setToolTipText(QString());
        forms::app().Beep();
        AfficherDejaFait();
        return;
    }
    if (avant == AvantOuverture::DesactiverTout)
        retenir();
    else if (avant == AvantOuverture::Desactiver)
        setEnabled(false);
    ouvrir();
}

void Vestramo::retenir() {
    B_Fermer.setEnabled(false);
    Label3.setVisible(false);
    Label8.setVisible(false);
    setEnabled(false);
}

void Vestramo::rendre() {
    setEnabled(true);
    B_Fermer.setEnabled(true);
    Label3.setVisible(true);
    // The component's name goes with the series count; beside the invitation it would cover its end.
    Label8.setVisible(etat().PhaseMessage == 1);
}

void occuperVestramo() {
    if (Vestramo* m = principale()) m->retenir();
}

void rendreVestramo() {
    if (Vestramo* m = principale()) m->rendre();
}

void Vestramo::Form_Activate() {
    setEnabled(true);
    for (const FenetreModule& f : fenetresModule())
        if (f.role.libereeParPrincipale) f.liberer();
    if (!etat().SonCoupe) forms::app().Beep();
}

void Vestramo::Form_Unload(int& Cancel) {
    (void)Cancel;
    AnimationActive = false;
    EnregistrerResultats();
    forms::release<Vestramo>();
}

void Vestramo::Timer1_Timer() {
    EtatSession& e = etat();
    if (!Label3.Visible()) {
        Label8.setVisible(false);
        return;
    }
    if (e.PhaseMessage == 1) {
        if (e.SeriesRestantes != 0) {
            Label3.setCaption(kInvitation);
            Label3.setForeColor(forms::colors::Black);
        } else {
            Label3.setCaption(QStringLiteral(" Vous avez terminé, merci et à bientôt ! "));
            Label3.setForeColor(kBleuNuit);
            B_Fermer.setCaption(QStringLiteral("&Suite"));
        }
        e.PhaseMessage = 0;
        Label8.setVisible(false);
    } else {
        Label3.setCaption(QStringLiteral(" Reste ") + QString::number(e.SeriesRestantes) +
                          QStringLiteral(" séries "));
        Label3.setForeColor(forms::colors::Red);
        e.PhaseMessage = 1;
        Label8.setVisible(true);
    }
    e.IndexComposant = static_cast<qint16>(e.IndexComposant + 1);
    if (e.IndexComposant % 2 == 1 && e.IndexComposant >= 1 && e.IndexComposant <= 19)
        Label8.setCaption(kComposants[e.IndexComposant / 2]);
    if (e.IndexComposant >= 19) e.IndexComposant = 0;
}

void Vestramo::B_ArretSon_Click() {
    EtatSession& e = etat();
    e.SonCoupe = e.SonCoupe ? 0 : -1;
    B_ArretSon.setCaption(e.SonCoupe ? QStringLiteral("Activer le son") : QStringLiteral("Couper le son"));
}

void Vestramo::Image8_Click() {
    Image6.setPictureFile(ImageAEchelle(QStringLiteral("evap_vb2.bmp")));
    Image8.setVisible(false);
    EtapeEvaporateur = 1;
    Image6.setEnabled(true);
}

void Vestramo::Image6_Click() {
    EtapeEvaporateur = 2;
    Image10.setPictureFile(ImageAEchelle(QStringLiteral("VentEvap.bmp")));
    Image6.setVisible(false);
    ImClikDet.setEnabled(true);
}

void Vestramo::Image4_Click() {
    if (etat().PressHPFait == 0) return;
    Image4.setVisible(false);
    LabFluide.setVisible(false);
}

} // namespace installation
