// The course book: 89 pages of the picture folder in 25 chapters, walked page by page or by the
// chapter list, with eight exercises at fixed pages (typed answers, statements to click, problems
// shown for twenty seconds before their solution), a cover view and the module's calculator. The
// window keeps the course's attempt; its exercises, once done, stay done for the run.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/menu.h"
#include "forms/picturebox.h"
#include "forms/textbox.h"
#include "forms/timer.h"
#include "refrigerants/frame/modfluide.h"

#include <array>

namespace refrigerants {

class Cours : public forms::Form {
  public:
    Cours();

    // Design: Picture1 at (50, 50) sizing itself to the page; Picture2 and the statements inside
    // it; the right-hand column (chapter list, page buttons, page number, title, answer controls).
    forms::PictureBox Picture1{this};
    forms::PictureBox Picture2{&Picture1};
    forms::Label Label5{&Picture1}, Label6{&Picture1}, Label7{&Picture1}, Label8{&Picture1};
    forms::ComboBox Combo1{this};
    forms::CommandButton B_Pag_P{this}, B_Pag_S{this};
    forms::Label Label1{this};
    forms::Label Label4{this};
    forms::Label Label2{this}, Label3{this};
    forms::TextBox Text1{this};
    forms::CommandButton B_OK{this};
    forms::CommandButton B_solution{this};
    forms::Label L_secondes{this};
    forms::Image Image2{this};
    forms::Image Image1{this};
    // Ticks the twenty-second countdowns (five times a second, so that the seconds shown follow
    // the elapsed time closely); it stops with the window.
    forms::TimerControl TimerDecompte{this};
    forms::Menu MenuCours_Fermer{this, QStringLiteral("Fermer")};
    forms::Menu MenuCours_Calculatrice{this, QStringLiteral("Calculatrice")};

    // Window-level values: they live as long as the instance, which lives for the run.
    qint16 PageCours = 1;
    std::array<bool, 9> ExerciceFait{}; // 1 to 8
    Tentative tentative;
    bool CouvertureAffichee = false;
    double DebutDecompte = 0; // monotonic seconds (a countdown never depends on the time of day)
    int ExerciceDecompte = 0; // the exercise whose countdown runs, 0 when none
    QString CheminImages;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    void AfficherPage();

    void Combo1_Click();
    void Combo1_LostFocus();
    void B_Pag_P_Click();
    void B_Pag_S_Click();
    void Image2_Click();
    void B_OK_Click();
    void B_solution_Click();
    void Label_Click(int label); // 5 to 8
    void Text1_Change();
    void TimerDecompte_Timer();

  private:
    // Shows a picture of the folder in a picture box; a file that cannot be read leaves the box
    // empty with "Fichier inexistant" and the name, and the book goes on.
    void montrer(forms::PictureBox& box, const QString& name);
    void preparerExercice(int k);
    void navigation(bool on);
    void effacerSaisie();
    void effacerChoix();
    void disposerColonne();
    forms::Label& statement(int label);
};

} // namespace refrigerants
