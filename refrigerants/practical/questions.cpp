#include "refrigerants/practical/questions.h"

#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "refrigerants/practical/misservice.h"

namespace refrigerants {

using practical::kMarks;

namespace {
const forms::Color kRougeFonce = forms::RGB(192, 0, 0), kVert = forms::RGB(0, 192, 0);
}

Questions::Questions() {
    setName(QStringLiteral("Questions"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(forms::RGB(224, 224, 224));
    setCaption(QStringLiteral("Questions"));
    setClientSize(11300, 8520);

    Picture1.setBorderStyle(0);
    Picture1.setAutoSize(true);
    // The drawing is the window's own.
    Picture1.setPictureFile(QStringLiteral("\\ImTaverno\\VestramoCF.jpg"));
    for (int m = 1; m <= kMarks; ++m) {
        const practical::Mark& mk = practical::mark(m);
        auto r = std::make_unique<forms::Label>(&Picture1);
        r->setCaption(QString::number(m));
        r->setFontName(QStringLiteral("MS Sans Serif"));
        r->setFontSize(8.25);
        r->setFontBold(true);
        r->setForeColor(kRougeFonce);
        r->setBackColor(forms::RGB(255, 255, 0));
        r->setAutoSize(true);
        r->Move(mk.left, mk.top);
        Repere[m - 1] = std::move(r);

        auto q = std::make_unique<forms::Label>(this);
        q->setCaption(QString::number(m));
        q->setFontSize(9.75);
        q->setAlignment(forms::Alignment::Center);
        q->setBackStyle(forms::BackStyle::Transparent);
        q->setAutoSize(true);
        Lab_Q[m - 1] = std::move(q);

        auto c = std::make_unique<forms::ComboBox>(this);
        c->setStyle(forms::ComboStyle::DropDownList);
        c->setVisible(false);
        c->Click = [this, m] { Combo_Click(m); };
        Combo[m - 1] = std::move(c);
    }
    Line1.setEnds(7890, 1650, 7670, 1590);
    Line1.setBorderColor(forms::RGB(255, 0, 0));
    Line2.setEnds(1800, 6960, 1660, 7080);
    Line2.setBorderColor(kRougeFonce);
    Label8.setCaption(QStringLiteral("KORMILAN"));
    Label8.setFontBold(true);
    Label8.setFontItalic(true);
    Label8.setFontSize(9.75);
    Label8.setBackStyle(forms::BackStyle::Transparent);
    Label8.setAutoSize(true);
    Label8.Move(7080, 7800);
    Label7.setCaption(QStringLiteral("Donnez un terme à chaque repère."));
    Label7.setFontSize(9.75);
    Label7.setFontBold(true);
    Label7.setForeColor(forms::RGB(0, 0, 255));
    Label7.setBackStyle(forms::BackStyle::Transparent);
    // On one line the instruction runs past the window's edge: it wraps over the column of lists.
    Label7.setWidth(2400);
    Label7.setWordWrap(true);
    Label7.setAutoSize(true);
    Label9.setCaption(QStringLiteral("Vert : bonne réponse"));
    Label9.setForeColor(kVert);
    Label10.setCaption(QStringLiteral("Rouge : mauvaise réponse"));
    Label10.setForeColor(kRougeFonce);
    for (forms::Label* l : {&Label9, &Label10}) {
        l->setFontSize(9.75);
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setAutoSize(true);
        l->setVisible(false);
    }
    Menu_fermer.Click = [this] { Menu_fermer_Click(); };
    Manu_Continuer.Click = [this] { Manu_Continuer_Click(); };
}

void Questions::Form_Initialize() {
    // The first opening of the run has this user scale; later ones have the design's twips.
    Scale(0, 0, 12000, 9000);
    etat().PointsPossibles = 10;
}

void Questions::Form_Load() {
    installe_ = false;
    setWidth(11300);
    setHeight(8520);
    const forms::Screen& s = forms::screen();
    if (s.Width() > 12000)
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    else
        Move(0, 0);
    CheminImages = QStringLiteral("\\ImTaverno\\");
}

void Questions::Form_Activate() {
    EtatSession& e = etat();
    e.QuestionsOuvert = Vrai;
    // After "Continuer" the attempt stays open until the commissioning's close; a reopening then
    // takes nothing off and asks no mark (only "Fermer" acts).
    if (tentative.ActivationFaite == Faux) ModFluide::PremiereActivation(Exercice::Questions, tentative);
    e.SerieEnCours = 13;
    ModFluide::Panneau(ModFluide::panneaux::Serie, QStringLiteral("13"));
    e.NotationActive = Vrai;
    if (installe_) return; // coming back from another child window: the mark asked stays asked
    installe_ = true;
    Manu_Continuer.setEnabled(false);
    for (auto& c : Combo)
        c->setVisible(false);
    if (forms::screen().TwipsPerPixelX() == 12) {
        const QString name = QStringLiteral("VestramoCF_125.jpg");
        bool ok = false;
        const forms::Picture p = forms::LoadPicture(CheminImages + name, &ok);
        if (ok)
            Picture1.setPicture(p);
        else
            forms::MsgBox(QStringLiteral("Le fichier  VestramoCF_125.jpg  est introuvable"), forms::vbOKOnly);
    }
    Picture1.Move(200, 200);
    const double right = Picture1.Left() + Picture1.Width();
    Label7.Move(right + 320, 200);
    double top = Label7.Top() + Label7.Height() + 170;
    for (int m = 1; m <= kMarks; ++m) {
        forms::Label& q = *Lab_Q[m - 1];
        q.Move(right + 210, top);
        forms::ComboBox& c = *Combo[m - 1];
        c.Move(q.Left() + q.Width() + 70, q.Top());
        c.setWidth(2200);
        for (const QString& name : practical::mark(m).names)
            c.AddItem(name);
        top += 410;
    }
    const forms::ComboBox& last = *Combo[kMarks - 1];
    Label9.Move(last.Left(), last.Top() + last.Height() + 200);
    Label10.Move(last.Left(), Label9.Top() + Label9.Height() + 40);
    QuestionSuivante();
}

void Questions::QuestionSuivante() {
    if (NumeroRepere > 16) return;
    ++NumeroRepere;
    etat().CompteurPratique = static_cast<qint16>(NumeroRepere);
    ReponseAttendue = practical::mark(NumeroRepere).expected;
    forms::ComboBox& liste = *Combo[NumeroRepere - 1];
    liste.setVisible(true);
    // The list just picked from is hidden with the focus in it: the next one takes it, so that
    // the marks are named from the keyboard one after the other.
    liste.SetFocus();
}

void Questions::Combo_Click(int m) {
    forms::ComboBox& c = *Combo[m - 1];
    // Only the mark being asked is judged, once.
    if (m != NumeroRepere || !c.Visible() || c.ListIndex() < 0) return;
    const QString chosen = c.Text();
    c.setVisible(false);
    forms::Label& q = *Lab_Q[m - 1];
    q.setAlignment(forms::Alignment::Left);
    q.setCaption(QStringLiteral(" %1 : %2").arg(m).arg(chosen));
    EtatSession& e = etat();
    e.PointsPossibles = 10;
    if (chosen != ReponseAttendue) {
        e.PointsGagnes = 0;
        q.setForeColor(kRougeFonce);
        forms::app().Beep();
    } else {
        e.PointsGagnes = e.PointsPossibles;
        q.setForeColor(kVert);
    }
    if (m == 1) {
        Label9.setVisible(true);
        Label10.setVisible(true);
    }
    ModFluide::CompterPoints();
    QuestionSuivante();
    if (m == kMarks) {
        Manu_Continuer.setEnabled(true);
        e.MsgTexte = QStringLiteral("Vous venez de terminer cette série. Veuillez cliquer sur (Continuer).");
        e.MsgBoutons = forms::vbInformation;
        e.MsgTitre = QStringLiteral("KORMILAN");
        e.MsgReponse = forms::MsgBox(e.MsgTexte.toString(), e.MsgBoutons.toInt(), e.MsgTitre.toString());
    }
}

void Questions::Manu_Continuer_Click() {
    ContinuerDemande = true;
    Unload();
}

void Questions::Menu_fermer_Click() {
    NumeroRepere = 0;
    Unload();
}

void Questions::Form_Unload(int&) {
    if (ContinuerDemande) {
        ContinuerDemande = false;
        forms::form<MisService>().Show();
        return;
    }
    // Only "Fermer" brings the marks back to the first: closed by the main window, the next
    // opening goes on from the mark after the one being asked.
    ModFluide::Fermeture(Exercice::Questions, tentative);
}

} // namespace refrigerants
