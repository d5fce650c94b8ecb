#include "refrigerants/practical/misservice.h"

#include "common/paths.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/pictures.h"
#include "forms/screen.h"
#include "refrigerants/frame/modfluide.h"
#include "refrigerants/practical/questions.h"

#include <algorithm>

namespace refrigerants {

using practical::kSteps;

MisService::MisService() {
    setName(QStringLiteral("MisService"));
    setMDIChild(true);
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(forms::RGB(224, 224, 224));
    setCaption(QStringLiteral("Questions"));
    setClientSize(12640, 8370);
    Scale(0, 0, 13000, 9000);

    Picture1.setBorderStyle(0);
    Picture1.setAutoSize(true);
    // The drawing is the window's own.
    Picture1.setPictureFile(QStringLiteral("\\ImTaverno\\Instal_Positive.jpg"));
    L1_pic.setFontSize(14.25);
    L1_pic.setForeColor(forms::RGB(0, 0, 128));
    L1_pic.setBackStyle(forms::BackStyle::Transparent);
    L1_pic.setWordWrap(true);
    L1_pic.Move(4900, 3980, 3010, 2310);
    Shape1.setShape(forms::ShapeKind::Rectangle);
    Shape1.setBackStyle(1);
    Shape1.setBackColor(forms::RGB(255, 255, 192));
    Shape1.setBorderColor(forms::RGB(0, 0, 128));
    Shape1.Move(0, 0, 2500, 2300);
    const char* fiche[] = {"P. frigo. : 5,5 kW", "Fluide : R 134a", "Charge : 4,8 kg", "PS (hp) : 16 b",
                           "PS (bp) : 8 b"};
    forms::Label* lignes[] = {&Label2, &Label3, &Label4, &Label5, &Label6};
    for (int i = 0; i < 5; ++i) {
        forms::Label& l = *lignes[i];
        l.setCaption(QString::fromUtf8(fiche[i]));
        l.setFontBold(true);
        l.setFontSize(11.25);
        l.setBackStyle(forms::BackStyle::Transparent);
        l.setAutoSize(true);
        l.Move(240, 120 + 360 * i);
    }
    Label1.setCaption(QStringLiteral("3 °C"));
    Label1.setFontSize(14.25);
    Label1.setForeColor(forms::RGB(128, 0, 0));
    Label1.setBackStyle(forms::BackStyle::Transparent);
    Label1.setAutoSize(true);
    Label1.Move(6120, 3240);
    montrerFiche(false);
    Label8.setCaption(QStringLiteral("KORMILAN"));
    Label8.setFontBold(true);
    Label8.setFontSize(8.25);
    Label8.setForeColor(forms::RGB(128, 0, 128));
    Label8.setBackStyle(forms::BackStyle::Transparent);
    Label8.setAutoSize(true);
    Label8.Move(7210, 7750);
    L_question.setCaption(QStringLiteral("Enumérez dans l'ordre les tâches à accomplir."));
    L_question.setFontSize(9.75);
    L_question.setFontBold(true);
    L_question.setForeColor(forms::RGB(0, 0, 128));
    L_question.setAlignment(forms::Alignment::Center);
    L_question.setWordWrap(true);
    L_question.setAutoSize(true);
    L_question.setBackStyle(forms::BackStyle::Transparent);
    for (int s = 1; s <= kSteps; ++s) {
        auto q = std::make_unique<forms::Label>(this);
        q->setCaption(QString::number(s));
        q->setFontSize(9.75);
        q->setAlignment(forms::Alignment::Center);
        q->setBackStyle(forms::BackStyle::Transparent);
        q->setAutoSize(true);
        q->setVisible(s == 1);
        Lab_Q[s - 1] = std::move(q);
        auto c = std::make_unique<forms::ComboBox>(this);
        c->setStyle(forms::ComboStyle::DropDownList);
        c->setSorted(true);
        c->setVisible(false);
        c->Click = [this, s] { Combo_Click(s); };
        Combo[s - 1] = std::move(c);
    }
    L_recommencer.setCaption(QStringLiteral("Veuillez  recommencer"));
    L_recommencer.setFontSize(14.25);
    L_recommencer.setForeColor(forms::RGB(0, 128, 0));
    L_recommencer.setBackStyle(forms::BackStyle::Transparent);
    L_recommencer.setAutoSize(true);
    L_recommencer.setVisible(false);
    Timer1.setInterval(11000);
    Timer1.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    Menu_fermer.Click = [this] { Unload(); };
}

void MisService::montrerFiche(bool on) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Shape1, &Label1, &Label2, &Label3,
                                                                    &Label4, &Label5, &Label6})
        c->setVisible(on);
}

