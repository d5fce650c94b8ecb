// The solenoid valve's questions: what it is, its role, whether it may stand nearer the expansion
// valve, and what a burnt-out coil does. Before the fourth question the window grows by 400 twips.
// Its follow-up is the valve's control schematic.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class PaluVem : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PaluVemOuvert, &EtatSession::VemFait};
    PaluVem();
    forms::Image& ImVEM = Image;

    qint16 Etape = 1;
    qint16 questionAffichee() const override { return Etape; }
    void setQuestionAffichee(qint16 s) override { Etape = s; }

    // The bank, questions 1 to 4.
    static const std::vector<Question>& banque();

    void Form_Load() override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int s) override;
    void suite() override;

  private:
    void placerLabel1();
};

} // namespace installation
