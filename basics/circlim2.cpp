/*
 * Runs the eight follow-up questions on the air conditioner, each asking for a value drawn from
 * the session's ClimTemp model. Timer1 ticks once a second. After five ticks it shows question 1
 * and disables CirClim, and EtapeQuestion_ then goes from 1 to 9 as juger judges each answer once
 * ValiderClique is set; Enter in the box also sets it. A wrong answer opens InfoCirClim2 with the
 * question's picture, definition and example, and the course book at the question's chapter. A
 * right answer raises MasquerQuestion, which hides the window after seven more ticks so the next
 * question can be shown.
 */
#include "basics/circlim2.h"

#include "basics/circlim.h"
#include "basics/etatsession.h"
#include "basics/infocirclim2.h"
#include "basics/kmgene.h"
#include "basics/manuel.h"
#include "basics/modgene.h"
#include "forms/numbers.h"
#include "forms/pictures.h"

#include <cmath>

namespace basics {
namespace {

// One follow-up question: its prompt, its explanation picture, its definition, a worked example
// and the chapter caption given to the course book.
struct Suite {
    const char* question;
    const char* image;
    const char* definition;
    const char* exemple;
    const char* chapitre;
};

// Question k uses entry k - 1. Questions 5 and 6 are judged in Juste itself, not through ecart.
const Suite kSuites[8] = {
    {"Tapez ci-dessous la valeur de la surchauffe à l'aspiration.", "SurAsp.wmf",
     "La surchauffe à l'aspiration est la différence entre la température de la vapeur aspirée par le "
     "compresseur et la température d'évaporation.",
     "Exemple :  Sur.Asp.  =  11 - 5  =  6°C", " Voir chapitre II"},
    {"L'évaporateur travaille avec un DELTA T de ...", "DeltaTéEvap.wmf",
     "Il s'agit de la différence entre la température de l'air entrant dans l'évaporateur et la "
     "température d'évaporation.",
     "Exemple :  Delta T évaporateur =   25 - 5  =  20°C", " Voir chapitre VII"},
    {"Le condenseur travaille avec un DELTA T de ...", "DeltaTéCond.wmf",
     "Il s'agit de la différence entre la température de condensation et la température de l'air "
     "entrant dans le condenseur.",
     "Exemple :  Delta T condenseur =   50 - 35  =  15°C", " Voir chapitre VII"},
    {"Au niveau du condenseur, le sous-refroidissement a une valeur de ...", "SousRefrCon.wmf",
     "Il s'agit de la différence entre la température de condensation et la température du liquide "
     "sortant du condenseur.",
     "Exemple :  Sous-refroidissement condenseur =   54 - 39  =  15°C", " Voir chapitre VII"},
    {"Le compresseur fonctionne avec un taux de compression de ...", "TauxCompr.wmf",
     "Il s'agit du rapport entre la pression absolue de refoulement et la pression absolue d'aspiration.",
     "Exemple : En admetant une legère erreur car nous n'avons pas la pression de refoulement, le taux de "
     "compression est  =   19,5 / 5,9 = 3,3",
     " Voir chapitre II"},
    {"Le fluide utilisé par cette installation est le R...", "R22relaPT.wmf",
     "La relation pression/température indiquée par les manomètres correspond à du R22.", "",
     " Voir chapitre I"},
    {"Au niveau de l'évaporateur, la surchauffe est de ...", "SurchEvap.wmf",
     "Il s'agit de la difference entre la température de la vapeur sortant de l'évaporateur et la "
     "température d'évaporation.",
     "Exemple : Surchaufe evaporateur = 6 - 3 = 3°C", " Voir chapitre II"},
    {"A l'entrée du capillaire, le sous-refroidissement est de ...", "SousRefrCapil.wmf",
     "Il s'agit de la difference entre la température de condensation et la température du liquide à "
     "l'entrée du capillaire.",
     "Exemple : Sous-refroidissement = 50 - 40 = 10°C", " Voir chapitre II"},
};

// The expected temperature difference for questions 1 to 4, 7 and 8, read from the model. For
// question 1, suction vapour at 11 and evaporation at 5 give 6. Questions 5 and 6 fall to 0.
int ecart(int k) {
    const ClimTemp& m = etat().ModeleClim;
    switch (k) {
    case 1:
        return m.TemperatureFluideAspirationCompresseur() - m.TemperatureEvaporation();
    case 2:
        return m.TemperatureAirLocal() - m.TemperatureEvaporation();
    case 3:
        return m.TemperatureCondensation() - m.TemperatureExterieure();
    case 4:
        return m.TemperatureCondensation() - m.TemperatureLiquideSortieCondenseur();
    case 7:
        return m.TemperatureFluideSortieEvaporateur() - m.TemperatureEvaporation();
    case 8:
        return m.TemperatureCondensation() - m.TemperatureLiquideEntréeCapillaire();
    default:
        return 0;
    }
}

} // namespace

// k must be from 1 to 8, because the table is indexed without a check.
QString CirClim2::Question(int k) {
    return QString::fromUtf8(kSuites[k - 1].question);
}

bool CirClim2::Juste(int k, const QString& texte) {
    // Question 6 takes only these three exact texts.
    if (k == 6)
        return texte == QLatin1String("22") || texte == QLatin1String("r22") || texte == QLatin1String("R22");
    const double lu = forms::Val(texte);
    if (k == 5) {
        const ClimTemp& m = etat().ModeleClim;
        // Adds 1.0 to each pressure before dividing. Pressures of 18.5 and 4.9 give 19.5 / 5.9,
        // about 3.31, and any reading strictly between about 3.14 and 3.47 is accepted.
        const float r = (m.PressionRefoulement() + 1.0f) / (m.PressionAspiration() + 1.0f);
        return 0.95 * double(r) < lu && lu < 1.05 * double(r);
    }
    // The other questions need the exact whole difference.
    return lu == double(ecart(k));
}

CirClim2::CirClim2() {
    setMDIChild(true);
    setName(QStringLiteral("CirClim2"));
    setBorderStyle(forms::Border::None);
    setControlBox(false);
    setMovable(false);
    setShowInTaskbar(false);
    setClientSize(3495, 1800);
    setBackColor(forms::RGB(224, 224, 224));
    bool ok = false;
    const forms::Picture fond = forms::LoadPicture(QStringLiteral("\\ImPalundre\\FondCirClim2.bmp"), &ok);
    if (ok) setPicture(fond);

    const forms::Color bleu = forms::RGB(0, 0, 255);
    L_question.Move(140, 105, 3225, 300);
    L_question.setWordWrap(true);
    L_question.setAutoSize(true);
    L_question.setBackStyle(forms::BackStyle::Transparent);
    L_question.setFont({QStringLiteral("sans-serif"), 9.75, true});
    L_question.setForeColor(bleu);
    L_question.setCaption(Question(1));
    Text1.Move(1300, 800, 700, 360);
    Text1.setAlignment(forms::Alignment::Center);
    // Three characters hold a two-digit difference, a ratio such as 3,3, or R22.
    Text1.setMaxLength(3);
    Text1.setFont({QStringLiteral("sans-serif"), 9.75});
    Text1.setForeColor(bleu);
    Text1.setBackColor(forms::RGB(255, 255, 255));
    Text1.setToolTipText(QStringLiteral("Case réponse"));
    // Enter in the answer box counts as a click on VALIDER.
    Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
    Label2.setCaption(QStringLiteral("°C"));
    Label2.setFont({QStringLiteral("MS Sans Serif"), 12, true});
    Label2.setForeColor(bleu);
    Label2.setBackStyle(forms::BackStyle::Transparent);
    Label2.setAutoSize(true);
    L_Valider.setCaption(QStringLiteral("Cliquez sur valider"));
    L_Valider.setForeColor(forms::RGB(0, 64, 0));
    L_Valider.setBackStyle(forms::BackStyle::Transparent);
    L_Valider.setAutoSize(true);
    L_Valider.setVisible(false);
    Timer1.setInterval(1000);
    Timer1.Timer = [this] { Timer1_Timer(); };
}

// The main window's fourth toolbar button serves as VALIDER. It is on only while a question waits
// for its answer.
void CirClim2::boutonValider(bool on) {
    if (forms::exists<KMgene>()) forms::form<KMgene>().Toolbar1.Buttons(4).setEnabled(on);
}

void CirClim2::Form_Load() {
    EtatSession& e = etat();
    if (forms::exists<KMgene>()) {
        KMgene& m = forms::form<KMgene>();
        // Placed 150 from the main window's right edge and 430 from its top.
        Move(m.Width() - Width() - 150, 430);
        // Button 3, which CirClim enabled when it loaded, is turned off while the follow-up
        // questions run.
        m.Toolbar1.Buttons(3).setEnabled(false);
    }
    // A click left over from before is cleared, so it cannot judge question 1.
    e.ValiderClique = Faux;
    e.PointsPossibles = 10;
}

void CirClim2::Form_Activate() {
    etat().CirClim2Ouvert = Vrai;
}

void CirClim2::Form_Unload(int&) {
    if (forms::exists<InfoCirClim2>() && forms::form<InfoCirClim2>().Loaded())
        forms::form<InfoCirClim2>().Unload();
    // The open flag is read by the about box when it disables and enables windows.
    etat().CirClim2Ouvert = Faux;
}

void CirClim2::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) return;
    // Setting the key to 0 keeps the Enter out of the box. Other keys pass unchanged.
    KeyAscii = 0;
    etat().ValiderClique = Vrai;
    boutonValider(false);
}

