#include "forms/msgbox.h"
#include "forms/app.h"
#include "forms/detail/formlayer.h"
#include "forms/detail/services.h"
#include "forms/detail/widgets.h"
#include "forms/form.h"
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTimer>
#include <cstdio>

namespace forms {

QList<int> msgBoxAnswers(int buttons) {
    switch (buttons & 7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

namespace {
// While the session ends nobody answers: a box goes on as its user would to let the program close
// (Yes, OK), or leaves what it offers to try again (Cancel, then Abort).
int sessionEndAnswer(int buttons) {
    const QList<int> answers = msgBoxAnswers(buttons);
    for (int a : {vbYes, vbOK, vbCancel})
        if (answers.contains(a)) return a;
    return answers.front();
}

// A box nobody may see is told where it blocks nothing: the session's log (a test's "unshown"
// channel).
int unshown(const MsgBoxRecord& r) {
    if (auto* test = detail::testHooks())
        test->record(QStringLiteral("unshown"), r.text);
    else
        std::fprintf(stderr, "%s : %s\n", qPrintable(r.title), qPrintable(r.text));
    return sessionEndAnswer(r.buttons);
}

// The boxes on screen, newest last.
std::vector<QMessageBox*>& openBoxes() {
    static std::vector<QMessageBox*> boxes;
    return boxes;
}

QString buttonText(int answer) {
    switch (answer) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("Annuler");
    case vbAbort:
        return QStringLiteral("Abandonner");
    case vbRetry:
        return QStringLiteral("Réessayer");
    case vbIgnore:
        return QStringLiteral("Ignorer");
    case vbYes:
        return QStringLiteral("Oui");
    case vbNo:
        return QStringLiteral("Non");
    default:
        return {};
    }
}

// A box minimised all the same comes back (it has no minimise button, and the program waits on it).
struct ComesBack : QObject {
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange)
            detail::comeBackIfMinimised(static_cast<QWidget*>(watched));
        return false;
    }
};

int realMsgBox(const MsgBoxRecord& r) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (r.icon) {
    case vbCritical:
        icon = QMessageBox::Critical;
        break;
    case vbQuestion:
        icon = QMessageBox::Question;
        break;
    case vbExclamation:
        icon = QMessageBox::Warning;
        break;
    case vbInformation:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r"));
    QMessageBox box(icon, r.title, QString(r.text).replace(breaks, QStringLiteral("\n")),
                    QMessageBox::NoButton, ActiveForm() ? detail::windowOf(*ActiveForm()) : nullptr);
    box.setTextFormat(Qt::PlainText);
    // A box without an owner window (one that comes before the main window) would get minimise and
    // maximise buttons from some window managers, and once minimised nothing brings it back.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The window manager sizes the caption bar to the box, not to its title: the box is made wide
    // enough for the whole title in a bold caption font, beside a close box.
    {
        QFont captionFont = box.font();
        captionFont.setBold(true);
        const int titleWidth = QFontMetrics(captionFont).horizontalAdvance(r.title) + 90;
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
    }
    const QList<int> answers = msgBoxAnswers(r.buttons);
    QList<std::pair<QAbstractButton*, int>> made;
    // One role for every button: Qt lays out buttons of different roles in the desktop's order,
    // which would put "Réessayer" before "Abandonner" or "Annuler" first; the box keeps its own.
    for (int a : answers)
        made.append({box.addButton(buttonText(a), QMessageBox::ActionRole), a});
    const int def = std::clamp(r.defaultButton, 1, static_cast<int>(made.size())) - 1;
    box.setDefaultButton(static_cast<QPushButton*>(made[def].first));
    // Esc answers Cancel where there is one, OK in a box that has only OK, and No in a Yes/No box.
    for (auto& [b, a] : made)
        if (a == vbCancel || answers.size() == 1 || (a == vbNo && !answers.contains(vbCancel)))
            box.setEscapeButton(b);
    ComesBack comesBack;
    box.installEventFilter(&comesBack);
    openBoxes().push_back(&box);
    // Told before the box is mapped and again once shown, after Qt's own hints.
    detail::applyMessageBoxHints(&box);
    QTimer::singleShot(0, &box, [&box] { detail::applyMessageBoxHints(&box); });
    box.exec();
    std::erase(openBoxes(), &box);
    if (Layer::get().unattended()) return sessionEndAnswer(r.buttons);
    for (auto& [b, a] : made)
        if (box.clickedButton() == b) return a;
    return answers.contains(vbCancel) ? vbCancel : answers.front();
}
} // namespace

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    MsgBoxRecord r;
    r.text = prompt;
    r.title = title.isEmpty() ? app().Title() : title;
    r.buttons = buttons & 7;
    r.icon = buttons & 0x70;
    r.defaultButton = ((buttons >> 8) & 3) + 1;
    if (Ended()) return msgBoxAnswers(r.buttons).front();
    if (Layer::get().unattended() || !Layer::get().mayShowBox()) return unshown(r);
    // The box is modal for the whole program; timers and waits go on underneath.
    detail::InputLock lock;
    if (auto* test = detail::testHooks()) {
        const int answer = test->msgBox(r);
        return Layer::get().unattended() ? sessionEndAnswer(r.buttons) : answer;
    }
    return realMsgBox(r);
}

void detail::answerOpenMessageBoxes() {
    for (QMessageBox* box : openBoxes())
        box->done(0);
    if (auto* test = detail::testHooks()) test->answerOpenMessageBoxes();
}

} // namespace forms
