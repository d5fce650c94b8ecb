/*
 * Tests the box opened from the main window's help menu item, checking what it shows, where it
 * sits and how it closes. The address label's text comes from a saved setting. A click on the
 * label hands the address to be opened, or reports an address that cannot be opened. The fixture's
 * helpers let each test ask whether the box is up without first reaching for the form.
 */
#include "launcher_fixture.h"

#include "forms/screen.h"
#include "launcher/accueil.h"

using forms::testing::choose;

namespace {

struct About : LauncherTest {
    launcher::Accueil& box() { return forms::form<launcher::Accueil>(); }
    // Checking exists first means that asking whether the box is open never calls forms::form when
    // no box exists.
    bool open() { return forms::exists<launcher::Accueil>() && box().isVisible(); }
};

TEST_F(About, ShowsTheBuildsVersionAndTheAddressOfTheSettings) {
    forms::screen().setSizePixels(800, 600); // 9000 twips high
    start();
    choose(mainWindow().MenuAide);
    ASSERT_TRUE(open());
    auto& a = box();
    // While the box shows, the main window is disabled; closing with B_OK enables it again.
    EXPECT_FALSE(mainWindow().Enabled());
    EXPECT_EQ(a.lblVersion.Caption(), QStringLiteral("Version 5.0.26"));
    EXPECT_EQ(a.lblProductName.Caption(), QStringLiteral("Kormilan 5"));
    EXPECT_EQ(a.imgLogo.Picture().widthPixels(), 246);
    // The box sits a third of the way down the 9000-twip screen: a 3000-twip-high box gives a Top
    // of 2000.
    EXPECT_DOUBLE_EQ(a.Top(), (9000 - a.Height()) / 3);
    EXPECT_EQ(a.Label4.Caption(), QStringLiteral("www.kormilan.example"));
    forms::testing::click(a.Label4);
    // The opened list holds exactly the label's text, so the click passes the caption itself as
    // the address.
    EXPECT_EQ(forms::testing::opened(), QStringList{a.Label4.Caption()});
    EXPECT_TRUE(open()); // the box stays open
    forms::testing::click(a.B_OK);
    EXPECT_FALSE(open());
    EXPECT_TRUE(mainWindow().Enabled());

    // The setting is saved after the first showing, and the next showing picks it up, so the label
    // is filled on each showing rather than once.
    forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Accueil"),
                             QStringLiteral("SiteWeb"),
                             QStringLiteral("https://formation.example.org/froid"));
    choose(mainWindow().MenuAide);
    EXPECT_EQ(box().Label4.Caption(), QStringLiteral("https://formation.example.org/froid"));
}

// An address that no browser can open is told, and the box stays open.
TEST_F(About, AnAddressThatCannotBeOpenedIsTold) {
    forms::app().SaveSetting(QStringLiteral("KORMILAN5"), QStringLiteral("Accueil"),
                             QStringLiteral("SiteWeb"), QStringLiteral("http://"));
    start();
    choose(mainWindow().MenuAide);
    ASSERT_TRUE(open());
    forms::testing::expectMsgBox(forms::vbOK);
    forms::testing::click(box().Label4);
    EXPECT_TRUE(forms::testing::opened().isEmpty());
    ASSERT_EQ(forms::testing::msgBoxes().size(), 1u);
    EXPECT_TRUE(forms::testing::msgBoxes()[0].text.contains(QStringLiteral("« http:// »")));
    EXPECT_TRUE(open());
}

// A key that types a character closes the box; arrows and function keys do not.
TEST_F(About, ClosesOnACharacterKeyNotOnAnArrow) {
    start();
    const struct {
        int key;
        bool closes;
    } cases[] = {{37, false}, {40, false}, {112, false}, {65, true}, {32, true}, {13, true}, {27, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The box is reopened only when the previous case closed it.
        if (!open()) choose(mainWindow().MenuAide);
        ASSERT_TRUE(open());
        forms::testing::key(box().B_OK, c.key);
        EXPECT_EQ(open(), !c.closes);
        EXPECT_EQ(mainWindow().Enabled(), c.closes);
    }
    choose(mainWindow().MenuAide);
    // A click on Frame1 closes the box too.
    forms::testing::click(box().Frame1);
    EXPECT_FALSE(open());
}

TEST_F(About, EachShowingReadsTheHandOverRecordAgain) {
    start();
    setPassword("MODULE      ");
    choose(mainWindow().MenuAide);
    // The password was written after start, so finding it in the launcher state shows the record
    // was read again when the box was shown.
    EXPECT_EQ(launcher::etat().Pilote.MotPasse, QStringLiteral("MODULE      "));
}

} // namespace
