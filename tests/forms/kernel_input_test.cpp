/*
 * Checks key routing and focus on two forms: About records each key event of the form and its text
 * box, and Login records focus changes across a tab order set out of creation order. The tests
 * send keys through the testing helpers and compare the ordered event logs or the window's focus
 * widget. They cover key preview, closing on character keys, where focus starts, tab and shift-tab
 * movement, and refused focus on disabled or hidden controls.
 */
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/testing.h"
#include "forms/textbox.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace forms;
using namespace Qt::StringLiterals;

namespace {
// An about box that any key typing a character closes (Enter and Esc included).
struct About : Form {
    Label Label1{this};
    TextBox Text1{this};
    QStringList events;
    About() {
        setClientSize(6000, 3000);
        // Key preview makes the form's KeyDown and KeyPress run before the same events of the
        // focused control.
        setKeyPreview(true);
        Text1.Move(300, 300, 3000, 300);
        Text1.KeyDown = [this](int& code, int) { events << u"Text1.KeyDown %1"_s.arg(code); };
        Text1.KeyPress = [this](int& ascii) { events << u"Text1.KeyPress %1"_s.arg(ascii); };
    }
    void Form_KeyDown(int& KeyCode, int Shift) override {
        events << u"Form.KeyDown %1/%2"_s.arg(KeyCode).arg(Shift);
    }
    void Form_KeyPress(int& KeyAscii) override {
        events << u"Form.KeyPress %1"_s.arg(KeyAscii);
        // Setting KeyAscii to zero stops the character, so the text box gets no KeyPress and no
        // text.
        if (KeyAscii == 'x') KeyAscii = 0; // swallowed before the control sees it
        // Unloading here means only keys that raise KeyPress close the box; keys that raise only
        // KeyDown leave it open.
        if (closeOnKey) Unload();
    }
    bool closeOnKey = false;
};

struct Login : Form {
    Label lblName{this}, lblPassword{this};
    TextBox txtName{this}, txtPassword{this};
    CommandButton cmdOK{this}, cmdCancel{this};
    QStringList events;
    Login() {
        setClientSize(5000, 2500);
        lblName.Move(100, 100, 1500, 300);
        txtName.Move(1700, 100, 3000, 300);
        lblPassword.Move(100, 600, 1500, 300);
        txtPassword.Move(1700, 600, 3000, 300);
        cmdOK.Move(1700, 1500, 1200, 450);
        cmdCancel.Move(3100, 1500, 1200, 450);
        // Made in another order than the tab order, as windows often are.
        cmdOK.setTabIndex(4);
        cmdCancel.setTabIndex(5);
        lblName.setTabIndex(0);
        txtName.setTabIndex(1);
        lblPassword.setTabIndex(2);
        txtPassword.setTabIndex(3);
        txtPassword.GotFocus = [this] { events << u"txtPassword.GotFocus"_s; };
        txtName.LostFocus = [this] { events << u"txtName.LostFocus"_s; };
    }
    // Reads focus from the form's top-level window, so it gives the widget that really has focus
    // rather than a control's own view.
    QWidget* focus() const { return forms::testing::window(*this)->focusWidget(); }
};
} // namespace

TEST(KernelInput, KeyPreviewGivesKeysToTheFormBeforeItsControl) {
    forms::testing::Session session;
    About f;
    f.Show();
    f.Text1.SetFocus();
    forms::testing::type(f.Text1, u"a"_s);
    // KeyDown carries the key code (65 for A, shift 0) and KeyPress the typed character (97 for
    // a); the form's event comes before the control's at each step.
    EXPECT_EQ(f.events, (QStringList{u"Form.KeyDown 65/0"_s, u"Text1.KeyDown 65"_s, u"Form.KeyPress 97"_s,
                                     u"Text1.KeyPress 97"_s}));
    f.events.clear();
    forms::testing::type(f.Text1, u"x"_s);
    EXPECT_EQ(f.events.filter(u"KeyPress"_s), (QStringList{u"Form.KeyPress 120"_s}));
    // The swallowed x was never added, so only the earlier a remains.
    EXPECT_EQ(f.Text1.Text(), u"a"_s);
    // Arrows and function keys type no character: KeyDown only.
    for (int code : {37, 40, 112, 116}) {
        f.events.clear();
        forms::testing::key(f.Text1, code);
        EXPECT_EQ(f.events, (QStringList{u"Form.KeyDown %1/0"_s.arg(code), u"Text1.KeyDown %1"_s.arg(code)}));
    }
    // Without key preview the window hears only the keys no control takes.
    f.setKeyPreview(false);
    f.events.clear();
    forms::testing::type(f.Text1, u"b"_s);
    // The text box takes the key, so the form logs nothing.
    EXPECT_EQ(f.events, (QStringList{u"Text1.KeyDown 66"_s, u"Text1.KeyPress 98"_s}));
}