void CirClim2::PlacerQuestion() {
    // The box sits 100 below the question, whose height follows its wrapped text. The box and its
    // unit are centred as a pair: with a ScaleWidth of 3495, a box of 700 and a unit of 300, the
    // left edge is 1247.
    Text1.setTop(L_question.Top() + L_question.Height() + 100);
    Text1.setLeft(std::floor(std::nearbyint(ScaleWidth() - Text1.Width() - Label2.Width()) / 2));
    Label2.Move(Text1.Left() + Text1.Width() + 20, Text1.Top());
    L_Valider.Move(std::floor(std::nearbyint(ScaleWidth() - L_Valider.Width()) / 2),
                   Text1.Top() + Text1.Height() + 40);
    if (!Visible()) Show();
}

// The explanation and course-book windows of an earlier answer go; a later wrong answer makes new
// ones whose ticks count from 0. Closing them here must not hide the question being shown.
void CirClim2::ecarterExplications() {
    EtatSession& e = etat();
    // Unloading the explanation raises MasquerQuestion, so the value held before is put back
    // afterwards.
    const qint16 masquer = e.MasquerQuestion;
    if (forms::exists<InfoCirClim2>()) {
        if (forms::form<InfoCirClim2>().Loaded()) forms::form<InfoCirClim2>().Unload();
        forms::release<InfoCirClim2>();
    }
    if (forms::exists<Manuel>()) {
        if (forms::form<Manuel>().Loaded()) forms::form<Manuel>().Unload();
        forms::release<Manuel>();
    }
    e.MasquerQuestion = masquer;
}

