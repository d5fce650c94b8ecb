// The air-conditioning circuit exercise: a running individual air conditioner on which the trainee
// measures eleven temperatures with a dragged thermometer and mounted gauges, and types each one
// into the answer box of the question shown. A child window of the main window with no border.
//
// Timers: Timer1 (30 ms) animates the blower and the outdoor unit, keeps the minutes clock and its
// penalty, ends the questions and, at the second SUITE, shows every value and opens the follow-up
// questions; Timer2 (102 ms) moves the thermometer's reading and the gauges; Timer3 (850 ms) shows
// the next question, the advice and the SUITE reminder; Timer4 (300 ms) draws the question order.
//
// The questions go through one small state: no question, one question waiting for its answer, one
// being judged (the score's pause), or all done. The information window holds the next question
// back while it is up; it never decides by itself whether a question waits. So a help picture
// opened at any moment cannot stall the sequence, and no question is ever shown while another waits.
#pragma once

#include "basics/thermometre.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/textbox.h"
#include "forms/timer.h"

#include <array>
#include <memory>

namespace basics {

class CirClim : public forms::Form {
  public:
    CirClim();
    ~CirClim() override;

    forms::Image ImComUH1{this};
    forms::Image ImVenCen1{this};
    forms::Image ImVenCen2{this};
    forms::Image ImVenCon{this};
    forms::Image ImRubCons{this};
    forms::Image ImMano2{this};
    forms::Label LabCirClim{this};
    forms::Label LabCirClimHom{this};
    forms::Label Label3{this};
    forms::Shape Shape1{this};
    forms::Label LaConseil{this};
    forms::Label Label1{this};
    forms::CommandButton B_Valid{this};
    forms::CommandButton B_Manos{this};
    forms::Label LaTemEvap{this};
    forms::Label LaBP{this};
    forms::Label LaTemCond{this};
    forms::Label LaHP{this};
    forms::Shape Shape2{this};
    forms::PictureBox PiTheEle{this}; // above the holder
    forms::Label LaTerElec{&PiTheEle};
    forms::Label Label5{&PiTheEle};
    forms::Timer Timer1{this};
    forms::Timer Timer2{this};
    forms::Timer Timer3{this};
    forms::Timer Timer4{this};

    // Question n (1 to 11): its label and its answer box.
    forms::Label& Libelle(int n) const { return *libelles_.at(n - 1); }
    forms::TextBox& Reponse(int n) const { return *reponses_.at(n - 1); }
    // The model's right answer to question n.
    static int Attendue(int n);
    // Whether a typed text answers question n right: read leniently (a decimal comma or point),
    // then compared exactly with the model.
    static bool Juste(int n, const QString& texte);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;

    // For tests and the follow-up windows.
    int ReponsesValidees() const { return ReponsesValidees_; }
    int MinutesEcoulees() const { return MinutesEcoulees_; }
    int QuestionsPosees() const { return QuestionsPosees_; }
    bool ThermometreRange() const { return thermometre_.ThermometreRange; }
    float TemperatureLue() const { return thermometre_.TemperatureLue; }
    // Where the questions stand.
    enum class Attente { Aucune, Posee, Jugee, Finie };
    Attente attente() const { return attente_; }

  private:
    // Part of the window's load, clock and animation (circlim.cpp).
    void Timer1_Timer();
    void chargerImages();
    void animer();
    void horloge();
    void afficherValeurs();
    // The thermometer and the gauges (circlim.cpp).
    void Timer2_Timer();
    void B_Manos_Click();
    // The questions (circlimquestions.cpp).
    void Timer3_Timer();
    void Timer4_Timer();
    void B_Valid_Click();
    void Reponse_KeyPress(int& KeyAscii);
    void poserQuestion();
    void creerQuestions();
    void degagerUnite(forms::Label& libelle, const forms::TextBox& boite);
    // Whether the thermometer's reading moves and the pointer is the measuring one.
    void majQuestionEnCours();

    std::array<std::unique_ptr<forms::Label>, 11> libelles_;
    std::array<std::unique_ptr<forms::TextBox>, 11> reponses_;

    // The clock and animation.
    int PhaseVentilateur_ = 0;
    int CompteAnimation_ = 0;
    qint64 SecondesDebutMinute_ = 0;
    int MinutesEcoulees_ = 0;
    bool FinSignalee_ = false;
    int CouleurJuste_ = 0;
    QString CheminImages_;

    // The questions.
    std::array<int, 11> OrdreQuestions_{};
    std::array<bool, 11> QuestionPosee_{};
    int QuestionsPosees_ = 0;
    int ReponsesValidees_ = 0;
    bool DonnerFocus_ = false;
    int CompteConseil_ = 0;
    int RougeConseil_ = 0, VertConseil_ = 0, BleuConseil_ = 0;
    Attente attente_ = Attente::Aucune;

    // The thermometer and the gauges.
    Thermometre thermometre_;
    Manometres manometres_;
    bool ManosMontes_ = false;
    int DecalageX_ = 0, DecalageY_ = 0;
};

} // namespace basics
