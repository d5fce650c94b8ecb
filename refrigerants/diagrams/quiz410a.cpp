#include "refrigerants/diagrams/quiz410a.h"
#include "fluids/diviseurs410a.h"
#include "fluids/melanges410a.h"
#include "forms/numbers.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace refrigerants {

namespace {

const QString blanc = QStringLiteral(" ");
// Between a figure and its unit: a narrow question wraps elsewhere, never between "0" and "°C".
const QString insecable = QStringLiteral("\u00a0");

struct Cas {
    double a = 0, b = 0; // the values shown (T; T and P; X and T)
    float attendu = 0;
    // Where the question asks for a quantity that the readout does not show and its answer is the
    // physical value rounded to the precision the question implies, the physical value itself: a
    // closer reading is right too, and the window spans from one to the other (0: the answer alone).
    float physique = 0;
    // The same state where the panel's gauge pressure is made absolute by the course's +1.013 bar
    // rather than the diagram's +1 bar: a trainee who converts as the course teaches is right too
    // (0: none).
    float physiqueCours = 0;
    // Where the question reads a value off the chart: the lowest and the highest reading of the
    // pixels that the chart draws for the state on its pressure's row (the line through it, or the
    // pixel that holds it where no line leads there), at 100 % and at 125 % alike; for two states,
    // the differences of their pixels' readings. A trainee who reads any pixel of the drawn state is
    // right: the window spans from these readings to the answer (0: none).
    std::array<float, 2> lue = {};
};

// The expected answers are what the diagram shows, read through the window's readout: where an
// answer stood outside its own tolerance of the physically right diagram (saturated vapour above
// 10 degC, several two-phase states, latent heats, and the differences of enthalpies between the
// panels' states of questions 7 to 9), it takes the reading, the tolerance unchanged.
const std::vector<std::vector<Cas>> cas = {
    // 1: T -> liquid enthalpy
    {{-20, 0, 170.6f, 0, 0, {169, 170}},
     {-10, 0, 185.2f, 0, 0, {183, 185}},
     {0, 0, 200, 0, 0, {199, 200}},
     {10, 0, 215.4f, 0, 0, {214, 215}},
     {20, 0, 231.2f, 0, 0, {229, 231}},
     {30, 0, 247.8f, 0, 0, {246, 248}}},
    // 2: T -> saturated vapour enthalpy
    {{-20, 0, 415, 0, 0, {413, 414}},
     {-10, 0, 420, 0, 0, {417, 418}},
     {0, 0, 423, 0, 0, {420, 421}},
     {10, 0, 426, 0, 0, {422, 424}},
     {20, 0, 425, 0, 0, {424, 426}},
     {30, 0, 426, 0, 0, {425, 426}}},
    // 3: (T, P) -> superheated vapour enthalpy
    {{-20, 3, 418.8f, 0, 0, {417, 418}},
     {-10, 3, 427.4f, 0, 0, {425, 426}},
     {0, 4, 433.6f, 0, 0, {431, 432}},
     {10, 4, 442.4f, 0, 0, {440, 442}},
     {20, 5, 449.4f, 0, 0, {447, 448}},
     {30, 5, 458.5f, 0, 0, {456, 457}},
     {40, 6, 466, 0, 0, {463, 465}},
     {50, 6, 475.3f, 0, 0, {473, 474}}},
    // 4: (X, T) -> two-phase enthalpy, X in percent
    [] {
        const float enthalpies[] = {181, 219, 254, 289, 319, 348, 373, 393};
        const std::array<float, 2> lues[] = {{181, 181}, {218, 218}, {254, 254}, {287, 288},
                                             {319, 319}, {347, 347}, {372, 372}, {393, 393}};
        static_assert(std::size(enthalpies) == std::size(fluids::melanges410A));
        std::vector<Cas> r;
        for (std::size_t i = 0; i < std::size(enthalpies); ++i)
            r.push_back({std::round(100 * fluids::melanges410A[i].quality),
                         fluids::melanges410A[i].temperatureC, enthalpies[i], 0, 0, lues[i]});
        return r;
    }(),
    // 5: T -> latent heat
    {{-30, 0, 253, 0, 0, {252, 254}},
     {-20, 0, 245, 0, 0, {243, 245}},
     {-10, 0, 233, 0, 0, {232, 235}},
     {0, 0, 221, 0, 0, {220, 222}},
     {10, 0, 209, 0, 0, {207, 210}},
     {20, 0, 194, 0, 0, {193, 197}},
     {30, 0, 178, 0, 0, {177, 180}},
     {40, 0, 159, 0, 0, {158, 160}}},
    // 6: (T, P) -> specific volume
    {{-30, 2.2, 0.12f, 0.1182f},
     {-20, 3, 0.09f, 0.0892f},
     {-10, 3.9, 0.07f, 0.0706f},
     {0, 5.5, 0.05f, 0.0508f},
     {10, 5.8, 0.05f, 0.0505f},
     {20, 7.6, 0.04f, 0.0392f},
     {30, 7.7, 0.04f, 0.0406f},
     {40, 10.5, 0.03f, 0.0300f},
     {50, 15.3, 0.02f, 0.0202f}},
    // 7 to 9: the difference of the panel's two states.
    {{0, 0, 180, 0, 0, {179, 180}},
     {0, 0, 164, 0, 0, {163, 165}},
     {0, 0, 172, 0, 0, {171, 172}},
     {0, 0, 203, 0, 0, {202, 204}}},
    {{0, 0, 28, 0, 0, {27, 27}},
     {0, 0, 34, 0, 0, {33, 34}},
     {0, 0, 62, 0, 0, {62, 64}},
     {0, 0, 16, 0, 0, {15, 16}}},
    {{0, 0, 195, 0, 0, {194, 196}},
     {0, 0, 204, 0, 0, {203, 205}},
     {0, 0, 211, 0, 0, {211, 212}},
     {0, 0, 215, 0, 0, {214, 215}}},
    // 10: the two-phase state after the valve, at the low pressure (gauge + 1 bar, and gauge +
    // 1.013 bar) and the vapour fraction the expansion of the panel's liquid gives.
    {{0, 0, -5, -4.58f, -4.52f},
     {0, 0, -10, -9.72f, -9.65f},
     {0, 0, 5, 5.14f, 5.19f},
     {0, 0, 10, 10.07f, 10.11f},
     {0, 0, 0, 0.003f, 0.055f}},
};
const float fractionVapeur[] = {4, 13, 10, 15, 30}; // question 12, by question 10's case

// Lower bound E * mb + ab, upper E * mh + ah.
struct Tolerance {
    float mb, ab, mh, ah;
};
const Tolerance tolerances[] = {
    {0.995f, 0, 1.005f, 0},
    {0.995f, 0, 1.005f, 0},
    {0.995f, 0, 1.005f, 0},
    {0.995f, 0, 1.005f, 0.1f},
    {0.995f, -0.2f, 1.005f, 0.2f},
    {0.995f, 0, 1.005f, 0},
    {0.995f, -0.1f, 1.005f, 0.1f},
    {0.995f, -1, 1.005f, 1},
    {0.995f, -0.1f, 1.005f, 0.1f},
    {0.995f, -0.1f, 1.005f, 0.1f},
    {1, 0, 1, 0},
    {1, -2, 1, 2},
};

struct ValeursPanneau {
    double p1, t1, p2, t2;
};
const ValeursPanneau valeursPanneaux[4][5] = {
    {{9, 11, 24.1, 30}, {8, 10, 30.6, 40}, {3, -10, 25.1, 32}, {10.2, 20, 16.1, 20}, {}},
    {{8.9, 15, 24.2, 65}, {8, 15, 30.5, 80}, {3, -5, 24, 90}, {9.5, 25, 16.8, 52}, {}},
    {{24, 60, 24, 36}, {30.4, 80, 30.4, 40}, {25.2, 80, 25.1, 40}, {17, 50, 16.9, 25}, {}},
    {{5.9, 0, 15, 0}, {4.8, 10, 13, 0}, {8.4, 20, 18.5, 0}, {9.9, 30, 24, 0}, {7, 40, 29, 0}},
};

// Whole numbers without a leading blank; decimal pressures in their shortest form with the comma.
QString entier(double v) {
    return QString::number(static_cast<int>(v));
}
QString decimal(double v) {
    return forms::StrSingle(static_cast<float>(v));
}

const Cas& leCas(int question, int numero) {
    if (question < 1 || question > 10) throw std::out_of_range("question R410A");
    const auto& liste = cas[static_cast<std::size_t>(question - 1)];
    if (numero < 1 || numero > static_cast<int>(liste.size())) throw std::out_of_range("cas R410A");
    return liste[static_cast<std::size_t>(numero - 1)];
}

} // namespace

