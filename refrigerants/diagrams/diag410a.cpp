#include "refrigerants/diagrams/diag410a.h"
#include "refrigerants/diagrams/centrepixel.h"

#include "common/paths.h"
#include "fluids/fluids.h"
#include "forms/clock.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/pictures.h"
#include "forms/random.h"
#include "forms/screen.h"
#include "refrigerants/diagrams/quiz410a.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/frame/etatsession.h"
#include "refrigerants/frame/textes.h"
#include "sharedwindows/calculator.h"

#include <cmath>

namespace refrigerants {

namespace {
const QString dossierImages = QStringLiteral("\\ImTaverno\\");
const QString titre = QStringLiteral("KORMILAN");
// The answer box: 600 wide, it showed five characters, and an answer to the hundredth ("199.01",
// "-10.04") lost its first digit to the scrolling.
constexpr double largeurReponse = 900;
const forms::Color jauneClair = forms::fromBGR(0x00C0FFFF), bleu = forms::RGB(0, 0, 255),
                   jaune = forms::fromBGR(0x0000FFFF);

} // namespace

Diag410A::Diag410A() {
    setMDIChild(true);
    setName(QStringLiteral("Diag410A"));
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setBackColor(forms::RGB(255, 255, 255));
    setForeColor(forms::RGB(255, 0, 0));
    const fluids::ExerciseBox& box = fluids::fluid("R410A").box;
    setClientSize(box.width, box.height);

    L_question.setWordWrap(true);
    L_question.setAutoSize(true);
    L_question.setBackColor(jauneClair);
    L_question.setForeColor(bleu);
    L_question.setFont({QStringLiteral("MS Sans Serif"), 9.75, true, true});
    L_question.setBorderStyle(1);
    Text1.setBackColor(jaune);
    Text1.setForeColor(bleu);
    Text1.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    Text1.setAlignment(forms::Alignment::Center);
    Text1.setToolTipText(QStringLiteral("Répondez ici"));
    L_unite.setBackColor(jaune);
    L_unite.setForeColor(bleu);
    L_unite.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
    L_unite.setBorderStyle(1);
    L_unite.setAutoSize(true);
    for (forms::Label* l : {&L_Pression, &L_Enthalpie}) {
        l->setBackStyle(forms::BackStyle::Transparent);
        l->setForeColor(forms::RGB(255, 0, 0));
        l->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
        l->setAutoSize(true);
    }
    L_Pression.setCaption(QStringLiteral("Pression"));
    L_Enthalpie.setCaption(QStringLiteral("Enthalpie"));
    Image1.setToolTipText(QStringLiteral("Cliquer"));
    Image1.setVisible(false);
    Image1.ZOrder(1); // under the readout, which it would cut during questions 1 and 2

    Picture1.setBorderStyle(0);
    Picture1.setVisible(false);
    // The built-in evaporator: an evaporator with its expansion valve and boxes for the values.
    Picture1.setPictureFile(dossierImages + QStringLiteral("TVQ7 évaporateur.jpg"));
    Label1.setBackColor(jauneClair);
    Label1.setForeColor(forms::fromBGR(0x00008000));
    Label1.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    Label1.setAlignment(forms::Alignment::Center);
    Label1.Move(10, 2260, 3105, 255);
    const struct {
        forms::Label* l;
        double x, y;
        forms::Color c;
    } valeurs[] = {{&L_pression1, 630, 130, forms::fromBGR(0x00800000)},
                   {&L_Temp, 1660, 130, forms::fromBGR(0x00000080)},
                   {&L_pression2, 2130, 1090, forms::fromBGR(0x00800000)},
                   {&L_Temp1, 2340, 1580, forms::fromBGR(0x00000080)}};
    for (const auto& v : valeurs) {
        v.l->Move(v.x, v.y);
        v.l->setAutoSize(true);
        v.l->setBackStyle(forms::BackStyle::Transparent);
        v.l->setForeColor(v.c);
        v.l->setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    }

    Frame1.setBackColor(forms::fromBGR(0x00C0C0C0));
    Frame1.setForeColor(forms::RGB(255, 0, 0));
    Frame1.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    // 2000 wide, the frame's last option wrapped "Bi phasique (liquide-vapeur)" on two lines in a
    // row of one: frame and options take 1000 more, the frame growing leftward from the panel.
    Frame1.Move(0, 0, 3000, 1900);
    Frame1.setVisible(false);
    for (forms::OptionButton& o : Option1) {
        o.setBackColor(forms::fromBGR(0x00C0C0C0));
        o.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        o.Move(150, 210, 2750, 380);
    }
    for (int i = 0; i < 4; ++i) {
        Option1[static_cast<std::size_t>(i)].setIndex(i);
        Option1[static_cast<std::size_t>(i)].Click = [this, i] {
            if (Option1[static_cast<std::size_t>(i)].Value()) ValeurReponse = static_cast<float>(i);
        };
    }

    Label2.setBackColor(forms::RGB(0, 255, 255));
    Label2.setForeColor(forms::RGB(255, 0, 0));
    Label2.setFont({QStringLiteral("MS Sans Serif"), 13.5, true, true});
    Label2.setBorderStyle(1);
    Label2.setVisible(false);
    L_aide.setBackColor(forms::fromBGR(0x0080C0FF));
    L_aide.setBorderStyle(1);
    L_aide.setWordWrap(true);
    L_aide.setAutoSize(true);
    L_aide.setVisible(false);
    for (forms::Label* l : {&L_enthalpie2, &L_enthalpie3}) {
        l->setBackColor(jauneClair);
        l->setForeColor(forms::fromBGR(0x00400000));
        l->setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        l->Move(0, 0, 400, 240);
        l->setVisible(false);
    }
    Timer1.setEnabled(false);

    Text1.Change = [this] { ValeurReponse = static_cast<float>(forms::Val(Text1.Text())); };
    Text1.KeyPress = [this](int& k) {
        if (k != 13) return; // every other character is taken as typed (the comma reads as the point)
        k = 0;
        if (ValeurReponse == 0 || !MenuDiag410A_Valider.Enabled()) return;
        valider();
        Text1.setEnabled(false);
        dockerCalculatrice();
    };
    // A click in the box (its press and release).
    Text1.MouseUp = [this](int, int, double, double) {
        dockerCalculatrice();
        Text1.SetFocus();
    };
    Image1.Click = [this] { Image1.setVisible(false); };
    Timer1.Timer = [this] { rappel(); };
    Picture1.MouseDown = [this](int, int, double x, double y) {
        GlisserImage = true;
        glisserX = x, glisserY = y;
    };
    Picture1.MouseUp = [this](int, int, double, double) { GlisserImage = false; };
    Picture1.MouseMove = [this](int, int, double x, double y) {
        if (!GlisserImage) return;
        // The panel follows the pointer but stays inside the window. The displacement is read in
        // the panel's twips and applied in the window's units, so the panel keeps under the pointer.
        const double dx = ScaleX(x - glisserX), dy = ScaleY(y - glisserY);
        const double left = Picture1.Left() + dx, top = Picture1.Top() + dy;
        if ((dx < 0 && left > 0) || (dx > 0 && left < ScaleWidth() - Picture1.Width()))
            Picture1.setLeft(left);
        if ((dy < 0 && top > 0) || (dy > 0 && top < ScaleHeight() - Picture1.Height())) Picture1.setTop(top);
    };
    MenuDiag410A_Fermer.Click = [this] { Unload(); };
    MenuDiag410A_Calculatrice.Click = [] {
        MontrerCalculatrice();
        if (forms::exists<modules::CalculatorTV>()) forms::form<modules::CalculatorTV>().setEnabled(true);
    };
    MenuDiag410A_Effacer.Click = [this] { MenuDiag410A_Effacer_Click(); };
    MenuDiag410A_Valider.Click = [this] {
        if (!MenuDiag410A_Valider.Enabled()) return;
        valider();
        Text1.setEnabled(false);
        MarquageActif = false;
        cacherCalculatrice();
    };
    // The box is enabled before the next question gives it the focus, so the next answer is
    // typed straight into it.
    MenuDiag410A_Continuer.Click = [this] {
        Text1.setEnabled(true);
        continuer();
    };
    MenuDiag410A_Aide.Click = [this] { MenuDiag410A_Aide_Click(); };
}

void Diag410A::Form_Initialize() {
    Scale(0, 0, 13000, 9000);
}

void Diag410A::Form_Load() {
    // Errors of sizing and placing are ignored; the window keeps its place.
    const forms::Screen& s = forms::screen();
    if (s.Width() > 12100)
        Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 3);
    else
        Move(0, 0);
    Scale(0, 0, 13000, 9000);
    common::makeProgramFolderCurrent();
    setCaption(Texte(379));
    // At (700, 1100) and (700, 1500) the help, placed under a question of two lines, hid the
    // pressure it tells the trainee to read: the readout lies 400 lower, clear of it.
    L_Pression.Move(700, 1500);
    L_Enthalpie.Move(700, 1900);
    // The panel's design size is in twips, as the labels inside it are: the evaporator picture
    // and the notice under it (top 2260) fit in it.
    Picture1.setWidth(ScaleX(3165));
    Picture1.setHeight(ScaleY(2540));
    L_question.Move(0, 0);
    L_question.setWidth(largeurQuestion410A(1));
    // The answer box right of the question, its unit right of the box.
    Text1.Move(L_question.Left() + L_question.Width(), L_question.Top(), largeurReponse, 300);
    Text1.setText({});
    Text1.setVisible(true);
    L_unite.Move(Text1.Left() + Text1.Width(), Text1.Top());
    L_unite.setCaption(Texte(381));
    MenuDiag410A_Effacer.setEnabled(false);
    MarquageActif = false;
    NombreMarques = 0;
    EnthalpieCurseur = 0;
    GlisserImage = false;
    enPause_ = valideEnPause_ = false;
    cas.fill(0);
}