TEST(KernelInput, EveryCharacterKeyClosesTheAboutBoxButArrowsAndFunctionKeysDoNot) {
    forms::testing::Session session;
    About f;
    f.closeOnKey = true;
    struct Case {
        int code;
        int shift;
        bool closes;
    } cases[] = {{'A', 0, true},  {'5', 0, true},           {13, 0, true},  {27, 0, true},
                 {32, 0, true},   {'A', vbShiftMask, true}, {37, 0, false}, {38, 0, false},
                 {113, 0, false}, {36, 0, false},           {46, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Shown again each round because the previous case may have unloaded it.
        f.Show();
        f.Text1.SetFocus();
        forms::testing::keyForm(f, c.code, c.shift);
        EXPECT_EQ(f.isVisible(), !c.closes);
    }
}

TEST(KernelInput, FocusStartsAtTheFirstTabStopAndFollowsTheTabOrder) {
    forms::testing::Session session;
    Login f;
    f.Show();
    EXPECT_EQ(f.focus(), forms::testing::widget(f.txtName));
    // Key code 9 is Tab; with vbShiftMask it moves back through the tab order.
    forms::testing::keyForm(f, 9);
    EXPECT_EQ(f.focus(), forms::testing::widget(f.txtPassword));
    forms::testing::keyForm(f, 9);
    EXPECT_EQ(f.focus(), forms::testing::widget(f.cmdOK));
    forms::testing::keyForm(f, 9, vbShiftMask);
    EXPECT_EQ(f.focus(), forms::testing::widget(f.txtPassword));
    // txtPassword gains focus twice, once by Tab and once by Shift+Tab back from cmdOK, which logs
    // nothing; txtName loses focus only once.
    EXPECT_EQ(f.events,
              (QStringList{u"txtName.LostFocus"_s, u"txtPassword.GotFocus"_s, u"txtPassword.GotFocus"_s}));
    // Focus moved by code raises the same events; a disabled or hidden control takes none.
    f.events.clear();
    f.txtName.SetFocus();
    f.txtPassword.SetFocus();
    EXPECT_EQ(f.events, (QStringList{u"txtName.LostFocus"_s, u"txtPassword.GotFocus"_s}));
    f.txtName.setEnabled(false);
    f.txtName.SetFocus();
    f.cmdOK.setVisible(false);
    f.cmdOK.SetFocus();
    // Both SetFocus calls were refused, so focus stays on txtPassword.
    EXPECT_EQ(f.focus(), forms::testing::widget(f.txtPassword));
    // The tab order skips them too.
    forms::testing::keyForm(f, 9);
    // Tab passes over the hidden cmdOK at index 4.
    EXPECT_EQ(f.focus(), forms::testing::widget(f.cmdCancel));
    forms::testing::keyForm(f, 9);
    // From the last index the order wraps, skipping the labels and the disabled txtName, back to
    // txtPassword.
    EXPECT_EQ(f.focus(), forms::testing::widget(f.txtPassword));
}

TEST(KernelInput, FocusStartsAtTheFirstTabStopWhicheverControlWasMadeFirst) {
    struct Editor : Form {
        // Declared first but given the last tab index, so creation order cannot decide the
        // starting focus.
        CommandButton B_Fermer{this}; // made first, last in the tab order
        ListBox File1{this};
        TextBox Text1{this}, Text2{this};
        Editor() {
            setClientSize(5000, 3000);
            B_Fermer.Move(100, 2000, 1200, 450);
            File1.Move(3000, 100, 1500, 1500);
            Text1.Move(100, 100, 2500, 300);
            Text2.Move(100, 600, 2500, 300);
            Text1.setTabIndex(0);
            Text2.setTabIndex(1);
            File1.setTabIndex(2);
            B_Fermer.setTabIndex(3);
        }
        QWidget* focus() const { return forms::testing::window(*this)->focusWidget(); }
    };
    // With Text1 disabled, the starting focus moves on to Text2 at index 1.
    for (bool firstEnabled : {true, false}) {
        SCOPED_TRACE(firstEnabled ? "first tab stop enabled" : "first tab stop disabled");
        // A new session and form each round, so the first round's focus cannot carry over.
        forms::testing::Session session;
        Editor f;
        f.Text1.setEnabled(firstEnabled);
        f.Show();
        EXPECT_EQ(f.focus(), forms::testing::widget((firstEnabled ? f.Text1 : f.Text2)));
    }
    // Focus the program gives while loading stays where it put it.
    struct Chosen : Editor {
        // Focus set during Load overrides the first tab stop.
        void Form_Load() override { File1.SetFocus(); }
    };
    forms::testing::Session session;
    Chosen f;
    f.Show();
    EXPECT_EQ(f.focus(), forms::testing::widget(f.File1));
}

TEST(KernelInput, AShownAgainWindowStartsAtItsFirstTabStop) {
    forms::testing::Session session;
    Login f;
    f.Show();
    f.cmdCancel.SetFocus();
    f.Unload();
    f.Show();
    // Focus placed before Unload is not kept; the next Load starts again at the first tab stop.
    EXPECT_EQ(f.focus(), forms::testing::widget(f.txtName));
}