void MisService::Form_Initialize() {
    etat().PointsPossibles = 10;
}

void MisService::Form_Load() {
    installe_ = false;
    setWidth(12640);
    setHeight(8370);
    common::makeProgramFolderCurrent();
    CheminImages = QStringLiteral("\\ImTaverno\\");
    const forms::Screen& s = forms::screen();
    if (s.is120Dpi()) {
        setWidth(Width() + 320);
        setHeight(Height() + 150);
        bool ok = false;
        const forms::Picture p =
            forms::LoadPicture(CheminImages + QStringLiteral("Instal_Positive_5.BMP"), &ok);
        if (ok) Picture1.setPicture(p);
    }
    if (s.Width() > 12500)
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    else
        Move(0, 0);
    etat().MsgBoutons = forms::vbInformation;
    etat().MsgTitre = QStringLiteral("KORMILAN");
}

void MisService::Form_Activate() {
    EtatSession& e = etat();
    e.QuestionsOuvert = Vrai;
    if (!ActivationFaite) {
        // The attempt begun by the labelling goes on: nothing is taken off here.
        ActivationFaite = true;
        ModFluide::AfficherScore();
        forms::app().Beep();
    }
    e.SerieEnCours = 14;
    ModFluide::Panneau(ModFluide::panneaux::Serie, QStringLiteral("14"));
    e.NotationActive = Vrai;
    if (installe_) return; // coming back from another child window: the step shown stays
    installe_ = true;
    for (auto& c : Combo)
        c->setVisible(false);
    Picture1.Move(100, 100);
    L1_pic.setCaption(
        QStringLiteral("Le montage de cette installation vient d'être réalisé.") +
        QStringLiteral(" On vous confie toutes les opérations nécessaires à sa mise en service."));
    const double right = Picture1.Left() + Picture1.Width();
    L_question.setWidth(3200);
    L_question.Move(right + 360, 210);
    L_question.setCaption(L_question.Caption());
    for (auto& q : Lab_Q)
        q->setLeft(right + 120);
    Lab_Q[0]->setTop(L_question.Top() + L_question.Height() + 170);
    // The lists stand clear of the widest step number: "10" to "14" are wider than "1".
    double widest = 0;
    for (const auto& q : Lab_Q)
        widest = std::max(widest, q->Width());
    const double listLeft = Lab_Q[0]->Left() + widest + 60;
    // Reopened, the window goes on from the step after the one shown at its close, with every
    // step's first list: the branch taken before is not remembered.
    Commissioning.defaultLists();
    for (int s = 1; s <= kSteps; ++s) {
        forms::ComboBox& c = *Combo[s - 1];
        c.setLeft(listLeft);
        c.setWidth(3830);
        remplir(s);
    }
    placerEtapes();
    EtapeSuivante();
}