int nombreCas410A(int question) {
    if (question >= 1 && question <= 10)
        return static_cast<int>(cas[static_cast<std::size_t>(question - 1)].size());
    return 0;
}

QString texteQuestion410A(int question, int numero) {
    switch (question) {
    case 1: {
        const Cas& c = leCas(1, numero);
        return blanc + "Donnez l'enthalpie du liquide à" + blanc + entier(c.a) + "°C";
    }
    case 2: {
        const Cas& c = leCas(2, numero);
        return blanc + "Donnez l'enthalpie de la vapeur saturante à" + blanc + entier(c.a) + "°C";
    }
    case 3: {
        const Cas& c = leCas(3, numero);
        return blanc + "Quelle est l'enthalpie de la vapeur dont sa température est de" + blanc +
               entier(c.a) + "°C" + blanc + "et sa pression" + blanc + entier(c.b) + insecable + "bar" +
               " abs.";
    }
    case 4: {
        const Cas& c = leCas(4, numero);
        return blanc + "Donnez l'enthalpie de l'état bi-phasique composé de" + blanc + entier(c.a) +
               "% de vapeur à" + blanc + entier(c.b) + insecable + "°C";
    }
    case 5: {
        const Cas& c = leCas(5, numero);
        return blanc + "Donnez la chaleur latente du fluide à" + blanc + entier(c.a) + insecable + "°C";
    }
    case 6: {
        const Cas& c = leCas(6, numero);
        // An absolute pressure says so: read as a gauge's, it would make the vapour a liquid.
        return blanc + "Quel est le volume massique de la vapeur surchauffée à" + blanc + entier(c.a) +
               insecable + "°C si la pression est de" + blanc + decimal(c.b) + insecable + "bar" + " abs." +
               " ?";
    }
    case 7:
        return QStringLiteral("Calculez la chaleur absorbée par chaque kg de fluide passant pas "
                              "l'évaporateur") +
               blanc;
    case 8:
        return QStringLiteral("Calculez le travail de compression par kilogramme de fluide.") + blanc;
    case 9:
        return QStringLiteral("Calculez la chaleur évacuée par chaque kg de fluide passant dans le "
                              "condenseur.") +
               blanc;
    case 10:
        return QStringLiteral("Donnez la température du fluide au point A") + blanc;
    case 11:
        return QStringLiteral("Au point A, quel est l'état du fluide ?") + blanc;
    case 12:
        return QStringLiteral("Quelle proportion de fluide est passée à l'état vapeur lors de la "
                              "traversée du détendeur ?") +
               blanc;
    default:
        throw std::out_of_range("question R410A");
    }
}

