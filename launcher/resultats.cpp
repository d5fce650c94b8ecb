#include "launcher/resultats.h"

#include <cmath>

namespace launcher {

QString nombre(long long n) {
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n) + u' ';
}

QString paire(long long points, long long possible) {
    return QString::number(points) + u'/' + QString::number(possible);
}

LigneResultat calculerLigne(const common::FicheUtilisateur& f, int numero) {
    LigneResultat l;
    l.numero = numero;
    l.nom = f.NomUtilisateur;
    l.pointsPalundre = f.PointsPalundre;
    l.possiblePalundre = f.PossiblePalundre;
    l.pointsVestramo = f.PointsVestramo;
    l.possibleVestramo = f.PossibleVestramo;
    l.pointsTaverno = (long long)f.PointsFluide + f.PointsCours + f.PointsDiag134a + f.PointsDiag410A +
                      f.PointsQCM + f.PointsPratique;
    l.possibleTaverno = (long long)f.PossibleFluide + f.PossibleCours + f.PossibleDiag134a +
                        f.PossibleDiag410A + f.PossibleQCM + f.PossiblePratique;
    l.totalPoints = l.pointsPalundre + l.pointsVestramo + l.pointsTaverno;
    l.totalPossible = l.possiblePalundre + l.possibleVestramo + l.possibleTaverno;
    if (l.totalPossible > 0) {
        l.performance = float(double(l.totalPoints) / double(l.totalPossible));
        // From the integers themselves: 7 of 10 is 70 %, whatever a float makes of 0.7.
        l.pourcent = nombre(common::percentOf(l.totalPoints, l.totalPossible)) + u'%';
        return l;
    }
    l.performance = f.Performance;
    const double centieme = std::floor(double(f.Performance) * 100.0);
    if (!std::isfinite(centieme) || std::fabs(centieme) > 1e15)
        l.pourcent = QStringLiteral("—");
    else
        l.pourcent = nombre(static_cast<long long>(centieme)) + u'%';
    return l;
}

QString entete(const int (&positions)[7]) {
    static const char* titres[7] = {"N°",        "NOM",     "P.Palundre", "P.Vestramo",
                                    "P.Taverno", "P.Total", "PERFORMANCE"};
    QString ligne;
    for (int i = 0; i < 7; ++i) {
        if (ligne.size() < positions[i]) ligne += QString(positions[i] - ligne.size(), u' ');
        ligne += QString::fromUtf8(titres[i]);
    }
    return ligne;
}

} // namespace launcher
