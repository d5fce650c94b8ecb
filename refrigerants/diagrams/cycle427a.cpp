/*
 * Turns the six typed texts into a ResultatCycle427A without touching any window. It checks, in
 * this order, presence, number form, pressure range and whole temperatures. It then reads the
 * vapour table at the suction and discharge dew temperatures and the liquid table at the
 * expansion-valve temperature. Each state becomes a plot point (enthalpy plus decalageEnthalpie,
 * 450 minus the row's Y), and the traces are pushed in a fixed order that the window relies on. A
 * missing row or field becomes one notice. A superheat past the table returns early, keeping the
 * labels and traces already set.
 */
#include "refrigerants/diagrams/cycle427a.h"
#include "forms/numbers.h"
#include "refrigerants/diagrams/base427a.h"
#include "refrigerants/diagrams/tables427a.h"
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace refrigerants {

namespace {

using Comparaison = Base427A::Comparaison;

// Raised where the database lacks what the tool needs: the click then shows only a notice.
struct DonneeAbsente {};

// Throws instead of returning an empty value, so the computation below reads straight through and
// one catch handles every gap.
double champ(const Base427A::Ligne& l, const QString& nom) {
    const auto v = l.champ(nom);
    if (!v) throw DonneeAbsente{};
    return *v;
}

Base427A::Ligne premier(const Base427A& base, const QString& nom, Comparaison c, double valeur) {
    auto l = base.trouverPremier(nom, c, valeur);
    if (!l) throw DonneeAbsente{};
    return *l;
}

QString texte(double v) {
    return forms::Str(v);
}

// The superheat column of a temperature: |T - Tr| whole kelvins followed by "s".
QString colonneSurchauffe(double t, double tr, int& surchauffe) {
    surchauffe = static_cast<int>(std::lround(std::fabs(t - tr)));
    return QString::number(surchauffe) + "s";
}

// The largest superheat the row holds a column for: how far the table reaches.
int surchauffeMax(const Base427A::Ligne& l) {
    // Fields "Tr", "P", "0s" to "30s" give 30. A row with no such column gives -1, so any
    // superheat, even 0, counts as past the table.
    static const QRegularExpression colonne(QStringLiteral("^(\\d+)s$"));
    int reach = -1;
    for (const auto& champ : l.champs) {
        const QRegularExpressionMatch m = colonne.match(champ.first);
        if (m.hasMatch()) reach = std::max(reach, m.captured(1).toInt());
    }
    return reach;
}

} // namespace

QString avis427A::horsTableau(const QString& quoi, int surchauffe) {
    return quoi + QStringLiteral(" est hors du tableau : il s'arrête à %1 K au-dessus de la température "
                                 "de rosée.")
                      .arg(surchauffe);
}

std::optional<double> lireNombre427A(const QString& texteSaisi) {
    // Accepts "12", "-3,5", ".5" and "7.". Rejects "1e3", "+2", "1.2.3" and blank text.
    static const QRegularExpression forme(QStringLiteral("^-?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = texteSaisi.trimmed();
    if (!forme.match(t).hasMatch()) return std::nullopt;
    QString point = t;
    point.replace(',', '.');
    return point.toDouble();
}

ResultatCycle427A calculerCycle427A(const SaisieCycle427A& s, const QString& baseChemin,
                                    bool diagrammeLisible) {
    ResultatCycle427A r;
    auto refus = [](const QString& avis) {
        ResultatCycle427A n;
        n.avis = avis;
        return n;
    };
    const QString textes[] = {s.pAspiration,  s.tAspiration,      s.pRefoulement,
                              s.tRefoulement, s.tEntreeDetendeur, s.tSortieEvaporateur};
    // Blankness is tested before parsing, so an empty box gets the missing-data notice rather than
    // the typing notice.
    for (const QString& t : textes)
        if (t.trimmed().isEmpty()) return refus(avis427A::manque);
    double valeurs[6];
    for (int i = 0; i < 6; ++i) {
        const auto v = lireNombre427A(textes[i]);
        if (!v) return refus(avis427A::saisie);
        valeurs[i] = *v;
    }
    // Typed pressures are gauge values; adding 1 gives absolute bar (a typed 3 becomes 4) before
    // the range check.
    const double pAsp = valeurs[0] + 1, tAsp = valeurs[1], pRef = valeurs[2] + 1, tRef = valeurs[3],
                 tLiq = valeurs[4], tEvap = valeurs[5];
    if (pAsp < pressionMin427A || pAsp > pressionMax427A) return refus(avis427A::pressionAspiration);
    if (pRef < pressionMin427A || pRef > pressionMax427A) return refus(avis427A::pressionRefoulement);
    // Dew temperatures are whole degrees and the database holds whole superheats only.
    for (double t : {tAsp, tRef, tEvap})
        if (t != std::floor(t)) return refus(avis427A::surchauffeEntiere);
    // The diagram is checked before the database, so a missing picture is reported even when the
    // database is also absent.
    if (!diagrammeLisible) return refus(avis427A::diagramme);
    Base427A base;
    if (!base.ouvrir(baseChemin) || !base.ouvrirTable(QStringLiteral("H_vapeur_427")))
        return refus(avis427A::base);

    // Rows are then found by exact equality of Tr with these dew temperatures.
    const int trAsp = TemperatureRosee(pAsp), trRef = TemperatureRosee(pRef);
    try {
        const auto asp = premier(base, "Tr", Comparaison::Egal, trAsp);
        const double trAspiration = champ(asp, "Tr");
        r.etiquettes[0] = "Pression absolue aspiration :      " + texte(champ(asp, "P")) + " bar ";
        r.etiquettes[1] = "Température rosée aspiration :      " + texte(trAspiration) + " °C ";
        int surchauffe = 0;
        QString colonne = colonneSurchauffe(tAsp, trAspiration, surchauffe);
        if (surchauffe > surchauffeMax(asp)) {
            r.avis = avis427A::horsTableau(QStringLiteral("La température d'aspiration"), surchauffeMax(asp));
            return r;
        }
        const double h1 = champ(asp, colonne);
        r.etiquettes[2] = "Enthalpie vapeur aspiration :        " + texte(h1) + " kJ/kg ";
        // The row's Y is subtracted from 450 because the plot's y runs from 0 at the top to 450 at
        // the bottom.
        const PointPlot aspiration{h1 + decalageEnthalpie, 450 - champ(asp, "Y")};
        // Set only once the suction point exists, so refusals before this leave the former cycle
        // on the diagram.
        r.recharger = true;
        r.traces.push_back({Trace427A::Point, Trace427A::Rouge, 6, aspiration, {}});

        // The evaporator outlet is read from the same suction row, at its own superheat.
        colonne = colonneSurchauffe(tEvap, trAspiration, surchauffe);
        if (surchauffe > surchauffeMax(asp)) {
            r.avis = avis427A::horsTableau(QStringLiteral("La température à la sortie de l'évaporateur"),
                                           surchauffeMax(asp));
            return r;
        }
        const double h5 = champ(asp, colonne);

        const auto ref = premier(base, "Tr", Comparaison::Egal, trRef);
        const double pRefoulement = champ(ref, "P"), trRefoulement = champ(ref, "Tr");
        r.etiquettes[3] = "Pression absolue refoulement : " + texte(pRefoulement) + " bar ";
        r.etiquettes[4] = "Température rosée refoulement :    " + texte(trRefoulement) + " °C ";
        colonne = colonneSurchauffe(tRef, trRefoulement, surchauffe);
        if (surchauffe > surchauffeMax(ref)) {
            r.avis =
                avis427A::horsTableau(QStringLiteral("La température de refoulement"), surchauffeMax(ref));
            return r;
        }
        const double h2 = champ(ref, colonne);
        r.etiquettes[5] = "Enthalpie vapeur refoulement :     " + texte(h2) + " kJ/kg ";
        const PointPlot refoulement{h2 + decalageEnthalpie, 450 - champ(ref, "Y")};
        r.traces.push_back({Trace427A::Point, Trace427A::Rouge, 6, refoulement, {}});
        r.traces.push_back({Trace427A::Ligne, Trace427A::Rouge, 2, aspiration, refoulement});

        if (!base.ouvrirTable(QStringLiteral("H_liquide_427"))) throw DonneeAbsente{};
        // The first liquid row at or above the typed temperature. If its pressure exceeds the
        // discharge pressure, `effacer` clears the points and line already drawn.
        const auto liq = premier(base, "Tb", Comparaison::SuperieurOuEgal, tLiq);
        if (champ(liq, "Pb") > pRefoulement) {
            r.effacer = true;
            r.avis = QStringLiteral("La température du liquide à l'entrée du détendeur est trop "
                                    "importante. La condensation n'est pas terminée.");
            return r;
        }
        // The liquid point sits at discharge height. The evaporator inlet keeps the liquid's
        // enthalpy at suction height, so the line between them is vertical.
        const PointPlot liquide{champ(liq, "EL") + decalageEnthalpie, refoulement.y};
        const PointPlot entreeEvaporateur{liquide.x, aspiration.y};
        const PointPlot sortieEvaporateur{h5 + decalageEnthalpie, aspiration.y};
        // Trace order: 0 suction point, 1 discharge point, 2 compression line, 3 liquid point, 4
        // condensing line, 5 evaporator inlet point, 6 and 7 lines, 8 outlet point. The window
        // reads indexes 0, 1, 3, 5 and 8 when there are nine.
        r.traces.push_back({Trace427A::Point, Trace427A::Rouge, 6, liquide, {}});
        r.traces.push_back({Trace427A::Ligne, Trace427A::Rouge, 2, liquide, refoulement});
        r.traces.push_back({Trace427A::Point, Trace427A::Rouge, 6, entreeEvaporateur, {}});
        r.traces.push_back({Trace427A::Ligne, Trace427A::Rouge, 2, liquide, entreeEvaporateur});
        r.traces.push_back({Trace427A::Ligne, Trace427A::Rouge, 2, aspiration, entreeEvaporateur});
        r.traces.push_back({Trace427A::Point, Trace427A::Bleu, 6, sortieEvaporateur, {}});
    } catch (const DonneeAbsente&) {
        // refus returns a fresh result, so the labels set before the gap are dropped. The
        // superheat returns above keep theirs.
        return refus(avis427A::ligne);
    }
    return r;
}

} // namespace refrigerants
