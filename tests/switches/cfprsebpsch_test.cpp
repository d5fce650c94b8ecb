// The wiring of the low-pressure switch: every connection in both click orders books once and draws
// its route in its conductor's colour; the faults with their pictures and durations; the timer's
// completions, countdown, help rule and end; the message zone; the paid help; and the schematic's
// terminals under their click zones.
#include "switches_fixture.h"

#include "forms/screen.h"
#include "installation/switches/cfprsebpsch.h"
#include "installation/switches/schemabp.h"
#include "schema_attendu.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

using installation::CfPrSeBPsch;
namespace s = installation::schemabp;

namespace {

struct WiringTest : SwitchTest {
    CfPrSeBPsch& w() { return forms::form<CfPrSeBPsch>(); }
    // The form on its own, at the wiring stage (every zone live), at the design scale.
    CfPrSeBPsch& cabler() {
        CfPrSeBPsch& f = w();
        f.Etape = 1;
        f.Show();
        return f;
    }
    void paire(int a, int b) {
        ft::click(w().Image(a));
        ft::click(w().Image(b));
    }
    std::vector<forms::SurfaceItem> lignes() {
        std::vector<forms::SurfaceItem> r;
        for (const auto& i : w().items())
            if (i.kind == forms::SurfaceItem::Line) r.push_back(i);
        return r;
    }
};

// Every wire, alone on a fresh wiring: booked once with its ten points, drawn in its colour through
// the points the exercise gives it (at scale 1); the last line reaches the second terminal square
// to the page, and the two click orders of a connection pass the same corners.
TEST_F(WiringTest, EveryConnectionInBothOrdersBooksOnceAndDrawsItsRoute) {
    CfPrSeBPsch& f = cabler();
    ASSERT_EQ(e().Echelle, 1.0f);
    std::map<std::pair<int, int>, std::vector<QPointF>> coins;
    for (const attendu::RouteAttendue& t : attendu::kRoutes) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(t.premiere).arg(t.seconde).toStdString());
        f.ConnexionFaite = {};
        f.CotesTriangle3 = f.CotesTriangle11 = f.CotesTriangle55 = 0;
        f.NbConnexions = 0;
        f.Cls();
        const qint16 points = e().PointsActuels, possibles = e().Utilisateur.PossibleVestramo;
        paire(t.premiere, t.seconde);
        EXPECT_TRUE(f.faite(t.code));
        EXPECT_EQ(f.NbConnexions, 1);
        EXPECT_EQ(e().PointsActuels, points + 10);
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, possibles + 10);
        EXPECT_EQ(f.BorneTenue, 0);
        const auto l = lignes();
        ASSERT_EQ(l.size(), t.points.size() - 1);
        for (std::size_t k = 0; k < l.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(l[k].color, forms::QBColor(t.couleur));
            EXPECT_NEAR(l[k].x, t.points[k].x(), 0.5);
            EXPECT_NEAR(l[k].y, t.points[k].y(), 0.5);
            EXPECT_NEAR(l[k].x2, t.points[k + 1].x(), 0.5);
            EXPECT_NEAR(l[k].y2, t.points[k + 1].y(), 0.5);
        }
        if (l.size() > 1) {
            EXPECT_TRUE(std::abs(l.back().x - l.back().x2) <= 20 || std::abs(l.back().y - l.back().y2) <= 20);
        }
        std::vector<QPointF> c;
        for (std::size_t k = 1; k < l.size(); ++k)
            c.emplace_back(l[k].x, l[k].y);
        coins[{t.premiere, t.seconde}] = c;
    }
    for (const attendu::RouteAttendue& t : attendu::kRoutes) {
        if (t.premiere > t.seconde) continue;
        SCOPED_TRACE(t.code);
        auto aller = coins[{t.premiere, t.seconde}];
        const auto retour = coins[{t.seconde, t.premiere}];
        ASSERT_EQ(aller.size(), retour.size());
        std::reverse(aller.begin(), aller.end());
        for (std::size_t k = 0; k < aller.size(); ++k) {
            EXPECT_NEAR(aller[k].x(), retour[k].x(), 25);
            EXPECT_NEAR(aller[k].y(), retour[k].y(), 25);
        }
    }
}

