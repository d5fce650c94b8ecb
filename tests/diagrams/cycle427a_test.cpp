// The cycle tool's computation: from the six typed values through the database to the labels and
// the cycle drawn, and every input it refuses.
#include "refrigerants/diagrams/cycle427a.h"
#include "thermo/mixture.h"

#include "base427a_fixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace refrigerants;
using namespace fixture427a;

SaisieCycle427A saisie(QString pAsp, QString tAsp, QString pRef, QString tRef, QString tLiq, QString tEvap) {
    return {pAsp, pRef, tAsp, tRef, tLiq, tEvap};
}

void pointA(const Trace427A& t, Trace427A::Genre g, Trace427A::Couleur c, int epaisseur, double x, double y) {
    EXPECT_EQ(t.genre, g);
    EXPECT_EQ(t.couleur, c);
    EXPECT_EQ(t.epaisseur, epaisseur);
    EXPECT_DOUBLE_EQ(t.a.x, x);
    EXPECT_DOUBLE_EQ(t.a.y, y);
}

TEST(CalculCycle427A, WholeCycleFromTypedValues) {
    Base base;
    // Suction 2 bar gauge = 3 bar abs: dew -10 degC; 0 degC at the suction is 10 K of superheat;
    // discharge 16 bar = 17 abs: dew 46 degC, 70 degC is 24 K; liquid 35 degC; evaporator outlet
    // -5 degC is 5 K.
    const ResultatCycle427A r =
        calculerCycle427A(saisie("2", "0", "16", "70", "35", "-5"), base.chemin(), true);
    EXPECT_TRUE(r.avis.isEmpty()) << r.avis.toStdString();
    ASSERT_TRUE(r.etiquettes[5]);
    EXPECT_EQ(*r.etiquettes[0], "Pression absolue aspiration :      3,1 bar ");
    EXPECT_EQ(*r.etiquettes[1], "Température rosée aspiration :      -10 °C ");
    EXPECT_EQ(*r.etiquettes[2], "Enthalpie vapeur aspiration :        403 kJ/kg "); // 400 - 5 + 8
    EXPECT_EQ(*r.etiquettes[3], "Pression absolue refoulement : 17,42 bar ");
    EXPECT_EQ(*r.etiquettes[4], "Température rosée refoulement :    46 °C ");
    EXPECT_EQ(*r.etiquettes[5], "Enthalpie vapeur refoulement :     442,2 kJ/kg "); // 400 + 23 + 19.2
    EXPECT_TRUE(r.recharger);
    EXPECT_FALSE(r.effacer);
    const double yAsp = 450 - hauteur(-10), yRef = 450 - hauteur(46);
    const double h1 = enthalpie(-10, 10) + 61, h2 = enthalpie(46, 24) + 61, hLiq = liquide(35) + 61;
    ASSERT_EQ(r.traces.size(), 9u);
    pointA(r.traces[0], Trace427A::Point, Trace427A::Rouge, 6, h1, yAsp);
    pointA(r.traces[1], Trace427A::Point, Trace427A::Rouge, 6, h2, yRef);
    pointA(r.traces[2], Trace427A::Ligne, Trace427A::Rouge, 2, h1, yAsp); // compression
    EXPECT_DOUBLE_EQ(r.traces[2].b.x, h2);
    pointA(r.traces[3], Trace427A::Point, Trace427A::Rouge, 6, hLiq, yRef);
    pointA(r.traces[4], Trace427A::Ligne, Trace427A::Rouge, 2, hLiq, yRef); // condensation
    EXPECT_DOUBLE_EQ(r.traces[4].b.x, h2);
    pointA(r.traces[5], Trace427A::Point, Trace427A::Rouge, 6, hLiq, yAsp);
    pointA(r.traces[6], Trace427A::Ligne, Trace427A::Rouge, 2, hLiq, yRef); // expansion
    EXPECT_DOUBLE_EQ(r.traces[6].b.y, yAsp);
    pointA(r.traces[7], Trace427A::Ligne, Trace427A::Rouge, 2, h1, yAsp); // evaporation
    EXPECT_DOUBLE_EQ(r.traces[7].b.x, hLiq);
    pointA(r.traces[8], Trace427A::Point, Trace427A::Bleu, 6, enthalpie(-10, 5) + 61, yAsp);
}

