// The eleven questions of the air-conditioning circuit: their order, their places, the advice line,
// the reminder, and the judging of a typed answer.
#include "basics/circlim.h"
#include "basics/diaptemeva.h"
#include "basics/etatsession.h"
#include "basics/modgene.h"
#include "basics/textes.h"
#include "common/score.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/random.h"
#include "forms/screen.h"

#include <algorithm>
#include <cmath>

namespace basics {
namespace {

struct Question {
    const char* libelle;
    const char* texte;
    const char* boite;
    int maximum; // characters the box takes (0: no limit)
    qint16 (ClimTemp::*temperature)() const;
};

const Question kQuestions[11] = {
    {"LaTeAirEnCo", "Temp. air entr. cond =            °C", "TxTeAirEnCon", 2,
     &ClimTemp::TemperatureExterieure},
    {"LaTeAiSoCon", "Temp.air sor.cond.   =            °C", "TxTeAiSoCon", 3,
     &ClimTemp::TemperatureAirSortieCondenseur},
    {"LaTeFlEnCap", "Temp.fluid.ent.cap.   =            °C", "TxTeFlEnCap", 3,
     &ClimTemp::TemperatureLiquideEntréeCapillaire},
    {"LaTeFlSorCon", "Temp.fluid.sort.cond.=            °C", "TxTeFlSoCon", 3,
     &ClimTemp::TemperatureLiquideSortieCondenseur},
    {"LaTemRef", "Temp. refoulement   =             °C", "TxTeRef", 3, &ClimTemp::TemperatureRefoulement},
    {"LaTeCon", "Temp. condensation =            °C", "TxTeCond", 0, &ClimTemp::TemperatureCondensation},
    {"LaTeSouEv", "Temp. air soufflé      =             °C", "TxTeSouEv", 0, &ClimTemp::TemperatureSoufflage},
    {"LaTeEvap", "Temp. évaporation   =            °C", "TxTeEva", 0, &ClimTemp::TemperatureEvaporation},
    {"LaTeFlSoEva", "Temp.fluid.sor.éva.  =             °C", "TxTeFlSoEv", 0,
     &ClimTemp::TemperatureFluideSortieEvaporateur},
    {"LaTeFlAsCom", "Temp.fluid.asp.com. =            °C", "TxTeFlAsCom", 0,
     &ClimTemp::TemperatureFluideAspirationCompresseur},
    {"LaTeAirLocal", "Temp.air amb.local. =            °C", "TxTeAirLocal", 3,
     &ClimTemp::TemperatureAirLocal},
};

// Places of the n-th question shown: three columns of four rows (three in the last).
constexpr double kGaucheLibelle[] = {30, 3200, 6380};
constexpr double kGaucheReponse[] = {2050, 5230, 8410};

} // namespace

int CirClim::Attendue(int n) {
    return (etat().ModeleClim.*kQuestions[n - 1].temperature)();
}

bool CirClim::Juste(int n, const QString& texte) {
    return forms::Val(texte) == double(Attendue(n));
}

void CirClim::creerQuestions() {
    for (int n = 1; n <= 11; ++n) {
        const Question& q = kQuestions[n - 1];
        auto libelle = std::make_unique<forms::Label>(this);
        libelle->setName(QString::fromLatin1(q.libelle));
        libelle->setCaption(QString::fromUtf8(q.texte));
        libelle->setForeColor(forms::RGB(255, 255, 255));
        libelle->setBackStyle(forms::BackStyle::Transparent);
        libelle->setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        libelle->setAutoSize(true);
        libelle->setVisible(false);
        auto boite = std::make_unique<forms::TextBox>(this);
        boite->setName(QString::fromLatin1(q.boite));
        boite->setBackColor(forms::RGB(224, 224, 224));
        boite->setForeColor(forms::RGB(255, 0, 0));
        boite->setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
        boite->setAlignment(forms::Alignment::Center);
        boite->setMaxLength(q.maximum);
        boite->Move(0, 0, 500, 285);
        boite->setVisible(false);
        if (n == 1) boite->setToolTipText(QStringLiteral("Tapez votre reponse"));
        boite->KeyPress = [this](int& k) { Reponse_KeyPress(k); };
        libelles_[n - 1] = std::move(libelle);
        reponses_[n - 1] = std::move(boite);
    }
}

// A question waits while one is shown and not yet judged, while one is being judged, once all are
// done, and while an information picture is up.
void CirClim::majQuestionEnCours() {
    EtatSession& e = etat();
    e.QuestionEnCours = (attente_ != Attente::Aucune || e.InfoAffichee) ? Vrai : Faux;
}

void CirClim::Timer4_Timer() {
    if (DonnerFocus_) {
        for (int n = 1; n <= 11; ++n) {
            forms::TextBox& b = Reponse(n);
            if (b.Visible() && b.Enabled()) {
                if (Enabled()) b.SetFocus();
                break;
            }
        }
        DonnerFocus_ = false;
    }
    forms::Randomize();
    const int c = int(std::floor(forms::Rnd() * 11)) + 1;
    if (std::find(OrdreQuestions_.begin(), OrdreQuestions_.end(), c) != OrdreQuestions_.end()) return;
    const auto libre = std::find(OrdreQuestions_.begin(), OrdreQuestions_.end(), 0);
    if (libre != OrdreQuestions_.end()) *libre = c;
}

void CirClim::Timer3_Timer() {
    EtatSession& e = etat();
    // The reminder counter stops at its limit, however long the window stays open.
    e.CompteRappel = common::add16(e.CompteRappel, 1);
    if (e.CompteRappel == 10) {
        forms::MsgBox(QStringLiteral("Cliquez sur SUITE"), forms::vbOKOnly, forms::app().Title());
        e.CompteRappel = 100;
    }
    if (!thermometre_.ThermometreRange) {
        if (CompteConseil_ < 9) {
            ++CompteConseil_;
        } else if (CompteConseil_ == 9) {
            LaConseil.setCaption(Texte(26));
            CompteConseil_ = 10;
        }
    }
    for (int* part : {&RougeConseil_, &BleuConseil_, &VertConseil_})
        if (*part > 254) *part = 0;
    RougeConseil_ += 10;
    BleuConseil_ += 5;
    VertConseil_ += 1;
    LaConseil.setForeColor(
        forms::RGB(std::min(RougeConseil_, 255), std::min(VertConseil_, 255), std::min(BleuConseil_, 255)));
    majQuestionEnCours();
    if (!e.QuestionEnCours) poserQuestion();
}

void CirClim::poserQuestion() {
    EtatSession& e = etat();
    int k = 0;
    while (k < 11 && QuestionPosee_[k])
        ++k;
    if (k == 11 || OrdreQuestions_[k] == 0) return;

    const int place = QuestionsPosees_; // 0 to 10
    const int colonne = place / 4, rang = place % 4;
    const double topLibelle = 5860 + 500 * rang, leftLibelle = kGaucheLibelle[colonne];
    double topReponse = 5850 + 500 * rang, leftReponse = kGaucheReponse[colonne];
    if (forms::screen().is120Dpi()) {
        topReponse -= 10;
        leftReponse -= 180;
    }
    e.TypeQuestion = qint16(OrdreQuestions_[k]);
    QuestionPosee_[k] = true;
    forms::Label& libelle = Libelle(e.TypeQuestion);
    libelle.Move(leftLibelle, topLibelle);
    libelle.setVisible(true);
    forms::TextBox& boite = Reponse(e.TypeQuestion);
    boite.Move(leftReponse, topReponse);
    boite.setVisible(true);
    boite.setTabIndex(QuestionsPosees_);
    degagerUnite(libelle, boite);
    ++QuestionsPosees_;
    B_Valid.Move(leftReponse + 840, topReponse);
    B_Valid.setEnabled(true);
    B_Valid.setVisible(true);
    B_Valid.ZOrder(0);
    attente_ = Attente::Posee;
    majQuestionEnCours();
    DonnerFocus_ = true;
}

// Each caption's run of blanks is meant to lie under its answer box and its "°C" just after it. This
// system's font draws blanks narrower, which would leave the unit under the box: such a label then
// ends just after the box and is drawn right-aligned, its words moving right by what the blanks
// lack, so that the unit shows after the box. The caption itself stays as it is.
void CirClim::degagerUnite(forms::Label& libelle, const forms::TextBox& boite) {
    const forms::Font fenetre = Font();
    setFont(libelle.Font());
    const double unite = TextWidth(libelle.Caption().right(2));
    const double debutUnite = libelle.Left() + TextWidth(libelle.Caption()) - unite;
    setFont(fenetre);
    const double voulu = boite.Left() + boite.Width() + 2 * forms::screen().TwipsPerPixelX();
    if (debutUnite >= voulu) return;
    libelle.setAutoSize(false);
    libelle.setAlignment(forms::Alignment::Right);
    libelle.setWidth(voulu + unite - libelle.Left());
}

void CirClim::Reponse_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    B_Valid_Click();
}

