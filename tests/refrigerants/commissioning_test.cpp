// The commissioning's judging, as the trainee meets it: every entry of every list that a step can
// show, its response and points; the four accepted orders; the one-point tasks.
#include "refrigerants/practical/commissioning.h"
#include "support/practicalanswers.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <span>

using namespace refrigerants::practical;

namespace {

// One row of the judging a trainee should meet: for a step, a list and a task, the kind of reply,
// the points and the verdict line. Several rows can match one step, list and task. The main test
// takes an Accepted row over the others, and pairs a OnePoint row with the Notice row of the same
// step and task.
struct Expected {
    // Step number from 1 to 14, matched against the keys of kListsOfStep.
    int step;
    // Matching splits on single spaces and looks for the exact list name. For example, "5a 5b"
    // matches lists 5a and 5b but not 5c.
    const char* list; // space-separated; "*": every list of the step that offers the task
    // Compared exactly, as UTF-8, with the tasks tasksOf returns, so accents count. "Essai de
    // resistance à la pression" without the accent is a task of its own, offered in list 6b.
    const char* task;
    Reply kind;
    // Signed: -1 is a lost point, 0 is neither gained nor lost.
    int points;
    // Only the text after the last carriage return of a response is compared with this, through
    // lastLine.
    const char* lastLine; // the verdict (a notice: its whole text)
};

// The responses as the exercise states them. "Réglage des pressostats" at step 6 answers like
// "Régler les pressostats" there (it had no response).
const std::vector<Expected> kExpected = {
    {1, "1", "Lire le dossier de l'installation", Reply::Accepted, 10, "Vous gagnez 10 point."},
    {2, "2", "Vérifier la conformité du matériel installé", Reply::Accepted, 10, "Vous gagnez 10 point."},
    {3, "3", "Essai d'étanchéité", Reply::Accepted, 10, "Vous gagnez 10 point."},
    {3, "3", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 5,
     "Mais il y avait plus opportun. Vous gagnez 5 point."},
    {4, "4a", "Essai d'étanchéité", Reply::Accepted, 10, "Vous gagnez 10 point."},
    {4, "4b", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 10,
     "Vous gagnez 10 point."},
    {4, "4b", "Tirage au vide", Reply::Accepted, 10, "Vous gagnez 10 point."},
    {5, "5a", "Tirage au vide", Reply::Accepted, 10, "Vous gagnez 10 point."},
    {5, "5b", "Tirage au vide", Reply::Accepted, 10, "Vous gagnez 10 point."},
    {5, "5c", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 10,
     "Vous gagnez 10 points."},
    {5, "5c", "Charger l'installation en fluide", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {5, "5c", "Pré charge de sécurité", Reply::Accepted, 5, "Vous gagnez 5 points."},
    {6, "6b", "Charger l'installation en fluide", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {6, "6c", "Charger l'installation en fluide", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {6, "6a", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 10,
     "Vous gagnez 10 points."},
    {7, "7a", "Prérégler les appareils de sécurité et de régulation", Reply::Accepted, 10,
     "Vous gagnez 10 points."},
    {7, "7b", "Prérégler les appareils de sécurité et de régulation", Reply::Accepted, 10,
     "Vous gagnez 10 points."},
    {8, "8", "Mettre l'installation en fonctionnement", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {9, "9", "Compléter la charge en fluide", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {10, "10", "Tester le fonctionnement de toutes les sécurités", Reply::Accepted, 10,
     "Vous gagnez 10 points."},
    {11, "11", "Affiner tous les réglages", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {12, "12", "Réaliser toutes les mesures", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {13, "13", "Rédiger le rapport de mise en service", Reply::Accepted, 10, "Vous gagnez 10 points."},
    {14, "14", "Informer l'utilisateur sur le mode d'emploi de l'installation", Reply::Accepted, 10,
     "Vous gagnez 10 points."},
    {1, "*", "Essai de résistance à la pression", Reply::Refused, -1, "Vous perdez 1 point."},
    {1, "*", "Essai d'étanchéité", Reply::Refused, 0, "Vous gagnez 0 point."},
    {1, "*", "Tirage au vide", Reply::Refused, -1, "Vous perdez 1 point."},
    {1, "*", "Charger l'installation en fluide", Reply::Refused, -1, "Vous perdez 1 point."},
    {1, "*", "Réglage des pressostats", Reply::Refused, 0, "Vous gagnez 0 point."},
    {1, "*", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {1, "*", "Régler le détendeur", Reply::Refused, -1, "Pas de chance, vous perdez 1 point."},
    {2, "*", "Essai de résistance à la pression", Reply::Refused, 0, "Vous gagnez 0 point."},
    {2, "*", "Essai d'étanchéité", Reply::Refused, -1, "Vous perdez 1 points."},
    {2, "*", "Tirage au vide", Reply::Refused, -1, "Vous perdez 1 point."},
    {2, "*", "Charger l'installation en fluide", Reply::Refused, -1, "Vous perdez 1 point."},
    {2, "*", "Réglage des pressostats", Reply::Refused, 0, "Vous gagnez 0 point."},
    {2, "*", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {2, "*", "Régler le détendeur", Reply::Refused, -1, "Pas de chance, vous perdez 1 point."},
    {3, "*", "Tirage au vide", Reply::Refused, -1, "Vous perdez 1 point."},
    {3, "*", "Charger l'installation en fluide", Reply::Refused, -1, "Vous perdez 1 point."},
    {3, "*", "Réglage des pressostats", Reply::Refused, 0, "Vous gagnez 0 point."},
    {3, "*", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {3, "*", "Régler le détendeur", Reply::Refused, -1, "Pas de chance, vous perdez 1 point."},
    {3, "*", "Remplacer le déshydrateur", Reply::Refused, -1, "Pas de chance, vous perdez 1 point."},
    {4, "4a", "Tirage au vide", Reply::Refused, -1, "Vous perdez 1 point."},
    {4, "*", "Pré charge de sécurité", Reply::Refused, -1, "Vous perdez 1 point."},
    {4, "*", "Charger l'installation en fluide", Reply::Refused, -1, "Vous perdez 1 point."},
    {4, "*", "Réglage des pressostats", Reply::Refused, 0, "Vous gagnez 0 point."},
    {4, "*", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {4, "*", "Régler le détendeur", Reply::Refused, -1, "Pas de chance, vous perdez 1 point."},
    {4, "*", "Remplacer le déshydrateur", Reply::Refused, -1, "Pas de chance, vous perdez 1 point."},
    {5, "5a 5b", "Charger l'installation en fluide", Reply::Refused, -1, "Vous perdez 1 point."},
    {5, "5a 5b", "Pré charge de sécurité", Reply::Refused, -1, "Vous perdez 1 point."},
    {5, "*", "Réglage des pressostats", Reply::Refused, 0, "Vous gagnez 0 point."},
    {5, "*", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {5, "*", "Régler le détendeur", Reply::Refused, -1, "Vous perdez 1 point."},
    {5, "*", "Remplacer le déshydrateur", Reply::Refused, -1, "Vous perdez 1 point."},
    {5, "5a", "Mettre en route le compresseur", Reply::Refused, -1, "Vous perdez 1 point."},
    {5, "5b", "Mesurer le débit d'air au condenseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {5, "5c", "Montage des manomètres", Reply::Refused, 0, "Vous gagnez 0 points."},
    {6, "*", "Régler le thermostat", Reply::Refused, 0, "Vous gagnez 0 points."},
    {6, "*", "Régler les pressostats", Reply::Refused, 0, "Vous gagnez 0 point."},
    {6, "*", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {6, "*", "Régler le détendeur", Reply::Refused, -1, "Vous perdez 1 point."},
    {6, "*", "Contrôler le débit d'air de l'évaporateur", Reply::Refused, -1, "Vous perdez 1 point."},
    {6, "*", "Mettre en route le compresseur", Reply::Refused, -1, "Vous perdez 1 point."},
    {6, "*", "Mesurer l'intensité", Reply::Refused, -1, "Vous perdez 1 point."},
    {6, "*", "Remplacer le déshydrateur", Reply::Refused, -1, "Vous perdez 1 point."},
    {6, "*", "Montage des manomètres", Reply::Refused, 0, "Vous gagnez 0 points."},
    {6, "6b", "Essai de resistance à la pression", Reply::Refused, -1, "Vous perdez 1 point."},
    {7, "*", "Démonter les manomètres", Reply::Refused, 0, "Vous gagnez 0 points."},
    {7, "*", "Essai de résistance à la pression", Reply::Refused, -1, "Vous perdez 1 point."},
    {7, "*", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {7, "*", "Régler le détendeur", Reply::Refused, -1, "Vous perdez 1 point."},
    {7, "*", "Remplacer le déshydrateur", Reply::Refused, -1, "Vous perdez 1 point."},
    {7, "*", "Contrôler le débit d'air de l'évaporateur", Reply::Refused, -1, "Vous perdez 1 point."},
    {7, "*", "Mettre en route le compresseur", Reply::Refused, -1, "Vous perdez 1 point."},
    {7, "*", "Mesurer l'intensité", Reply::Refused, -1, "Vous perdez 1 point."},
    {7, "*", "Mettre l'installation en fonctionnement", Reply::Refused, 0, "Vous gagnez 0 points."},
    {7, "*", "Régler le différentiel du pressostat BP", Reply::Refused, 0, "Vous gagnez 0 point."},
    {8, "*", "Démonter les manomètres", Reply::Refused, 0, "Vous gagnez 0 points."},
    {8, "*", "Essai de résistance à la pression", Reply::Refused, -1, "Vous perdez 1 point."},
    {8, "*", "Compléter la charge en fluide", Reply::Refused, -1, "Vous perdez 1 point."},
    {8, "*", "Régler le détendeur", Reply::Refused, -1, "Vous perdez 1 point."},
    {8, "*", "Affiner tous les réglages", Reply::Refused, -1, "Vous perdez 1 point."},
    {8, "*", "Contrôler le débit d'air de l'évaporateur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {8, "*", "Mettre en route le compresseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {9, "*", "Démonter les manomètres", Reply::Refused, 0, "Vous gagnez 0 points."},
    {9, "*", "Mesurer l'intensité au moteur du compresseur", Reply::Refused, 0, "Vous gagnez 0 points."},
    {9, "*", "Purger les incondensables", Reply::Refused, -1, "Vous perdez 1 point."},
    {9, "*", "Régler le détendeur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {9, "*", "Affiner tous les réglages", Reply::Refused, 0, "Vous gagnez 0 point."},
    {9, "*", "Prérégler le pressostat HP", Reply::Refused, -1, "Vous perdez 1 point."},
    {9, "*", "Contrôler le débit d'air de l'évaporateur", Reply::OnePoint, 1, "Vous gagnez 1 point."},
    {9, "*", "Contrôler le débit d'air de l'évaporateur", Reply::Notice, 0,
     "Vous avez déjà donné cette réponse."},
    {10, "*", "Démonter les manomètres", Reply::Refused, 0, "Vous gagnez 0 points."},
    {10, "*", "Dégivrer l'évaporateur", Reply::Refused, 0, "Vous gagnez 0 points."},
    {10, "*", "Purger les incondensables", Reply::Refused, -1, "Vous perdez 1 point."},
    {10, "*", "Vérifier la tension d'alimentation du compresseur", Reply::Refused, -1,
     "Vous perdez 1 point."},
    {10, "*", "Rédaction du rapport de mise en service", Reply::Refused, 0, "Vous gagnez 0 point."},
    {10, "*", "Peindre les tuyauteries", Reply::Refused, -1, "Vous perdez 1 point."},
    {10, "*", "Prérégler le pressostat HP", Reply::Refused, -1, "Vous perdez 1 point."},
    {11, "*", "Remplacer l'huile du compresseur", Reply::Refused, -1, "Vous perdez 1 point."},
    {11, "*", "Mesurer la surchauffe du liquide", Reply::Refused, -1, "Vous perdez 1 point."},
    {11, "*", "Chasser les incondensables", Reply::Refused, -1, "Vous perdez 1 point."},
    {11, "*", "Faire un test d'acidité", Reply::Refused, 0, "Vous gagnez 0 point."},
    {11, "*", "Rédiger le rapport de mise en service", Reply::Refused, 0, "Vous gagnez 0 point."},
    {11, "*", "Nettoyer le condenseur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {11, "*", "Mesurer la vitesse du fluide", Reply::Refused, -1, "Vous perdez 1 point."},
    {12, "*", "Informer le client sur le mode d'emploi de l'installation", Reply::Refused, 0,
     "Vous gagnez 0 point."},
    {12, "*", "Rédiger le rapport de mise en service", Reply::Refused, 0, "Vous gagnez 0 point."},
    {12, "*", "Ranger les outils", Reply::Refused, 0, "Vous gagnez 0 point."},
    {12, "*", "Faire un test d'acidité", Reply::Refused, 0, "Vous gagnez 0 point."},
    {12, "*", "Remplacer le déshydrateur", Reply::Refused, 0, "Vous gagnez 0 point."},
    {12, "*", "Nettoyer le chantier", Reply::Refused, 0, "Vous gagnez 0 point."},
    {12, "*", "Vérifier que le voyant bulle", Reply::Refused, -1, "Vous perdez 1 point."},
    {13, "*", "Remplacer le filtre d'aspiration", Reply::Refused, -1, "Vous perdez 1 point."},
    {13, "*", "Nettoyer le chantier", Reply::Refused, 0, "Vous gagnez 0 point."},
    {13, "*", "Vérifier que le voyant bulle", Reply::Refused, -1, "Vous perdez 1 point."},
    {13, "*", "Faire signer la fiche de travail au client", Reply::Refused, 0, "Vous gagnez 0 point."},
    {13, "*", "Démonter les manomètres", Reply::Refused, 0, "Vous gagnez 0 point."},
    {13, "*", "Ranger les outils", Reply::Refused, 0, "Vous gagnez 0 point."},
    {14, "*", "Coller l'étiquette indiquant la charge de fluide", Reply::OnePoint, 1, "Vous gagnez 1 point."},
    {14, "*", "Coller l'étiquette indiquant la charge de fluide", Reply::Notice, 0,
     "Vous avez déjà choisi cette réponse."},
    {14, "*", "Vérifier le déclenchement de la soupape de sécurité", Reply::Refused, -1,
     "Vous perdez 1 point."},
    {14, "*", "Tester le fonctionnement de l'arrêt d'urgence", Reply::Refused, -1, "Vous perdez 1 point."},
    {14, "*", "Ranger les outils", Reply::Refused, 0, "Vous gagnez 0 point."},
    {14, "*", "Vérifier la surchauffe", Reply::Refused, -1, "Vous perdez 1 point."},
    {6, "6b", "Réglage des pressostats", Reply::Refused, 0, "Vous gagnez 0 point."},
};

// The lists each step can show, whatever the branch taken before.
const std::map<int, std::vector<QString>> kListsOfStep = {{1, {"1"}},
                                                          {2, {"2"}},
                                                          {3, {"3"}},
                                                          {4, {"4a", "4b"}},
                                                          {5, {"5a", "5b", "5c"}},
                                                          {6, {"6a", "6b", "6c"}},
                                                          {7, {"7a", "7b"}},
                                                          {8, {"8"}},
                                                          {9, {"9"}},
                                                          {10, {"10"}},
                                                          {11, {"11"}},
                                                          {12, {"12"}},
                                                          {13, {"13"}},
                                                          {14, {"14"}}};

// Gives the part after the last '\r', the line where a response carries its verdict. Text with no
// '\r', such as a notice, comes back whole. Text ending in '\r' gives an empty string.
QString lastLine(const QString& text) {
    return text.split(u'\r').last();
}

} // namespace

// For every list a step can show, asks respond about every task that list offers, first as not yet
// given and then as given. The answer must match the table row chosen for that step, list and
// task.
TEST(Commissioning, EveryEntryOfEveryListAtEveryStepHasItsResponse) {
    // Counts the tasks checked, so an empty kListsOfStep or empty task lists cannot let the test
    // pass with nothing compared.
    int checked = 0;
    for (const auto& [step, lists] : kListsOfStep) {
        for (const QString& list : lists) {
            const QStringList tasks = tasksOf(list);
            // A list with no tasks stops the whole test here.
            ASSERT_FALSE(tasks.isEmpty()) << list.toStdString();
            for (const QString& task : tasks) {
                // Each failure below is labelled with its step, list and task; arg(list, task)
                // fills %2 and %3 in one call.
                SCOPED_TRACE(QString("step %1, list %2, %3").arg(step).arg(list, task).toStdString());
                std::vector<const Expected*> rows;
                // Gathers, in table order, every row of this step with exactly this task whose
                // list is "*" or names this list.
                for (const Expected& e : kExpected)
                    if (e.step == step && task == QString::fromUtf8(e.task) &&
                        (QLatin1String(e.list) == QLatin1String("*") ||
                         QString::fromLatin1(e.list).split(u' ').contains(list)))
                        rows.push_back(&e);
                // Each task a list offers needs at least one row. The first one without a row ends
                // the test.
                ASSERT_FALSE(rows.empty()) << "no response expected";
                // Where an acceptance holds in this list, it wins over the step's general refusal.
                const Expected* want = rows.front();
                // The last Accepted row among the matches is taken; without one, the first match
                // stays. For "Contrôler le débit d'air de l'évaporateur" at step 9 the matches are
                // the OnePoint row, then the Notice row, so the OnePoint row is expected first.
                for (const Expected* e : rows)
                    if (e->kind == Reply::Accepted) want = e;
                // Only a OnePoint task should answer differently once given. Every other kind is
                // expected to give the same reply, points and verdict both times.
                for (bool given : {false, true}) {
                    // respond is called directly with the step, list, task and the given flag,
                    // with no Commissioning object.
                    const Response r = respond(step, list, task, given);
                    Reply kind = want->kind;
                    int points = want->points;
                    QString line = QString::fromUtf8(want->lastLine);
                    // A OnePoint task already given expects its Notice row instead, with 0 points.
                    // At step 9 the line is "Vous avez déjà donné cette réponse." and at step 14
                    // "Vous avez déjà choisi cette réponse.".
                    if (kind == Reply::OnePoint && given) {
                        const auto notice = std::find_if(rows.begin(), rows.end(),
                                                         [](auto* e) { return e->kind == Reply::Notice; });
                        // A OnePoint row needs a Notice row for the same step and task, or this
                        // task's check stops here.
                        ASSERT_NE(notice, rows.end());
                        // The comma operator sets all three expectations in one statement.
                        kind = Reply::Notice, points = 0, line = QString::fromUtf8((*notice)->lastLine);
                    }
                    EXPECT_EQ(r.kind, kind);
                    EXPECT_EQ(r.points, points);
                    // Only the verdict line is compared here; ResponseTextsAreShownExactly
                    // compares whole texts.
                    EXPECT_EQ(lastLine(r.text), line);
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// The texts exactly as shown, slips, blanks and line breaks kept.
TEST(Commissioning, ResponseTextsAreShownExactly) {
    // A step, list and task with the whole text respond must return for it, '\r' separating the
    // lines.
    struct Case {
        int step;
        const char* list;
        const char* task;
        const char* text;
    };
    // A blank line is one more '\r'. For example, step 3's "Bonne initiative." is followed by
    // three '\r' before the verdict, so lastLine still finds the verdict after them. Spaces before
    // a '\r' are part of the expected text.
    const Case cases[] = {
        {1, "1", "Lire le dossier de l'installation",
         "Vous avez raison, c'est la première chose à faire.\rIl faut tout savoir sur l'installation pour "
         "réussir sa mise en service.\r\rVous gagnez 10 point."},
        {3, "3", "Essai d'étanchéité", "Bonne initiative.\r\r\rVous gagnez 10 point."},
        {3, "3", "Vérifier les connexions électriques et les sécurités",
         "OUI bonne initiative ! \rSans oublier de vérifier que les dispositifs de sécurité arrêtent le "
         "compresseur.\r\rMais il y avait plus opportun. Vous gagnez 5 point."},
        {2, "2", "Essai d'étanchéité",
         "Essayons de ne pas brûler les étapes. Si un composant n'est pas conforme il vaut mieux le "
         "remplacer "
         "maintenant.\r\rVous perdez 1 points."},
        {1, "1", "Essai de résistance à la pression",
         "Selon la norme EN378, l'essai de résistance à la pression est requis pour les équipements de "
         "catégorie II ou plus.\r\rCette installation est, tout au plus, de catégorie I.\r\rVous perdez 1 "
         "point."},
        {5, "5a", "Remplacer le déshydrateur", "Déjà? Il n'a pas encore servi … \r\rVous perdez 1 point."},
        {12, "12", "Rédiger le rapport de mise en service",
         "Pour le moment vous maquez d'informations.\r\rVous gagnez 0 point."},
        {9, "9", "Contrôler le débit d'air de l'évaporateur",
         "C'est une bonne idée.\r\rVous gagnez 1 point."},
    };
    // Every case is asked with given false, and the texts are compared whole, not only their last
    // line.
    for (const Case& c : cases)
        EXPECT_EQ(respond(c.step, c.list, QString::fromUtf8(c.task), false).text, QString::fromUtf8(c.text))
            << c.step << " " << c.task;
}

// The same task answers differently by step.
TEST(Commissioning, TheSameTaskAnswersByStep) {
    // The same task is looked up in each step's own rows: -1 at steps 6 and 7, 0 at step 8, and
    // the one-point task at step 9.
    const QString debit = QString::fromUtf8("Contrôler le débit d'air de l'évaporateur");
    EXPECT_EQ(respond(6, "6a", debit, false).points, -1);
    EXPECT_EQ(respond(7, "7a", debit, false).points, -1);
    EXPECT_EQ(respond(8, "8", debit, false).points, 0);
    // At step 9 this is the OnePoint task; with given false it earns 1 point, since respond keeps
    // no record between calls.
    EXPECT_EQ(respond(9, "9", debit, false).points, 1);
    const QString essai = QString::fromUtf8("Essai de résistance à la pression");
    // Worth -1 at step 1 but 0 at step 2, following each step's "*" rows.
    EXPECT_EQ(respond(1, "1", essai, false).points, -1);
    EXPECT_EQ(respond(2, "2", essai, false).points, 0);
    EXPECT_EQ(respond(7, "7a", essai, false).points, -1);
    EXPECT_EQ(respond(8, "8", essai, false).points, -1);
    // The unaccented spelling is a separate task, refused for -1 in list 6b.
    EXPECT_EQ(respond(6, "6b", QString::fromUtf8("Essai de resistance à la pression"), false).points, -1);
    // Nothing answers a task that no list of the step offers.
    EXPECT_EQ(respond(6, "6a", QString::fromUtf8("Réglage des pressostats"), false).kind, Reply::None);
}

// Walks a whole commissioning along the accepted tasks, from a fresh attempt; returns the lists
// shown at steps 3 to 7 and the points earned.
static std::pair<QStringList, int> walk(Commissioning& c, const std::vector<const char*>& path) {
    // Collects the list shown at each of steps 3 to 7, the only steps where kListsOfStep offers
    // more than one list.
    QStringList lists;
    int points = 0;
    for (const char* task : path) {
        // The step is advanced before each choice. The k-th task of the path is therefore judged k
        // steps past where c starts, and c is left on the step of the last task.
        ++c.NumeroEtape;
        // Read before choose, because an accepted choice sets the list of the next step. The
        // recorded list is the one the trainee sees at this step.
        if (c.NumeroEtape >= 3 && c.NumeroEtape <= 7) lists << c.listAt(c.NumeroEtape);
        const Response r = c.choose(QString::fromUtf8(task));
        // Every task of a path must be accepted. A refusal only fails the check: the walk goes on
        // and its points are still added.
        EXPECT_EQ(r.kind, Reply::Accepted) << c.NumeroEtape << " " << task;
        points += r.points;
    }
    return {lists, points};
}

// Builds each order from kFirstOrder's steps 1 and 2, the order's own steps 3 to 6, then
// kFirstOrder's steps 7 to 14. Each order is walked on a new Commissioning and checked for the
// lists shown and the total points.
TEST(Commissioning, TheFourAcceptedOrders) {
    // Steps 1, 2 and 7 to 14 are the same in every accepted order.
    const auto& first = practicalanswers::kFirstOrder;
    // head is kFirstOrder's entries 0 and 1, and tail is the eight entries from index 6, steps 7
    // to 14. The entries at indexes 2 to 5 are left out and replaced by each order's middle, so
    // kFirstOrder needs at least 14 entries.
    const std::span head(first, 2), tail(first + 6, 8);
    const char* elec = "Vérifier les connexions électriques et les sécurités";
    const char* fuite = "Essai d'étanchéité";
    const char* vide = "Tirage au vide";
    const char* charge = "Charger l'installation en fluide";
    const char* partielle = "Pré charge de sécurité";
    struct Order {
        std::vector<const char*> middle; // steps 3 to 6
        QStringList lists;               // shown at steps 3 to 7
        int points;                      // of the whole commissioning
    };
    // 14 steps at 10 points each make 140. The electrical checks accepted at step 3 earn 5, and
    // the safety pre-charge in list 5c earns 5, giving 135 for those two orders. The lists follow
    // the choices: the leak test at step 3 shows 4b and the electrical checks show 4a. The vacuum
    // in 4b leads to 5c; the fluid charge or pre-charge in 5c leads to 6a, then 7b.
    const Order orders[] = {
        {{fuite, elec, vide, charge}, {"3", "4b", "5a", "6b", "7a"}, 140},
        {{elec, fuite, vide, charge}, {"3", "4a", "5b", "6b", "7a"}, 135},
        {{fuite, vide, elec, charge}, {"3", "4b", "5c", "6c", "7a"}, 140},
        {{fuite, vide, charge, elec}, {"3", "4b", "5c", "6a", "7b"}, 140},
        {{fuite, vide, partielle, elec}, {"3", "4b", "5c", "6a", "7b"}, 135},
    };
    for (const Order& o : orders) {
        // A new object for each order, so the step, lists and one-point flags of one walk do not
        // reach the next.
        Commissioning c;
        std::vector<const char*> path(head.begin(), head.end());
        path.insert(path.end(), o.middle.begin(), o.middle.end());
        path.insert(path.end(), tail.begin(), tail.end());
        const auto [lists, points] = walk(c, path);
        EXPECT_EQ(lists, o.lists);
        EXPECT_EQ(points, o.points);
    }
}

// Electrical checks first: list 4a refuses the vacuum; the conditional refusals of step 5 hold
// in lists 5a and 5b only.
TEST(Commissioning, ConditionalRowsFollowTheBranch) {
    Commissioning c;
    // Takes the electrical checks at step 3, the branch in which step 4 shows list 4a.
    walk(c, {"Lire le dossier de l'installation", "Vérifier la conformité du matériel installé",
             "Vérifier les connexions électriques et les sécurités"});
    // walk leaves c on step 3; this advances to step 4 as walk would before its next choice.
    ++c.NumeroEtape;
    ASSERT_EQ(c.listAt(4), "4a");
    // The vacuum is refused in 4a for -1, though accepted in 4b.
    const Response vide = c.choose("Tirage au vide");
    EXPECT_EQ(vide.kind, Reply::Refused);
    EXPECT_EQ(vide.points, -1);
    // An accepted "Essai d'étanchéité" at this point would have set step 5 to 5b, as the second
    // accepted order shows. The refusal leaves it at 5a.
    EXPECT_EQ(c.listAt(5), "5a"); // a refusal replaces nothing
    // The rows for "5a 5b" refuse the charge in 5b as in 5a, while 5c accepts it and gives 5 for
    // the safety pre-charge.
    EXPECT_EQ(respond(5, "5b", "Charger l'installation en fluide", false).points, -1);
    EXPECT_EQ(respond(5, "5c", "Charger l'installation en fluide", false).kind, Reply::Accepted);
    EXPECT_EQ(respond(5, "5c", QString::fromUtf8("Pré charge de sécurité"), false).points, 5);
}

TEST(Commissioning, OnePointTasksOnceInTheRunAndAReopeningKeepsStepAndFlags) {
    Commissioning c;
    // The step is set directly; choose judges the task at c.NumeroEtape.
    c.NumeroEtape = 9;
    const QString debit = QString::fromUtf8("Contrôler le débit d'air de l'évaporateur");
    // The first choice earns the one point and sets DebitAirDejaDonne.
    EXPECT_EQ(c.choose(debit).kind, Reply::OnePoint);
    EXPECT_TRUE(c.DebitAirDejaDonne);
    // The second choice is a Notice whose whole text is the notice, with no verdict line.
    const Response again = c.choose(debit);
    EXPECT_EQ(again.kind, Reply::Notice);
    EXPECT_EQ(again.text, QString::fromUtf8("Vous avez déjà donné cette réponse."));
    // Step 14's one-point task has its own flag, EtiquetteDejaChoisie, and its own notice wording.
    c.NumeroEtape = 14;
    const QString etiquette = QString::fromUtf8("Coller l'étiquette indiquant la charge de fluide");
    EXPECT_EQ(c.choose(etiquette).points, 1);
    EXPECT_EQ(c.choose(etiquette).text, QString::fromUtf8("Vous avez déjà choisi cette réponse."));

    // A later opening of the window in the run: the lists are the first ones again, the step and
    // both one-point flags stay as they were.
    c.NumeroEtape = 4;
    // An accepted leak test at step 4 sets step 5 to 5b, so the lists differ from the defaults
    // before the reset.
    EXPECT_EQ(c.choose(QString::fromUtf8("Essai d'étanchéité")).kind, Reply::Accepted);
    EXPECT_EQ(c.listAt(5), "5b");
    // defaultLists puts back each step's default list but leaves NumeroEtape and both one-point
    // flags as they were.
    c.defaultLists();
    EXPECT_EQ(c.NumeroEtape, 4);
    EXPECT_TRUE(c.DebitAirDejaDonne);
    EXPECT_TRUE(c.EtiquetteDejaChoisie);
    // Checks steps 1 to kSteps against defaultList after the reset, including step 5, which was
    // set to 5b just before.
    for (int s = 1; s <= kSteps; ++s)
        EXPECT_EQ(c.listAt(s), defaultList(s));
    c.NumeroEtape = 9;
    // DebitAirDejaDonne survived the reset, so the task at step 9 still answers with the notice.
    EXPECT_EQ(c.choose(debit).kind, Reply::Notice);
}
