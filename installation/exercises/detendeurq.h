// The expansion valve's first questions: what it is, its role and how its superheat is measured,
// on the question windows' engine. Finished, its close opens the superheat setting, which keeps
// the main window held; closed before the end, it gives the main window back.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class DétendeurQ : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::DétendeurQOuvert, &EtatSession::DétendeurFait};
    DétendeurQ();
    forms::Image& ImDétendeur = Image;

    static const std::vector<Question>& banque();

    // True once the third question is answered.
    bool Termine() const { return questionAffichee() > 3; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int) override { return {}; }

  private:
    // Lines of an explanation, each from the given character for the given length, each at x
    // 1000 and `ecart` twips (the first `premier`) below the print position.
    void imprimerSuite(const QString& texte, double premier,
                       const std::vector<std::pair<int, int>>& morceaux);
};

} // namespace installation
