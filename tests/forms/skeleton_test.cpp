// The window new ones are copied from does what its comments promise, so that a copy starts sound.
#include "forms/skeleton/skeleton.h"
#include "forms/testing.h"

#include <gtest/gtest.h>

using forms::skeleton::Skeleton;
namespace ft = forms::testing;
using namespace Qt::StringLiterals;

TEST(Skeleton, OkTakesTheTypedNameAndClosesTheWindow) {
    ft::Session session;
    auto& w = forms::form<Skeleton>();
    w.Show();
    EXPECT_EQ(w.Caption(), u"Nouveau stagiaire"_s);
    EXPECT_FALSE(w.cmdOK.Enabled());
    ft::type(w.txtNom, u"  Léa "_s);
    EXPECT_TRUE(w.cmdOK.Enabled());
    ft::key(w.txtNom, 13); // Enter chooses the default button
    EXPECT_EQ(w.nomChoisi(), u"Léa"_s);
    EXPECT_FALSE(w.isVisible());
}

TEST(Skeleton, CloseBoxAsksBeforeDroppingATypedName) {
    ft::Session session;
    auto& w = forms::form<Skeleton>();
    w.Show();
    ft::type(w.txtNom, u"Léa"_s);
    ft::expectMsgBox(forms::vbNo);
    ft::closeBox(w);
    ASSERT_EQ(ft::msgBoxes().size(), 1u);
    EXPECT_EQ(ft::msgBoxes()[0].text, u"Abandonner la saisie ?"_s);
    EXPECT_TRUE(w.isVisible());

    ft::key(w.txtNom, 27); // Esc chooses Annuler, which asks nothing
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.nomChoisi().isEmpty());
}

TEST(Skeleton, EachLoadStartsFromTheDesign) {
    ft::Session session;
    auto& w = forms::form<Skeleton>();
    w.Show();
    ft::type(w.txtNom, u"Léa"_s);
    ft::click(w.cmdAnnuler);
    auto& again = forms::form<Skeleton>();
    again.Show();
    EXPECT_TRUE(again.txtNom.Text().isEmpty());
    EXPECT_FALSE(again.cmdOK.Enabled());
}
