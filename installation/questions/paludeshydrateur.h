// The filter drier's questions: what it is, its role, and two questions of statements with two
// right statements each. Its explanations go one block under the other; before the fourth
// question the window grows and is placed again. At the end its help button opens the drier's
// notes pages; its B_Suite only closes it.
#pragma once

#include "forms/commandbutton.h"
#include "installation/questions/formulairequestions.h"

namespace installation {

class PaluDeshydrateur : public FormulaireQuestions {
  public:
    static constexpr Drapeaux kDrapeaux{&EtatSession::PaluDeshydrateurOuvert, &EtatSession::DeshydrateurFait};
    // Twips per unit of the window's scale, across and down.
    static constexpr double kUniteX = 0.9881657, kUniteY = 0.9125877;

    PaluDeshydrateur();
    forms::Image& ImDeshy = Image;
    forms::CommandButton B_Aide{this};

    static const std::vector<Question>& banque();
    // The answer text of question 3 or 4 in a variant: its two right statements, two blanks between.
    static QString reponse(int question, int variante);

    void Form_Load() override;
    void Form_Activate() override;

  protected:
    bool partie(int s) override;
    QString texteAttendu(int s) override { return s == 1 ? Texte(36) : QString(); }

  private:
    // Prints an explanation block: for each line its y (a position, or kSuite / kEcart), its
    // first character and at most how many characters.
    static constexpr double kSuite = -1, kEcart = -100;
    struct Ligne {
        double y;
        int debut, longueur;
    };
    void imprimerBloc(const QString& texte, const std::vector<Ligne>& lignes);
};

} // namespace installation
