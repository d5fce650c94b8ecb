// A commissioning step answered from the keyboard, as a trainee who never touches the mouse does:
// the list's choice is answered and scored once, however long its message box stays up.
#include "forms/msgbox.h"
#include "refrigerants/frame/departtv.h"
#include "refrigerants/practical/misservice.h"
#include "refrigerants/practical/questions.h"
#include "refrigerants_fixture.h"
#include "support/practicalanswers.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace refrigerants;
namespace t = forms::testing;

namespace {
// The practical exercise opened from the main window's menu, its 17 marks named right (170 of 170,
// 17 questions) and "Continuer" chosen: the commissioning at its first step.
MisService& commissioningAfterTheLabelling() {
    DepartTV& main = forms::form<DepartTV>();
    forms::setMainForm(&main);
    main.Show();
    t::advance(1); // the menu refresh after the start
    t::choose(main.Menu_Questions);
    Questions& labelling = forms::form<Questions>();
    for (int m = 1; m <= 17; ++m) {
        forms::ComboBox& c = *labelling.Combo[m - 1];
        if (m == 17) t::expectMsgBox(forms::vbOK);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == QString::fromUtf8(practicalanswers::kMarkNames[m - 1])) c.setListIndex(i);
    }
    t::choose(labelling.Manu_Continuer);
    return forms::form<MisService>();
}
} // namespace

TEST_F(RefrigerantsTest, ACommissioningChoiceMadeWithKeysIsScoredOnce) {
    startWith(groupBytes(0, 0, kPratique));
    MisService& commissioning = commissioningAfterTheLabelling();
    ASSERT_TRUE(commissioning.Combo[0]->Visible());
    ASSERT_EQ(etat().Utilisateur.TotalPoints, 170);
    ASSERT_EQ(etat().Utilisateur.TotalPossible, 170);
    ASSERT_EQ(etat().Utilisateur.AvancementPratique, 17);

    // Home picks the first of step 1's sorted tasks, "Charger l'installation en fluide": refused,
    // one point lost. Its box stays up a while, its event loop running; Enter then changes nothing.
    forms::ComboBox& step1 = *commissioning.Combo[0];
    ASSERT_EQ(step1.List(0), QStringLiteral("Charger l'installation en fluide"));
    t::expectMsgBox(forms::vbOK, 2);
    step1.SetFocus();
    t::key(step1, 36);                   // Home
    t::key(step1, 13);                   // Enter
    ASSERT_EQ(t::msgBoxes().size(), 2u); // the labelling's end, then this choice's answer
    EXPECT_EQ(t::msgBoxes().back().text,
              QStringLiteral("Doucement ! Si le circuit présente des fuites … ?\r\rVous perdez 1 point."));
    EXPECT_EQ(etat().Utilisateur.TotalPoints, 169);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 180);
    EXPECT_EQ(etat().Utilisateur.AvancementPratique, 18);
    EXPECT_EQ(etat().CompteurPratique, 18);
    EXPECT_EQ(commissioning.Commissioning.NumeroEtape, 1); // the step waits for another choice
    EXPECT_TRUE(commissioning.L_recommencer.Visible());
}

// A keyboard user names the 17 marks one after the other: each pick hands the focus to the next
// mark's list, so End picks the last name of each list in turn with no Tab between them.
TEST_F(RefrigerantsTest, TheSeventeenMarksAreNamedFromTheKeyboardWithoutATab) {
    startWith(groupBytes(0, 0, kPratique));
    DepartTV& main = forms::form<DepartTV>();
    forms::setMainForm(&main);
    main.Show();
    t::advance(1);
    t::choose(main.Menu_Questions);
    Questions& labelling = forms::form<Questions>();
    for (int m = 1; m <= 17; ++m) {
        SCOPED_TRACE(m);
        forms::ComboBox& c = *labelling.Combo[m - 1];
        ASSERT_TRUE(c.Visible());
        ASSERT_EQ(t::window(labelling)->focusWidget(), t::widget(c));
        const QString last = c.List(c.ListCount() - 1);
        if (m == 17) t::expectMsgBox(forms::vbOK);
        t::keyForm(labelling, 35); // End
        EXPECT_EQ(labelling.Lab_Q[m - 1]->Caption(), QStringLiteral(" %1 : %2").arg(m).arg(last));
    }
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 170);
    EXPECT_EQ(etat().Utilisateur.AvancementPratique, 17);
}

// The commissioning from the keyboard: each step's list takes the focus as it opens, so that Alt+Down
// drops it down at once and the accepted task is picked in it, step after step, with no Tab.
TEST_F(RefrigerantsTest, EachCommissioningStepsListTakesTheFocusAsItOpens) {
    startWith(groupBytes(0, 0, kPratique));
    MisService& commissioning = commissioningAfterTheLabelling();
    for (int s = 1; s <= 14; ++s) {
        SCOPED_TRACE(s);
        forms::ComboBox& c = *commissioning.Combo[s - 1];
        ASSERT_TRUE(c.Visible());
        ASSERT_EQ(t::window(commissioning)->focusWidget(), t::widget(c));
        t::keyForm(commissioning, 40, 4); // Alt+Down
        QWidget* drop = QApplication::activePopupWidget();
        ASSERT_NE(drop, nullptr) << "Alt+Down dropped nothing down";
        int wanted = -1;
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == QString::fromUtf8(practicalanswers::kFirstOrder[s - 1])) wanted = i;
        ASSERT_GE(wanted, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        for (int i = 0; i < wanted; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        t::expectMsgBox(forms::vbOK);              // the answer
        if (s == 14) t::expectMsgBox(forms::vbOK); // the end of the series
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(commissioning.Commissioning.NumeroEtape, s + 1);
    }
    EXPECT_EQ(etat().Utilisateur.TotalPoints, 310);
    EXPECT_EQ(etat().Utilisateur.TotalPossible, 310);
}
