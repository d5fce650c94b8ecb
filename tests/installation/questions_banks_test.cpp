// Every question window's bank, variant by variant: the captions on the five boxes, the right
// boxes (ticked alone, they earn full marks without an answer box), the end of the series and the
// explanation lines printed in the first variant.
#include "questions_fixture.h"

#include "installation/questions/paluboutantcoup.h"
#include "installation/questions/palucompresseur.h"
#include "installation/questions/palucondenseur.h"
#include "installation/questions/paludeshydrateur.h"
#include "installation/questions/palupresshuil.h"
#include "installation/questions/paluvem.h"
#include "installation/questions/paluvoyliquide.h"
#include "support/pixels.h"

#include <QDir>
#include <QGuiApplication>
#include <QRectF>
#include <QScreen>
#include <QThread>

using installation::Texte;
using installation::Vestramo;

namespace {

// A variant's row: five captions separated by '|', each a text number or the caption itself, a
// right box marked with '*'.
struct Ligne {
    // Captions in box order: a part that parses as a whole number is replaced by Texte(n), any
    // other part is kept as written.
    QStringList legendes;
    // Positions of the right boxes, counted from 1 in the order their parts appear.
    std::vector<int> justes;
};
// Splits the row on '|', strips a trailing '*' and records that box, then resolves numbers. For
// example "34|2|35|4*|36" gives justes {4} and captions Texte(34), Texte(2), Texte(35), Texte(4)
// and Texte(36). "La BP et la HP vont chuter*|102|119|120|121" gives justes {1}, with that first
// caption kept as literal text.
Ligne lire(const char* row) {
    Ligne l;
    const QStringList parts = QString::fromUtf8(row).split(u'|');
    for (int i = 0; i < parts.size(); ++i) {
        QString p = parts[i];
        if (p.endsWith(u'*')) {
            p.chop(1);
            // i + 1 because boxes are numbered from 1, so the first part is box 1.
            l.justes.push_back(i + 1);
        }
        // The star is chopped before this test, so "4*" still reads as text number 4. A caption
        // made only of digits would always be taken as a text number.
        bool numero = false;
        const int n = p.toInt(&numero);
        l.legendes << (numero ? Texte(n) : p);
    }
    return l;
}

// One question window: how it is opened, how it is reached, and the rows that drive each question
// and variant.
struct Membre {
    const char* nom;
    // Pointer to the image on Vestramo whose click opens this window; it is handed to the
    // fixture's ouvrir.
    forms::Image Vestramo::*pointChaud;
    // Plain function pointer that returns the window as its common base, so members of different
    // window types can share one table.
    installation::FormulaireQuestions& (*fenetre)();
    int variantesDerniere;                           // variants of the last question
    std::vector<std::vector<const char*>> questions; // per question, its variants' rows
    std::vector<const char*> lignesVariante1;        // explanation lines, all variants 1
};

// One instantiation per window type gives a function with the same signature for every member,
// which is what the fenetre field needs.
template <class W> installation::FormulaireQuestions& de() {
    return forms::form<W>();
}

// Seven members. Combined with variants 1 to 3 they give 21 cases. When a member's last question
// has fewer rows, variantesDerniere says how many rows it has, as PaluDeshydrateur's 2.
const Membre kMembres[] = {
    {"PaluVem",
     &Vestramo::ImClicVem,
     &de<installation::PaluVem>,
     3,
     {{"34|2|35|4*|36", "39|4*|14|80|40",
       "Vanne de tirage au vide|Contrôleur de pression|Vanne à pression constante|Régulateur de débit|4*"},
      {"67|68*|69|70|71",
       "71|70|Fermer le circuit quand le voyant bulle|68*|Fermer le circuit si le détendeur débite trop de "
       "liquide",
       "68*|Fermer le circuit si le détendeur débite trop de liquide|Sur cette installation qui est équipée "
       "d'une bouteille "
       "anti-coup, la VEM a un rôle superflu.|Fermer le circuit quand le voyant bulle|Réguler la pression "
       "pour éviter les "
       "coups de bélier"},
      {"77|78|74*|75|76",
       "C'est à éviter, la température de la chambre froide est trop froide et son mécanisme en "
       "souffrirait.|L'idéal est "
       "de la placer juste à la sortie de la bouteille liquide pour bien vider le déshydrateur en fin de "
       "cycle.|75|78|74*",
       "L'emplacement de la vanne dépend du type d'installation, sur les meubles des surfaces de ventes elle "
       "doit être "
       "placée près du détendeur.|74*|C'est à éviter, la température de la chambre froide est trop froide et "
       "son mécanisme "
       "en souffrirait.|L'idéal est de la placer juste à la sortie de la bouteille liquide pour bien vider "
       "le déshydrateur "
       "en fin de cycle.|Oui, mais à condition d'utiliser une bobine 24 volts."},
      {"119|120|121|118*|117", "La BP et la HP vont chuter*|102|119|120|121",
       "120|121|L'évaporateur ne sera plus alimenté.*|102|L'évaporateur va givrer davantage"}},
     {"Elle ferme pendant l'arrêt du compresseur pour éviter ",
      "que l'évaporateur ne se remplisse de liquide",
      "Il est conseillé de l'installer près de l'évaporateur tout ",
      "en respectant une distance minimum de 30 cm entre la ", "vanne et le détendeur",
      "Si la bobine grille la BP chute et le pressostat BP arrête", "le compresseur."}},
    {"PaluCondenseur",
     &Vestramo::ImClicCond,
     &de<installation::PaluCondenseur>,
     3,
     {{"147|146|11|145|144*", "11|144*|146|147|145", "144*|11|147|145|146"},
      {"148|149*|150*|151|152", "152|150*|148|151|149*", "149*|151|152|148|150*"},
      {"155*|156|157*|158|159", "157*|160|162|161|163*", "156|155*|163*|160|161"}},
     {"Evacue la chaleur de compression et celle prise", "dans la chambre froide, tout en condensant les ",
      "vapeurs refoulées par le compresseur.", "Il doit être exempt de poussières et installé dans",
      "un endroit bien aéré, de préférence à un niveau ", "supérieur à la bouteille"}},
    {"PaluDeshydrateur",
     &Vestramo::ImClikDeshy,
     &de<installation::PaluDeshydrateur>,
     2,
     {{"4|34|35|36*|2", "36*|37|14|39|40",
       "Contrôleur de debit|Vanne à passage droit|36*|Detecteur de fuites|35"},
      {"41|43|44|45|352*", "45|352*|42|16|44", "16|43|70|352*|42"},
      {"63|56*|49|60|47*", "353*|354|56*|355|60", "358|353*|355|356*|357"},
      {"360|362|364|359*|361*", "362|363*|366*|365|367"}},
     {"Le déshydrateur filtre le fluide frigorigène, absorbe",
      "l’humidité et les éventuelles molécules d’acide en", "circulation.",
      "Le déshydrateur doit s’installer sur la ligne liquide, avant",
      "la v.e.m.  La position idéale du déshydrateur est verticale,",
      "avec circulation du fluide du haut vers le bas.",
      "Le fait de laisser les tuyauteries ouvertes pendant le",
      "montage contribue à l’accumulation d’impuretés à",
      "l’intérieur du circuit et au bouchage du filtre déshydrateur",
      "au cours des premières périodes de fonctionnement.",
      "Lors d’une réparation nécessitant la récupération du",
      "fluide, si le fluide peut être réutilisé, il doit suivre une",
      "opération de recyclage avant d’être rechargé dans le", "circuit."}},
    {"PaluVoyLiquide",
     &Vestramo::Image1,
     &de<installation::PaluVoyLiquide>,
     3,
     {{"2*|4|34|35|36", "40|2*|81|38|39", "39|40|2*|81|34"},
      {"84|85|86|89*|83", "87|88|83|84|89*", "89*|87|88|85|86"},
      {"95|91*|92|93|94", "94|96|91*|369|93", "369|370|92|91*|96"},
      {"98|99|100|102|101*", "371*|103|104|372|98", "103|373*|99|100|102"},
      {"127|128|124*|125|126", "378|125|126|376*|377", "377|378|127|128|376*"}},
     {"Indique l'état du fluide à l'endroit où il est placé.",
      "La présence d'humidité dans le circuit est indiquée", "par la couleur de la pastille centrale.",
      "Si le détendeur est bouché le voyant ne bulle pas.",
      "Une température de refoulement supérieure à 90°C ",
      "contribue à la détérioration de l'huile et fonce sa", "couleur."}},
    {"PaluPressHuil",
     &Vestramo::Image11,
     &de<installation::PaluPressHuil>,
     3,
     {{"Pressostat à zone neutre.|4|10|11|12*", "13|14|Pressostat à zone neutre.|12*|4",
       "12*|Contrôleur de pression|13|Thermostat différentiel|14"},
      {"15|16|17*|18|19",
       "Contrôler la température de l'huile|17*|15|Surveiller la rotation de la pompe à huile.|16",
       "19|Contrôler la température de l'huile|Signaler le manque d'huile|17*|18"},
      {"24|25|21|22|23*", "22|23*|La pression des pressostats et celle de la pompe|Les fuites d'huile.|21",
       "Les fuites d'huile.|24|25|23*|La pression des pressostats et celle de la pompe"},
      {"31*|32|33|29|30",
       "29|30|31*|C'est en fonction de l'huile, pour l'huile ester on le règle à 2 bar.|Ce pressostat "
       "est reglé d'usine, on n'y touche pas.",
       "C'est en fonction de l'huile, pour l'huile ester on le regle à 2 bar.|Ce pressostat est reglé "
       "d'usine, on n'y "
       "touche pas.|Le réglage doit être fait de sorte qu'il coupe le moins possible.|33|31*"},
      {"138*|D'un déshydrateur saturé.|141*|143|D'un débit trop important au détendeur",
       "D'une mauvaise condensation|D'une mauvaise ventilation du pressostat|139*|De l'acidité de "
       "l'huile|140*",
       "143|142*|D'une surchauffe à l'aspiration trop importante.|D'un excès de charge en fluide "
       "frigorigène.|Du non "
       "fonctionnement de la résistance de carter pendant les arrêts du compresseur.*"}},
     {"Arrête le compresseur s'il manque de lubrification",
      "Contrôle la différence de pression entre le refoulement", "de la pompe et le carter",
      "Sauf indication différente du fabricant du compresseur",
      "il doit couper pour tout delta P inférieur à 1 BAR",
      "Si le pressostat différentiel coupe cela peut provenir ...",
      "D'une fuite dans le circuit de refoulement de la pompe.",
      "De la présence de fluide frigorigène dans le carter."}},
    {"PaluCompresseur",
     &Vestramo::ImCompresseur,
     &de<installation::PaluCompresseur>,
     3,
     {{"167|165*|168|166|169", "172|168|171*|170|173", "173|169|172|165*|167"},
      {"174*|175|176|177|178", "175|176|179|178|174*", "178|174*|177|179|176"},
      {"182*|183*|184*|185|186", "189*|187|182*|188|183*", "185|184*|186|187|188"},
      {"193|194|195*|196|197", "195*|193|196|194|197", "194|193|196|195*|197"}},
     {"Aspire les vapeurs froides de l'évaporateur et les",
      "comprime afin de les condenser à une température", "plus élevée.",
      "Ce compresseur doit s'installer avec des pressostats",
      "de sécurité HP et BP raccordés sur la tête de culasse.",
      "Il se fixe sur des silentblocs et, un éliminateur de", "vibrations sur l'aspiration est recommandé. ",
      "Le niveau d'huile normal est le milieu du voyant.",
      "Le refroidissement est assuré par la circulation ", "autour du moteur des vapeurs froides venant de ",
      "l’évaporateur."}},
    {"PaluBoutAntCoup",
     &Vestramo::Image7,
     &de<installation::PaluBoutAntCoup>,
     3,
     {{"200|14|168|199*|201", "202|14|199*|37|173", "227|169|38|200|199*"},
      {"204|205|206*|208|210", "218|216|217|207*|212", "235*|223|224|228|222"},
      {"214*|219*|229|230|211", "231|220*|232|225*|233", "213*|234|204|210|226*"}},
     {"La bouteille anti-coups de liquide est utilisée sur les installations ", "à détente directe.",
      "La bouteille anti-coups ne doit pas comporter d’isolation ", "thermique.",
      "L’utilisation de la bouteille anti-coups est fortement conseillée ",
      "avec les installations à inversion de cycle."}},
};

// The printed lines that stand under a visible box, label or button (they would be hidden).
QStringList lignesCachees(installation::FormulaireQuestions& w) {
    // Each entry is "text / control name". A line lying under two controls gives two entries.
    QStringList r;
    std::vector<forms::Control*> dessus;
    for (forms::Control* c : w.controls())
        if (c->Visible() && c != &w.Image && !(c == &w.Label1 && w.Label1.Caption().isEmpty()))
            dessus.push_back(c);
    for (const forms::SurfaceItem& i : w.items()) {
        if (i.kind != forms::SurfaceItem::Text || i.text.trimmed().isEmpty()) continue;
        // Width is measured on the trimmed text, so trailing spaces alone do not count as an
        // overlap.
        const QRectF ligne(i.x, i.y, w.TextWidth(i.text.trimmed()), w.TextHeight(i.text));
        for (forms::Control* c : dessus)
            if (ligne.intersects(QRectF(c->Left(), c->Top(), c->Width(), c->Height())))
                r << i.text + QStringLiteral(" / ") + c->Name();
    }
    return r;
}

// The visible controls that run past the window's right or bottom edge (their captions cut off).
QStringList debordements(installation::FormulaireQuestions& w) {
    // Names of visible controls whose right or bottom edge passes the scale area.
    QStringList r;
    for (forms::Control* c : w.controls())
        if (c->Visible() &&
            (c->Left() + c->Width() > w.ScaleWidth() + 0.5 || c->Top() + c->Height() > w.ScaleHeight() + 0.5))
            r << c->Name();
    return r;
}

// With QUESTIONS_SCREENS set to a folder, each window is saved there at each question.
void photo(installation::FormulaireQuestions& w, const QString& nom) {
    const QByteArray dossier = qgetenv("QUESTIONS_SCREENS");
    // Without the variable, or with it empty, nothing is written and the test runs unchanged.
    if (dossier.isEmpty()) return;
    // mkpath creates any missing parent folders and succeeds if the folder already exists.
    QDir().mkpath(QString::fromLocal8Bit(dossier));
    const QDir d(QString::fromLocal8Bit(dossier));
    pixels::grab(w).save(d.filePath(nom + QStringLiteral(".png")));
    // The whole screen once per window, to see it placed on the main window.
    if (nom.endsWith(QStringLiteral("_v1_q1")))
        if (QScreen* ecran = QGuiApplication::primaryScreen()) {
            // The display server paints in its own time: give it a moment (screenshots only).
            for (int i = 0; i < 20; ++i) {
                QCoreApplication::processEvents();
                QThread::msleep(25);
            }
            // Window id 0 grabs the whole primary screen, not only the question window.
            ecran->grabWindow(0).save(d.filePath(nom + QStringLiteral("_ecran.png")));
        }
}

// Lets GoogleTest print a member by its name in test output instead of dumping its bytes.
void PrintTo(const Membre& m, std::ostream* os) {
    *os << m.nom;
}

// Each case is one member paired with one variant number.
struct Banks : QuestionsTest, ::testing::WithParamInterface<std::tuple<Membre, int>> {};

TEST_P(Banks, EachVariantShowsItsCaptionsAndItsRightBoxesEarnFullMarks) {
    const Membre& m = std::get<0>(GetParam());
    const int v = std::get<1>(GetParam());
    {
        // One random draw per question, all of them the fixture's draw for v, so every question in
        // the series shows variant v.
        ft::fixRandom(std::vector<double>(m.questions.size(), variante(v)));
        ouvrir(m.pointChaud, [&] {
            auto& w = m.fenetre();
            ASSERT_TRUE(w.Visible());
            EXPECT_EQ(w.Caption(), QStringLiteral("De quoi s'agit-il ?"));
            // At the bottom right of the main window, above its status band.
            auto& p = main();
            EXPECT_NEAR(w.Top() + w.Height(), p.Top() + p.Height() - p.Shape1.Height() - 100, 1);
            EXPECT_NEAR(w.Left() + w.Width(), p.Left() + p.Width() - 60, 1);
            // While a question window is open, the main window is disabled.
            EXPECT_FALSE(p.Enabled());
            EXPECT_FALSE(p.Label3.Visible());
            int possible = 0;
            for (std::size_t k = 0; k < m.questions.size(); ++k) {
                const auto& rows = m.questions[k];
                // The last question is clamped to the variants it has. For example
                // PaluDeshydrateur with v = 3 uses variant 2 of its last question, which is row
                // index 1.
                const int vk = k + 1 == m.questions.size() ? std::min(v, m.variantesDerniere) : v;
                const Ligne l = lire(rows[static_cast<std::size_t>(vk - 1)]);
                // Before each answer, the boxes must carry the row's captions, no printed line may
                // lie under a control, and no control may run off the window.
                EXPECT_EQ(legendes(w), l.legendes) << "question " << k + 1;
                EXPECT_EQ(lignesCachees(w), QStringList()) << "question " << k + 1;
                EXPECT_EQ(debordements(w), QStringList()) << "question " << k + 1;
                photo(w, QStringLiteral("%1_v%2_q%3").arg(QString::fromUtf8(m.nom)).arg(v).arg(k + 1));
                // The fixture ticks only the right boxes and confirms. A full answer must give the
                // laughing face and no answer box.
                const Verdict r = repondre(w, l.justes);
                EXPECT_EQ(r.face, QStringLiteral("rire")) << "question " << k + 1;
                EXPECT_FALSE(r.boite) << r.texte.toStdString();
                // Ten points per right box. For example PaluCondenseur's second question has two
                // starred boxes, so it is worth 20.
                EXPECT_EQ(r.points, 10 * int(l.justes.size()));
                possible += 10 * int(l.justes.size());
            }
            // The running total across the series, so PaluVem variant 1, with four single-answer
            // questions, expects 40.
            EXPECT_EQ(e().Utilisateur.PossibleVestramo, possible);
            EXPECT_EQ(e().SeriesRestantes, 9);
            EXPECT_TRUE(w.B_Suite.Enabled());
            EXPECT_FALSE(w.B_OK.Enabled());
            EXPECT_EQ(w.Label2.Caption(), QStringLiteral(" PARFAIT, continuez..."));
            // At the end of the series every box is disabled, so the answer can no longer change.
            for (auto* c : w.cases())
                EXPECT_FALSE(c->Enabled());
            EXPECT_EQ(lignesCachees(w), QStringList()) << "end";
            photo(w, QStringLiteral("%1_v%2_fin").arg(QString::fromUtf8(m.nom)).arg(v));
            // The explanation lines are compared only in variant 1, in order and exactly, trailing
            // spaces included.
            if (v == 1) {
                QStringList attendues;
                for (const char* t : m.lignesVariante1)
                    attendues << QString::fromUtf8(t);
                EXPECT_EQ(w.printedTexts(), attendues);
            }
        });
    }
}

// Case names join the member's name and the variant, as "PaluVem_variant2", so each of the 21
// cases can be filtered by name.
INSTANTIATE_TEST_SUITE_P(Members, Banks,
                         ::testing::Combine(::testing::ValuesIn(kMembres), ::testing::Values(1, 2, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nom) + "_variant" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