void Diag410A::Form_Activate() {
    EtatSession& e = etat();
    e.Diag410AOuvert = Vrai;
    const bool premiere = !tentative.ActivationFaite;
    ModFluide::PremiereActivation(Exercice::Diag410A, tentative);
    e.NotationActive = Vrai;
    if (!premiere) return; // the question in progress keeps its phase, case, marks and box
    Frame1.setVisible(false);
    setPicture(forms::LoadPicture(dossierImages + e.NomDiagramme));
    ModFluide::Panneau(ModFluide::panneaux::Serie, QStringLiteral("10"));
    question(1);
}

void Diag410A::question(int k) {
    EtatSession& e = etat();
    e.QuestionDiag410A = static_cast<qint16>(k);
    ModFluide::Panneau(ModFluide::panneaux::Question, QString::number(k));
    if (k <= 10) {
        forms::Randomize();
        e.NumeroTirage = static_cast<qint16>(std::floor(nombreCas410A(k) * forms::Rnd() + 1));
        cas[static_cast<std::size_t>(k)] = e.NumeroTirage;
    }
    const int leCas = k == 11 ? 0 : cas[static_cast<std::size_t>(k == 12 ? 10 : k)];
    if (k > 1) {
        // The question grows to its height at each change of width: emptied first, it is not cut
        // into lines at the new width with the last question's text, only with its own.
        L_question.setCaption({});
        L_question.setWidth(largeurQuestion410A(k));
    }
    L_question.setCaption(texteQuestion410A(k, leCas));
    // A help still shown stays under the question, which may now take two lines.
    if (L_aide.Visible()) placerAide();
    if (k >= 2) {
        Text1.Move(L_question.Left() + L_question.Width(), L_question.Top(), largeurReponse, 300);
        Text1.setAlignment(forms::Alignment::Center);
        Text1.setVisible(k != 11);
        L_unite.Move(Text1.Left() + Text1.Width(), Text1.Top());
        L_unite.setCaption(uniteQuestion410A(k));
        L_unite.setVisible(k != 11);
    }
    // Every question starts from 0, also when the box was empty already.
    Text1.setText({});
    ValeurReponse = 0;
    MenuDiag410A_Valider.setEnabled(true);
    MenuDiag410A_Continuer.setEnabled(false);
    if ((k < 8 || k > 10) && k != 11 && Text1.Visible() && Text1.Enabled()) Text1.SetFocus();
    if (k == 1) {
        Image1.Move(1840, 400);
        Image1.setPictureFile(dossierImages + QStringLiteral("Diag410A_1.gif"));
        Image1.setVisible(true);
    } else if (k == 3) {
        Image1.setVisible(false);
    }
    if (k >= 7 && k <= 10) {
        const Panneau410A p = panneau410A(k, leCas);
        Picture1.setToolTipText(Texte(485));
        if (k >= 8) {
            Picture1.setAutoSize(true);
            Picture1.setPictureFile(dossierImages + (forms::screen().is120Dpi() ? p.image125 : p.image));
        } else if (forms::screen().is120Dpi()) {
            Picture1.setPictureFile(dossierImages + p.image125);
        }
        Picture1.Move(p.left, p.top);
        Label1.setCaption(Texte(404) + QStringLiteral("   "));
        L_pression1.setCaption(p.pression1);
        L_Temp.setCaption(p.temp);
        L_pression2.setCaption(p.pression2);
        L_Temp1.setCaption(p.temp1);
        if (k >= 8) {
            L_pression1.Move(p.xP1, p.yP1);
            L_Temp.Move(p.xT, p.yT);
            L_pression2.Move(p.xP2, p.yP2);
            if (p.xT1 >= 0) L_Temp1.Move(p.xT1, p.yT1);
            Label1.setWidth(p.largeurAvis);
            Label1.setTop(p.hautAvis);
        }
        L_Temp1.setVisible(k != 10);
        Picture1.setVisible(true);
    }
    if (k == 11) {
        Frame1.Move(Picture1.Left() - Frame1.Width() + 10, 0);
        Frame1.setCaption(Texte(413));
        const char* textes[] = {"Liquide", "Solide", "Vapeur", "Bi phasique (liquide-vapeur)"};
        for (int i = 0; i < 4; ++i) {
            forms::OptionButton& o = Option1[static_cast<std::size_t>(i)];
            o.Move(150, 210 + 380 * i, 2750, 380);
            o.setCaption(QString::fromUtf8(textes[i]));
            o.setValue(false);
        }
        ValeurReponse = 0;
        Frame1.setVisible(true);
    }
    if (k >= 7) {
        enPause_ = true;
        valideEnPause_ = false;
        const int ouverture = ouverture_;
        forms::clock().schedule(1, [this, k, ouverture, jeton = std::weak_ptr<int>(jeton_)] {
            if (jeton.lock() && ouverteDepuis(ouverture)) finPause(k);
        });
    }
}