// Other inputs: a temperature under the dew point counts its distance; the comma reads as the
// point; the liquid row is the first at or above the typed temperature; the fixture's last column,
// 27 K, is read.
TEST(CalculCycle427A, OtherInputsPickTheirRowsAndColumns) {
    Base base;
    struct Cas {
        SaisieCycle427A s;
        double h1, h2, hLiq, h5;
    } cas[] = {
        {saisie("2", "-15", "16", "70", "34.5", "-5"), enthalpie(-10, 5), enthalpie(46, 24), liquide(35),
         enthalpie(-10, 5)},
        {saisie("3,4", "5", "15.7", "72", "30", "17"), enthalpie(0, 5), enthalpie(45, 27), liquide(30),
         enthalpie(0, 17)},
        {saisie(" 2.7 ", "-5", "16", "46", "20", "22"), enthalpie(-5, 0), enthalpie(46, 0), liquide(20),
         enthalpie(-5, 27)},
    };
    for (const Cas& c : cas) {
        const ResultatCycle427A r = calculerCycle427A(c.s, base.chemin(), true);
        ASSERT_TRUE(r.avis.isEmpty()) << r.avis.toStdString() << " for " << c.s.pAspiration.toStdString();
        ASSERT_EQ(r.traces.size(), 9u);
        EXPECT_DOUBLE_EQ(r.traces[0].a.x, c.h1 + 61);
        EXPECT_DOUBLE_EQ(r.traces[1].a.x, c.h2 + 61);
        EXPECT_DOUBLE_EQ(r.traces[3].a.x, c.hLiq + 61);
        EXPECT_DOUBLE_EQ(r.traces[8].a.x, c.h5 + 61);
    }
}

// Inputs that would draw a wrong cycle or none: a notice, no label, nothing drawn or reloaded.
TEST(CalculCycle427A, BadInputIsAnsweredByANoticeAndDrawsNothing) {
    Base base;
    const QString manquante = base.dossier() + "/absente.mdb";
    QFile vide(base.dossier() + "/vide.mdb");
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.write("pas une base");
    vide.close();
    struct Cas {
        const char* quoi;
        SaisieCycle427A s;
        QString chemin;
        bool diagramme;
        QString avis;
    } cas[] = {
        {"empty box", saisie("2", "0", "16", "", "35", "-5"), base.chemin(), true, avis427A::manque},
        {"blank box", saisie("2", "0", "16", "70", "  ", "-5"), base.chemin(), true, avis427A::manque},
        {"lone minus", saisie("2", "-", "16", "70", "35", "-5"), base.chemin(), true, avis427A::saisie},
        {"lone point", saisie("2", "0", "16", "70", ".", "-5"), base.chemin(), true, avis427A::saisie},
        {"two points", saisie("2", "0", "1.6.", "70", "35", "-5"), base.chemin(), true, avis427A::saisie},
        {"pasted letters", saisie("2", "0", "16", "7O", "35", "-5"), base.chemin(), true, avis427A::saisie},
        {"fractional superheat", saisie("2", "0.5", "16", "70", "35", "-5"), base.chemin(), true,
         avis427A::surchauffeEntiere},
        {"fractional outlet", saisie("2", "0", "16", "70", "35", "-4.5"), base.chemin(), true,
         avis427A::surchauffeEntiere},
        {"suction below the diagram", saisie("0.4", "0", "16", "70", "35", "-5"), base.chemin(), true,
         avis427A::pressionAspiration},
        {"discharge above the diagram", saisie("2", "0", "26", "70", "35", "-5"), base.chemin(), true,
         avis427A::pressionRefoulement},
        {"no database", saisie("2", "0", "16", "70", "35", "-5"), manquante, true, avis427A::base},
        {"not a database", saisie("2", "0", "16", "70", "35", "-5"), vide.fileName(), true, avis427A::base},
        {"no diagram", saisie("2", "0", "16", "70", "35", "-5"), base.chemin(), false, avis427A::diagramme},
        {"no vapour row", saisie("5", "10", "16", "70", "35", "15"), base.chemin(), true, avis427A::ligne},
        {"no liquid row", saisie("2", "0", "16", "70", "46", "-5"), base.chemin(), true, avis427A::ligne},
    };
    for (const Cas& c : cas) {
        const ResultatCycle427A r = calculerCycle427A(c.s, c.chemin, c.diagramme);
        EXPECT_EQ(r.avis, c.avis) << c.quoi;
        EXPECT_FALSE(r.recharger) << c.quoi;
        EXPECT_TRUE(r.traces.empty()) << c.quoi;
        for (const auto& e : r.etiquettes)
            EXPECT_FALSE(e) << c.quoi;
    }
    EXPECT_FALSE(QFileInfo::exists(manquante)) << "the database is never created";
}

