// The liquid sight glass's questions: what it is, what it shows, what else it shows, when it does
// not bubble and what a blackened glass points to. Its explanations pile up as one column beside
// the picture; at the end its help button opens the sight glass's notes pages.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class PaluVoyLiquide : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PaluVoyLiquideOuvert, &EtatSession::VoyLiquideFait};
    PaluVoyLiquide();
    forms::Image& ImVoyant = Image;
    forms::CommandButton B_Aide{this};

    static const std::vector<Question>& banque();

    void Form_Load() override;
    void Form_Activate() override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int s) override { return s == 1 ? Texte(2) : QString(); }

  private:
    void ligne(const QString& texte);
};

} // namespace installation
