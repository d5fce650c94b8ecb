#include "launcher/resultats.h"

#include "common/writeback.h"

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
    // A module's own column shows its pair as stored (a wrong answer may leave it below zero); the
    // totals are those every program computes from the pairs, never below zero: the manager reads
    // the total and percent the trainee was shown. Points above the possible are shown as they are.
    const common::ScorePair paire = common::recordTotals(f);
    l.totalPoints = paire.points;
    l.totalPossible = paire.possible;
    l.performance = common::performance(paire, f.Performance, common::ScoreRule::NeverNegative);
    const auto percent = common::shownPercent(paire, f.Performance, common::ScoreRule::NeverNegative);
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