// The tool's own refusals keep what the earlier steps showed or drew. A superheat past the table's
// last column is told as beyond the table, whatever column the table ends at.
TEST(CalculCycle427A, SuperheatAndSubcoolingRefusalsKeepTheEarlierSteps) {
    Base base;
    ResultatCycle427A r = calculerCycle427A(saisie("2", "18", "16", "70", "35", "-5"), base.chemin(), true);
    EXPECT_EQ(r.avis, "La température d'aspiration est hors du tableau : il s'arrête à 27 K au-dessus de "
                      "la température de rosée."); // 28 K
    EXPECT_TRUE(r.etiquettes[0] && r.etiquettes[1]);
    EXPECT_FALSE(r.etiquettes[2]);
    EXPECT_FALSE(r.recharger);
    EXPECT_TRUE(r.traces.empty());

    r = calculerCycle427A(saisie("2", "17", "16", "70", "35", "-5"), base.chemin(), true);
    EXPECT_TRUE(r.avis.isEmpty()) << "27 K is the last column";

    r = calculerCycle427A(saisie("2", "0", "16", "70", "35", "-38"), base.chemin(), true);
    EXPECT_EQ(r.avis, "La température à la sortie de l'évaporateur est hors du tableau : il s'arrête à 27 K "
                      "au-dessus de la température de rosée.");
    EXPECT_TRUE(r.recharger);
    ASSERT_EQ(r.traces.size(), 1u); // the new suction dot only
    EXPECT_FALSE(r.etiquettes[3]);

    r = calculerCycle427A(saisie("2", "0", "16", "74", "35", "-5"), base.chemin(), true);
    EXPECT_EQ(r.avis, "La température de refoulement est hors du tableau : il s'arrête à 27 K au-dessus de "
                      "la température de rosée.");
    EXPECT_TRUE(r.etiquettes[4]);
    EXPECT_FALSE(r.etiquettes[5]);

    // A table reaching 60 K reads a discharge 60 K above its dew point and tells 61 K as beyond it.
    Base large(60);
    r = calculerCycle427A(saisie("2", "50", "16", "106", "35", "-5"), large.chemin(), true);
    EXPECT_TRUE(r.avis.isEmpty()) << r.avis.toStdString();
    ASSERT_TRUE(r.etiquettes[5]);
    EXPECT_EQ(*r.etiquettes[5], "Enthalpie vapeur refoulement :     471 kJ/kg "); // 400 + 23 + 48
    r = calculerCycle427A(saisie("2", "0", "16", "107", "35", "-5"), large.chemin(), true);
    EXPECT_EQ(r.avis, "La température de refoulement est hors du tableau : il s'arrête à 60 K au-dessus de "
                      "la température de rosée.");

    // Liquid at 42 degC: bubble pressure 18.1 bar above the discharge's 17.42.
    r = calculerCycle427A(saisie("2", "0", "16", "70", "42", "-5"), base.chemin(), true);
    EXPECT_EQ(r.avis, "La température du liquide à l'entrée du détendeur est trop importante. La "
                      "condensation n'est pas terminée.");
    EXPECT_TRUE(r.effacer);
    for (const auto& e : r.etiquettes)
        EXPECT_TRUE(e);
}

