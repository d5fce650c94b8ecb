#include "launcher/resultats.h"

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
    // The view shows the pair as the file holds it: a percent above 100 or below 0 is shown as it is.
    const common::ScorePair paire{int(l.totalPoints), int(l.totalPossible)};
    l.performance = common::performance(paire, f.Performance, common::ScoreRule::AsStored);
    const auto percent = common::shownPercent(paire, f.Performance, common::ScoreRule::AsStored);
    l.pourcent = percent ? nombre(*percent) + u'%' : QStringLiteral("—");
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
