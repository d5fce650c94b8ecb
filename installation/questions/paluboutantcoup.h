// The suction accumulator's questions, on the compressor's scheme: what it is, one right statement
// and two right statements. Its explanations follow one another down the window, each line placed
// below the one before. Placed when created; it lives on after its close. Its follow-up is the
// accumulator sizing exercise.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class PaluBoutAntCoup : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PaluBoutAntCoupOuvert, &EtatSession::BoutAntCoupFait};
    PaluBoutAntCoup();
    forms::Image& ImBouteille = Image;

    static constexpr qint16 MargeTexte = 90, HautTexte = 80, Interligne = 25, EcartParagraphe = 50;
    float DureeAttente = 1.0f;

    static const std::vector<Question>& banque();

    void Form_Load() override;
    void Form_Activate() override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int s) override { return s == 1 ? Texte(199) : QString(); }
    void suite() override;

  private:
    bool attendre();
    void imprimerExplication(int question);
};

} // namespace installation
