// A program folder of its own for the basics module (tests/support/modulefolder.h), its main
// window's panels, faces and "SUITE" button as the bookkeeping sets them.
#pragma once

#include "basics/etatsession.h"
#include "support/modulefolder.h"

// Offsets of the user record's pair the module owns, of the installation module's pair and of the
// refrigerants module's six triples.
enum : int { kPointsPalundre = 38, kPossiblePalundre = 40, kPointsVestramo = 44, kPossibleVestramo = 46 };
enum : int { kTavernoFrom = 58, kTavernoTo = 94 };

class BasicsTest : public ModuleFolderTest {
  protected:
    BasicsTest() : ModuleFolderTest(QStringLiteral("PALUNDRE")) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ModuleFolderTest::SetUp());
        basics::reinitialiserEtat();
        basics::etat().Fenetre.panneau = [this](int n, const QString& t) { panels[n] = t; };
        basics::etat().Fenetre.visage = [this](int i) { faces.push_back(i); };
        basics::etat().Fenetre.boutonSuite = [this](bool on) { suite = on; };
    }
    void TearDown() override { basics::reinitialiserEtat(); }

    // Twenty records of letters, with the given totals and previous pair on record 3: the rest of
    // its totals is the installation module's pair, the refrigerants module has none.
    static QByteArray groupBytes(qint16 total, qint16 possible, float performance, qint16 pal,
                                 qint16 palPossible) {
        QByteArray all;
        for (int r = 1; r <= 20; ++r) {
            QByteArray rec(302, '\0');
            for (int i = 0; i < 302; ++i)
                rec[i] = char('A' + (i + r) % 26);
            bytes::put16(rec, kTotalPossible, qint16(300 + r));
            bytes::put16(rec, kTotalPoints, qint16(200 + r));
            bytes::putF(rec, kPerformance, 0.5f);
            if (r == 3) {
                bytes::put16(rec, kTotalPossible, possible);
                bytes::put16(rec, kTotalPoints, total);
                bytes::putF(rec, kPerformance, performance);
                bytes::put16(rec, kPointsPalundre, pal);
                bytes::put16(rec, kPossiblePalundre, palPossible);
                bytes::put16(rec, kPointsVestramo, qint16(total - pal));
                bytes::put16(rec, kPossibleVestramo, qint16(possible - palPossible));
                for (int i = kTavernoFrom; i < kTavernoTo; ++i)
                    rec[i] = 0;
            }
            all += rec;
        }
        return all;
    }
    bool suite = false;
};
