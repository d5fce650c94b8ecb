/*
 * The R427A cycle tool's MDI child window. The constructor lays out six input boxes over the
 * circuit picture, six hidden result labels, and a pressure and enthalpy readout over the diagram.
 * Valider, or Enter in any box, collects the box texts and tests whether the diagram picture
 * loads. It passes both, with the database path, to calculerCycle427A. appliquer then shows the
 * labels, reloads and draws the traces, and shows any notice. Mouse moves over the diagram turn
 * the pointer, read at its pixel's centre, into the pressure and enthalpy shown on the grey
 * rectangle.
 */
#include "refrigerants/diagrams/cycler427a.h"
#include "refrigerants/diagrams/centrepixel.h"

#include "common/paths.h"
#include "fluids/fluids.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "refrigerants/diagrams/accueil427.h"
#include "refrigerants/diagrams/tables427a.h"

#include <cmath>

namespace refrigerants {

namespace {
const QString titre = QStringLiteral("KORMILAN");
const forms::Color jauneClair = forms::fromBGR(0x00C0FFFF), rougeFonce = forms::fromBGR(0x00000080),
                   violetFonce = forms::fromBGR(0x00400040);

// Every notice has an OK button only and the fixed title.
void afficherMessage(const QString& texte) {
    forms::MsgBox(texte, forms::vbOKOnly, titre);
}

} // namespace

CycleR427A::CycleR427A() {
    setMDIChild(true);
    setName(QStringLiteral("CycleR427A"));
    setCaption(
        QStringLiteral(" KORMILAN - Vardelin     -     Tracez le cycle à partir de vos propres données"));
    setBorderStyle(forms::Border::FixedToolWindow);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(forms::fromBGR(0x00E0E0E0));
    Move(0, 0, 12360, 10050);

    Picture2.setBackColor(forms::RGB(255, 255, 255));
    Picture2.Move(10, 10, 7400, 2300);
    // Each box sits at its measuring point of the circuit drawing, its unit right of it and a short
    // marker line down to the pipe.
    struct Place {
        forms::TextBox* boite;
        forms::Label* unite;
        forms::Line* repere;
        double left, top;
        int longueur;
        const char* bulle;
        const char* texteUnite;
    };
    // T_aspiration is not in this table; it is placed on its own below.
    const Place places[] = {
        {&P_aspiration, &U_P_aspiration, &M_P_aspiration, 3060, 60, 3, "Pression aspiration (relative)",
         "bar"},
        {&P_refoulement, &U_P_refoulement, &M_P_refoulement, 4500, 60, 4, "Pression refoulement (relative)",
         "bar"},
        {&T_refoulement, &U_T_refoulement, &M_T_refoulement, 4500, 660, 3, "Température refoulement", "°C"},
        {&T_entr_detendeur, &U_T_entr_detendeur, &M_T_entr_detendeur, 2060, 1430, 3,
         "Température liquide entrée détendeur", "°C"},
        {&T_sort_evap, &U_T_sort_evap, &M_T_sort_evap, 1800, 60, 3, "Température sortie évaporateur", "°C"},
    };
    for (const Place& p : places) {
        p.boite->Move(p.left, p.top, 520, 285);
        p.boite->setMaxLength(p.longueur);
        p.boite->setToolTipText(QString::fromUtf8(p.bulle));
        p.unite->setCaption(QString::fromUtf8(p.texteUnite));
        p.unite->setBackStyle(forms::BackStyle::Transparent);
        p.unite->setAutoSize(true);
        // Close to its box: the discharge temperature's unit ends before the condenser drawing,
        // which would hide its last letter at 125 %.
        p.unite->Move(p.left + 525, p.top + 40);
        // A vertical marker at the box's centre (260 is half its width of 520), running from its
        // bottom edge 105 down.
        p.repere->setEnds(p.left + 260, p.top + 285, p.left + 260, p.top + 390);
    }
    T_aspiration.Move(10 + 3060, 10 + 660, 520, 285);
    T_aspiration.setMaxLength(3);
    T_aspiration.setToolTipText(QStringLiteral("Température aspiration"));
    U_T_aspiration.setCaption(QStringLiteral("°C"));
    U_T_aspiration.setBackStyle(forms::BackStyle::Transparent);
    U_T_aspiration.setAutoSize(true);
    U_T_aspiration.Move(10 + 3060 + 525, 10 + 700);
    // Colours and centring go to all six boxes, T_aspiration included.
    for (forms::TextBox* b :
         {&P_aspiration, &P_refoulement, &T_aspiration, &T_refoulement, &T_entr_detendeur, &T_sort_evap}) {
        b->setBackColor(jauneClair);
        b->setForeColor(rougeFonce);
        b->setAlignment(forms::Alignment::Center);
    }
    B_Valider.setCaption(QStringLiteral("Valider"));
    // Puts the button near Picture2's bottom-right corner: its right edge at 7350, 60 inside 7410,
    // and its bottom at 2245.
    B_Valider.Move(10 + 7400 - 1110, 10 + 2300 - 440, 1050, 375);

    Picture1.setBackColor(forms::RGB(255, 255, 255));
    // Right of the pressure scale printed along the diagram's left edge, whose top figures (60 and
    // 50 bar) it would hide.
    Shape1.Move(400, 40, 2000, 560);
    Shape1.setFillStyle(forms::FillStyle::Solid);
    Shape1.setFillColor(forms::fromBGR(0x00C0C0C0));
    Shape1.setBackColor(forms::fromBGR(0x00C0C0C0));
    for (forms::Label* l : {&L_Pression, &L_Enthalpie}) {
        l->setForeColor(forms::RGB(255, 0, 0));
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setAutoSize(true);
    }
    L_Pression.setCaption(QStringLiteral("Pression"));
    L_Enthalpie.setCaption(QStringLiteral("Enthalpie"));
    // One above the other on the grey rectangle.
    L_Pression.Move(460, 80);
    L_Enthalpie.Move(460, 330);

    // Result label tops. Form_Activate puts L_conseil at Label3's place, where it shows until the
    // first Valider hides it.
    const double hauts[] = {120, 370, 620, 1020, 1270, 1520};
    forms::Label* resultats[] = {&Label1, &Label3, &Label5, &Label15, &Label14, &Label9};
    for (int i = 0; i < 6; ++i) {
        resultats[i]->Move(7440, hauts[i]);
        resultats[i]->setAutoSize(true);
        resultats[i]->setBackStyle(forms::BackStyle::Transparent);
        resultats[i]->setForeColor(violetFonce);
        resultats[i]->setVisible(false);
    }
    L_conseil.setCaption(
        QStringLiteral("Tracez le cycle à partir de vos propres données.   Saisir les pressions "
                       "et les températures dans les cases appropriées."));
    L_conseil.setFont({QStringLiteral("MS Sans Serif"), 12});
    L_conseil.setForeColor(forms::RGB(255, 0, 0));
    L_conseil.setBackStyle(forms::BackStyle::Transparent);
    L_conseil.setWordWrap(true);
    L_conseil.setAutoSize(true);
    L_conseil.setWidth(4700);
    L_conseil.setVisible(false);

    // Only the suction, liquid and evaporator-outlet temperatures may take a minus sign.
    P_aspiration.KeyPress = [this](int& k) { filtre(P_aspiration, false, k); };
    P_refoulement.KeyPress = [this](int& k) { filtre(P_refoulement, false, k); };
    T_refoulement.KeyPress = [this](int& k) { filtre(T_refoulement, false, k); };
    T_aspiration.KeyPress = [this](int& k) { filtre(T_aspiration, true, k); };
    T_entr_detendeur.KeyPress = [this](int& k) { filtre(T_entr_detendeur, true, k); };
    T_sort_evap.KeyPress = [this](int& k) { filtre(T_sort_evap, true, k); };
    B_Valider.Click = [this] { B_Valider_Click(); };
    // The layer reports the pixel's corner; the readout uses its centre.
    Picture1.MouseMove = [this](int, int, double x, double y) {
        const PointLu c = centrePixel(Picture1, x, y);
        Picture1_MouseMove(c.x, c.y);
    };
    MenuFermer.Click = [this] { MenuFermer_Click(); };
    Menu_Apropos.Click = [this] { Menu_Apropos_Click(); };
}

void CycleR427A::Form_Load() {
    // A step that fails (a picture that cannot be read) leaves its box empty and the next goes on.
    const forms::Screen& s = forms::screen();
    // Centred horizontally, with a fifth of the spare height above it.
    Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 5);
    const fluids::ExerciseBox& box = fluids::fluid("R427A").box;
    // The diagram sits 450 above the window's bottom edge, sized by the fluid's exercise box.
    Picture1.Move(10, Height() - box.height - 450, box.width, box.height);
    // y counts from 0 at the top to 450 at the bottom; the computation and the readout both
    // subtract from 450.
    Picture1.Scale(126, 0, 681, 450);
    common::makeProgramFolderCurrent();
    CheminImages = QStringLiteral("\\ImTaverno\\");
    const fluids::Chart& diagramme = fluids::fluid("R427A").exercise;
    // 120-dpi screens get the file125 picture.
    FichierDiagramme = QLatin1String(s.is120Dpi() ? diagramme.file125 : diagramme.file);
    Picture1.setPictureFile(CheminImages + FichierDiagramme);
    // The circuit picture fills the height left above the diagram.
    Picture2.Move(10, 10, Picture2.Width(), Height() - Picture1.Height() - 650);
    Picture2.setPictureFile(CheminImages + (s.is120Dpi() ? QStringLiteral("TVQ12circuit_125.bmp")
                                                         : QStringLiteral("TVQ12 circuit.bmp")));
    // The stored cycle points start at 0, 0 at each load.
    PointAspiration = PointSortieEvaporateur = PointRefoulement = PointLiquide = PointEntreeEvaporateur = {};
}

