/*
 * Each key press moves a small state machine. LastKey tells whether the display holds digits being
 * typed ("NUMS") or a sign ("NEG"), OperandCount counts finished entries, and PendingOperator
 * waits for the next one. The operator that completes a second entry applies the pending operator
 * and makes the result the first operand again, so 2 + 3 X 4 = shows 5 at "X", then 20.
 */
#include "sharedwindows/calculator.h"

#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/screen.h"

#include <cmath>

namespace modules {

double Calculator::Operand::value() const {
    switch (kind) {
    case Number:
        return number;
    case Text:
        return forms::Val(text);
    case Unset:
        break;
    }
    return 0;
}

Calculator::Calculator() {
    setName(QStringLiteral("Calculator"));
    setCaption(QStringLiteral(" Calculatrice"));
    setBackColor(forms::RGB(128, 128, 128));
    setBorderStyle(forms::Border::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUp::CenterScreen);
    setClientSize(2865, 2610);

    Readout.Move(120, 100, 2620, 375);
    Readout.setBorderStyle(1);
    Readout.setAlignment(forms::Alignment::Right);
    Readout.setBackColor(forms::RGB(64, 64, 64));
    Readout.setForeColor(forms::colors::Yellow);
    Readout.setFont({QStringLiteral("MS Sans Serif"), 12, true});
    Readout.setUseMnemonic(false);

    const forms::Font keys{QStringLiteral("System"), 9.75, true};
    struct Key {
        forms::CommandButton& button;
        double left, top;
        QString caption;
    };
    const double x[] = {100, 650, 1200, 1850, 2370};
    const double y[] = {590, 1100, 1610, 2120};
    const Key layout[] = {
        {Number[7], x[0], y[0], QStringLiteral("7")},    {Number[8], x[1], y[0], QStringLiteral("8")},
        {Number[9], x[2], y[0], QStringLiteral("9")},    {Cancel, x[3], y[0], QStringLiteral("C")},
        {CancelEntry, x[4], y[0], QStringLiteral("CE")}, {Number[4], x[0], y[1], QStringLiteral("4")},
        {Number[5], x[1], y[1], QStringLiteral("5")},    {Number[6], x[2], y[1], QStringLiteral("6")},
        {Operator[1], x[3], y[1], QStringLiteral("+")},  {Operator[3], x[4], y[1], QStringLiteral("-")},
        {Number[1], x[0], y[2], QStringLiteral("1")},    {Number[2], x[1], y[2], QStringLiteral("2")},
        {Number[3], x[2], y[2], QStringLiteral("3")},    {Operator[2], x[3], y[2], QStringLiteral("X")},
        {Operator[0], x[4], y[2], QStringLiteral("/")},  {Number[0], x[0], y[3], QStringLiteral("0")},
        {Decimal, x[2], y[3], QStringLiteral(",")},      {Operator[4], x[3], y[3], QStringLiteral("=")},
        {Percent, x[4], y[3], QStringLiteral("%")},
    };
    for (const Key& k : layout) {
        k.button.Move(k.left, k.top, 400, 400);
        k.button.setCaption(k.caption);
        k.button.setFont(keys);
    }
    // The "0" key spans the first two columns of the bottom row, where no other key sits.
    Number[0].setWidth(950);
    for (int i = 0; i < 10; ++i) {
        Number[i].setIndex(i);
        // i is captured by value, so each button calls its handler with its own index;
        // Operator_Click then acts on the button's caption.
        Number[i].Click = [this, i] { Number_Click(i); };
    }
    for (int i = 0; i < 5; ++i) {
        Operator[i].setIndex(i);
        Operator[i].Click = [this, i] { Operator_Click(i); };
    }
    Decimal.Click = [this] { Decimal_Click(); };
    Percent.Click = [this] { Percent_Click(); };
    CancelEntry.Click = [this] { CancelEntry_Click(); };
    Cancel.Click = [this] { Cancel_Click(); };
}

void Calculator::initialiser() {
    DecimalTyped = false;
    OperandCount = 0;
    LastKey = QStringLiteral("NONE");
    PendingOperator = QStringLiteral(" ");
    // The trailing comma is the decimal point: whole digits are inserted before it until the
    // decimal key is pressed.
    Readout.setCaption(QStringLiteral("0,"));
}

void Calculator::Form_Load() {
    FirstOperand = {};
    SecondOperand = {};
    initialiser();
}

void Calculator::Form_Unload(int& Cancel) {
    (void)Cancel;
    Closed();
}

void Calculator::Number_Click(int index) {
    const QString d = Number[index].Caption();
    QString display = Readout.Caption();
    // Any key other than a digit or the decimal key starts a fresh entry from ",", so 7 then 8
    // after an operator shows "7," then "78,".
    if (LastKey != QLatin1String("NUMS")) {
        display = QStringLiteral(",");
        DecimalTyped = false;
    } else if (display.size() >= kLongueurAffichage) {
        return;
    }
    // After the decimal key, digits append at the end: "78," then 5 gives "78,5".
    if (DecimalTyped)
        display += d;
    else
        display = display.section(u',', 0, 0) + d + u',';
    // A sign typed just before is put in front of the fresh entry: "-" then 7 shows "-7,".
    if (LastKey == QLatin1String("NEG")) display.prepend(u'-');
    Readout.setCaption(display);
    LastKey = QStringLiteral("NUMS");
}

void Calculator::Decimal_Click() {
    // A number being typed is kept and only switches to its fraction part; otherwise the entry
    // starts at "0," or, after a sign, at "-0,".
    if (LastKey == QLatin1String("NEG"))
        Readout.setCaption(QStringLiteral("-0,"));
    else if (LastKey != QLatin1String("NUMS"))
        Readout.setCaption(QStringLiteral("0,"));
    DecimalTyped = true;
    LastKey = QStringLiteral("NUMS");
}

void Calculator::afficherPremier() {
    switch (FirstOperand.kind) {
    case Operand::Number:
        Readout.setCaption(forms::Str(FirstOperand.number));
        break;
    case Operand::Text:
        Readout.setCaption(FirstOperand.text);
        break;
    case Operand::Unset:
        Readout.setCaption(QString());
        break;
    }
}

bool Calculator::depassement(double x) {
    if (std::isfinite(x)) return false;
    FirstOperand = {Operand::Number, 0, {}};
    SecondOperand = {Operand::Number, 0, {}};
    initialiser();
    Readout.setCaption(QStringLiteral("Dépassement"));
    return true;
}

void Calculator::Operator_Click(int index) {
    const QString c = Operator[index].Caption();
    const QString t = Readout.Caption();
    // An operand counts only when digits were typed since the last operator, so operators pressed
    // in a row add none.
    if (LastKey == QLatin1String("NUMS")) ++OperandCount;
    switch (OperandCount) {
    case 0:
        // With no operand yet, "-" is a sign: "0," becomes "-0,", and a second "-" does nothing.
        if (c == QLatin1String("-") && LastKey != QLatin1String("NEG")) {
            Readout.setCaption(u'-' + Readout.Caption());
            LastKey = QStringLiteral("NEG");
        }
        break;
    case 1:
        FirstOperand = {Operand::Text, 0, Readout.Caption()};
        // After an operator other than "=", "-" starts a negative second number while the earlier
        // operator stays pending: 8 X - 2 = gives -16.
        if (c == QLatin1String("-") && LastKey != QLatin1String("NUMS") &&
            PendingOperator != QLatin1String("=")) {
            Readout.setCaption(QStringLiteral("-"));
            LastKey = QStringLiteral("NEG");
        }
        break;
    case 2: {
        // t was read before the display changed, so it is the number just typed.
        SecondOperand = {Operand::Text, 0, t};
        const double a = FirstOperand.value(), b = SecondOperand.value();
        double result = 0;
        bool computed = true;
        if (PendingOperator == QLatin1String("+"))
            result = a + b;
        else if (PendingOperator == QLatin1String("-"))
            result = a - b;
        else if (PendingOperator == QLatin1String("X") || PendingOperator == QLatin1String("%"))
            result = a * b;
        else if (PendingOperator == QLatin1String("="))
            result = b;
        else if (PendingOperator == QLatin1String("/")) {
            // The first operand stays as it was and is shown again.
            if (b == 0) {
                forms::MsgBox(QStringLiteral("Division par zéro."), forms::vbOKOnly | forms::vbExclamation,
                              QStringLiteral("Calculatrice"));
                computed = false;
            } else {
                result = a / b;
            }
        } else {
            computed = false;
        }
        if (computed) {
            if (depassement(result)) return;
            FirstOperand = {Operand::Number, result, {}};
        }
        afficherPremier();
        OperandCount = 1;
        break;
    }
    default:
        break;
    }
    // A sign leaves PendingOperator as it was, so the operator before the sign is the one applied.
    if (LastKey != QLatin1String("NEG")) {
        LastKey = QStringLiteral("OPS");
        PendingOperator = c;
    }
}

// Example: 200 X 5 % shows 0.05 as forms::Str writes it and replaces the pending "X" by "%", so
// "=" gives 200 × 0.05 = 10; 200 + 5 % also gives 10.
void Calculator::Percent_Click() {
    const double v = forms::Val(Readout.Caption()) / 100;
    Readout.setCaption(forms::Str(v));
    // "Ops" is neither "NUMS" nor "NEG", so the next digit starts a fresh entry and the next
    // operator adds no operand.
    LastKey = QStringLiteral("Ops");
    PendingOperator = QStringLiteral("%");
    // A percentage taken again acts on the display again; it does not count as a further operand.
    OperandCount = std::min(OperandCount + 1, 2);
}

// Only the entry is cleared; the operands, their count and the pending operator stay, so 5 + 7 CE
// 3 = gives 8.
void Calculator::CancelEntry_Click() {
    Readout.setCaption(QStringLiteral("0,"));
    DecimalTyped = false;
    LastKey = QStringLiteral("CE");
}

void Calculator::Cancel_Click() {
    Readout.setCaption(QStringLiteral("0,"));
    FirstOperand = {Operand::Number, 0, {}};
    SecondOperand = {Operand::Number, 0, {}};
    initialiser();
    apresEffacement();
}

CalculatorTV::CalculatorTV() {
    setName(QStringLiteral("Calculator"));
    setBorderStyle(forms::Border::FixedSingle);
    setShowInTaskbar(true);
    setStartUpPosition(forms::StartUp::Manual);
    setBackColor(forms::RGB(0, 0, 128));
    Readout.setBackColor(forms::RGB(0, 0, 0));
    CancelEntry.setTop(600);
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    Timer1.Timer = [this] { ZOrder(0); };
}

void CalculatorTV::centrer() {
    const forms::Screen& s = forms::screen();
    // Half the space left on each axis puts the window in the middle of the screen.
    Move((s.Width() - Width()) / 2, (s.Height() - Height()) / 2);
}

void CalculatorTV::Form_Load() {
    centrer();
    Calculator::Form_Load();
}

void CalculatorTV::Form_Activate() {
    Activated();
}

void CalculatorTV::apresEffacement() {
    centrer();
}

} // namespace modules
