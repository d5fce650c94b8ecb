// The oil differential pressure switch's questions: what it is, its role, what it measures, its
// setting and what can make it cut out (two right answers). Closed after an answer, it opens the
// switch's wiring exercise instead of giving the main window back.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class PaluPressHuil : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PaluPressHuilOuvert, &EtatSession::PressHuilFait};
    PaluPressHuil();
    forms::Image& Im_PH = Image;

    static const std::vector<Question>& banque();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int s) override;

  private:
    QString reponse5() const;
};

} // namespace installation