void CirClim2::Timer1_Timer() {
    EtatSession& e = etat();
    // Five ticks, about five seconds, pass before question 1. CompteDepart_ then jumps to 11, so
    // this start never runs again.
    if (CompteDepart_ < 5) {
        ++CompteDepart_;
    } else if (CompteDepart_ == 5) {
        L_question.setCaption(Question(1));
        PlacerQuestion();
        CompteDepart_ = 11;
        // The circuit window is kept inert while the follow-up questions are asked.
        if (forms::exists<CirClim>()) forms::form<CirClim>().setEnabled(false);
        boutonValider(true);
        EtapeQuestion_ = 1;
    }

    const int k = EtapeQuestion_;
    if (k >= 1 && k <= 8) {
        // A later question appears only once the window has been hidden, which the MasquerQuestion
        // countdown does.
        if (k >= 2 && !Visible()) {
            L_question.setCaption(Question(k));
            // Question 5 asks for a ratio and question 6 for a fluid, so the °C unit is hidden for
            // both and comes back for question 7.
            if (k == 5) Label2.setVisible(false);
            if (k == 7) Label2.setVisible(true);
            PlacerQuestion();
            boutonValider(true);
            ecarterExplications();
            Text1.setEnabled(true);
            Text1.SetFocus();
        }
        if (e.ValiderClique) {
            juger(k);
            // Judging can unload this window, so the tick stops before it touches its controls.
            if (!Loaded()) return;
        }
    } else if (k == 9 && !Visible()) {
        Label2.setVisible(false);
        Text1.setVisible(false);
        L_question.setForeColor(forms::RGB(255, 0, 0));
        L_question.setCaption(QStringLiteral("Vous voici à la fin de ce parcours."));
        L_Valider.setCaption(QStringLiteral("Cliquez sur Fermer"));
        PlacerQuestion();
        ecarterExplications();
    }

    // The prompt shows when the box holds text, and at the end.
    const bool invite = !Text1.Text().isEmpty() || EtapeQuestion_ == 9;
    if (L_Valider.Visible() != invite) L_Valider.setVisible(invite);

    if (e.MasquerQuestion) {
        ++DelaiMasquage_;
        // Hiding comes on the seventh tick after the flag goes up.
        if (DelaiMasquage_ > 6) {
            DelaiMasquage_ = 0;
            Hide();
            // The explanation closes before the flag goes down: its closing raises the flag again.
            if (forms::exists<InfoCirClim2>() && forms::form<InfoCirClim2>().Loaded())
                forms::form<InfoCirClim2>().Unload();
            e.MasquerQuestion = Faux;
            // The box is emptied for the next question.
            Text1.setText(QString());
        }
    }
}

// The answer is judged once: the box and VALIDER go off before the score's pause, so no click is
// taken (and lost) meanwhile.
void CirClim2::juger(int k) {
    EtatSession& e = etat();
    Text1.setEnabled(false);
    boutonValider(false);
    const Suite& s = kSuites[k - 1];
    if (!Juste(k, Text1.Text())) {
        // A wrong answer earns nothing, and the course book and the explanation are filled from
        // this question's table entry before they show.
        e.PointsGagnes = 0;
        forms::loadedForm<Manuel>().setCaption(QString::fromUtf8(s.chapitre));
        InfoCirClim2& info = forms::form<InfoCirClim2>();
        info.Image1.setPictureFile(QString::fromUtf8(s.image));
        info.Label1.setCaption(QString::fromUtf8(s.definition));
        info.Label2.setCaption(QString::fromUtf8(s.exemple));
        info.Load();
    } else {
        e.MasquerQuestion = Vrai;
        // A right answer earns the full PointsPossibles and starts the countdown that hides the
        // window.
        e.PointsGagnes = e.PointsPossibles;
    }
    ModGene::CompterPoints();
    // CompterPoints can end the program or unload this window, and then nothing more is set.
    if (forms::Ended() || !Loaded()) return;
    e.ValiderClique = Faux;
    boutonValider(false);
    // The step moves on only here, whether the answer was right or wrong.
    EtapeQuestion_ = k + 1;
}

} // namespace basics
