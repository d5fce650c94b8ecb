// The calculator: key sequences and the display they give, pressed as the trainee presses them.
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/testing.h"
#include "sharedwindows/calculator.h"

#include <gtest/gtest.h>

namespace ft = forms::testing;
using modules::Calculator;

namespace {

// Drives the calculator window as the trainee would, by button caption, and checks the text on its
// display. `open` fetches the shared form and shows it. `press` turns each blank-separated caption
// into one button click, then returns the display's caption after the last key. Cases that need a
// clean state unload the form first, because the pending operand and operator live on the form
// between presses. The checks cover ordinary sums, percentages, division by zero, overflow, long
// entries, and reopening after a close.
struct Calc : ::testing::Test {
    Calculator& open() {
        auto& c = forms::form<Calculator>();
        c.Show();
        return c;
    }
    // Keys by caption, separated by blanks: "1 2 + 3 =".
    QString press(const QString& keys) {
        Calculator& c = forms::form<Calculator>();
        for (const QString& k : keys.split(u' ', Qt::SkipEmptyParts)) {
            forms::CommandButton* b = nullptr;
            // A lone digit picks its button by index, so "7" clicks Number[7]. A caption such as
            // "12" is not matched here, which is why keys must be separated by blanks.
            if (k.size() == 1 && k[0].isDigit()) b = &c.Number[k.toInt()];
            for (auto& o : c.Operator)
                if (o.Caption() == k) b = &o;
            if (k == QLatin1String(",")) b = &c.Decimal;
            if (k == QLatin1String("%")) b = &c.Percent;
            if (k == QLatin1String("C")) b = &c.Cancel;
            if (k == QLatin1String("CE")) b = &c.CancelEntry;
            // An unknown caption fails the test but does not stop the loop; the next key is still
            // pressed.
            EXPECT_NE(b, nullptr) << k.toStdString();
            if (b) ft::click(*b);
        }
        // An entry in progress shows a trailing comma ("0,", "5,"), while a computed result does
        // not ("15").
        return c.Readout.Caption();
    }
    ft::Session session;
};

TEST_F(Calc, KeySequencesGiveTheirDisplays) {
    struct Case {
        const char* keys;
        const char* display;
    };
    const Case cases[] = {
        {"", "0,"},
        {"1 2 + 3 =", "15"},
        {"1 2 + 3 = X 2 =", "30"},
        {"-", "-0,"},
        {"- 5", "-5,"},
        {"3 X - 2 =", "-6"},
        {"5 + 3 = - 2 =", "6"},
        {"5 + 3 CE 4 =", "9"},
        {"5 + 3 CE =", "0,"},
        {", 5", "0,5"},
        {"1 , 5", "1,5"},
        {"1 , 5 , 2", "1,52"},
        {"0 0 7", "007,"},
        {"0 0 7 + 1 =", "8"},
        {"1 / 3 =", "0,333333333333333"},
        {"5 + 2 0 %", "0,2"},
        {"5 + 2 0 % =", "1"},
        {"1 / 1 0 0 0 0 0 =", "1E-05"},
        {"1 / 1 0 0 0 0 =", "0,0001"},
        {"2 , 5 X 4 =", "10"},
        {"7 C", "0,"},
        {"7 + C 2 =", "2,"},
        // A percentage taken twice acts on the display twice.
        {"5 + 2 % %", "0,0002"},
        {"5 + 2 % % =", "0,001"},
        // A lone minus sign taken as an operand reads 0.
        {"5 X - + 2 =", "0"},
        {"- %", "0"},
    };
    for (const Case& c : cases) {
        // Unloading before each case stops the previous case's operand and operator from carrying
        // over. For example, "1 2 + 3 =" only gives 15 from a fresh calculator.
        forms::form<Calculator>().Unload();
        open();
        EXPECT_EQ(press(QString::fromUtf8(c.keys)), QString::fromUtf8(c.display)) << c.keys;
    }
}

TEST_F(Calc, DivisionByZeroIsToldAndKeepsTheFirstOperand) {
    open();
    // The message box's answer is set up before the key that raises it.
    ft::expectMsgBox(forms::vbOK);
    EXPECT_EQ(press(QStringLiteral("7 / 0 =")), QStringLiteral("7,"));
    ASSERT_EQ(ft::msgBoxes().size(), 1u);
    const auto& box = ft::msgBoxes()[0];
    EXPECT_EQ(box.text, QStringLiteral("Division par zéro."));
    EXPECT_EQ(box.title, QStringLiteral("Calculatrice"));
    EXPECT_EQ(box.icon, forms::vbExclamation);
    auto& c = forms::form<Calculator>();
    // After the failed division the calculator holds 7 as its only operand with "=" pending, so "+
    // 1 =" computes 7 + 1 = 8.
    EXPECT_EQ(c.OperandCount, 1);
    EXPECT_EQ(c.PendingOperator, QStringLiteral("="));
    EXPECT_EQ(press(QStringLiteral("+ 1 =")), QStringLiteral("8"));
}

TEST_F(Calc, OverflowAndLongEntriesKeepTheCalculatorUsable) {
    open();
    // The entry is five nines longer than the display, and the display keeps only
    // kLongueurAffichage characters of it.
    const QString big = QStringLiteral("9 ").repeated(Calculator::kLongueurAffichage + 5);
    const QString shown = press(big);
    EXPECT_EQ(shown.size(), Calculator::kLongueurAffichage);
    // Multiplied by 1E+17 again and again, the product leaves the range of a double.
    EXPECT_EQ(press((QStringLiteral(" X ") + big).repeated(18) + QStringLiteral(" X")),
              QStringLiteral("Dépassement"));
    // After the overflow message, a fresh sum still computes normally.
    EXPECT_EQ(press(QStringLiteral("2 + 3 =")), QStringLiteral("5"));
}

TEST_F(Calc, ClosingTellsItsOpenerAndOpeningAgainStartsAfresh) {
    auto& c = open();
    int closed = 0;
    c.Closed = [&] { ++closed; };
    press(QStringLiteral("4 +"));
    ft::closeBox(c);
    EXPECT_EQ(closed, 1);
    // Reopening the same form shows "0," and has forgotten the pending "4 +", so "2 + 2 =" gives
    // 4.
    open();
    EXPECT_EQ(c.Readout.Caption(), QStringLiteral("0,"));
    EXPECT_EQ(press(QStringLiteral("2 + 2 =")), QStringLiteral("4"));
}

} // namespace
