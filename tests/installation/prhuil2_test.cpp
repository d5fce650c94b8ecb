// The oil differential pressure switch's wiring: one connection a column chosen by clicks, the
// choice scored once by "&OK" with its three-level face, then the reference wiring and the close.
#include "installation_fixture.h"

#include "forms/icon.h"
#include "installation/exercises/prhuil2.h"
#include "installation/frame/message.h"

#include <QFile>
#include <string>
#include <vector>

using installation::PrHuil2;
using namespace Qt::StringLiterals;

namespace {

TEST(OilSwitchWiring, EachColumnScoresItsOwnChoice) {
    // Rows chosen in columns A to H (0: none). The right ones: A1, B3, none in C, D4, E4, F3,
    // G1, H2.
    struct Cas {
        std::array<int, 8> choix;
        int points;
    };
    const Cas cas[] = {
        {{1, 3, 0, 4, 4, 3, 1, 2}, 80}, {{1, 3, 2, 4, 4, 3, 1, 2}, 69}, {{0, 0, 0, 0, 0, 0, 0, 0}, 10},
        {{2, 1, 1, 1, 1, 1, 2, 1}, -8}, {{1, 3, 0, 4, 4, 0, 0, 0}, 50}, {{1, 0, 4, 0, 0, 0, 0, 2}, 19},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PrHuil2::points(c.choix), c.points);
}

struct PrHuil2Test : InstallationTest {
    void SetUp() override {
        InstallationTest::SetUp();
        handOver(0, 0);
    }
    PrHuil2& w() { return forms::form<PrHuil2>(); }
    void exercice(const std::function<void()>& script) {
        run([&] {
            script();
            for (forms::Form* f : forms::allForms())
                if (f != &main() && f->Loaded() && f->Visible() && !forms::Ended()) ft::closeBox(*f);
        });
    }
    // Opened as the switch's question window opens it, on a main window it holds.
    void ouvrir(int disposition) {
        ft::fixRandom({(disposition - 0.5) / 4});
        main().retenir();
        forms::release<PrHuil2>();
        forms::form<installation::PrHuil2>().Show();
    }
    forms::Label& legende(const QString& texte) {
        for (auto& colonne : w().L)
            for (forms::Label& l : colonne)
                if (l.Caption() == texte) return l;
        ADD_FAILURE() << texte.toStdString();
        return w().Label1;
    }
    QString visage() {
        return main().ImRire.Visible()     ? u"rire"_s
               : main().ImSourir.Visible() ? u"sourire"_s
               : main().ImTriste.Visible() ? u"triste"_s
                                           : QString();
    }
};

TEST_F(PrHuil2Test, TheRightWiringEarnsEightyAndTheReferenceFollows) {
    exercice([&] {
        ouvrir(1);
        EXPECT_EQ(w().Caption(), u"Branchement du pressostat différentiel huile."_s);
        EXPECT_EQ(e().PrHuil2Ouvert, 1);
        EXPECT_FALSE(forms::icon(w()).isNull());
        EXPECT_FALSE(w().Picture().isNull());
        // Layout 1: "A-0" and "B-3" stand in row 2, "G-13" in row 3; scoring follows the labels.
        EXPECT_DOUBLE_EQ(legende(u"A-0"_s).Top(), 6240);
        EXPECT_DOUBLE_EQ(legende(u"B-3"_s).Top(), 6240);
        EXPECT_DOUBLE_EQ(legende(u"G-13"_s).Top(), 6720);
        EXPECT_FALSE(w().B_OK.Enabled());
        for (const QString& t : {u"A-0"_s, u"B-3"_s, u"D-4"_s, u"E-95"_s, u"F-14"_s, u"G-13"_s, u"H-96"_s})
            ft::click(legende(t));
        // A second click in a column moves the choice, a click on the chosen one drops it.
        ft::click(legende(u"C-4"_s));
        ft::click(legende(u"C-13"_s));
        ft::click(legende(u"C-13"_s));
        EXPECT_EQ(w().choix(), (std::array<int, 8>{1, 3, 0, 4, 4, 3, 1, 2}));
        ASSERT_TRUE(w().B_OK.Enabled());
        QString face;
        ft::at(0.5, [&] {
            face = visage();
            // A click during the score changes nothing.
            ft::click(legende(u"A-3"_s));
        });
        ft::click(w().B_OK);
        EXPECT_EQ(face, u"rire"_s);
        EXPECT_EQ(e().PointsActuels, 80);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, 80);
        EXPECT_EQ(ft::played(), QStringList{path(u"Son/SonMM.wav"_s)});
        EXPECT_FALSE(w().B_OK.Enabled());
        EXPECT_FALSE(legende(u"A-3"_s).Enabled());
        EXPECT_EQ(w().choix()[0], 1);
        EXPECT_EQ(w().Label1.ForeColor(), forms::RGB(128, 128, 128));
        // "&Suite": the reference wiring and the answer box, which closes by itself after 25 s.
        ASSERT_TRUE(w().B_Suite.Enabled());
        QString boite;
        ft::at(1, [&] { boite = forms::form<installation::Message>().Label1.Caption(); });
        const double t0 = forms::Monotonic();
        ft::click(w().B_Suite);
        EXPECT_EQ(boite, u"Observez le schéma type."_s);
        EXPECT_NEAR(forms::Monotonic() - t0, 25, 0.5);
        EXPECT_TRUE(w().SchemaTypeAffiche);
        ft::click(w().B_Suite);
        EXPECT_FALSE(w().Loaded());
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
        EXPECT_TRUE(main().Label3.Visible());
        EXPECT_EQ(e().PrHuil2Ouvert, 0);
    });
}

