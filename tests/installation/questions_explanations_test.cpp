// The explanations each question window prints, in the variants the first-variant runs of the
// bank tests do not reach, and where the lines stand: fixed places, or each line below the one
// before by the font's line height.
#include "questions_fixture.h"

#include "installation/questions/paluboutantcoup.h"
#include "installation/questions/paludeshydrateur.h"
#include "installation/questions/palupresshuil.h"
#include "installation/questions/paluvem.h"
#include "installation/questions/paluvoyliquide.h"

using installation::Vestramo;

namespace {

// One parametrized case: the hot spot to click, how to reach its window, the variant forced on
// every draw, the right boxes for each question of that variant in order, and the printed lines
// expected once all of them are answered.
struct Explication {
    const char* nom;
    forms::Image Vestramo::*pointChaud;
    installation::FormulaireQuestions& (*fenetre)();
    int variante;
    std::vector<std::vector<int>> reponses; // the right boxes, question by question
    std::vector<const char*> lignes;
};
// Turns forms::form<W> into a plain function pointer, so the table can hold which window a case
// reads without storing a template.
template <class W> installation::FormulaireQuestions& de() {
    return forms::form<W>();
}
// GoogleTest prints a failing case through this, so it shows the case's name rather than the
// struct's raw bytes.
void PrintTo(const Explication& x, std::ostream* os) {
    *os << x.nom;
}

// The lines every oil-switch variant prints first; huile() adds the closing lines that differ
// between variants 2 and 3.
const char* const kHuile[] = {"Arrête le compresseur s'il manque de lubrification",
                              "Contrôle la différence de pression entre le refoulement",
                              "de la pompe et le carter",
                              "Sauf indication différente du fabricant du compresseur",
                              "il doit couper pour tout delta P inférieur à 1 BAR",
                              "Si le pressostat différentiel coupe cela peut provenir ..."};
// Copies the shared opening, then appends the variant's own lines; only pointers to string
// literals are kept, so the vector holds nothing that can dangle.
std::vector<const char*> huile(std::initializer_list<const char*> fin) {
    std::vector<const char*> r(std::begin(kHuile), std::end(kHuile));
    r.insert(r.end(), fin);
    return r;
}
// kE1 opens and kE6 closes every drier explanation checked here; the variant's own lines go
// between them.
const char* const kE1[] = {"Le déshydrateur filtre le fluide frigorigène, absorbe",
                           "l’humidité et les éventuelles molécules d’acide en", "circulation."};
const char* const kE6[] = {"Les fuites de fluide frigorigène font partie des causes",
                           "entraînant l’entrée d’humidité dans le circuit frigorifique.",
                           "Selon le Décret du 30 juin 1998, chaque installation",
                           "frigorifique doit faire l’objet d’au moins un contrôle", "d’étanchéité annuel."};
// Builds the drier's lines in printed order: kE1, then the variant's middle lines, then kE6.
std::vector<const char*> deshydrateur(std::initializer_list<const char*> milieu) {
    std::vector<const char*> r(std::begin(kE1), std::end(kE1));
    r.insert(r.end(), milieu);
    r.insert(r.end(), std::begin(kE6), std::end(kE6));
    return r;
}

// Variants 2 and 3 of each window. Each `reponses` entry is the full set of right boxes for that
// variant's question, so every answer scores the top face, and `lignes` is the whole printed text
// after the last question.
const Explication kExplications[] = {
    {"PressHuil2",
     &Vestramo::Image11,
     &de<installation::PaluPressHuil>,
     2,
     {{4}, {2}, {2}, {3}, {3, 5}},
     huile({"D'une obstruction du filtre à huile.. D'un niveau d'huile", "trop bas."})},
    {"PressHuil3",
     &Vestramo::Image11,
     &de<installation::PaluPressHuil>,
     3,
     {{1}, {4}, {4}, {5}, {2, 5}},
     huile({"De l'usure des paliers et des coussinets.. Du non ",
            "fonctionnement de la résistance de carter pendant ", "les arrêts du compresseur."})},
    {"Deshydrateur2",
     &Vestramo::ImClikDeshy,
     &de<installation::PaluDeshydrateur>,
     2,
     {{1}, {2}, {1, 3}, {2, 3}},
     deshydrateur({"La position idéale du déshydrateur est verticale, avec",
                   "circulation du fluide du haut vers le bas.",
                   "Si le fluide frigorigène est saturé en humidité, des gouttes",
                   "d’eau peuvent se former. Ces gouttes se congèlent au",
                   "niveau du détendeur et obstruent le passage du fluide."})},
    {"Deshydrateur3",
     &Vestramo::ImClikDeshy,
     &de<installation::PaluDeshydrateur>,
     3,
     {{3}, {4}, {2, 4}, {2, 3}},
     deshydrateur({"Si le fluide frigorigène est saturé en humidité, des gouttes",
                   "d’eau peuvent se former. Ces gouttes se congèlent au",
                   "niveau du détendeur et obstruent le passage du fluide.",
                   "Le circuit frigorifique ne doit contenir que le fluide",
                   "frigorigène et l’huile frigorifique, la moindre molécule",
                   "d’eau en circulation doit être capturée, sinon la formation",
                   "d’acides devient possible et le circuit sera exposé à de", "graves conséquences."})},
    {"VoyLiquide2",
     &Vestramo::Image1,
     &de<installation::PaluVoyLiquide>,
     2,
     {{2}, {5}, {3}, {1}, {4}},
     {"Indique l'état du fluide à l'endroit où il est placé.",
      "La présence d'humidité dans le circuit est indiquée", "par la couleur de la pastille centrale.",
      "Le voyant liquide ne bulle pas en cas d'excès de ", "charge.",
      "Une température de refoulement supérieure à 90°C ",
      "contribue à la détérioration de l'huile et fonce sa", "couleur."}},
    {"VoyLiquide3",
     &Vestramo::Image1,
     &de<installation::PaluVoyLiquide>,
     3,
     {{3}, {1}, {4}, {2}, {5}},
     {"Indique l'état du fluide à l'endroit où il est placé.",
      "La présence d'humidité dans le circuit est indiquée", "par la couleur de la pastille centrale.",
      "L'arrêt du ventilateur de l'évaporateur ne fait pas", "buller le voyant.",
      "Une température de refoulement supérieure à 90°C ",
      "contribue à la détérioration de l'huile et fonce sa", "couleur."}},
    {"BoutAntCoup2",
     &Vestramo::Image7,
     &de<installation::PaluBoutAntCoup>,
     2,
     {{3}, {4}, {2, 4}},
     {"La bouteille anti-coups s’installe sur la tuyauterie d’aspiration",
      "le plus près possible du compresseur.",
      "Attention lors du montage : si le sens de circulation dans la ",
      "bouteille est inversé le compresseur manquera d’huile.",
      "Pour garantir la séparation des éventuelles gouttelettes de ",
      "liquide, la vitesse de circulation dans la bouteille anti-coups ne ", "doit pas dépasser 0,5 m/s."}},
    {"BoutAntCoup3",
     &Vestramo::Image7,
     &de<installation::PaluBoutAntCoup>,
     3,
     {{5}, {1}, {1, 5}},
     {"Le rôle de la bouteille anti-coups est de retenir le liquide venant",
      "accidentellement de l'évaporateur et de laisser passer les ", "vapeurs vers le compresseur.",
      "La bouteille anti-coup de liquide comporte un orifice sur le tube",
      "d’aspiration qui lui permet de réintégrer l’huile pouvant se ", "déposer dans son fond.",
      "Le volume de la bouteille anti-coups doit être suffisant pour ",
      "contenir au moins 50% de la charge de l’installation."}},
};

// The same fixture serves the parametrized variants and the plain placement tests below.
struct Explanations : QuestionsTest, ::testing::WithParamInterface<Explication> {};

// Every question must be answered right, checked by the "rire" face, before the printed text is
// compared, since a wrong answer would leave different lines.
TEST_P(Explanations, PrintedLinesOfTheVariant) {
    const Explication& x = GetParam();
    // One random value per question, each mapping to the case's variant, so the window draws that
    // variant for every question.
    ft::fixRandom(std::vector<double>(x.reponses.size(), variante(x.variante)));
    ouvrir(x.pointChaud, [&] {
        auto& w = x.fenetre();
        for (const auto& r : x.reponses)
            EXPECT_EQ(repondre(w, r).face, QStringLiteral("rire"));
        // The expected lines contain accents, so they are decoded as UTF-8 before the whole list
        // is compared, order included.
        QStringList attendues;
        for (const char* l : x.lignes)
            attendues << QString::fromUtf8(l);
        EXPECT_EQ(w.printedTexts(), attendues);
    });
}

// Test names come from `nom`, for example "PressHuil2", so each name must stay unique and use only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Variants, Explanations, ::testing::ValuesIn(kExplications),
                         [](const auto& info) { return std::string(info.param.nom); });

