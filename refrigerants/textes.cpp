/*
 * Maps each text number to its fixed French text; the table is built on the first call and shared
 * by every later call.
 */
#include "refrigerants/textes.h"

#include <map>

namespace refrigerants {

QString Texte(int numero) {
    // Function-local static: C++ initialises it once, even when first calls run concurrently. The
    // numbers need not follow one another, and 413 and 463 hold the same text, so either number
    // gives the same caption.
    static const std::map<int, QString> kTextes = {
        {109, QStringLiteral("Sous pression atmosphérique, l'eau bout à 100 °C")},
        {110, QStringLiteral("Donnez la température d'ébullition dans les mêmes")},
        {111, QStringLiteral("conditions pour les fluides ci-dessous.")},
        {112, QStringLiteral("Température d'évaporation")},
        {113, QStringLiteral("Observez la bouteille de R134a à gauche.")},
        {114, QStringLiteral("Constatez la relation pression-température.")},
        {115, QStringLiteral("Continuez à garnir la grille ci-dessous.")},
        {379, QStringLiteral("DIAGRAMME ENTHALPIQUE")},
        {381, QStringLiteral("kJ/kg")},
        {382,
         QStringLiteral("Pour obtenir la réponse, placez le pointeur de la souris sur le point concerné.")},
        {383, QStringLiteral("La virgule n'est pas acceptée. Merci d'utiliser le point.")},
        {401, QStringLiteral("Fluides frigorigènes")},
        {402, QStringLiteral("Evaporateur")},
        {404, QStringLiteral("ATTENTION, pression relative")},
        {409, QStringLiteral("Liquide")},
        {413, QStringLiteral("Votre réponse")},
        {424, QStringLiteral("KORMILAN - Taverno")},
        {457, QStringLiteral("Cliquez sur la bonne réponse.")},
        {458, QStringLiteral("Solution")},
        {463, QStringLiteral("Votre réponse")},
        {472, QStringLiteral("Page précédente")},
        {473, QStringLiteral("Page en cours")},
        {474, QStringLiteral("Page suivante")},
        {475, QStringLiteral("EXERCICE")},
        {484, QStringLiteral("Cliquez sur ")},
        {485, QStringLiteral("Utilisez les valeurs indiquées sur cette image")},
        {494, QStringLiteral("Vous venez de terminer cette série. Cliquez sur fermer pour continuer.")},
        {495, QStringLiteral("Vous venez de terminer cette partie. Veuillez cliquer sur Fermer.")},
    };
    // find is used rather than operator[], which does not exist for a const map. A number that is
    // not in the table returns an empty QString, so a caller gets a blank text rather than a
    // failure and cannot tell it from a missing entry.
    const auto it = kTextes.find(numero);
    return it == kTextes.end() ? QString() : it->second;
}

} // namespace refrigerants
