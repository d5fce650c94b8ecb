#include "refrigerants/grid/grillefluide.h"

#include "refrigerants/frame/textes.h"

namespace refrigerants::GrilleFluide {
namespace {

// The values the exercise judges by. Some differ from today's published data and stay as the
// exercise has them, since the tiles carry the same texts: the GWP row follows the older IPCC
// assessments (R410A 1725, R22 1500, R134a 1300, R404A 3700, R407C 1500, R507 3300, where the
// fourth assessment gives 2088, 1810, 1430, 3922, 1774, 3985), the ODP of R22 is 0,04 (0,055 in
// the Montreal Protocol's annex) and that of R502 0,15 (about 0,3 from its R115 share), and R410A
// boils at about -51,5 °C rather than -52,1 °C. Row 2 gives gauge pressures; row 7 ratios of the
// absolute pressures that the série's picture prints for evaporation at -10 °C and condensation at
// +35 °C: R410A and R404A give 3,7 there (the exercise had 3,8 and 3,6, which no right calculation
// reaches), and their tiles follow. Row 8 is the isentropic compression that the fluids' charts let a
// trainee trace (-15 °C evaporating, 0 °C at the suction, +39 °C condensing, a blend on its dew
// line): R410A 79 °C, R717 143 °C and R502 63 °C (on its own, approximate chart), where the
// exercise had 75, 148 and 60 °C; R22 keeps the 82 °C that série 8's instructions quote.
// clang-format off
const char* const kAttendus[kRangees + 1][kColonnes] = {
    {"-52,1°C",  "-40,8°C",  "-45,6°C",  "-33,5°C",  "-26,4°C",  "-46°C",    "-39,8°C",  "-47,1°C"},
    {"20,2 bar", "12,5 bar", "13,8 bar", "12,4 bar", "7,8 bar",  "15 bar",   "15 bar",   "15,6 bar"},
    {"0",        "0,04",     "0,15",     "0",        "0",        "0",        "0",        "0"},
    {"1725",     "1500",     "5500",     "0",        "1300",     "3700",     "1500",     "3300"},
    {"P",        "M A P",    "M A",      "M A",      "P",        "P",        "P",        "P"},
    {"271 kJ",   "233 kJ",   "172 kJ",   "1366 kJ",  "214 kJ",   "200 kJ",   "249 kJ",   "196 kJ"},
    {"3,7",      "3,8",      "3,6",      "4,6",      "4,4",      "3,7",      "4",        "3,7"},
    {"79°C",     "82°C",     "63°C",     "143°C",    "61°C",     "59°C",     "71°C",     "58°C"},
    {"LIQUIDE",  "L ou G",   "L ou G",   "L ou G",   "L ou G",   "LIQUIDE",  "LIQUIDE",  "L ou G"},
    // Row 2, variant 2.
    {"23 bar",   "14,2 bar", "15,7 bar", "14,5 bar", "9,1 bar",  "17,1 bar", "16 bar",   "17,7 bar"},
};

const char* const kTuiles[kRangees + 1][kColonnes] = {
    {"-40,8°C",  "-33,5°C",  "-39,8°C",  "-26,4°C",  "-47,1°C",  "-45,6°C",  "-46°C",    "-52,1°C"},
    {"12,5 bar", "7,8 bar",  "13,8 bar", "12,4 bar", "15 bar",   "15,6 bar", "20,2 bar", "15 bar"},
    {"0",        "0,04",     "0",        "0,15",     "0",        "0",        "0",        "0"},
    {"1300",     "0",        "3700",     "3300",     "1725",     "1500",     "1500",     "5500"},
    {"P",        "P",        "P",        "M A P",    "M A",      "P",        "M A",      "P"},
    {"196 kJ",   "271 kJ",   "249 kJ",   "233 kJ",   "172 kJ",   "214 kJ",   "1366 kJ",  "200 kJ"},
    {"4,4",      "4,6",      "3,6",      "3,7",      "3,8",      "4",        "3,7",      "3,7"},
    {"59°C",     "58°C",     "79°C",     "143°C",    "71°C",     "82°C",     "63°C",     "61°C"},
    {"L ou G",   "L ou G",   "LIQUIDE",  "L ou G",   "L ou G",   "L ou G",   "LIQUIDE",  "LIQUIDE"},
    // Série 2, variant 2.
    {"9,1 bar",  "14,2 bar", "17,1 bar", "14,5 bar", "17,7 bar", "23 bar",   "16 bar",   "15,7 bar"},
};

const char* const kLegendes[kRangees + 1] = {
    nullptr, "Si temp. = 35°C, pression =", "ODP =", "GWP100 / CO2 =", "Type d'huile préconisé =",
    "Chaleur latente de vap. =", "Taux de compression =", "Température de refoul. =", "Méthode de charge =",
    "Si temp. = 40°C, pression =",
};
// clang-format on

// The table's index of row r in variant v.
int index(int rangee, int variante) {
    return rangee == 2 && variante == 2 ? kRangees : rangee - 1;
}

constexpr forms::Color kBleu = forms::RGB(0, 0, 255), kViolet = forms::RGB(128, 0, 128),
                       kRouge = forms::RGB(255, 0, 0);

} // namespace

// clang-format off
const std::array<ColonneFluide, kColonnes> kFluides = {{
    {"L_R410A", &fluids::fluid("R410A"), "Diagramme R410A"},
    {"L_R22", &fluids::fluid("R22"), "Diagramme R22"},
    {"L_R502", &fluids::fluid("R502"), "Diagramme R502"},
    {"L_R717", &fluids::fluid("R717"), "Diagramme Ammoniac"},
    {"L_R134a", &fluids::fluid("R134a"), "Diagramme R134a"},
    {"L_R404A", &fluids::fluid("R404A"), "Diagramme R404A"},
    {"L_R407C", &fluids::fluid("R407C"), "Diagramme R407C"},
    {"L_R507", &fluids::fluid("R507"), "Diagramme R507"},
}};

const std::array<NomsRangee, kRangees> kNoms = {{
    {"Label19", {"Label1",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9"}},
    {"Label20", {"Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28"}},
    {"Label29", {"Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37"}},
    {"Label38", {"Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45", "Label46"}},
    {"Label47", {"Label48", "Label49", "Label50", "Label51", "Label52", "Label53", "Label54", "Label55"}},
    {"Label56", {"Label57", "Label58", "Label59", "Label60", "Label61", "Label62", "Label63", "Label64"}},
    {"Label65", {"Label66", "Label67", "Label68", "Label69", "Label70", "Label71", "Label72", "Label73"}},
    {"Label74", {"Label75", "Label76", "Label77", "Label78", "Label79", "Label80", "Label81", "Label82"}},
    {"Label83", {"Label84", "Label85", "Label86", "Label87", "Label88", "Label89", "Label90", "Label91"}},
}};
// clang-format on

QString Legende(int rangee, int variante) {
    if (rangee == 1) return Texte(112);
    if (rangee < 1 || rangee > kRangees) return {};
    return QString::fromUtf8(kLegendes[index(rangee, variante)]);
}

QString Attendu(int rangee, int colonne, int variante) {
    if (rangee < 1 || rangee > kRangees || colonne < 1 || colonne > kColonnes) return {};
    return QString::fromUtf8(kAttendus[index(rangee, variante)][colonne - 1]);
}

bool Juste(int rangee, int colonne, const QString& texte, int variante) {
    if (rangee == 2 && variante != 1 && variante != 2) return false;
    return texte == Attendu(rangee, colonne, variante);
}

std::array<QString, kColonnes> Tuiles(int serie, int variante) {
    std::array<QString, kColonnes> t;
    if (serie < 1 || serie > kRangees) return t;
    for (int i = 0; i < kColonnes; ++i)
        t[i] = QString::fromUtf8(kTuiles[index(serie, variante)][i]);
    return t;
}

Images ImagesSerie(int serie) {
    switch (serie) {
    case 1:
        return {"Fluide_Eau.png", "Fluide_Eau2.png", true, false, 0.15};
    case 2:
        return {"Rela_pres_temp2.BMP", nullptr, false, false, 0};
    case 3:
        return {"ozone.BMP", nullptr, false, false, 0};
    case 4:
        return {"EffetSerre.BMP", nullptr, false, false, 0};
    case 5:
        return {"Comp_coupe.BMP", "Comp_coupe2.BMP", true, false, 0.14};
    case 6:
        return {"Ebullition2.BMP", nullptr, false, false, 0};
    case 7:
        return {"Cir_frig2.BMP", nullptr, false, true, 0};
    case 8:
        return {"Cycle_diag.BMP", nullptr, false, false, 0};
    case 9:
        return {"Charge.BMP", nullptr, false, false, 0};
    }
    return {nullptr, nullptr, false, false, 0};
}

std::vector<Ligne> Instructions(int serie) {
    auto t = [](const char* s) { return QString::fromUtf8(s); };
    switch (serie) {
    case 1:
        return {{25, 2, kBleu, Texte(109)}, {25, 4, kViolet, Texte(110)}, {25, 5, kViolet, Texte(111)}};
    case 2:
        return {{34, 2, kBleu, Texte(113)}, {34, 4, kBleu, Texte(114)}, {34, 6, kViolet, Texte(115)}};
    case 3:
        return {{34, 2, kBleu, t("ODP = Indice de destruction de l'ozone")},
                {34, 4, kViolet, t("Donnez à chaque fluide son indice")}};
    case 4:
        return {{34, 2, kBleu, t("GWP = Indice de contribution au")},
                {34, 3, kBleu, t("réchauffement de la Terre.")},
                {34, 5, kViolet, t("Attribuez un indice à chaque fluide.")}};
    case 5:
        return {{25, 1, kBleu, t("La lubrification du compresseur est assurée par")},
                {25, 2, kBleu, t("de l'huile de qualité frigorifique.")},
                {25, 4, kBleu, t("Cette huile doit être chimiquement compatible")},
                {25, 5, kBleu, t("avec le fluide utilisé.")},
                {25, 7, kViolet, t("Quel type d'huile associez-vous à chaque fluide ?")},
                {25, 8, kViolet, t("(M = Minéral ; A = Alkylbenzène ; P = Polyolester)")}};
    case 6:
        return {{35, 1, kBleu, t("La chaleur latente de vaporisation de")},
                {35, 2, kBleu, t("l'eau, sous pression atmosphérique,")},
                {35, 3, kBleu, t("est de 2250 kJ/kg.")},
                {35, 5, kViolet, t("Affectez à chaque fluide sa chaleur")},
                {35, 6, kViolet, t("latente de vaporisation sous pression")},
                {35, 7, kViolet, t("atmosphérique.")}};
    case 7:
        return {{61, 1, kBleu, t("Calculez")},
                {61, 2, kBleu, t("le taux de")},
                {61, 3, kBleu, t("compression.")}};
    case 8:
        return {{38, 1, kBleu, t("Pour le cycle -15 +39 et 0°C à")},
                {38, 2, kBleu, t("l'aspiration, le R22 donne une")},
                {38, 3, kBleu, t("température théorique de 82°C")},
                {38, 4, kBleu, t("au refoulement.")},
                {38, 6, kBleu, t("Quelle température de refoulement")},
                {38, 7, kBleu, t("obtiendrai-t-on avec les autres fluides ?")}};
    case 9:
        return {{36, 1, kBleu, t("Une charge peut se faire soit en phase")},
                {36, 2, kBleu, t("liquide soit en phase gazeuse.")},
                {36, 4, kBleu, t("Quelle méthode utilisez-vous avec")},
                {36, 5, kBleu, t("chaque fluide ?")},
                {36, 7, kRouge, t("LIQUIDE : Charge en liquide seulement")},
                {36, 8, kRouge, t("L ou G : Charge en liquide ou en gaz")}};
    }
    return {};
}

} // namespace refrigerants::GrilleFluide
