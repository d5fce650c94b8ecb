// A program folder of its own for the basics module (tests/support/modulefolder.h), its main
// window's panels, faces and "SUITE" button as the bookkeeping sets them.
#pragma once

#include "basics/etatsession.h"
#include "support/modulefolder.h"

// Offsets of the user record's pair the module owns.
enum : int { kPointsPalundre = 38, kPossiblePalundre = 40 };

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

    // Twenty records of letters, with the given totals and previous pair on record 3.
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
            }
            all += rec;
        }
        return all;
    }
    bool suite = false;
};