void CycleR427A::Form_Activate() {
    L_conseil.Move(Label3.Left() + 50, Label3.Top());
    L_conseil.setVisible(true);
}

// Keys are let through one by one, so a box can still hold "1.2.3" or "--5". lireNombre427A later
// refuses such text with the same notice.
void CycleR427A::filtre(forms::TextBox& boite, bool moinsAdmis, int& KeyAscii) {
    (void)boite;
    // Backspace always passes.
    if (KeyAscii == 8) return;
    // Enter is swallowed so it is not typed into the box, then it validates.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        B_Valider_Click();
        return;
    }
    const QChar c(KeyAscii);
    // The comma is taken as the decimal point: the French keyboard's own separator.
    if (c.isDigit() || c == '.' || c == ',' || (moinsAdmis && c == '-')) return;
    KeyAscii = 0;
    afficherMessage(avis427A::saisie);
}

void CycleR427A::B_Valider_Click() {
    L_conseil.setVisible(false);
    const SaisieCycle427A saisie{P_aspiration.Text(),  P_refoulement.Text(),    T_aspiration.Text(),
                                 T_refoulement.Text(), T_entr_detendeur.Text(), T_sort_evap.Text()};
    bool lisible = false;
    // Loaded only to learn whether it is readable; the picture itself is not kept.
    forms::LoadPicture(CheminImages + FichierDiagramme, &lisible);
    appliquer(calculerCycle427A(saisie, common::programPath(QStringLiteral("R427A.mdb")), lisible));
}

