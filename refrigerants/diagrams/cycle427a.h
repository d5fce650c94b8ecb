#pragma once
// The computation behind the R427A cycle tool's "Valider": from the six boxes' texts, the
// database rows, the six result labels and the cycle to draw, or the notice that refuses them.
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace refrigerants {

// The texts of P_aspiration, P_refoulement (gauge, bar), T_aspiration, T_refoulement,
// T_entr_detendeur and T_sort_evap (degC), as typed.
struct SaisieCycle427A {
    QString pAspiration, pRefoulement, tAspiration, tRefoulement, tEntreeDetendeur, tSortieEvaporateur;
};

struct PointPlot {
    double x = 0, y = 0; // plot units of the diagram box
};

struct Trace427A {
    enum Genre { Point, Ligne } genre = Point;
    enum Couleur { Rouge, Bleu } couleur = Rouge;
    int epaisseur = 6; // pixels
    PointPlot a, b;    // b only for a line
};

struct ResultatCycle427A {
    QString avis;           // the notice shown, empty when none
    bool recharger = false; // the diagram is loaded again first (the former cycle goes)
    std::vector<Trace427A> traces;
    bool effacer = false; // the drawing is cleared after the traces (the diagram stays)
    // Label1, Label3, Label5, Label15, Label14, Label9: a text for each label that gets one.
    std::array<std::optional<QString>, 6> etiquettes;
};

// The plot's horizontal offset: a state of enthalpy h is drawn at x = h + 61.
constexpr double decalageEnthalpie = 61;

// A typed number read whole: a sign, digits and one decimal point (or comma); nothing otherwise.
std::optional<double> lireNombre427A(const QString& texte);

// baseChemin: the database file; diagrammeLisible: whether the diagram picture can be loaded.
ResultatCycle427A calculerCycle427A(const SaisieCycle427A& saisie, const QString& baseChemin,
                                    bool diagrammeLisible);

// The notices of the refusals that the tool adds to its own.
namespace avis427A {
inline const QString manque = QStringLiteral("Manque de données.");
inline const QString saisie = QStringLiteral("Utiliser le point et les chiffres.");
inline const QString pressionAspiration = QStringLiteral(
    "La pression d'aspiration est hors du diagramme : la pression absolue doit être comprise entre "
    "1,48 et 26,88 bar.");
inline const QString pressionRefoulement = QStringLiteral(
    "La pression de refoulement est hors du diagramme : la pression absolue doit être comprise "
    "entre 1,48 et 26,88 bar.");
inline const QString surchauffeEntiere = QStringLiteral(
    "La surchauffe se lit par degré entier : saisir les températures d'aspiration, de refoulement "
    "et de sortie de l'évaporateur sans décimale.");
inline const QString base = QStringLiteral("La base de données R427A.mdb est introuvable ou illisible.");
inline const QString ligne = QStringLiteral("La base de données R427A.mdb ne contient pas cette valeur.");
inline const QString diagramme = QStringLiteral("Le diagramme R427A est introuvable.");
// A superheat past the database's last column: the table's reach, not a verdict on the
// installation. `quoi` names the temperature ("La température de refoulement").
QString horsTableau(const QString& quoi, int surchauffeMax);
} // namespace avis427A

} // namespace refrigerants
