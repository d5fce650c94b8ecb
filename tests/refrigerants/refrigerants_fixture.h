// A program folder of its own for the refrigerants module (tests/support/modulefolder.h), its main
// window's panels, faces and menu refresh as the bookkeeping sets them.
#pragma once

#include "refrigerants/frame/etatsession.h"
#include "support/modulefolder.h"

// Offsets of the user record's fields the module touches besides the totals, and of the other
// modules' pairs.
enum : int { kPointsVestramo = 44, kPossibleVestramo = 46, kPointsPalundre = 38, kPossiblePalundre = 40 };
// The first byte of each exercise's triple (progress, points, possible).
enum : int { kFluide = 58, kCours = 64, kDiag134a = 70, kDiag410A = 76, kQCM = 82, kPratique = 88 };

class RefrigerantsTest : public ModuleFolderTest {
  protected:
    RefrigerantsTest() : ModuleFolderTest(QStringLiteral("TAVERNO")) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ModuleFolderTest::SetUp());
        refrigerants::reinitialiserEtat();
        refrigerants::etat().Fenetre.panneau = [this](int n, const QString& t) { panels[n] = t; };
        refrigerants::etat().Fenetre.visage = [this](int i) { faces.push_back(i); };
        refrigerants::etat().Fenetre.armerTimer = [this] { ++timerArmed; };
    }
    void TearDown() override { refrigerants::reinitialiserEtat(); }

    // Twenty records of letters (every byte known); record 3 holds the given totals, and the triple
    // at `triple` the given progress, points and possible points (the other triples keep letters in
    // their progress and hold no points). The rest of record 3's totals is the installation module's
    // pair, so that its totals are the sums of its pairs.
    static QByteArray groupBytes(qint16 total, qint16 possible, int triple = kCours, qint16 progress = 0,
                                 qint16 points = 0, qint16 stored = 0) {
        QByteArray all;
        for (int r = 1; r <= 20; ++r) {
            QByteArray rec(302, '\0');
            for (int i = 0; i < 302; ++i)
                rec[i] = char('A' + (i + r) % 26);
            for (int i = 3; i < 18; ++i)
                rec[i] = i - 3 < 7 ? "DUPONT "[i - 3] : ' ';
            if (r == 3) {
                bytes::put16(rec, kTotalPossible, possible);
                bytes::put16(rec, kTotalPoints, total);
                for (int other : {kFluide, kCours, kDiag134a, kDiag410A, kQCM, kPratique}) {
                    bytes::put16(rec, other + 2, 0);
                    bytes::put16(rec, other + 4, 0);
                }
                bytes::put16(rec, triple, progress);
                bytes::put16(rec, triple + 2, points);
                bytes::put16(rec, triple + 4, stored);
                bytes::put16(rec, kPointsPalundre, 0);
                bytes::put16(rec, kPossiblePalundre, 0);
                bytes::put16(rec, kPointsVestramo, qint16(total - points));
                bytes::put16(rec, kPossibleVestramo, qint16(possible - stored));
            }
            all += rec;
        }
        return all;
    }
    // Writes the two records and runs the module's first read.
    void startWith(const QByteArray& group, const QByteArray& pilote = piloteBytes()) {
        writeFile(QStringLiteral("pilote.kor"), pilote);
        writeFile(QStringLiteral("Groupes/TEST.KM4"), group);
    }

    int timerArmed = 0;
};
