/*
 * Scores a trainee's choices in a commissioning exercise of numbered steps. At each step the
 * trainee picks one task from a named task list, and a table of rows gives the reply, the points
 * and, for an accepted task, the list that the next step should offer. tasksOf turns a list name
 * into its task texts, and respond finds the row for a step, a list and a task. Commissioning
 * keeps each step's list in lists_, seeded by defaultLists, and choose answers at the current step
 * NumeroEtape, so each acceptance steers which list, and therefore which rows, the following step
 * uses. Two flags record whether the one-point bonus of step 9 or step 14 was already taken.
 */
#include "refrigerants/practical/commissioning.h"
#include <vector>

namespace refrigerants::practical {
namespace {

// A named list of six to eight task texts shown together at a step; its name is what Row::lists,
// Row::next, defaultList and tasksOf all refer to.
struct TaskList {
    // Matched exactly, e.g. "5b"; steps 4 to 7 have several lists told apart by a letter suffix,
    // and the other steps have one list named by the bare number.
    const char* name;
    // Kept in insertion order, which tasksOf returns; a picked task gets a reply only if it equals
    // some Row::task byte for byte, e.g. list 6b spells "Essai de resistance à la pression"
    // without an accent, and only its own unaccented row matches it.
    std::vector<const char*> tasks;
};

// A response of one step. `lists`: the lists (space-separated) where the row holds, empty for every
// list of the step; the rows that hold only after a given task of the step before are tied to the
// list that task put in.
struct Row {
    // Compared with the step given to respond; the table uses 1 to 14.
    int step;
    const char* lists;
    // Compared exactly after UTF-8 conversion, so accents, apostrophes and spacing must be the
    // same as in the list entry.
    const char* task;
    // Selects which pass of respond can find the row; each Notice row pairs with a OnePoint row
    // for the same step and task and answers in its place once the bonus has been taken.
    Reply kind;
    // Signed points carried unchanged into the Response; the table holds -1, 0, 1, 5 and 10.
    int points;
    // Shown to the trainee with \r as line break; its last sentence restates the points by hand,
    // so changing points means changing this text too.
    const char* text;
    // For an accepted row, the list name that choose stores for the following step; empty on
    // refusals and on step 14's acceptance, where choose leaves that list as it was.
    const char* next;
};

// The lists, in the order their entries are put in (the lists show them sorted).
const std::vector<TaskList> kLists = {
    {"1",
     {"Essai de résistance à la pression", "Essai d'étanchéité", "Tirage au vide",
      "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Lire le dossier de l'installation"}},
    {"2",
     {"Essai de résistance à la pression", "Essai d'étanchéité", "Tirage au vide",
      "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Vérifier la conformité du matériel installé"}},
    {"3",
     {"Vérifier les connexions électriques et les sécurités", "Essai d'étanchéité", "Tirage au vide",
      "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur"}},
    {"4a",
     {"Essai d'étanchéité", "Tirage au vide", "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur",
      "Pré charge de sécurité"}},
    {"4b",
     {"Vérifier les connexions électriques et les sécurités", "Tirage au vide",
      "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur",
      "Pré charge de sécurité"}},
    {"5a",
     {"Tirage au vide", "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur",
      "Pré charge de sécurité", "Mettre en route le compresseur"}},
    {"5b",
     {"Tirage au vide", "Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur",
      "Pré charge de sécurité", "Mesurer le débit d'air au condenseur"}},
    {"5c",
     {"Vérifier les connexions électriques et les sécurités", "Charger l'installation en fluide",
      "Réglage des pressostats", "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Remplacer le déshydrateur", "Pré charge de sécurité", "Montage des manomètres"}},
    {"6a",
     {"Vérifier les connexions électriques et les sécurités", "Régler le thermostat",
      "Régler les pressostats", "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Remplacer le déshydrateur", "Contrôler le débit d'air de l'évaporateur",
      "Mettre en route le compresseur"}},
    {"6b",
     {"Charger l'installation en fluide", "Réglage des pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur", "Remplacer le déshydrateur",
      "Mettre en route le compresseur", "Montage des manomètres", "Essai de resistance à la pression"}},
    {"6c",
     {"Charger l'installation en fluide", "Régler le thermostat", "Régler les pressostats",
      "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Contrôler le débit d'air de l'évaporateur", "Mettre en route le compresseur", "Mesurer l'intensité"}},
    {"7a",
     {"Prérégler les appareils de sécurité et de régulation", "Démonter les manomètres",
      "Essai de résistance à la pression", "Vérifier le niveau d'huile au compresseur", "Régler le détendeur",
      "Remplacer le déshydrateur", "Contrôler le débit d'air de l'évaporateur",
      "Mettre en route le compresseur"}},
    {"7b",
     {"Prérégler les appareils de sécurité et de régulation", "Mesurer l'intensité",
      "Régler le différentiel du pressostat BP", "Mettre l'installation en fonctionnement",
      "Régler le détendeur", "Remplacer le déshydrateur", "Contrôler le débit d'air de l'évaporateur",
      "Mettre en route le compresseur"}},
    {"8",
     {"Mettre l'installation en fonctionnement", "Démonter les manomètres",
      "Essai de résistance à la pression", "Compléter la charge en fluide", "Régler le détendeur",
      "Affiner tous les réglages", "Contrôler le débit d'air de l'évaporateur",
      "Mettre en route le compresseur"}},
    {"9",
     {"Compléter la charge en fluide", "Démonter les manomètres",
      "Mesurer l'intensité au moteur du compresseur", "Purger les incondensables", "Régler le détendeur",
      "Affiner tous les réglages", "Contrôler le débit d'air de l'évaporateur",
      "Prérégler le pressostat HP"}},
    {"10",
     {"Tester le fonctionnement de toutes les sécurités", "Démonter les manomètres", "Dégivrer l'évaporateur",
      "Purger les incondensables", "Vérifier la tension d'alimentation du compresseur",
      "Rédaction du rapport de mise en service", "Peindre les tuyauteries", "Prérégler le pressostat HP"}},
    {"11",
     {"Affiner tous les réglages", "Remplacer l'huile du compresseur", "Mesurer la surchauffe du liquide",
      "Chasser les incondensables", "Faire un test d'acidité", "Rédiger le rapport de mise en service",
      "Nettoyer le condenseur", "Mesurer la vitesse du fluide"}},
    {"12",
     {"Réaliser toutes les mesures", "Informer le client sur le mode d'emploi de l'installation",
      "Rédiger le rapport de mise en service", "Ranger les outils", "Faire un test d'acidité",
      "Remplacer le déshydrateur", "Nettoyer le chantier", "Vérifier que le voyant bulle"}},
    {"13",
     {"Rédiger le rapport de mise en service", "Remplacer le filtre d'aspiration", "Nettoyer le chantier",
      "Vérifier que le voyant bulle", "Faire signer la fiche de travail au client", "Démonter les manomètres",
      "Ranger les outils"}},
    {"14",
     {"Informer l'utilisateur sur le mode d'emploi de l'installation",
      "Coller l'étiquette indiquant la charge de fluide",
      "Vérifier le déclenchement de la soupape de sécurité", "Tester le fonctionnement de l'arrêt d'urgence",
      "Ranger les outils", "Vérifier la surchauffe"}},
};

// respond scans the whole vector once per kind and takes the first match, so a row's position
// matters only against rows of the same step, kind and task whose lists overlap; a task with no
// row for its step and list gets an empty Response.
const std::vector<Row> kRows = {
    // Step 1: accepted.
    {1, "1", "Lire le dossier de l'installation", Reply::Accepted, 10,
     "Vous avez raison, c'est la première chose à faire.\rIl faut tout savoir sur l'installation pour "
     "réussir sa mise en service.\r\rVous gagnez 10 point.",
     "2"},
    // Step 2: accepted.
    {2, "2", "Vérifier la conformité du matériel installé", Reply::Accepted, 10,
     "Bien sûr !\rInutile d'aller plus loin si un composant est à changer.\r\rVous gagnez 10 point.", "3"},
    // Step 3: accepted.
    {3, "3", "Essai d'étanchéité", Reply::Accepted, 10, "Bonne initiative.\r\r\rVous gagnez 10 point.", "4b"},
    {3, "3", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 5,
     "OUI bonne initiative ! \rSans oublier de vérifier que les dispositifs de sécurité arrêtent le "
     "compresseur.\r\rMais il y avait plus opportun. Vous gagnez 5 point.",
     "4a"},
    // Step 4: accepted.
    {4, "4a", "Essai d'étanchéité", Reply::Accepted, 10, "Bonne initiative.\r\r\rVous gagnez 10 point.",
     "5b"},
    {4, "4b", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 10,
     "OUI bonne initiative ! \rSans oublier de vérifier que les dispositifs de sécurité arrêtent le "
     "compresseur.\r\rVous gagnez 10 point.",
     "5a"},
    {4, "4b", "Tirage au vide", Reply::Accepted, 10, "Bonne initiative.\r\r\rVous gagnez 10 point.", "5c"},
    // Step 5: accepted.
    {5, "5a 5b", "Tirage au vide", Reply::Accepted, 10, "Bonne initiative.\r\r\rVous gagnez 10 point.", "6b"},
    {5, "5c", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 10,
     "OUI ! C'est une bonne initiative pendant que la pompe à vide fait son travail.\rSans oublier de "
     "vérifier que les dispositifs de sécurité arrêtent le compresseur.\r\rVous gagnez 10 points.",
     "6c"},
    {5, "5c", "Charger l'installation en fluide", Reply::Accepted, 10,
     "OUI ! C'est le moment.\r\rVous gagnez 10 points.", "6a"},
    {5, "5c", "Pré charge de sécurité", Reply::Accepted, 5,
     "S'il s'agit de pratiquer une charge partielle de l'installation pour prévenir une mise en route "
     "involontaire du compresseur, c'est jouable.\r\rVous gagnez 5 points.",
     "6a"},
    // Step 6: accepted.
    {6, "6b 6c", "Charger l'installation en fluide", Reply::Accepted, 10,
     "OUI ! C'est le moment.\r\rVous gagnez 10 points.", "7a"},
    {6, "6a", "Vérifier les connexions électriques et les sécurités", Reply::Accepted, 10,
     "OUI ! C'est bien vu, sans oublier de bien vérifier le branchement de sécurité.\r\rVous gagnez 10 "
     "points.",
     "7b"},
    // Step 7: accepted.
    {7, "7a 7b", "Prérégler les appareils de sécurité et de régulation", Reply::Accepted, 10,
     "C'est bien !\r\rVous gagnez 10 points.", "8"},
    // Step 8: accepted.
    {8, "8", "Mettre l'installation en fonctionnement", Reply::Accepted, 10,
     "C'est bien !\r\rVous gagnez 10 points.", "9"},
    // Step 9: accepted.
    {9, "9", "Compléter la charge en fluide", Reply::Accepted, 10,
     "OUI, c'est le mieux à faire avant de douter du fonctionnement.\r\rVous gagnez 10 points.", "10"},
    // Step 10: accepted.
    {10, "10", "Tester le fonctionnement de toutes les sécurités", Reply::Accepted, 10,
     "Vous avez raison, c'est le moment de s'assurer de l'autonomie des sécurités de l'installation.\r\rVous "
     "gagnez 10 points.",
     "11"},
    // Step 11: accepted.
    {11, "11", "Affiner tous les réglages", Reply::Accepted, 10,
     "Vous avez raison, c'est le moment de tout mettre au point.\r\rVous gagnez 10 points.", "12"},
    // Step 12: accepted.
    {12, "12", "Réaliser toutes les mesures", Reply::Accepted, 10, "Bien vu! \r\rVous gagnez 10 points.",
     "13"},
    // Step 13: accepted.
    {13, "13", "Rédiger le rapport de mise en service", Reply::Accepted, 10,
     "Bien vu! \r\rVous gagnez 10 points.", "14"},
    // Step 14: accepted.
    {14, "14", "Informer l'utilisateur sur le mode d'emploi de l'installation", Reply::Accepted, 10,
     "Bien vu ! Sans oublier les contrôles imposés par la réglementation.\r\rVous gagnez 10 points.", ""},
    // Step 1: the other tasks.
    {1, "", "Essai de résistance à la pression", Reply::Refused, -1,
     "Selon la norme EN378, l'essai de résistance à la pression est requis pour les équipements de catégorie "
     "II ou plus.\r\rCette installation est, tout au plus, de catégorie I.\r\rVous perdez 1 point.",
     ""},
    {1, "", "Essai d'étanchéité", Reply::Refused, 0,
     "Ne brûlez pas les étapes.\rDans l'immédiat il est plus important de se documenter sur "
     "l'installation.\r\rVous gagnez 0 point.",
     ""},
    {1, "", "Tirage au vide", Reply::Refused, -1,
     "Doucement ! Si le circuit n'est pas étanche il sera impossible de faire le vide.\r\rVous perdez 1 "
     "point.",
     ""},
    {1, "", "Charger l'installation en fluide", Reply::Refused, -1,
     "Doucement ! Si le circuit présente des fuites … ?\r\rVous perdez 1 point.", ""},
    {1, "", "Réglage des pressostats", Reply::Refused, 0,
     "Vous voulez parler plutôt de préréglage.\rDans ce cas pourquoi pas, mais cela suppose que vous "
     "connaissez conditions de fonctionnement de l'installation…\r\rVous gagnez 0 point.",
     ""},
    {1, "", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0,
     "Si vous voulez, ça fera un souci de moins, mais pour le moment il y a plus urgent.\r\rVous gagnez 0 "
     "point.",
     ""},
    {1, "", "Régler le détendeur", Reply::Refused, -1,
     "Mince ! La souris vous a glissé des doigts.\r\rPas de chance, vous perdez 1 point.", ""},
    // Step 2: the other tasks.
    {2, "", "Essai de résistance à la pression", Reply::Refused, 0,
     "Selon EN378, l'essai de résistance à la pression est requis pour les équipements de catégorie II ou "
     "plus.\r\rCette installation est, tout au plus, de catégorie I.\r\rVous gagnez 0 point.",
     ""},
    {2, "", "Essai d'étanchéité", Reply::Refused, -1,
     "Essayons de ne pas brûler les étapes. Si un composant n'est pas conforme il vaut mieux le remplacer "
     "maintenant.\r\rVous perdez 1 points.",
     ""},
    {2, "", "Tirage au vide", Reply::Refused, -1,
     "Doucement ! Si le circuit n'est pas étanche il sera impossible de faire le vide.\r\rVous perdez 1 "
     "point.",
     ""},
    {2, "", "Charger l'installation en fluide", Reply::Refused, -1,
     "Ce n'est pas prudent, le circuit peut présenter une fuite.\r\rVous perdez 1 point.", ""},
    {2, "", "Réglage des pressostats", Reply::Refused, 0,
     "Vous voulez plutôt parler de pré réglage. Pourquoi pas ? Mais à ce stade il y a plus important à "
     "faire.\r\rVous gagnez 0 point.",
     ""},
    {2, "", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0,
     "Si vous voulez, ça fera un souci de moins, mais pour le moment il y a plus urgent.\r\rVous gagnez 0 "
     "point.",
     ""},
    {2, "", "Régler le détendeur", Reply::Refused, -1,
     "Mince ! La souris vous a glissé des doigts.\r\rPas de chance, vous perdez 1 point.", ""},
    // Step 3: the other tasks.
    {3, "", "Tirage au vide", Reply::Refused, -1,
     "Doucement ! Si le circuit n'est pas étanche il sera impossible de faire le vide.\r\rVous perdez 1 "
     "point.",
     ""},
    {3, "", "Charger l'installation en fluide", Reply::Refused, -1,
     "Ce n'est pas prudent, le circuit peut présenter une fuite.\r\rVous perdez 1 point.", ""},
    {3, "", "Réglage des pressostats", Reply::Refused, 0,
     "Vous voulez plutôt parler de pré réglage. Pourquoi pas ? Mais à ce stade il y a plus important à "
     "faire.\r\rVous gagnez 0 point.",
     ""},
    {3, "", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0,
     "Si vous voulez, ça fera un souci de moins, mais pour le moment il y a plus urgent.\r\rVous gagnez 0 "
     "point.",
     ""},
    {3, "", "Régler le détendeur", Reply::Refused, -1,
     "Mince ! La souris vous a glissé des doigts.\r\rPas de chance, vous perdez 1 point.", ""},
    {3, "", "Remplacer le déshydrateur", Reply::Refused, -1,
     "A quoi bon ? Il est tout neuf.\r\rPas de chance, vous perdez 1 point.", ""},
    // Step 4: the other tasks.
    {4, "4a", "Tirage au vide", Reply::Refused, -1,
     "Doucement ! Si le circuit n'est pas étanche il sera impossible de faire le vide.\r\rVous perdez 1 "
     "point.",
     ""},
    {4, "", "Pré charge de sécurité", Reply::Refused, -1,
     "Il semblerai que vous avez oublié un préalable.\r\rVous perdez 1 point.", ""},
    {4, "", "Charger l'installation en fluide", Reply::Refused, -1,
     "Il semblerai que vous avez oublié une étape.\r\rVous perdez 1 point.", ""},
    {4, "", "Réglage des pressostats", Reply::Refused, 0,
     "Vous voulez plutôt parler de pré-réglage. Pourquoi pas ? Mais à ce stade il y a plus important à "
     "faire.\r\rVous gagnez 0 point.",
     ""},
    {4, "", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0,
     "Si vous voulez, ça fera un souci de moins, mais pour le moment il y a plus urgent.\r\rVous gagnez 0 "
     "point.",
     ""},
    {4, "", "Régler le détendeur", Reply::Refused, -1,
     "Mince ! La souris vous a glissé des doigts.\r\rPas de chance, vous perdez 1 point.", ""},
    {4, "", "Remplacer le déshydrateur", Reply::Refused, -1,
     "A quoi bon ? Il est tout neuf.\r\rPas de chance, vous perdez 1 point.", ""},
    // Step 5: the other tasks.
    {5, "5a 5b", "Charger l'installation en fluide", Reply::Refused, -1,
     "Il semblerai que vous avez oublié une étape.\r\rVous perdez 1 point.", ""},
    {5, "5a 5b", "Pré charge de sécurité", Reply::Refused, -1,
     "Il semblerai que vous avez oublié un préalable.\r\rVous perdez 1 point.", ""},
    {5, "", "Réglage des pressostats", Reply::Refused, 0,
     "Vous voulez plutôt parler de pré-réglage. Pourquoi pas ? Mais à ce stade il y a plus important à "
     "faire.\r\rVous gagnez 0 point.",
     ""},
    {5, "", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0,
     "Si vous voulez, ça fera un souci de moins ...\r\rVous gagnez 0 point.", ""},
    {5, "", "Régler le détendeur", Reply::Refused, -1,
     "Sans mettre l'installation en service ? \r\rVous perdez 1 point.", ""},
    {5, "", "Remplacer le déshydrateur", Reply::Refused, -1,
     "Déjà? Il n'a pas encore servi … \r\rVous perdez 1 point.", ""},
    {5, "5a", "Mettre en route le compresseur", Reply::Refused, -1,
     "Un peu de patience, le circuit est vide.\r\rVous perdez 1 point.", ""},
    {5, "5b", "Mesurer le débit d'air au condenseur", Reply::Refused, 0,
     "Aucun intérêt pour le moment. \r\rVous gagnez 0 point.", ""},
    {5, "5c", "Montage des manomètres", Reply::Refused, 0,
     "Mais, vous ne les avez pas encore installés.\r\rVous gagnez 0 points.", ""},
    // Step 6: the other tasks.
    {6, "", "Régler le thermostat", Reply::Refused, 0,
     "C'est encore un peu tôt pour les réglages.\r\rVous gagnez 0 points.", ""},
    {6, "", "Régler les pressostats", Reply::Refused, 0,
     "Vous voulez plutôt parler de pré-réglage. Pourquoi pas ? Mais à ce stade il y a plus important à "
     "faire.\r\rVous gagnez 0 point.",
     ""},
    {6, "", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0,
     "Si vous voulez, ça fera un souci de moins ...\r\rVous gagnez 0 point.", ""},
    {6, "", "Régler le détendeur", Reply::Refused, -1,
     "Sans mettre l'installation en service ? \r\rVous perdez 1 point.", ""},
    {6, "", "Contrôler le débit d'air de l'évaporateur", Reply::Refused, -1,
     "A ce stade il est nul puisque l'installation n'est pas en service.\r\rVous perdez 1 point.", ""},
    {6, "", "Mettre en route le compresseur", Reply::Refused, -1,
     "Même si le moteur est mal branché ? \r\rVous perdez 1 point.", ""},
    {6, "", "Mesurer l'intensité", Reply::Refused, -1,
     "Sans mettre l'installation en service ? \r\rVous perdez 1 point.", ""},
    {6, "", "Remplacer le déshydrateur", Reply::Refused, -1,
     "Déjà? Il n'a pas encore servi … \r\rVous perdez 1 point.", ""},
    {6, "", "Montage des manomètres", Reply::Refused, 0,
     "Mais, vous ne les avez pas encore installés.\r\rVous gagnez 0 points.", ""},
    {6, "6b", "Essai de resistance à la pression", Reply::Refused, -1,
     "Selon la norme EN378, l'essai de résistance à la pression est requis pour les équipements de catégorie "
     "II ou plus.\r\rCette installation est, tout au plus, de catégorie I.\r\rVous perdez 1 point.",
     ""},
    // List 6b offers "Réglage des pressostats", which had no response here: the trainee got no word
    // at all. It is answered as "Régler les pressostats" is at this step.
    {6, "6b", "Réglage des pressostats", Reply::Refused, 0,
     "Vous voulez plutôt parler de pré-réglage. Pourquoi pas ? Mais à ce stade il y a plus important à "
     "faire.\r\rVous gagnez 0 point.",
     ""},
    // Step 7: the other tasks.
    {7, "", "Démonter les manomètres", Reply::Refused, 0,
     "C'est prématuré, vous avez encore besoin.\r\rVous gagnez 0 points.", ""},
    {7, "", "Essai de résistance à la pression", Reply::Refused, -1,
     "Selon la norme EN378, l'essai de résistance à la pression est requis pour les équipements de catégorie "
     "II ou plus.\r\rCette installation est, tout au plus, de catégorie I.\r\rVous perdez 1 point.",
     ""},
    {7, "", "Vérifier le niveau d'huile au compresseur", Reply::Refused, 0,
     "Si vous voulez, ça fera un souci de moins ...\r\rVous gagnez 0 point.", ""},
    {7, "", "Régler le détendeur", Reply::Refused, -1,
     "Sans mettre l'installation en service ? \r\rVous perdez 1 point.", ""},
    {7, "", "Remplacer le déshydrateur", Reply::Refused, -1,
     "Déjà? Il n'a pas encore servi … \r\rVous perdez 1 point.", ""},
    {7, "", "Contrôler le débit d'air de l'évaporateur", Reply::Refused, -1,
     "A ce stade il est nul puisque l'installation n'est pas en service.\r\rVous perdez 1 point.", ""},
    {7, "", "Mettre en route le compresseur", Reply::Refused, -1,
     "Même si le moteur est mal branché ? \r\rVous perdez 1 point.", ""},
    {7, "", "Mesurer l'intensité", Reply::Refused, -1,
     "Sans mettre l'installation en service ? \r\rVous perdez 1 point.", ""},
    {7, "", "Mettre l'installation en fonctionnement", Reply::Refused, 0,
     "Cela signifie que vous êtes sûr du fonctionnement des sécurités,\ror vous ne les avez pas encore "
     "vérifiées.\r\rVous gagnez 0 points.",
     ""},
    {7, "", "Régler le différentiel du pressostat BP", Reply::Refused, 0,
     "Vous voulez plutôt parler de pré-réglage. Pourquoi pas ? Mais à ce stade il y a plus important à "
     "faire.\r\rVous gagnez 0 point.",
     ""},
    // Step 8: the other tasks.
    {8, "", "Démonter les manomètres", Reply::Refused, 0,
     "C'est prématuré, vous avez encore besoin.\r\rVous gagnez 0 points.", ""},
    {8, "", "Essai de résistance à la pression", Reply::Refused, -1,
     "Selon la norme EN378, l'essai de résistance à la pression est requis pour les équipements de catégorie "
     "II ou plus.\r\rCette installation est, tout au plus, de catégorie I.\r\rVous perdez 1 point.",
     ""},
    {8, "", "Compléter la charge en fluide", Reply::Refused, -1,
     "Installation doit fonctionner pour compléter la charge.\r\rVous perdez 1 point.", ""},
    {8, "", "Régler le détendeur", Reply::Refused, -1,
     "Sans mettre l'installation en service ? \r\rVous perdez 1 point.", ""},
    {8, "", "Affiner tous les réglages", Reply::Refused, -1,
     "Installation doit fonctionner pour affiner les réglages.\r\rVous perdez 1 point.", ""},
    {8, "", "Contrôler le débit d'air de l'évaporateur", Reply::Refused, 0,
     "A ce stade il est nul puisque l'installation n'est pas en service.\r\rVous gagnez 0 point.", ""},
    {8, "", "Mettre en route le compresseur", Reply::Refused, 0,
     "Sans mettre en service le condenseur et l'évaporateur ?\r\rVous gagnez 0 point.", ""},
    // Step 9: the other tasks.
    {9, "", "Démonter les manomètres", Reply::Refused, 0,
     "C'est prématuré, vous avez encore besoin.\r\rVous gagnez 0 points.", ""},
    {9, "", "Mesurer l'intensité au moteur du compresseur", Reply::Refused, 0,
     "Sauf dans le cas de coupure du relais thermique cette mesure est à faire lorsque\rl'installation "
     "fonctionne au régime nominal, or ce n'est pas encore le cas.\r\rVous gagnez 0 points.",
     ""},
    {9, "", "Purger les incondensables", Reply::Refused, -1,
     "Cette réponse est incohérente. A moins qu'une grave erreur ait été commise lors\rde la mise au vide ou "
     "lors de la pré charge en fluide du circuit frigorifique.\r\rVous perdez 1 point.",
     ""},
    {9, "", "Régler le détendeur", Reply::Refused, 0,
     "C'est un mauvais réflexe de mettre en cause le détendeur\rtant que la charge en fluide n'est pas "
     "terminée.\r\rVous gagnez 0 point.",
     ""},
    {9, "", "Affiner tous les réglages", Reply::Refused, 0,
     "C'est bien vu, mais il vaut mieux s'assurer d'abord que la charge en fluide est correcte.\r\rVous "
     "gagnez 0 point.",
     ""},
    {9, "", "Prérégler le pressostat HP", Reply::Refused, -1,
     "Cette opération était à faire avant de mettre\rl'installation en fonctionnement.\r\rVous perdez 1 "
     "point.",
     ""},
    {9, "", "Contrôler le débit d'air de l'évaporateur", Reply::OnePoint, 1,
     "C'est une bonne idée.\r\rVous gagnez 1 point.", ""},
    {9, "", "Contrôler le débit d'air de l'évaporateur", Reply::Notice, 0,
     "Vous avez déjà donné cette réponse.", ""},
    // Step 10: the other tasks.
    {10, "", "Démonter les manomètres", Reply::Refused, 0,
     "C'est prématuré, vous avez encore besoin.\r\rVous gagnez 0 points.", ""},
    {10, "", "Dégivrer l'évaporateur", Reply::Refused, 0,
     "Vous pensez réellement que l'évaporateur a eu le temps de se prendre en givre ?\r\rVous gagnez 0 "
     "points.",
     ""},
    {10, "", "Purger les incondensables", Reply::Refused, -1,
     "Cette réponse est incohérente. A moins qu'une grave erreur ait été commise lors\rde la mise au vide ou "
     "lors de la pré charge en fluide du circuit frigorifique.\r\rVous perdez 1 point.",
     ""},
    {10, "", "Vérifier la tension d'alimentation du compresseur", Reply::Refused, -1,
     "Vous ne l'avez pas fait à l'étape 6 ?\r\rVous perdez 1 point.", ""},
    {10, "", "Rédaction du rapport de mise en service", Reply::Refused, 0,
     "Déjà ? Mais la mise en service n'est pas encore terminée. \r\rVous gagnez 0 point.", ""},
    {10, "", "Peindre les tuyauteries", Reply::Refused, -1,
     "Cette opération ne fait pas partie de la mise en service.\r\rVous perdez 1 point.", ""},
    {10, "", "Prérégler le pressostat HP", Reply::Refused, -1,
     "Cette opération était à faire avant de mettre\rl'installation en fonctionnement.\r\rVous perdez 1 "
     "point.",
     ""},
    // Step 11: the other tasks.
    {11, "", "Remplacer l'huile du compresseur", Reply::Refused, -1,
     "Déjà ?  Elle est toute neuve !  Vous l'avez analysée ? \rDans des conditions normales de "
     "fonctionnement, l'huile peut servir\rpendant plus de 10000 heures de fonctionnement sans présenter "
     "de\rdégradation exigeant son remplacement.\r\rVous perdez 1 point.",
     ""},
    {11, "", "Mesurer la surchauffe du liquide", Reply::Refused, -1,
     "Aïe ! Une révision de vos cours s'impose.\r\rVous perdez 1 point.", ""},
    {11, "", "Chasser les incondensables", Reply::Refused, -1,
     "Comment pouvez-vous dire qu'il y a des incondensables ?\r\rVous perdez 1 point.", ""},
    {11, "", "Faire un test d'acidité", Reply::Refused, 0,
     "Oui, pourquoi pas ? Mais à ce stade de la mise en service, ce n'est pas l'action attendue.\r\rVous "
     "gagnez 0 point.",
     ""},
    {11, "", "Rédiger le rapport de mise en service", Reply::Refused, 0,
     "C'est prématuré à ce stade de la mise en service.\r\rVous gagnez 0 point.", ""},
    {11, "", "Nettoyer le condenseur", Reply::Refused, 0,
     "Oui, il faut s'assurer qu'il est bien propre, mais c'est étonnant qu'il soit déjà encrassé.\r\rVous "
     "gagnez 0 point.",
     ""},
    {11, "", "Mesurer la vitesse du fluide", Reply::Refused, -1,
     "A quel endroit ? Comment faites-vous ? Dans quel but ?\r\rVous perdez 1 point.", ""},
    // Step 12: the other tasks.
    {12, "", "Informer le client sur le mode d'emploi de l'installation", Reply::Refused, 0,
     "Ceci est à faire lors de la restitution de l'installation au client.\r\rVous gagnez 0 point.", ""},
    {12, "", "Rédiger le rapport de mise en service", Reply::Refused, 0,
     "Pour le moment vous maquez d'informations.\r\rVous gagnez 0 point.", ""},
    {12, "", "Ranger les outils", Reply::Refused, 0,
     "Vous pouvez, mais sans cesser de surveiller l'installation.\r\rVous gagnez 0 point.", ""},
    {12, "", "Faire un test d'acidité", Reply::Refused, 0,
     "Oui, pourquoi pas ? Mais à ce stade de la mise en service, ce n'est pas l'action attendue.\r\rVous "
     "gagnez 0 point.",
     ""},
    {12, "", "Remplacer le déshydrateur", Reply::Refused, 0,
     "Vous avez des problèmes avec l'humidité ? C'est étonnant.\r\rVous gagnez 0 point.", ""},
    {12, "", "Nettoyer le chantier", Reply::Refused, 0,
     "Le moment est mal choisi. Cette opération est à faire avant de commencer la mise en route.\r\rVous "
     "gagnez 0 point.",
     ""},
    {12, "", "Vérifier que le voyant bulle", Reply::Refused, -1,
     "Le voyant liquide ne doit pas buller.\r\rVous perdez 1 point.", ""},
    // Step 13: the other tasks.
    {13, "", "Remplacer le filtre d'aspiration", Reply::Refused, -1,
     "Aïe ! Ce n'est pas la réponse attendue\r\rVous perdez 1 point.", ""},
    {13, "", "Nettoyer le chantier", Reply::Refused, 0,
     "Le moment est mal choisi. Cette opération est à faire avant de commencer la mise en route.\r\rVous "
     "gagnez 0 point.",
     ""},
    {13, "", "Vérifier que le voyant bulle", Reply::Refused, -1,
     "Le voyant liquide ne doit pas buller.\r\rVous perdez 1 point.", ""},
    {13, "", "Faire signer la fiche de travail au client", Reply::Refused, 0,
     "Un peu de patience, vous avez encore à faire.\r\rVous gagnez 0 point.", ""},
    {13, "", "Démonter les manomètres", Reply::Refused, 0,
     "C'est d'accord, si tout est parfait.\r\rVous gagnez 0 point.", ""},
    {13, "", "Ranger les outils", Reply::Refused, 0,
     "Vous pouvez, tout en continuant de surveiller l'installation.\r\rVous gagnez 0 point.", ""},
    // Step 14: the other tasks.
    {14, "", "Coller l'étiquette indiquant la charge de fluide", Reply::OnePoint, 1,
     "Vous avez raison, c'est obligatoire\r\rVous gagnez 1 point.", ""},
    {14, "", "Coller l'étiquette indiquant la charge de fluide", Reply::Notice, 0,
     "Vous avez déjà choisi cette réponse.", ""},
    {14, "", "Vérifier le déclenchement de la soupape de sécurité", Reply::Refused, -1,
     "C'est inutile et surtout à ne pas faire.\r\rUne soupape qui a fonctionné est rarement étanche\ret perd "
     "son tarage d'origine, il faut la remplacer.\r\rVous perdez 1 point.",
     ""},
    {14, "", "Tester le fonctionnement de l'arrêt d'urgence", Reply::Refused, -1,
     "Ceci doit se faire avant de démarrer le compresseur.\r\rVous perdez 1 point.", ""},
    {14, "", "Ranger les outils", Reply::Refused, 0,
     "Oui, à ce stade vous n'avez plus besoin.\r\rVous gagnez 0 point.", ""},
    {14, "", "Vérifier la surchauffe", Reply::Refused, -1,
     "Ceci doit se faire avant d'effectuer le relevé de mesures.\r\rVous perdez 1 point.", ""},
};

// An empty lists string holds for every list; otherwise the names are split on single spaces and
// must match whole, so "5a 5b" holds for "5a" and "5b" but not for "5" or "5c".
bool holdsIn(const Row& r, const QString& list) {
    // Built on every call, but respond reaches holdsIn only after step, kind and task have
    // matched, so this runs for few rows.
    const QString lists = QString::fromUtf8(r.lists);
    return lists.isEmpty() || lists.split(u' ').contains(list);
}

// Converts a row's UTF-8 texts into the public Response in the order kind, points, text, next
// list; choose reads that last field as nextList.
Response responseOf(const Row& r) {
    return {r.kind, r.points, QString::fromUtf8(r.text), QString::fromUtf8(r.next)};
}

} // namespace

// Returns the named list's task texts in table order, e.g. tasksOf("4a") starts with "Essai
// d'étanchéité"; the name is compared case-sensitively with QLatin1String.
QStringList tasksOf(const QString& list) {
    for (const TaskList& l : kLists)
        if (list == QLatin1String(l.name)) {
            QStringList out;
            for (const char* t : l.tasks)
                out << QString::fromUtf8(t);
            return out;
        }
    // An unknown name, including the empty string that listAt gives for a step out of range,
    // yields an empty list.
    return {};
}

// The list a step shows before any answer replaces it: the bare number, except for steps 4 to 7,
// which start on their "a" list; e.g. 3 gives "3", 5 gives "5a", and 0 or any step past kSteps
// gives an empty string.
QString defaultList(int step) {
    if (step < 1 || step > kSteps) return {};
    // No list is named "4" to "7" alone, so these steps need a suffix; the "a" list is the one
    // used when the step before has not chosen another.
    if (step >= 4 && step <= 7) return QString::number(step) + u'a';
    return QString::number(step);
}

// Finds the reply to task at step for the list shown there, and onePointGiven decides whether the
// last pass seeks the bonus row or its reminder. E.g. at step 4 with list "4a", "Tirage au vide"
// has its Accepted row only in "4b", so the Refused pass finds the "4a" row and gives -1; with
// list "4b" the acceptance gives 10 points and next list "5c".
Response respond(int step, const QString& list, const QString& task, bool onePointGiven) {
    // Accepted rows first: a conditional refusal of the same task holds only where no acceptance does.
    for (Reply wanted : {Reply::Accepted, Reply::Refused, onePointGiven ? Reply::Notice : Reply::OnePoint}) {
        // There are at most three full scans, and each returns the first row whose step, kind,
        // exact task text and list all match.
        for (const Row& r : kRows)
            if (r.step == step && r.kind == wanted && task == QString::fromUtf8(r.task) && holdsIn(r, list))
                return responseOf(r);
    }
    // No pass found a row, so the caller gets a default-constructed Response.
    return {};
}

// Resets steps 1 to kSteps to their defaultList, leaving index 0 untouched because steps count
// from 1; choose reads these lists, so this runs before a run's first choice to give every step
// its starting list.
void Commissioning::defaultLists() {
    for (int s = 1; s <= kSteps; ++s)
        lists_[s] = defaultList(s);
}

// A step outside 1 to kSteps gives an empty QString without reading lists_; a step in range gives
// its default list or the one the previous step's acceptance stored.
QString Commissioning::listAt(int step) const {
    return step >= 1 && step <= kSteps ? lists_[step] : QString();
}

// Answers task at the current step NumeroEtape, which it reads but never changes; a step outside 1
// to kSteps gives an empty Response.
Response Commissioning::choose(const QString& task) {
    const int step = NumeroEtape;
    if (step < 1 || step > kSteps) return {};
    // DebitAirDejaDonne at step 9 and EtiquetteDejaChoisie at every other step; the reference is
    // bound at all steps, but only steps 9 and 14 have OnePoint rows, so the flag is set only
    // there.
    bool& flag = step == 9 ? DebitAirDejaDonne : EtiquetteDejaChoisie;
    // At other steps false is passed, so respond's last pass seeks OnePoint rows, which those
    // steps do not have.
    const bool onePointStep = step == 9 || step == 14;
    // E.g. at step 14 the first pick of "Coller l'étiquette indiquant la charge de fluide" finds
    // the OnePoint row (1 point) and sets EtiquetteDejaChoisie; a second pick passes true and gets
    // the Notice row with 0 points.
    Response r = respond(step, listAt(step), task, onePointStep && flag);
    // Only a OnePoint reply sets the flag, and nothing in this file clears it again.
    if (r.kind == Reply::OnePoint) flag = true;
    // E.g. accepting "Essai d'étanchéité" at step 3 stores "4b" for step 4 in place of "4a", and a
    // later acceptance at the same step overwrites it; step < kSteps keeps the write within the
    // steps that listAt reads.
    if (r.kind == Reply::Accepted && !r.nextList.isEmpty() && step < kSteps) lists_[step + 1] = r.nextList;
    return r;
}

} // namespace refrigerants::practical
