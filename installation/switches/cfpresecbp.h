// The low-pressure safety switch's questions: what the component is, then three sets of
// statements with two true ones each. Every opening starts afresh; once the four steps are judged,
// "Suite" leads to the wiring of the switch on the installation's schematic.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class CfPreSecBP : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::CfPreSecBPOuvert, &EtatSession::PressBPFait};
    CfPreSecBP();
    forms::Image& ImPrSeBP = Image;

    static const std::vector<Question>& banque();
    // The expected answer of a variant of steps 2 to 4 (step 2 to 4, variant 1 to 3).
    static QString reponseAttendue(int question, int variante);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int s) override { return s == 1 ? Texte(275) : QString(); }
    void suite() override;
    QString texteFin() override { return Label2.Caption(); }

  private:
    // The longer statements of step 3's first variant: the window grows to hold the boxes stacked
    // under the picture.
    void AjusterDisposition();
    // Empties and hides Label1, waits a second, then puts the next step.
    bool partieSuivante(int s);
};

} // namespace installation
