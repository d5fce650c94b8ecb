// The question windows driven as the trainee drives them: the module runs in training, the
// component is clicked on the installation picture, boxes are ticked and OK pressed, and what the
// main window and the answer box showed for each answer is read back (answers_fixture.h).
#pragma once

#include "answers_fixture.h"

#include "installation/questions/formulairequestions.h"

struct QuestionsTest : AnswersTest {
    // Runs the module and clicks the hot spot once its window is up; `script` then acts.
    void ouvrir(forms::Image installation::Vestramo::*pointChaud, const std::function<void()>& script) {
        run([&] {
            ft::click(main().*pointChaud);
            script();
            // Whatever window is still open closes, so that the main window can close; a window
            // that opens another as it closes has that one closed in the next round.
            for (int tour = 0, ferme = 1; ferme && tour < 5; ++tour) {
                ferme = 0;
                for (forms::Form* f : forms::allForms())
                    if (f != &main() && f->Loaded() && f->Visible() && !forms::Ended()) {
                        ft::closeBox(*f);
                        ferme = 1;
                    }
            }
        });
    }

    // Ticks the boxes (1 to 5) and presses OK.
    Verdict repondre(installation::FormulaireQuestions& w, std::vector<int> boites) {
        return repondreSur(w.cases(), w.B_OK, boites);
    }
    // The boxes' captions, top to bottom.
    static QStringList legendes(installation::FormulaireQuestions& w) {
        QStringList r;
        for (auto* c : w.cases())
            r << c->Caption();
        return r;
    }
};