// Where the lines stand, in the window's own units.
std::vector<std::pair<double, double>> places(installation::FormulaireQuestions& w) {
    // Keeps only the text items' x and y in drawing order; pictures and other surface items are
    // skipped.
    std::vector<std::pair<double, double>> r;
    for (const forms::SurfaceItem& i : w.items())
        if (i.kind == forms::SurfaceItem::Text) r.emplace_back(i.x, i.y);
    return r;
}

// Four right answers in variant 1 print seven lines, all at x 1000. The y steps are fixed, either
// 250 or 300 (110 to 360 to 660), and do not come from the font.
TEST_F(Explanations, SolenoidValveLinesStandAtTheirFixedPlaces) {
    ft::fixRandom(std::vector<double>(4, variante(1)));
    ouvrir(&Vestramo::ImClicVem, [&] {
        auto& w = forms::form<installation::PaluVem>();
        for (int b : {4, 2, 3, 4})
            repondre(w, {b});
        const std::vector<std::pair<double, double>> attendues = {
            {1000, 110}, {1000, 360}, {1000, 660}, {1000, 910}, {1000, 1160}, {1000, 1460}, {1000, 1710}};
        EXPECT_EQ(places(w), attendues);
    });
}

// Answers 4, 3 and {1, 2} in variant 1 leave six lines in one column. Each line sits below the one
// before by the text height plus a gap of 25 or 75.
TEST_F(Explanations, AccumulatorLinesFollowOneAnotherByTheLineHeight) {
    ft::fixRandom(std::vector<double>(3, variante(1)));
    ouvrir(&Vestramo::Image7, [&] {
        auto& w = forms::form<installation::PaluBoutAntCoup>();
        for (const std::vector<int>& b : std::vector<std::vector<int>>{{4}, {3}, {1, 2}})
            repondre(w, b);
        const auto p = places(w);
        // Stops here on a wrong count, so the indexing below cannot go past the end.
        ASSERT_EQ(p.size(), 6u);
        // The line height is measured in the window's current font, so the check holds for any
        // font size.
        const double h = w.TextHeight(QStringLiteral("A"));
        // Question 2's statement, then question 3's two statements, each set apart.
        const double ecarts[] = {25, 75, 25, 75, 25};
        // One column, clear of the picture's frame by more than two pixels.
        EXPECT_GT(p[0].first, w.ImBouteille.Left() + w.ImBouteille.Width() + 2 * 15);
        // The first line starts exactly at y 80. The second then sits at 80 + h + 25, the third at
        // that + h + 75.
        EXPECT_EQ(p[0].second, 80.0);
        for (std::size_t i = 1; i < p.size(); ++i) {
            EXPECT_EQ(p[i].first, p[0].first);
            EXPECT_NEAR(p[i].second, p[i - 1].second + h + ecarts[i - 1], 0.01) << i;
        }
    });
}