void Diag410A::finPause(int k) {
    enPause_ = false;
    if (k <= 10) MarquageActif = true;
    if (k >= 8 && k <= 11) setEnabled(true);
    if (k >= 8 && k <= 10) {
        MenuDiag410A_Effacer_Click();
        if (Text1.Visible()) Text1.SetFocus();
    }
    if (valideEnPause_) {
        valideEnPause_ = false;
        valider();
    }
}

void Diag410A::valider() {
    if (enPause_) {
        // Taken now, scored when the pause ends.
        MenuDiag410A_Valider.setEnabled(false);
        valideEnPause_ = true;
        return;
    }
    EtatSession& e = etat();
    MenuDiag410A_Valider.setEnabled(false);
    MarquageActif = false;
    const int k = e.QuestionDiag410A;
    const int leCas = k == 11 ? 0 : cas[static_cast<std::size_t>(k == 12 ? 10 : k)];
    e.PointsPossibles = 10;
    e.PointsGagnes = reponseJuste410A(k, leCas, ValeurReponse) ? 10 : 0;
    ModFluide::CompterPoints();
    MenuDiag410A_Continuer.setEnabled(true);
    e.MsgTexte = Texte(484);
    Timer1.setInterval(12000);
    Timer1.setEnabled(true);
    setKeyPreview(true);
}

