#include "launcher/textes.h"

#include <map>

namespace launcher {

QString TexteNumerote(int n) {
    static const std::map<int, QString> textes{
        {486, QStringLiteral("Vous venez de terminer cette série. Cliquez ici pour continuer.")},
        {487, QStringLiteral("Cliquez sur votre nom")},
        {488, QStringLiteral("Programme réservé au responsable.")},
        {489, QStringLiteral("Veuillez taper votre mot de passe.")},
        {490, QStringLiteral("GROUPE D'UTILISATEURS")},
        {491, QStringLiteral("Effacer les résultats de cette personne")},
        {492, QStringLiteral("Effacer tous les résultats")},
        {493, QStringLiteral("Enregistrer le nouveau mot de passe")},
    };
    const auto it = textes.find(n);
    return it == textes.end() ? QString() : it->second;
}

} // namespace launcher
