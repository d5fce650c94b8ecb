// A small four-function calculator with percentages, numbers written with a decimal comma. It keeps
// nothing once closed, reads and writes no file. The installation module opens it beside the
// suction accumulator sizing, the refrigerants module beside its exercises.
#pragma once

#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/timer.h"

#include <array>

namespace modules {

class Calculator : public forms::Form {
  public:
    // The longest entry the display shows whole; further digits are not taken.
    static constexpr int kLongueurAffichage = 18;

    Calculator();

    forms::Label Readout{this};
    std::array<forms::CommandButton, 10> Number{{forms::CommandButton{this}, forms::CommandButton{this},
                                                 forms::CommandButton{this}, forms::CommandButton{this},
                                                 forms::CommandButton{this}, forms::CommandButton{this},
                                                 forms::CommandButton{this}, forms::CommandButton{this},
                                                 forms::CommandButton{this}, forms::CommandButton{this}}};
    // "/", "+", "X", "-", "=": an operator key is known by its caption.
    std::array<forms::CommandButton, 5> Operator{{forms::CommandButton{this}, forms::CommandButton{this},
                                                  forms::CommandButton{this}, forms::CommandButton{this},
                                                  forms::CommandButton{this}}};
    forms::CommandButton Cancel{this};
    forms::CommandButton CancelEntry{this};
    forms::CommandButton Decimal{this};
    forms::CommandButton Percent{this};

    // Raised when the window unloads, so that its opener offers it again.
    forms::Event<> Closed;

    // An operand: unset (reads 0), a number computed, or a display text taken as it was. The
    // display is read and written as the platform reads typed numbers and writes them in general
    // format (forms::Val, forms::Str).
    struct Operand {
        enum Kind { Unset, Number, Text } kind = Unset;
        double number = 0;
        QString text;
        double value() const;
    };

    Operand FirstOperand, SecondOperand;
    bool DecimalTyped = false;
    int OperandCount = 0;
    QString LastKey = QStringLiteral("NONE");
    QString PendingOperator = QStringLiteral(" ");

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

  protected:
    // "C" redoes the load's reset; a module whose load does more redoes that too.
    virtual void apresEffacement() {}

  private:
    void Number_Click(int index);
    void Decimal_Click();
    void Operator_Click(int index);
    void Percent_Click();
    void CancelEntry_Click();
    void Cancel_Click();
    void initialiser();
    void afficherPremier();
    // A result too large for a double: the display says so and the calculator starts afresh.
    bool depassement(double x);
};

// The refrigerants module's calculator: the same keys and arithmetic, with a fixed single border, in
// the task bar, dark blue with its readout on black, "CE" 10 twips lower; its load (and so "C")
// centres it on the screen, and it comes to the front of the other windows every second until
// Timer1 is switched off. Its activation raises Activated, its close Closed.
class CalculatorTV : public Calculator {
  public:
    CalculatorTV();

    forms::TimerControl Timer1{this};
    forms::Event<> Activated;

    void Form_Load() override;
    void Form_Activate() override;

  protected:
    void apresEffacement() override;

  private:
    void centrer();
};

} // namespace modules