// The program's own table holds the 88 wires and no other, each under its code: a pair it adds
// would draw a wire where the exercise wants a fault, a pair it lacks a fault where it wants a wire.
TEST(WiringTable, HoldsEveryWireOfTheExerciseAndNoOther) {
    std::set<std::tuple<int, int, int>> attendues, programme;
    for (const attendu::RouteAttendue& t : attendu::kRoutes)
        attendues.emplace(t.premiere, t.seconde, t.code);
    for (const s::Trace& t : s::traces())
        programme.emplace(t.premiere, t.seconde, t.code);
    EXPECT_EQ(programme, attendues);
    std::set<int> codes;
    for (const auto& [a, b, code] : attendues)
        codes.insert(code);
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.end()), s::codes());
}

// A wrong pair: one point off, no possible points, nothing drawn, its picture for its time just
// above the second terminal, the held terminal released.
struct Defaut {
    const char* nom;
    std::vector<std::pair<int, int>> avant; // connections drawn first
    int premiere, seconde;
    const char* image;
    double secondes;
};
const Defaut kDefauts[] = {
    {"SameTerminalTwice", {}, 7, 7, "CourtCircuit.bmp", 1},
    {"NoPartner", {}, 7, 30, "CourtCircuit.bmp", 1},
    {"BarThenTerminal", {}, 23, 24, "CourtCircuit.bmp", 1},
    {"TerminalThenBar", {}, 24, 23, "CourtCircuit.bmp", 1},
    {"NeutralOnPhase", {}, 2, 19, "Neutre.gif", 2},
    {"PhaseOnNeutral", {}, 19, 2, "Neutre.gif", 2},
    {"AlreadyMade", {{1, 6}}, 6, 1, "DejaFait.gif", 2},
    {"ThirdSideOfATriangle", {{3, 15}, {3, 19}}, 19, 15, "DejaFait.gif", 2},
};
struct Defauts : WiringTest, ::testing::WithParamInterface<Defaut> {};

