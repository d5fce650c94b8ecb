// The expansion valve's last questions, after its superheat setting: two questions in which the
// trainee ticks the true statements (two right boxes each, worth 20), on the question windows'
// engine. Its close ends the valve's sequence and gives the main window back.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class DétendeurQ2 : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::DétendeurQ2Ouvert, &EtatSession::DétendeurFait};
    DétendeurQ2();
    forms::Image& ImDétendeur = Image;

    static const std::vector<Question>& banque();
    // The answer box's text for question q (1 or 2) in variant v.
    static QString reponse(int q, int v);

    void Form_Load() override;
    void Form_Activate() override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int) override { return {}; }
};

} // namespace installation