void CirClim::B_Valid_Click() {
    EtatSession& e = etat();
    // One validation per question shown: a second click or Enter during the score's pause is lost.
    if (attente_ != Attente::Posee) return;
    CouleurJuste_ = 14;
    if (e.AideDemandee) e.AideDemandee = Faux;

    const int n = e.TypeQuestion;
    forms::TextBox& boite = Reponse(n);
    attente_ = Attente::Jugee;
    boite.setEnabled(false);
    B_Valid.setEnabled(false);
    if (Juste(n, boite.Text())) {
        e.PointsGagnes = e.PointsPossibles;
        boite.setBackColor(forms::QBColor(CouleurJuste_));
    } else {
        e.PointsGagnes = 0;
        boite.setBackColor(forms::QBColor(0));
        boite.setForeColor(forms::QBColor(1));
        if (n == 6 || n == 8) forms::form<DiapTemEva>().Show();
    }
    if (MinutesEcoulees_ == 3) {
        e.PointsGagnes = common::sub16(e.PointsGagnes, 1);
    } else if (MinutesEcoulees_ > 3) {
        e.PointsGagnes = common::sub16(e.PointsGagnes, 2);
    }
    ModGene::CompterPoints();
    if (forms::Ended() || !Loaded()) return; // the module closed during the pause

    attente_ = Attente::Aucune;
    ReponsesValidees_ = common::add16(ReponsesValidees_, 1);
    if (ReponsesValidees_ > 10) {
        B_Valid.setVisible(false);
        attente_ = Attente::Finie;
    }
    majQuestionEnCours();
}

} // namespace basics