TEST_P(Defauts, CostAPointAndShowTheirPicture) {
    const Defaut& d = GetParam();
    CfPrSeBPsch& f = cabler();
    for (const auto& [a, b] : d.avant)
        paire(a, b);
    const qint16 points = e().PointsActuels, possibles = e().Utilisateur.PossibleVestramo;
    const auto traits = lignes().size();
    const double left = f.ImCC.Left(), top = f.ImCC.Top();
    ft::click(f.Image(d.premiere));
    bool vue = false, encore = false;
    QRectF place;
    ft::at(0.5, [&] {
        vue = !f.ImCC.Picture().isNull();
        place = QRectF(f.ImCC.Left(), f.ImCC.Top(), f.ImCC.Width(), f.ImCC.Height());
    });
    ft::at(d.secondes - 0.2, [&] { encore = !f.ImCC.Picture().isNull(); });
    const bool apres = d.secondes < 2;
    bool fini = false;
    ft::at(d.secondes + 0.2, [&] { fini = f.ImCC.Picture().isNull(); });
    ft::click(f.Image(d.seconde));
    EXPECT_TRUE(vue);
    EXPECT_TRUE(encore);
    if (apres) {
        EXPECT_TRUE(fini);
    }
    // Just above the second terminal, moved down no more than it takes to stay inside the window
    // (terminal 19 stands in the breakers' upper row).
    EXPECT_NEAR(place.left(), f.XArrivee - 20, 0.5);
    EXPECT_NEAR(place.top(), std::max(0.0, f.YArrivee - 520.0), 0.5);
    EXPECT_TRUE(QRectF(0, 0, f.ScaleWidth(), f.ScaleHeight()).contains(place));
    EXPECT_EQ(f.ImCC.Left(), left);
    EXPECT_EQ(f.ImCC.Top(), top);
    EXPECT_TRUE(f.ImCC.Picture().isNull());
    EXPECT_EQ(e().PointsActuels, points - 1);
    EXPECT_EQ(e().Utilisateur.PossibleVestramo, possibles);
    EXPECT_EQ(lignes().size(), traits);
    EXPECT_EQ(f.BorneTenue, 0);
    EXPECT_EQ(f.TypeDefaut, 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, Defauts, ::testing::ValuesIn(kDefauts),
                         [](const auto& i) { return std::string(i.param.nom); });

// What the timer completes: a triangle's third side once two are drawn, the earth triangle's third
// side, terminal 21's other two links; none of them counts or draws.
TEST_F(WiringTest, TheTimerCompletesTheConnectionsThatFollow) {
    CfPrSeBPsch& f = cabler();
    paire(3, 15);
    paire(19, 3);
    paire(1, 6);
    paire(10, 6);
    paire(21, 1);
    ft::advance(1.1);
    for (int c : {1519, 110, 621, 1021})
        EXPECT_TRUE(f.faite(c)) << c;
    EXPECT_EQ(f.NbConnexions, 5);
    EXPECT_EQ(f.CotesTriangle3, 2);
}

// The countdown of the last three, and the end once all 44 are made.
TEST_F(WiringTest, TheLastConnectionsAreCountedDownAndTheEndIsShown) {
    CfPrSeBPsch& f = cabler();
    struct C {
        int n;
        const char* texte; // "" : hidden
    };
    for (const C& c : {C{34, ""}, C{35, "Reste 3 connexions"}, C{36, "Reste 2 connexions"},
                       C{37, "Reste 1 connexion"}, C{38, ""}}) {
        f.NbConnexions = static_cast<qint16>(c.n);
        ft::advance(1);
        EXPECT_EQ(f.Label1.Visible(), *c.texte != 0) << c.n;
        if (*c.texte) {
            EXPECT_EQ(f.Label1.Caption(), QString::fromUtf8(c.texte));
        }
    }
    const int beeps = ft::beeps();
    f.ConnexionFaite.fill(-1);
    ft::advance(1);
    EXPECT_EQ(f.Etape, 2);
    EXPECT_TRUE(f.Picture1.printedTexts().contains(QStringLiteral("BIEN! vous venez de")));
    EXPECT_EQ(ft::beeps(), beeps + 1);
}

TEST_F(WiringTest, HelpIsOfferedByItsRule) {
    CfPrSeBPsch& f = cabler();
    struct C {
        float perf;
        int secondes;
        bool offerte;
    };
    for (const C& c : {C{0.8f, 21, true}, C{0.8f, 20, false}, C{0.95f, 40, false}, C{0.89f, 25, true}}) {
        e().Utilisateur.Performance = c.perf;
        f.SecondesEcoulees = static_cast<qint16>(c.secondes);
        ft::advance(1); // the rule reads the counter before it gains this second
        EXPECT_EQ(f.B_Aide.Visible(), c.offerte) << c.perf << " " << c.secondes;
    }
    // Rule A: two attempts made with a low performance.
    e().Utilisateur.Performance = 0.5f;
    f.SecondesEcoulees = 0;
    f.NbEssais = 1;
    ft::advance(1);
    EXPECT_FALSE(f.B_Aide.Visible());
    f.NbEssais = 2;
    ft::advance(1);
    EXPECT_TRUE(f.B_Aide.Visible());
}

// Each help shown costs ten points; the two pictures come in turn. An unreadable one costs nothing.
TEST_F(WiringTest, HelpIsPaidForOnlyWhenShown) {
    CfPrSeBPsch& f = cabler();
    const qint16 points = e().PointsActuels;
    for (int i = 0; i < 3; ++i) {
        f.B_Aide.setVisible(true);
        ft::click(f.B_Aide);
        EXPECT_TRUE(f.B_OK.Visible() && f.B_Annuler.Visible() && f.B_attention.Visible());
        ft::click(f.B_OK);
        EXPECT_FALSE(f.Picture1.Picture().isNull());
        EXPECT_EQ(f.EtatAide, i % 2 == 0 ? 1 : 0);
    }
    EXPECT_EQ(e().PointsActuels, points - 30);
    QFile::remove(path(QStringLiteral("PrSeBpContact.bmp")));
    f.B_Aide.setVisible(true);
    ft::click(f.B_Aide);
    ft::click(f.B_OK);
    EXPECT_EQ(e().PointsActuels, points - 30);
    EXPECT_EQ(f.EtatAide, 1);
}

// A help picture is read on its own at both scales: the introduction and the blinking example are
// gone from under it and print nothing over it, whatever stage comes; at the end the panel takes
// its own size back for the end text.
struct WiringHelpTest : WiringTest, ::testing::WithParamInterface<int> {};

TEST_P(WiringHelpTest, AHelpPictureShowsAloneAndTheEndTextComesBackWhole) {
    forms::screen().setTwipsPerPixel(GetParam());
    run([&] {
        CfPrSeBPsch& f = w();
        f.Show();
        ft::advance(7); // the introduction and the example, in black
        ASSERT_TRUE(f.Picture1.printedTexts().contains(QStringLiteral("Exemple :")));
        const double largeur = f.Picture1.Width(), hauteur = f.Picture1.Height();
        for (const char* fichier : {"SchPrSeBP.bmp", "PrSeBpContact.bmp"}) {
            SCOPED_TRACE(fichier);
            f.B_Aide.setVisible(true);
            ft::click(f.B_Aide);
            ft::click(f.B_OK);
            ft::advance(13);               // the example blinks red, then black
            if (f.Etape == 0) paire(1, 6); // the wiring stage's lines come next
            ft::advance(2);
            const QImage aide(path(QString::fromUtf8(fichier)));
            ASSERT_FALSE(aide.isNull());
            const QImage panneau =
                ft::clientArea(f.Picture1)->grab().toImage().convertToFormat(aide.format());
            ASSERT_GE(panneau.width(), aide.width());
            ASSERT_GE(panneau.height(), aide.height());
            // The caption under the drawing, and the title above it.
            for (const QRect zone : {QRect(0, 160, aide.width(), 90), QRect(0, 0, aide.width(), 30)}) {
                int autres = 0;
                for (int y = zone.top(); y <= zone.bottom(); ++y)
                    for (int x = zone.left(); x <= zone.right(); ++x)
                        autres += panneau.pixel(x, y) != aide.pixel(x, y);
                EXPECT_EQ(autres, 0) << "pixels unlike the picture's in rows " << zone.top() << "-"
                                     << zone.bottom();
            }
        }
        f.ConnexionFaite.fill(-1);
        ft::advance(1);
        ASSERT_EQ(f.Etape, 2);
        EXPECT_TRUE(f.Picture1.Picture().isNull());
        EXPECT_DOUBLE_EQ(f.Picture1.Width(), largeur);
        EXPECT_DOUBLE_EQ(f.Picture1.Height(), hauteur);
        EXPECT_TRUE(f.Picture1.printedTexts().contains(QStringLiteral("BIEN! vous venez de")));
        ft::closeBox(f);
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, WiringHelpTest, ::testing::Values(15, 12));

// The message zone takes a point and shows its message seven seconds; a held terminal stays held;
// a click while it shows takes nothing more.
TEST_F(WiringTest, TheMessageZoneTakesOnePointAndKeepsTheHeldTerminal) {
    CfPrSeBPsch& f = cabler();
    forms::Image& z = f.Image(62);
    const double left = z.Left(), width = z.Width(), height = z.Height();
    const qint16 points = e().PointsActuels;
    ft::click(f.Image(1));
    bool montre = false;
    ft::at(3, [&] {
        montre = !z.Picture().isNull();
        ft::click(z);
        ft::click(f.Image(6));
    });
    ft::click(z);
    EXPECT_TRUE(montre);
    EXPECT_TRUE(z.Picture().isNull());
    EXPECT_EQ(z.Left(), left);
    EXPECT_EQ(z.Width(), width);
    EXPECT_EQ(z.Height(), height);
    EXPECT_TRUE(f.faite(16));
    EXPECT_EQ(e().PointsActuels, points - 1 + 10);
}

// The introduction: only the strip's earth terminals are live at first; the first attempt, right
// or wrong, opens the wiring stage.
TEST_F(WiringTest, TheFirstAttemptOpensTheWiring) {
    run([&] {
        CfPrSeBPsch& f = w();
        f.Show();
        EXPECT_TRUE(f.Image(1).Enabled() && f.Image(6).Enabled() && f.Image(10).Enabled());
        EXPECT_FALSE(f.Image(2).Enabled());
        EXPECT_FALSE(main().Enabled());
        ft::advance(3);
        EXPECT_TRUE(f.Picture1.printedTexts().contains(QStringLiteral("Exemple :")));
        paire(1, 1);
        EXPECT_EQ(f.Etape, 1);
        EXPECT_TRUE(f.Image(62).Enabled());
        EXPECT_NE(e().PressBPFait, 0);
        ft::closeBox(f);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(main().B_Fermer.Enabled());
    });
}

// The click zones stand at their design places (scale 1) with their design sizes.
TEST_F(WiringTest, TheZonesStandAtTheirPlaces) {
    CfPrSeBPsch& f = cabler();
    ASSERT_EQ(e().Echelle, 1.0f);
    for (int n = 1; n <= 62; ++n) {
        SCOPED_TRACE(n);
        const attendu::ZoneAttendue& z = attendu::kZones[n - 1];
        EXPECT_EQ(f.Image(n).Left(), z.left);
        EXPECT_EQ(f.Image(n).Top(), z.top);
        EXPECT_EQ(f.Image(n).Width(), z.width);
        EXPECT_EQ(f.Image(n).Height(), z.height);
    }
}

// Every terminal of the schematic lies under its click zone: a brass screw at the zone's centre,
// at the scale of the main window's installation picture box (10665 twips wide on a screen of 15
// twips a pixel: 1).
TEST_F(WiringTest, TheSchematicsTerminalsLieUnderTheirZones) {
    const QImage schema(path(QStringLiteral("SchPrSeBPcablage.png")));
    ASSERT_EQ(schema.size(), QSize(578, 545));
    for (int n = 1; n < 62; ++n) {
        const attendu::ZoneAttendue& b = attendu::kZones[n - 1];
        const QColor c = schema.pixelColor(static_cast<int>(std::lround((b.left + b.width / 2) / 15)),
                                           static_cast<int>(std::lround((b.top + b.height / 2) / 15)));
        EXPECT_NEAR(c.red(), 0xc8, 40) << n;
        EXPECT_NEAR(c.green(), 0xa0, 40) << n;
        EXPECT_NEAR(c.blue(), 0x3c, 50) << n;
    }
}

// A wire ends on its zone's edge, where the exercise anchors it: the low-pressure switch's four
// come up from below to their zones' lower edges, the supply's three come down onto the motor's
// upper board to their zones' top edges. At 100 % and at 125 % (where a zone keeps its width in
// twips and a wire's end moves right of the screw) each of those screws is joined to its wire's end,
// the column from the screw and the row along to the end drawn without a gap of pale ground, and no
// caption stands where the switch's earth wire comes in.
struct WiringScaleTest : WiringTest, ::testing::WithParamInterface<int> {};

TEST_P(WiringScaleTest, TheSwitchsWiresReachItsScrews) {
    const double tpp = GetParam(), E = GetParam() == 12 ? 0.8 : 1.0;
    forms::screen().setTwipsPerPixel(tpp);
    e().Echelle = static_cast<float>(E);
    CfPrSeBPsch& f = cabler();
    // Each wire drawn, first terminal to second, and the end looked at: on its zone's lower edge
    // (Top + Height x Echelle) or on its top edge (Top).
    struct Bout {
        int premiere, seconde;
        bool dessous;
    };
    const Bout bouts[] = {{11, 48, true}, {12, 49, true}, {13, 47, true}, {10, 50, true},
                          {7, 24, false}, {8, 25, false}, {9, 26, false}};
    for (const Bout& b : bouts)
        paire(b.premiere, b.seconde);
    const QImage img = ft::clientArea(f)->grab().toImage();
    auto ink = [&](int x, int y) { return img.pixelColor(x, y).lightness() <= 170; };
    for (const Bout& b : bouts) {
        const int n = b.seconde;
        SCOPED_TRACE(n);
        const attendu::ZoneAttendue& z = attendu::kZones[n - 1];
        // The screw, drawn one pixel a pixel at 15 twips a pixel; the wire's end, where the exercise
        // anchors it: Left + Width / 2, on the zone's edge.
        const int sx = static_cast<int>((z.left + z.width / 2) / 15),
                  sy = static_cast<int>((z.top + z.height / 2) / 15);
        const int ex = static_cast<int>((z.left * E + z.width / 2) / tpp),
                  ey = static_cast<int>(std::lround((z.top + (b.dessous ? z.height : 0)) * E / tpp));
        int gap = 0;
        for (int y = std::min(sy, ey); y < std::max(sy, ey); ++y)
            gap += !ink(sx, y);
        for (int x = std::min(sx, ex); x <= std::max(sx, ex); ++x)
            gap += !ink(x, ey) && !ink(x, ey - 1);
        EXPECT_EQ(gap, 0) << "pixels of ground between the screw and the wire's end at " << ex << "," << ey;
        if (n != 50) continue;
        // Left of the earth wire's end, where no wire runs, nothing is drawn: a caption there would
        // hide it.
        int dessin = 0;
        for (int y = ey - 1; y <= ey + 8; ++y)
            for (int dx = -12; dx <= -4; ++dx)
                dessin += img.pixelColor(sx + dx, y).lightness() < 140;
        EXPECT_EQ(dessin, 0) << "a drawing left of the earth wire's end";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WiringScaleTest, ::testing::Values(15, 12));

// Once every wire is drawn, the captions that name the cabinet, the supply, the switch and the
// other devices, and the switch's earth, are still read whole: no wire crosses their letters.
TEST_F(WiringTest, EveryWireRunsClearOfTheCaptionsItPasses) {
    cabler();
    ASSERT_EQ(e().Echelle, 1.0f);
    for (const attendu::RouteAttendue& t : attendu::kRoutes)
        if (t.premiere < t.seconde) paire(t.premiere, t.seconde);
    // The captions as the picture's source writes them: place, size, weight, anchor, text.
    QFile source(QStringLiteral(SOURCE_DIR "/data/art/switches/schema_bp.svg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(source.readAll());
    static const QRegularExpression texte(
        QStringLiteral(R"x(<text x="([\d.]+)" y="([\d.]+)" font-family="[^"]*" font-size="([\d.]+)" )x"
                       R"x(font-weight="(\w+)" fill="[^"]*" text-anchor="(\w+)">([^<]*)</text>)x"));
    // (Not the strip's numbers nor the breakers' names, which the wires' routes pass over.)
    const QStringList nommes{QStringLiteral("ARMOIRE"),        QStringLiteral("ÉLECTRIQUE"),
                             QStringLiteral("Alimentation"),   QStringLiteral("230/400"),
                             QStringLiteral("PRESSOSTAT"),     QStringLiteral("Autres sécurités"),
                             QStringLiteral("et régulations"), QStringLiteral("Terre")};
    int vues = 0;
    for (auto it = texte.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (std::none_of(nommes.begin(), nommes.end(),
                         [&](const QString& n) { return m.captured(6).startsWith(n); }))
            continue;
        ++vues;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(static_cast<int>(std::ceil(m.captured(3).toDouble())));
        font.setBold(m.captured(4) == u"bold");
        const QFontMetricsF fm(font);
        const double w = fm.horizontalAdvance(m.captured(6)), x = m.captured(1).toDouble(),
                     y = m.captured(2).toDouble();
        const double left = m.captured(5) == u"end" ? x - w : m.captured(5) == u"middle" ? x - w / 2 : x;
        // In twips, as the wires are drawn.
        const QRectF lettres(left * 15, (y - fm.ascent()) * 15, w * 15, fm.ascent() * 15);
        for (const auto& l : lignes())
            EXPECT_FALSE(QLineF(l.x, l.y, l.x2, l.y2)
                                 .intersects(QLineF(lettres.topLeft(), lettres.bottomRight()), nullptr) ==
                             QLineF::BoundedIntersection ||
                         QLineF(l.x, l.y, l.x2, l.y2)
                                 .intersects(QLineF(lettres.bottomLeft(), lettres.topRight()), nullptr) ==
                             QLineF::BoundedIntersection ||
                         lettres.contains(QPointF(l.x, l.y)) || lettres.contains(QPointF(l.x2, l.y2)))
                << "\"" << m.captured(6).toStdString() << "\" crossed by the wire from (" << l.x << ", "
                << l.y << ") to (" << l.x2 << ", " << l.y2 << ")";
    }
    EXPECT_GE(vues, 8);
}

// The example turns from black to light red and back, again and again: once red, nothing of its
// black letters shows round the red ones.
TEST_F(WiringTest, TheExampleTurnsRedWithoutARimOfItsBlack) {
    run([&] {
        CfPrSeBPsch& f = w();
        f.Show();
        // A while: the example has turned red, black and red again.
        ft::advance(36.5);
        ASSERT_EQ(f.Picture1.ForeColor(), forms::QBColor(12));
        const QImage panneau = ft::clientArea(f.Picture1)->grab().toImage();
        const int haut = static_cast<int>(1968 / 15),
                  bas = static_cast<int>((1968 + 4 * f.Picture1.TextHeight(QStringLiteral("Exemple"))) / 15);
        int rouges = 0, noirs = 0;
        for (int y = haut; y < bas; ++y)
            for (int x = 0; x < panneau.width(); ++x) {
                const QColor c = panneau.pixelColor(x, y);
                rouges += c.red() > 200 && c.green() < 80;
                // The panel's grey, the letters' red and their blends all keep a red above 200.
                noirs += c.red() < 200;
            }
        EXPECT_GT(rouges, 100);
        EXPECT_EQ(noirs, 0);
        ft::closeBox(f);
    });
}

// A close asked while an attempt shows its fault is taken once the attempt is scored.
TEST_F(WiringTest, ACloseDuringAnAttemptWaitsForItsEnd) {
    run([&] {
        CfPrSeBPsch& f = w();
        f.Etape = 1;
        f.Show();
        const qint16 points = e().PointsActuels;
        ft::click(f.Image(7));
        ft::at(0.5, [&] {
            ft::closeBox(f);
            EXPECT_TRUE(f.Loaded());
        });
        ft::click(f.Image(30));
        EXPECT_FALSE(f.Loaded());
        EXPECT_EQ(e().PointsActuels, points - 1);
        EXPECT_TRUE(main().Enabled());
    });
}

// An attempt made while the message zone shows its message, and a close asked during the attempt:
// the window stays open past the attempt's end and closes once the message is over.
TEST_F(WiringTest, ACloseDuringOverlappingWaitsWaitsForTheLast) {
    run([&] {
        CfPrSeBPsch& f = cabler();
        const qint16 points = e().PointsActuels;
        bool ouverteApresEssai = false, ouverteEnCours = false;
        ft::at(3, [&] {
            ft::click(f.Image(7));
            ft::at(0.5, [&] {
                ft::closeBox(f);
                ouverteEnCours = f.Loaded();
            });
            ft::click(f.Image(30));
            ouverteApresEssai = f.Loaded();
        });
        const double debut = forms::clock().Monotonic();
        ft::click(f.Image(s::kZoneMessage));
        EXPECT_TRUE(ouverteEnCours);
        EXPECT_TRUE(ouverteApresEssai);
        EXPECT_NEAR(forms::clock().Monotonic() - debut, 8, 0.1);
        EXPECT_FALSE(f.Loaded());
        EXPECT_EQ(e().PointsActuels, points - 2);
        EXPECT_TRUE(main().Enabled());
    });
}

// During the second in which an attempt's score shows, the window is held off: a pair clicked then
// is neither booked nor drawn; once the second is over the same pair is.
TEST_F(WiringTest, PendantLaSecondeDuScoreLaFenetreNePrendRien) {
    run([&] {
        CfPrSeBPsch& f = cabler();
        const attendu::RouteAttendue& a = attendu::kRoutes[0];
        const attendu::RouteAttendue* b = nullptr;
        for (const attendu::RouteAttendue& t : attendu::kRoutes)
            if (!b && t.code != a.code && t.premiere != a.premiere && t.premiere != a.seconde &&
                t.seconde != a.premiere && t.seconde != a.seconde)
                b = &t;
        ASSERT_NE(b, nullptr);
        const qint16 possibles = e().Utilisateur.PossibleVestramo;
        bool activeAuScore = true;
        ft::at(0.5, [&] {
            activeAuScore = f.Enabled();
            paire(b->premiere, b->seconde);
        });
        paire(a.premiere, a.seconde);
        ft::advance(0.2);
        EXPECT_FALSE(activeAuScore);
        EXPECT_TRUE(f.faite(a.code));
        EXPECT_FALSE(f.faite(b->code));
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, possibles + 10);
        EXPECT_TRUE(f.Enabled());
        paire(b->premiere, b->seconde);
        EXPECT_TRUE(f.faite(b->code));
        EXPECT_EQ(e().Utilisateur.PossibleVestramo, possibles + 20);
        ft::advance(1);
        ft::closeBox(f);
    });
}

// The message zone clicked at 0 s takes its point (the score shown for a second, the window held
// off) and then shows its message seven seconds; a close asked at `fermeture` and a wrong pair made
// at `essai`, both while the message shows (the pair's fault and score are over before the message
// is): the window stays open through the attempt,
// closes once the message's step is over, both points are taken and the main window is enabled
// again, whichever of the close and the attempt comes first.
struct FermetureEtEssai {
    double fermeture, essai;
};

struct FermeturesPendantUnMessage : WiringTest, ::testing::WithParamInterface<FermetureEtEssai> {};

TEST_P(FermeturesPendantUnMessage, LaFenetreSeFermeALaFinDuMessage) {
    const FermetureEtEssai c = GetParam();
    run([&] {
        CfPrSeBPsch& f = cabler();
        const qint16 points = e().PointsActuels;
        bool ouverteALaFermeture = false, ouverteApresEssai = false;
        ft::at(c.fermeture, [&] {
            ft::closeBox(f);
            ouverteALaFermeture = f.Loaded();
        });
        ft::at(c.essai, [&] {
            ft::click(f.Image(7));
            ft::click(f.Image(30));
            ouverteApresEssai = f.Loaded();
        });
        const double debut = forms::clock().Monotonic();
        ft::click(f.Image(s::kZoneMessage));
        ft::advance(0.05);
        EXPECT_TRUE(ouverteALaFermeture);
        EXPECT_TRUE(ouverteApresEssai);
        EXPECT_NEAR(forms::clock().Monotonic() - debut, 8.05, 0.1);
        EXPECT_FALSE(f.Loaded());
        EXPECT_EQ(e().PointsActuels, points - 2);
        EXPECT_TRUE(main().Enabled());
    });
}

INSTANTIATE_TEST_SUITE_P(Moments, FermeturesPendantUnMessage,
                         ::testing::Values(FermetureEtEssai{2, 3}, FermetureEtEssai{1.5, 4},
                                           FermetureEtEssai{1.5, 2.5}, FermetureEtEssai{3.5, 3},
                                           FermetureEtEssai{5.5, 3}, FermetureEtEssai{6.5, 1.5}),
                         [](const auto& info) {
                             return QStringLiteral("Fermeture%1Essai%2")
                                 .arg(info.param.fermeture * 10)
                                 .arg(info.param.essai * 10)
                                 .toStdString();
                         });

} // namespace

// Closed during the introduction's first pause, the window's wait ends at the close and the
// introduction prints nothing more; nothing is scored or shown afterwards.
TEST_F(WiringTest, ClosedDuringTheIntroductionItsWaitEndsThere) {
    run([&] {
        CfPrSeBPsch& f = w();
        ft::at(0.4, [&] { ft::closeBox(f); });
        const double debut = forms::clock().Monotonic();
        f.Show();
        EXPECT_NEAR(forms::clock().Monotonic() - debut, 0.4, 0.01);
        EXPECT_FALSE(f.Loaded());
        const qint16 points = e().PointsActuels;
        const auto textes = f.Picture1.printedTexts().size();
        ft::advance(30);
        EXPECT_EQ(f.Picture1.printedTexts().size(), textes);
        EXPECT_EQ(e().PointsActuels, points);
        EXPECT_FALSE(f.Image(1).Enabled());
        EXPECT_TRUE(main().Enabled());
    });
}
