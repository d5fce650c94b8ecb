// The figures of one row of the group results: each module's pair of points obtained and possible,
// their totals and the performance in percent, computed from the record's pairs (the totals stored
// in the record are not used), the totals never below zero. Sums are wider than the record's 16-bit
// fields, so no row wraps around however large its pairs.
#pragma once

#include "common/ficheutilisateur.h"

#include <QString>

namespace launcher {

struct LigneResultat {
    int numero = 0;
    QString nom; // all 15 characters as stored
    long long pointsPalundre = 0, possiblePalundre = 0;
    long long pointsVestramo = 0, possibleVestramo = 0;
    long long pointsTaverno = 0, possibleTaverno = 0;
    long long totalPoints = 0, totalPossible = 0;
    float performance = 0; // the record's own when nothing is possible
    QString pourcent;      // " 70 %", " 0 %", or "—" for a stored performance that is no number
};

LigneResultat calculerLigne(const common::FicheUtilisateur& fiche, int numero);

// "12/30", "-3/10".
QString paire(long long points, long long possible);
// A number as the table writes it: a blank (or the minus sign), the digits, a blank.
QString nombre(long long n);

// The seven titles, each beginning at its character position of the line.
QString entete(const int (&positions)[7]);

} // namespace launcher