QString uniteQuestion410A(int question) {
    switch (question) {
    case 6:
        return QStringLiteral("m3/kg");
    case 10:
        return QStringLiteral("°C ");
    case 11:
        return {};
    case 12:
        return QStringLiteral(" % ");
    default:
        return QStringLiteral("kJ/kg");
    }
}

int largeurQuestion410A(int question) {
    static const int largeurs[] = {4000, 6000, 5200, 5000, 5000, 6100, 5500, 5400, 5300, 5100, 4400, 5500};
    if (question < 1 || question > 12) throw std::out_of_range("question R410A");
    return largeurs[question - 1];
}

Attendu410A attendu410A(int question, int numero) {
    if (question == 11) return {3, 3, 3};
    float e = 0, bas = 0, haut = 0;
    if (question == 12) {
        leCas(10, numero);
        e = bas = haut = fractionVapeur[numero - 1];
    } else {
        const Cas& c = leCas(question, numero);
        e = bas = haut = c.attendu;
        for (float v : {c.physique, c.physiqueCours, c.lue[0], c.lue[1]})
            if (v != 0) bas = std::min(bas, v), haut = std::max(haut, v);
    }
    const Tolerance& t = tolerances[question - 1];
    // Single precision, as the bounds were computed: 199 stays out of 200's window.
    const float basse = bas * t.mb + t.ab;
    const float haute = haut * t.mh + t.ah;
    return {e, basse, haute};
}

