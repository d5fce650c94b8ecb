// The air condenser's questions: what it is, its role (two right answers) and what it needs to
// work well (two right answers). It places itself when it is created, and every close releases
// it, so that each opening starts afresh. Its follow-up is the condenser labelling exercise.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class PaluCondenseur : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PaluCondenseurOuvert, &EtatSession::CondenseurFait};
    PaluCondenseur();
    forms::Image& Image1 = Image;
    forms::CommandButton& Command1 = B_OK;
    forms::CommandButton& Command2 = B_Suite;

    static const std::vector<Question>& banque();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int) override { return {}; }
    void suite() override;
};

} // namespace installation
