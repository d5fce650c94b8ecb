// The five-box question: five answer boxes scored as they are ticked, OK's judgement with its rule
// for boxes ticked beyond the right ones and the verdict's face, the variant drawn, and the bottom
// row of B_Suite, Label2 and B_OK. A window holds one over its own controls: the component
// question windows through their common engine, and the high-pressure switch test.
//
// A box scores on every change of its value, also one made by code: ticked, +10 when it is right
// and -1 when it is wrong, enabling OK; unticked, the reverse (-10 or +1), OK left as it is.
#pragma once

#include "common/score.h"
#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "installation/questions/banque.h"

#include <QString>
#include <array>
#include <functional>

namespace installation {

class CinqCases {
  public:
    // The boxes top to bottom, and the bottom row's controls, of `fenetre`.
    CinqCases(forms::Form& fenetre, std::array<forms::CheckBox*, 5> cases, forms::CommandButton& suite,
              forms::Label& consigne, forms::CommandButton& ok);
    CinqCases(const CinqCases&) = delete;
    CinqCases& operator=(const CinqCases&) = delete;

    // BonneCase1..5: N when box N is a right answer of the question on display, else 0.
    std::array<qint16, 5> BonneCase{};

    const std::array<forms::CheckBox*, 5>& cases() const { return cases_; }

    // Asked before a box's change is scored: true when the window takes the click otherwise (a
    // step that holds input off), and the change then scores nothing.
    std::function<bool(forms::CheckBox& boite)> retenir;

    // A variant 1 to n, uniform, the generator re-seeded from the clock first.
    static int tirerVariante(int n);
    // A variant put: its five captions top to bottom, its right boxes marked, the others not.
    void poser(const VarianteQuestion& v);

    // OK pressed on a question worth `possibles` (10 for each right box): the extra boxes ticked
    // (CasesEnTrop), 1 to 4 of them dividing the points earned by 4 + their number, rounded half
    // to even; the verdict's face shown on the main window; OK disabled. Returns the verdict.
    common::Verdict juger(int possibles);

    // The bottom row spread across the window: gap = (window width - the three widths) / 4,
    // B_Suite at one gap, Label2 and B_OK each a gap after the one before. Returns the gap.
    float espacerBoutons();
    // Spread, then the three on one line (B_Suite's top or Label2's), both buttons as tall as
    // Label2. Returns the gap.
    enum class Reference { Suite, Label2 };
    float rangerBoutons(Reference r);

  private:
    void cocher(forms::CheckBox& boite, int n);

    forms::Form& fenetre_;
    std::array<forms::CheckBox*, 5> cases_;
    forms::CommandButton& suite_;
    forms::Label& consigne_;
    forms::CommandButton& ok_;
};

// A window built on the five-box question: its picture, its question label, the five boxes and the
// bottom row, created in this order (their stacking order), and the question over them. Each window
// names its picture (a reference) and places and dresses its controls.
class FenetreCinqCases : public forms::Form {
  public:
    forms::Image Image{this};
    forms::Label Label1{this};
    forms::CheckBox Check1{this};
    forms::CheckBox Check2{this};
    forms::CheckBox Check3{this};
    forms::CheckBox Check4{this};
    forms::CheckBox Check5{this};
    forms::CommandButton B_Suite{this};
    forms::Label Label2{this};
    forms::CommandButton B_OK{this};

    std::array<forms::CheckBox*, 5> cases() { return {&Check1, &Check2, &Check3, &Check4, &Check5}; }

  protected:
    CinqCases cinqCases_{*this, cases(), B_Suite, Label2, B_OK};
};

} // namespace installation