bool reponseJuste410A(int question, int numero, float valeur) {
    if (question == 11) return valeur == 3;
    const Attendu410A a = attendu410A(question, numero);
    return valeur > a.basse && valeur < a.haute;
}

Panneau410A panneau410A(int question, int numero) {
    if (question < 7 || question > 10) throw std::out_of_range("panneau R410A");
    leCas(question, numero);
    const ValeursPanneau& v = valeursPanneaux[question - 7][numero - 1];
    Panneau410A p;
    const QString b = QStringLiteral(" b"), c = QStringLiteral(" °C");
    p.pression1 = decimal(v.p1) + b;
    p.temp = entier(v.t1) + c;
    p.pression2 = decimal(v.p2) + b;
    p.temp1 = question == 10 ? QString() : entier(v.t2) + c;
    switch (question) {
    case 7:
        p = {9530,        30,     {},          QStringLiteral("TVQ7 évaporateur_125.jpg"),
             p.pression1, p.temp, p.pression2, p.temp1,
             630,         130,    1660,        130,
             2130,        1090,   2340,        1580,
             3105,        2260};
        break;
    case 8:
        p = {9060,
             0,
             QStringLiteral("TVQ8 compresseur.jpg"),
             QStringLiteral("TVQ8 compresseur_125.jpg"),
             p.pression1,
             p.temp,
             p.pression2,
             p.temp1,
             130,
             210,
             450,
             1380,
             2820,
             210,
             2500,
             1380,
             3000,
             2460};
        break;
    case 9:
        p = {9460,
             0,
             QStringLiteral("TVQ9 condenseur.jpg"),
             QStringLiteral("TVQ9 condenseur_125.jpg"),
             p.pression1,
             p.temp,
             p.pression2,
             p.temp1,
             380,
             210,
             1440,
             210,
             460,
             2230,
             1480,
             2230,
             3270,
             2690};
        break;
    default:
        p = {9300,
             0,
             QStringLiteral("TVQ10 détendeur.jpg"),
             QStringLiteral("TVQ10 détendeur_125.jpg"),
             p.pression1,
             p.temp,
             p.pression2,
             p.temp1,
             780,
             250,
             2380,
             1630,
             2290,
             1210,
             -1,
             -1,
             3340,
             2890};
        break;
    }
    return p;
}

float pressionCurseur410A(double Y) {
    const double hauteur = 9000 - Y;
    // Below the lowest band the table says nothing: its divisor goes on down to 0, so the reading
    // keeps falling with the height instead of freezing or jumping.
    using namespace fluids;
    constexpr std::size_t derniere = std::size(diviseurs410A) - 1;
    std::size_t bande = 0;
    if (hauteur > basDiviseurs410A)
        bande =
            std::min(static_cast<std::size_t>(std::ceil((hauteur - basDiviseurs410A) / pasDiviseurs410A)) - 1,
                     derniere);
    const float p = static_cast<float>(std::max(hauteur, 0.0) / diviseurs410A[bande]);
    return static_cast<float>(std::floor(p * 10.0f) / 10.0);
}

int enthalpieCurseur410A(double X) {
    return static_cast<int>(std::floor(X / 23 + 116));
}

} // namespace refrigerants