// Each case runs in a module of its own: the main window's run is one per test.
struct VisageCas {
    std::vector<const char*> choix;
    int points;
    const char* face;
    bool son;
};
const VisageCas kVisages[] = {
    {{"A-0", "B-3", "D-4", "E-95", "F-14", "G-13", "H-96", "C-31"}, 69, "rire", false},
    {{"A-0", "B-3", "D-4", "E-95", "F-14"}, 60, "sourire", false},
    {{"A-0", "B-3", "D-4"}, 40, "triste", false},
    {{"A-3", "B-4", "C-31", "D-96", "E-0", "F-32", "G-31", "H-3"}, -8, "triste", true},
};
struct PrHuil2Visages : PrHuil2Test, ::testing::WithParamInterface<VisageCas> {};

TEST_P(PrHuil2Visages, FacesFollowThePointsAndTheSoundOnlyItsEnds) {
    const VisageCas& c = GetParam();
    bool joue = false;
    exercice([&] {
        ouvrir(4);
        ft::clearRecords();
        for (const char* t : c.choix)
            ft::click(legende(QString::fromLatin1(t)));
        QString face;
        ft::at(0.5, [&] { face = visage(); });
        ft::click(w().B_OK);
        EXPECT_EQ(e().PointsActuels, c.points);
        EXPECT_EQ(face.toStdString(), c.face);
        EXPECT_EQ(ft::played().size(), c.son ? 1 : 0);
        joue = true;
    });
    EXPECT_TRUE(joue) << "the wiring never ran";
}

INSTANTIATE_TEST_SUITE_P(Points, PrHuil2Visages, ::testing::ValuesIn(kVisages), [](const auto& i) {
    const int p = i.param.points;
    return p < 0 ? "Minus" + std::to_string(-p) : std::to_string(p);
});

TEST_F(PrHuil2Test, AClosedOrPicturelessWiringLosesNothing) {
    QFile::remove(path(u"prhuilevb.bmp"_s));
    exercice([&] {
        ouvrir(2);
        // Layout 2: "E-95" moved to row 1, "H-96" to row 4.
        EXPECT_DOUBLE_EQ(legende(u"E-95"_s).Top(), 5760);
        EXPECT_DOUBLE_EQ(legende(u"H-96"_s).Top(), 7200);
        ft::click(legende(u"A-0"_s));
        // Closed by its close box during the score's second: it closes once the answer counts.
        ft::at(0.5, [&] { ft::closeBox(w()); });
        ft::click(w().B_OK);
        EXPECT_FALSE(w().Loaded());
        EXPECT_EQ(e().PointsActuels, 20);
        EXPECT_TRUE(main().Enabled());
        // Opened again without the reference's file: the window says so and still closes.
        ouvrir(4);
        ft::click(legende(u"A-0"_s));
        ft::click(w().B_OK);
        ft::at(1, [&] { ft::click(forms::form<installation::Message>().B_OK); });
        ft::click(w().B_Suite);
        EXPECT_TRUE(w().printedTexts().join(u' ').contains(u"Fichier inexistant"_s));
        ft::click(w().B_Suite);
        EXPECT_TRUE(main().Enabled());
    });
}

} // namespace