// A real installation on the database the build ships: from 3.12 to 16.17 bar absolute, a suction
// at 5 degC (15 K above its dew point), the isentropic compression already ends 27 K above the
// condensing dew point, and a real compressor (isentropic efficiency 0.7) at about 86 degC. The tool reads
// that discharge, and every enthalpy it shows is the blend's own at the row's pressure and the typed
// temperature.
TEST(CalculCycle427A, ARealDischargeIsReadOnTheShippedDatabase) {
    const thermo::Mixture blend = thermo::Mixture::load(SOURCE_DIR "/data/refprops", "R427A");
    const double p1 = 3.12, p2 = 16.17, K = 273.15;
    const double t1 = blend.dewP(p1).T + 15;
    const thermo::State s1 = blend.atPT(p1, t1, false);
    auto at = [&](double h) { // the temperature of the discharge vapour of enthalpy h, by bisection
        double lo = blend.dewP(p2).T, hi = lo + 120;
        for (int i = 0; i < 60; ++i)
            (blend.atPT(p2, (lo + hi) / 2, false).h < h ? lo : hi) = (lo + hi) / 2;
        return (lo + hi) / 2;
    };
    double lo = blend.dewP(p2).T, hi = lo + 120;
    for (int i = 0; i < 60; ++i)
        (blend.atPT(p2, (lo + hi) / 2, false).s < s1.s ? lo : hi) = (lo + hi) / 2;
    const double h2s = blend.atPT(p2, lo, false).h;
    const double t2 = at(s1.h + (h2s - s1.h) / 0.7);
    EXPECT_NEAR(lo - blend.dewP(p2).T, 27, 1) << "the ideal compression";
    EXPECT_NEAR(t2 - K, 86, 1.5) << "the real discharge";

    const QString tAsp = QString::number(std::lround(t1 - K)), tRef = QString::number(std::lround(t2 - K));
    const ResultatCycle427A r = calculerCycle427A(saisie("2.12", tAsp, "15.17", tRef, "35", tAsp),
                                                  QStringLiteral(PROGRAM_DIR "/R427A.mdb"), true);
    ASSERT_TRUE(r.avis.isEmpty()) << r.avis.toStdString();
    ASSERT_EQ(r.traces.size(), 9u);
    auto valeur = [](const QString& label) {
        return label.section(':', 1).trimmed().section(' ', 0, 0).replace(',', '.').toDouble();
    };
    const double pAsp = valeur(*r.etiquettes[0]), pRef = valeur(*r.etiquettes[3]);
    EXPECT_NEAR(valeur(*r.etiquettes[2]), blend.atPT(pAsp, tAsp.toDouble() + K, false).h, 0.1);
    EXPECT_NEAR(valeur(*r.etiquettes[5]), blend.atPT(pRef, tRef.toDouble() + K, false).h, 0.1);
    EXPECT_NEAR(r.traces[1].a.x - decalageEnthalpie, blend.atPT(pRef, tRef.toDouble() + K, false).h, 0.1);
    // A discharge beyond the table is told so, not refused as too hot.
    const ResultatCycle427A loin = calculerCycle427A(saisie("2.12", tAsp, "15.17", "200", "35", tAsp),
                                                     QStringLiteral(PROGRAM_DIR "/R427A.mdb"), true);
    EXPECT_TRUE(loin.avis.startsWith("La température de refoulement est hors du tableau"))
        << loin.avis.toStdString();
}

// A low-temperature plant's discharge runs far above its condensing dew point: the shipped database
// reads every whole superheat up to 80 K (71 K and 80 K taken here), each enthalpy the blend's own at
// the row's pressure and the typed temperature, and tells 81 K as beyond the table, not as too hot.
TEST(CalculCycle427A, ADischargeUpTo80KAboveItsDewPointIsReadOnTheShippedDatabase) {
    const thermo::Mixture blend = thermo::Mixture::load(SOURCE_DIR "/data/refprops", "R427A");
    const QString base = QStringLiteral(PROGRAM_DIR "/R427A.mdb");
    auto valeur = [](const QString& label) {
        return label.section(':', 1).trimmed().section(' ', 0, 0).replace(',', '.').toDouble();
    };
    auto refoulement = [&](int t) {
        return calculerCycle427A(saisie("1", "-10", "14", QString::number(t), "30", "-10"), base, true);
    };
    const ResultatCycle427A premier = refoulement(200);
    ASSERT_TRUE(premier.etiquettes[3] && premier.etiquettes[4]) << premier.avis.toStdString();
    const double pRef = valeur(*premier.etiquettes[3]);
    const int rosee = static_cast<int>(valeur(*premier.etiquettes[4]));
    for (const int surchauffe : {71, 80}) {
        SCOPED_TRACE(surchauffe);
        const ResultatCycle427A r = refoulement(rosee + surchauffe);
        ASSERT_TRUE(r.avis.isEmpty()) << r.avis.toStdString();
        ASSERT_TRUE(r.etiquettes[5]);
        EXPECT_NEAR(valeur(*r.etiquettes[5]), blend.atPT(pRef, rosee + surchauffe + 273.15, false).h, 0.1);
    }
    EXPECT_EQ(refoulement(rosee + 81).avis,
              avis427A::horsTableau(QStringLiteral("La température de refoulement"), 80));
}

TEST(CalculCycle427A, TypedNumbers) {
    const std::pair<const char*, std::optional<double>> cas[] = {
        {"12", 12},
        {"-5", -5},
        {"2.5", 2.5},
        {"2,5", 2.5},
        {"-10.", -10},
        {".5", 0.5},
        {" 3 ", 3},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1-2", std::nullopt},
        {"", std::nullopt},
        {"3e2", std::nullopt},
    };
    for (const auto& [t, v] : cas)
        EXPECT_EQ(lireNombre427A(t), v) << t;
}

} // namespace