void CycleR427A::appliquer(const ResultatCycle427A& r) {
    forms::Label* resultats[] = {&Label1, &Label3, &Label5, &Label15, &Label14, &Label9};
    // Labels with no text in the result keep their former caption and visibility.
    for (int i = 0; i < 6; ++i)
        if (r.etiquettes[static_cast<std::size_t>(i)]) {
            resultats[i]->setCaption(*r.etiquettes[static_cast<std::size_t>(i)]);
            resultats[i]->setVisible(true);
        }
    if (r.recharger) {
        // Loading the diagram again wipes the former cycle.
        Picture1.Cls();
        Picture1.setPictureFile(CheminImages + FichierDiagramme);
    }
    for (const Trace427A& t : r.traces) {
        const forms::Color c = t.couleur == Trace427A::Rouge ? forms::RGB(255, 0, 0) : forms::RGB(0, 0, 255);
        Picture1.setForeColor(c);
        Picture1.setDrawWidth(t.epaisseur);
        if (t.genre == Trace427A::Point)
            Picture1.PSet(t.a.x, t.a.y, c);
        else
            Picture1.Line(t.a.x, t.a.y, t.b.x, t.b.y, c);
    }
    // Only a complete cycle has nine traces. Early stops store no points.
    if (r.traces.size() == 9) {
        PointAspiration = r.traces[0].a;
        PointRefoulement = r.traces[1].a;
        PointLiquide = r.traces[3].a;
        PointEntreeEvaporateur = r.traces[5].a;
        PointSortieEvaporateur = r.traces[8].a;
    }
    // After effacer, the cycle just drawn is cleared and the diagram stays.
    if (r.effacer) Picture1.Cls();
    if (!r.avis.isEmpty()) afficherMessage(r.avis);
}

void CycleR427A::Picture1_MouseMove(double x, double y) {
    // Height above the bottom, because y counts down from the top. The pixel at y = 400 is 50 up.
    const float hauteur = static_cast<float>(450 - y);
    L_Pression.setCaption("P = " + forms::StrSingle(PressionCurseur(hauteur)) + " bar");
    // Undoes decalageEnthalpie: x = 311.5 gives floor 311, minus 61, so 250 kJ/kg.
    L_Enthalpie.setCaption("h = " + QString::number(static_cast<int>(std::floor(x)) - 61) + " kJ/kg");
}

void CycleR427A::MenuFermer_Click() {
    // Yes is the default button; any other answer leaves the tool open.
    if (forms::MsgBox(QStringLiteral("Souhaitez-vous fermer ?"), forms::vbYesNo + forms::vbDefaultButton1,
                      titre) == forms::vbYes)
        Unload();
}

void CycleR427A::Menu_Apropos_Click() {
    // It shows itself at its load; the tool stays usable beside it.
    forms::loadedForm<Accueil427>();
}

} // namespace refrigerants
