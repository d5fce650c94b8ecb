// What the practical exercise expects, as the exercise states it, for the tests that drive it: the
// name of each of the 17 marks, and the accepted task of each commissioning step along the first
// accepted order (all for 10 points).
#pragma once

namespace practicalanswers {

inline constexpr const char* kMarkNames[17] = {"Reservoir liquide",
                                               "Piège à huile",
                                               "Détendeur",
                                               "Vanne départ liquide",
                                               "Eliminateur de vibrations",
                                               "Vanne de charge",
                                               "Déshydrateur",
                                               "Voyant liquide",
                                               "Distributeur de liquide",
                                               "Vanne d'aspiration",
                                               "Condenseur",
                                               "Vanne de refoulement",
                                               "Egalisation externe",
                                               "Tube liquide",
                                               "Pressostat sécurité HP",
                                               "Evaporateur",
                                               "Tube d'aspiration"};

inline constexpr const char* kFirstOrder[14] = {
    "Lire le dossier de l'installation",
    "Vérifier la conformité du matériel installé",
    "Essai d'étanchéité",
    "Vérifier les connexions électriques et les sécurités",
    "Tirage au vide",
    "Charger l'installation en fluide",
    "Prérégler les appareils de sécurité et de régulation",
    "Mettre l'installation en fonctionnement",
    "Compléter la charge en fluide",
    "Tester le fonctionnement de toutes les sécurités",
    "Affiner tous les réglages",
    "Réaliser toutes les mesures",
    "Rédiger le rapport de mise en service",
    "Informer l'utilisateur sur le mode d'emploi de l'installation"};

} // namespace practicalanswers
