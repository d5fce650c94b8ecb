#include "basics/textes.h"

#include <QHash>

namespace basics {

QString Texte(int numero) {
    static const QHash<int, QString> table = {
        {1, QStringLiteral(" Condenseur ")},
        {2, QStringLiteral(" Chaud ")},
        {3, QStringLiteral(" Compresseur ")},
        {4, QStringLiteral(" Déshydrateur ")},
        {5, QStringLiteral(" Evaporateur ")},
        {6, QStringLiteral(" Haute pression ")},
        {7, QStringLiteral(" Froid ")},
        {8, QStringLiteral(" Vapeur surchauffée ")},
        {9, QStringLiteral(" Liquide ")},
        {10, QStringLiteral(" Mélange liqu./vap. ")},
        {11, QStringLiteral(" Vapeur ")},
        {12, QStringLiteral(" Capillaire ")},
        {13, QStringLiteral(" Basse pression ")},
        {14, QStringLiteral(" Frais ")},
        {15, QStringLiteral(" Très chaud ")},
        {16, QStringLiteral(" Tiède ")},
        {17, QStringLiteral(" Unité intérieure ")},
        {18, QStringLiteral(" Vapeur saturante ")},
        {19, QStringLiteral(" Unité extérieure ")},
        {20, QStringLiteral(" Liquide sous-refroidi ")},
        {21, QStringLiteral("Circuit élémentaire")},
        {22, QStringLiteral(" La molécule de R134a parcourt le circuit frigorifique. Cliquez ci-dessous sur "
                            "l'endroit, ou la zone,     où elle passe.")},
        {23, QStringLiteral("KORMILAN 4   Circuit frigorifique")},
        {24,
         QStringLiteral(
             " Ce circuit frigorifique simple est analogue à ceux utilisés sur les climatiseurs individuels, "
             "sur les        petites pompes à chaleur et sur les armoires frigorifiques.  Comme la détente "
             "se fait par capillaire,   l'utilisation de ce circuit se limite aux petites installations à  "
             "régime de fonctionnement (pression       d'aspiration et de refoulement), sensiblement "
             "constant.  Son fonctionnement est expliqué dans le    chapitre I du manuel VORNESTE.")},
        {25,
         QStringLiteral("Avec la souris, prenez et glissez ce thermomètre à l'endroit permettant de mesurer "
                        "la température demandée.")},
        {26, QStringLiteral("Tapez la réponse et cliquez sur V pour la valider.")},
        {27, QStringLiteral(
                 "Observez ces valeurs, elles correspondent au fonctionnement normal d'un climatiseur.")},
    };
    return table.value(numero);
}

} // namespace basics