void Diag410A::rappel() {
    Timer1.setEnabled(false);
    EtatSession& e = etat();
    e.MsgBoutons = forms::vbInformation;
    e.MsgTitre = titre;
    e.MsgReponse = forms::MsgBox(e.MsgTexte.toString(), forms::vbInformation, titre);
    if (!Loaded()) return;
    Timer1.setInterval(Timer1.Interval() + 1000);
    Timer1.setEnabled(true);
}

void Diag410A::continuer() {
    if (!MenuDiag410A_Continuer.Enabled()) return;
    const int k = etat().QuestionDiag410A;
    setKeyPreview(false);
    MenuDiag410A_Continuer.setEnabled(false);
    Timer1.setEnabled(false);
    if (k == 7) cacherCalculatrice();
    if (k >= 7 && k <= 10) {
        MenuDiag410A_Effacer_Click();
        setEnabled(false);
    }
    if (k == 11) Frame1.setVisible(false);
    if (k < 12)
        question(k + 1);
    else
        fin();
}

void Diag410A::fin() {
    Label2.setAutoSize(true);
    Label2.setWordWrap(true);
    Label2.Move(3100, 4100);
    Label2.setWidth(5700);
    Label2.setCaption(Texte(495));
    Label2.setVisible(true);
    MenuDiag410A_Aide.setEnabled(false);
    MenuDiag410A_Calculatrice.setEnabled(false);
    Text1.setEnabled(false);
    etat().Diag410ATermine = Vrai;
}