void MisService::placerEtapes() {
    // Rows stand 450 apart; an answer that wraps onto more lines pushes the rows under it down by
    // its lines past the first, so that its last line keeps a row's room above the next list.
    double top = Lab_Q[0]->Top();
    for (int s = 1; s <= kSteps; ++s) {
        forms::Label& q = *Lab_Q[s - 1];
        q.setTop(top);
        Combo[s - 1]->setTop(top);
        const auto lignes = static_cast<double>(std::max<qsizetype>(1, q.lines().size()));
        top += 450 + q.Height() * (lignes - 1) / lignes;
    }
    const forms::ComboBox& last = *Combo[kSteps - 1];
    const forms::Label& reponse = *Lab_Q[kSteps - 1];
    L_recommencer.Move(last.Left() + 600,
                       std::max(last.Top() + last.Height(), reponse.Top() + reponse.Height()) + 250);
}

void MisService::remplir(int step) {
    forms::ComboBox& c = *Combo[step - 1];
    c.Clear();
    for (const QString& task : practical::tasksOf(Commissioning.listAt(step)))
        c.AddItem(task);
}

void MisService::EtapeSuivante() {
    int& step = Commissioning.NumeroEtape;
    if (step > 16) return;
    ++step;
    if (step <= kSteps) {
        Lab_Q[step - 1]->setVisible(true);
        Combo[step - 1]->setVisible(true);
        // The step's list takes the keys as it opens (the one answered is hidden), so that Alt+Down
        // drops it down with no Tab first.
        Combo[step - 1]->SetFocus();
        return;
    }
    EtatSession& e = etat();
    e.MsgTexte =
        QStringLiteral("Vous venez de terminer cette série. Veuillez cliquer sur (Fermer) pour continuer");
    e.MsgReponse = forms::MsgBox(e.MsgTexte.toString(), e.MsgBoutons.toInt(), e.MsgTitre.toString());
    e.MisServiceTermine = Vrai;
}

void MisService::Combo_Click(int step) {
    forms::ComboBox& c = *Combo[step - 1];
    if (repond_ || step != Commissioning.NumeroEtape || c.ListIndex() < 0) return;
    const practical::Response r = Commissioning.choose(c.Text());
    if (r.kind == practical::Reply::None) return;
    // From the choice to the end of its answer, another choice waits (each is answered once).
    repond_ = true;
    EtatSession& e = etat();
    // Booked before the box waits: a logout while it is up closes the window, whose close writes
    // the attempt, and the points the box tells of are in it.
    if (r.kind != practical::Reply::Notice) {
        e.PointsPossibles = 10;
        e.PointsGagnes = static_cast<qint16>(r.points);
        ++e.CompteurPratique;
        ModFluide::CompterPoints();
    }
    e.MsgTexte = r.text;
    e.MsgReponse = forms::MsgBox(r.text, e.MsgBoutons.toInt(), e.MsgTitre.toString());
    repond_ = false;
    if (!Loaded()) return;
    if (r.kind != practical::Reply::Accepted) {
        L_recommencer.setVisible(true);
        Timer1.setEnabled(true);
        return;
    }
    c.setVisible(false);
    c.setEnabled(false);
    forms::Label& q = *Lab_Q[step - 1];
    q.setAlignment(forms::Alignment::Left);
    // A long task wraps at the window's edge instead of running past it.
    q.setWordWrap(true);
    q.setWidth(ScaleWidth() - q.Left() - 60);
    q.setCaption(QStringLiteral(" %1 : %2").arg(step).arg(c.Text()));
    q.setForeColor(forms::RGB(0, 192, 0));
    placerEtapes();
    if (step == 1) montrerFiche(true);
    if (step < kSteps && !r.nextList.isEmpty()) remplir(step + 1);
    EtapeSuivante();
}

void MisService::Timer1_Timer() {
    L_recommencer.setVisible(false);
    Timer1.setEnabled(false);
}

void MisService::Form_Unload(int&) {
    // The whole practical attempt, labelling and commissioning, is stored with the values the
    // labelling kept. The labelling keeps them, its first activation done and its last mark asked:
    // reopened, it offers only "Fermer", whose close starts the next attempt from its first mark.
    Tentative kept = forms::form<Questions>().tentative;
    ModFluide::Fermeture(Exercice::MisService, kept);
    ActivationFaite = false;
}

} // namespace refrigerants
