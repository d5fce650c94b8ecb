// The semi-hermetic compressor's questions: what it is, its role, how it is installed (three right
// answers in two of its variants) and how its motor is cooled. Placed when created; the main
// window releases it whenever it becomes active again. Its follow-up sets the cut-away compressor
// turning on the installation picture and opens the compressor's control schematic.
#pragma once

#include "installation/questions/formulairequestions.h"

namespace installation {

class PaluCompresseur : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PaluCompresseurOuvert, &EtatSession::CompresseurFait};
    PaluCompresseur();
    forms::Image& ImCompresseur = Image;

    qint16 Etape = 1;
    qint16 questionAffichee() const override { return Etape; }
    void setQuestionAffichee(qint16 s) override { Etape = s; }
    static const std::vector<Question>& banque();

    void Form_Load() override;
    void Form_Activate() override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int s) override;
    void suite() override;
};

} // namespace installation