void Diag410A::Form_KeyDown(int& KeyCode, int Shift) {
    if (!KeyPreview()) return;
    Text1.setEnabled(true);
    if (MenuDiag410A_Continuer.Enabled() && KeyCode + Shift == 40) {
        KeyCode = 0;
        continuer();
        Text1.setEnabled(true);
    }
}

void Diag410A::dockerCalculatrice() {
    if (!etat().CalculatorOuvert || !forms::exists<modules::CalculatorTV>()) return;
    auto& c = forms::form<modules::CalculatorTV>();
    c.setEnabled(false);
    c.Move(Left() + Width() - c.Width(), Top() + Height() - c.Height() + 400);
}

void Diag410A::cacherCalculatrice() {
    if (forms::exists<modules::CalculatorTV>() && forms::form<modules::CalculatorTV>().Loaded())
        forms::form<modules::CalculatorTV>().Hide();
}

void Diag410A::Form_MouseMove(int, int, double X, double Y) {
    const PointLu c = centrePixel(*this, X, Y);
    L_Pression.setCaption("P = " + forms::StrSingle(pressionCurseur410A(c.y)) + " bar");
    EnthalpieCurseur = enthalpieCurseur410A(c.x);
    L_Enthalpie.setCaption("h = " + QString::number(EnthalpieCurseur) + " kJ/kg");
}

void Diag410A::Form_MouseDown(int, int, double X, double Y) {
    if (!MarquageActif || NombreMarques >= 2) return;
    setDrawWidth(6);
    PSet(X, Y, ForeColor());
    MenuDiag410A_Effacer.setEnabled(true);
    forms::Label& l = NombreMarques == 0 ? L_enthalpie2 : L_enthalpie3;
    l.Move(X + 40, Y + 40);
    l.setCaption(QString::number(EnthalpieCurseur));
    l.setVisible(true);
    ++NombreMarques;
}

void Diag410A::MenuDiag410A_Effacer_Click() {
    // A background that cannot be read again leaves the window white; the erase goes on.
    Cls();
    setPicture(forms::LoadPicture(dossierImages + etat().NomDiagramme));
    L_enthalpie2.setVisible(false);
    L_enthalpie3.setVisible(false);
    NombreMarques = 0;
    MenuDiag410A_Effacer.setEnabled(false);
}

void Diag410A::MenuDiag410A_Aide_Click() {
    L_aide.setWordWrap(true);
    L_aide.setAutoSize(true);
    L_aide.setWidth(3100);
    L_aide.setCaption(Texte(382));
    placerAide();
    L_aide.setVisible(true);
    const int usage = ++aide_, ouverture = ouverture_;
    forms::clock().schedule(9, [this, usage, ouverture, jeton = std::weak_ptr<int>(jeton_)] {
        if (jeton.lock() && ouverteDepuis(ouverture) && usage == aide_) L_aide.setVisible(false);
    });
}

void Diag410A::placerAide() {
    L_aide.Move(L_question.Left(), L_question.Top() + L_question.Height());
}

void Diag410A::Form_Unload(int&) {
    ++ouverture_; // the pauses and the help of this opening end here
    Timer1.setEnabled(false);
    ModFluide::Fermeture(Exercice::Diag410A, tentative);
}

} // namespace refrigerants
