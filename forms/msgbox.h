#pragma once
// Message boxes with the platform's numeric styles and answers.
//
// In a program: a modal box with French buttons ("OK", "Oui", "Non", "Annuler"...); while it is
// up no window of the program takes input, but timers and waits go on. Line breaks may be CR, LF
// or CR LF. An empty title is the program's title (app().Title()).
// In a test session: the scripted answerer records the box and answers from its queue (see
// forms/testing.h); a box nobody expected fails the test.
// While the session ends, or while the session manager's request to save runs without letting the
// program interact with the user, no box is shown: the text goes to the error output (the session's
// log; in a test session the "unshown" channel) and the box answers as the session's end would (Yes,
// OK, Cancel, in that order of preference).
#include <QList>
#include <QString>

namespace forms {

enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

// What a box showed (tests read these).
struct MsgBoxRecord {
    QString text;
    QString title;         // as shown (the program title when none was given)
    int buttons = 0;       // 0..5 (vbOKOnly ... vbRetryCancel)
    int icon = 0;          // 0, vbCritical, vbQuestion, vbExclamation or vbInformation
    int defaultButton = 1; // 1..3
    int answer = 0;        // what MsgBox returned
};

// The answers a box of this button set can give, in button order (vbYesNo -> 6, 7).
QList<int> msgBoxAnswers(int buttons);

} // namespace forms
