/*
 * Shows one booklet page at a time. The arrow buttons, the topic list and the load all set Page
 * and then call AfficherPageNorme, which loads the page's image, updates the label and lines up
 * the controls. choixParCode_ stops the list's click handler from reacting when the display
 * selects a topic itself.
 */
#include "refrigerants/frame/normes.h"

#include "forms/pictures.h"
#include "forms/screen.h"
#include "refrigerants/frame/textes.h"

namespace refrigerants {
namespace {

struct Sujet {
    int numero;
    const char* titre; // nullptr: numbered text 401
    int page;
};
// clang-format off
const Sujet kSujets[] = {
    {0, nullptr, 0}, {1, "Vitesse", 2}, {2, "La matière", 3}, {3, "Masse", 6}, {4, "Pesanteur", 7},
    {5, "Poids", 12}, {6, "Masse volumique", 17}, {7, "Poids volumique", 23}, {8, "Volume massique", 25},
    {9, "Force", 28}, {10, "Travail", 29}, {11, "Puissance", 33}, {12, "Pression", 38},
    {13, "Pression et liquides", 42}, {14, "Pression et gaz", 47}, {15, "Dilatation d'un gaz", 48},
    {16, "Pression atmosphérique", 54}, {17, "Mesure de la pression", 57}, {18, "Mesure du vide", 58},
    {19, "Mélange de gaz", 63}, {20, "Transformation de l'énergie", 65}, {21, "La chaleur", 67},
    {22, "La Température", 71}, {23, "L'échelle Celsius", 72}, {24, "L'échelle Kelvin", 73},
    {25, "Transmission de la chaleur", 76}, {26, "Transmission à travers une paroi", 79},
    {27, "Détermination du coefficient K", 82}, {28, "Chaleur massique", 92},
    {29, "Changements d'état physique", 100}, {30, "Chaleur latente", 103},
};
// clang-format on

QString titre(const Sujet& s) {
    // Topic 0 has no caption of its own and takes numbered text 401, which AfficherPageNorme also
    // looks for on page 0.
    return s.titre ? QString::fromUtf8(s.titre) : Texte(401);
}

} // namespace

Normes::Normes() {
    setName(QStringLiteral("Normes"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(224, 224, 224));
    Picture1.Move(10, 400);
    Picture1.setAutoSize(true);
    Combo1.setStyle(forms::ComboStyle::DropDownList);
    // The list is sorted, so its positions do not follow kSujets and Combo1_Click matches a choice
    // back by its text.
    Combo1.setSorted(true);
    Combo1.Click = [this] { Combo1_Click(); };
    B_Pag_P.setCaption(QStringLiteral("<"));
    B_Pag_S.setCaption(QStringLiteral(">"));
    B_Pag_P.Move(0, 2000, 600, 400);
    B_Pag_S.Move(0, 3000, 600, 400);
    Label1.setAlignment(forms::Alignment::Center);
    Label1.Move(0, 2500, 600, 300);
    B_Pag_P.Click = [this] {
        if (Page > 0) --Page;
        AfficherPageNorme();
    };
    B_Pag_S.Click = [this] {
        if (Page < 109) ++Page;
        AfficherPageNorme();
    };
}

void Normes::Form_Load() {
    setWidth(11920);
    setHeight(8220);
    const forms::Screen& s = forms::screen();
    // A screen taller than 9000 twips gets the window centered across and a third of the way down;
    // a smaller one gets it at the top left.
    if (s.Height() > 9000)
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    else
        Move(0, 0);
    Label1.setCaption(QString::number(Page));
    for (const Sujet& sujet : kSujets)
        Combo1.AddItem(titre(sujet));
    Combo1.setWidth(3600);
    AfficherPageNorme();
}

void Normes::Combo1_Click() {
    // This skips the selection made by AfficherPageNorme itself, which would otherwise call back
    // into the display while it runs.
    if (choixParCode_) return;
    const QString choisi = Combo1.Text();
    for (const Sujet& s : kSujets)
        if (titre(s) == choisi) Page = s.page;
    AfficherPageNorme();
}

void Normes::AfficherPageNorme() {
    Label1.setCaption(QString::number(Page));
    const QString dossier = QStringLiteral("\\ImTaverno\\");
    if (Page <= 2) {
        // A page that cannot be read leaves the picture box empty.
        Picture1.setPicture(forms::LoadPicture(dossier + QStringLiteral("Nor ChoFlu 6-%1.JPG").arg(Page)));
        if (Page == 0) {
            // Page 0 selects its topic in the list, with the flag set around the search so that
            // Combo1_Click returns at once.
            choixParCode_ = true;
            for (int i = 0; i < Combo1.ListCount(); ++i)
                if (Combo1.List(i) == Texte(401)) Combo1.setListIndex(i);
            choixParCode_ = false;
        }
    } else if (Page == 26 || Page == 37 || (Page >= 54 && Page <= 56)) {
        // These pages load into the window's own picture, with the number padded to three digits:
        // page 26 gives KDT M026.JPG.
        setPicture(forms::LoadPicture(dossier + QStringLiteral("KDT M%1.JPG").arg(Page, 3, 10, QChar(u'0'))));
    }
    // The buttons and page label are centered in the band right of Picture1: with a 3000-wide
    // picture in the 11920-wide window the band is 8920, so a 600-wide button goes at (8920 - 600)
    // / 2 + 3000 = 7160.
    const double bande = Width() - Picture1.Width();
    for (forms::Control* c : {static_cast<forms::Control*>(&B_Pag_P), static_cast<forms::Control*>(&Label1),
                              static_cast<forms::Control*>(&B_Pag_S)})
        c->setLeft((bande - c->Width()) / 2 + Picture1.Width());
    Combo1.setLeft(Width() - Combo1.Width() - 20);
}

} // namespace refrigerants