// Five right answers in variant 1 print seven lines, each at or right of the picture's right edge,
// stacked by whole multiples of the line height.
TEST_F(Explanations, SightGlassLinesPileUpAsOneColumnRightOfThePicture) {
    ft::fixRandom(std::vector<double>(5, variante(1)));
    ouvrir(&Vestramo::Image1, [&] {
        auto& w = forms::form<installation::PaluVoyLiquide>();
        for (int b : {1, 4, 2, 5, 3})
            repondre(w, {b});
        const auto p = places(w);
        ASSERT_EQ(p.size(), 7u);
        const double h = w.TextHeight(QStringLiteral("A"));
        // The column starts at y 30.
        EXPECT_EQ(p[0].second, 30);
        // An empty line before each step's lines from the third step on.
        const double sauts[] = {2, 1, 2, 2, 1, 1};
        for (std::size_t i = 0; i < p.size(); ++i) {
            // Greater than the edge minus 1 allows a line that starts exactly on the picture's
            // right edge.
            EXPECT_GT(p[i].first, w.ImVoyant.Left() + w.ImVoyant.Width() - 1) << i;
            if (i > 0) {
                // A step of 2h means an empty line before that line: with h = 200, the second line
                // sits at 30 + 400 = 430.
                EXPECT_NEAR(p[i].second, p[i - 1].second + sauts[i - 1] * h, 0.01) << i;
            }
        }
    });
}

} // namespace
