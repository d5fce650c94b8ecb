#include "refrigerants/diagrams/quiz410a.h"
#include "fluids/questions410a.h"
#include "fluids/scale.h"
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

// The expected answers are what the diagram shows, read through the window's readout: where an
// answer stood outside its own tolerance of the physically right diagram (saturated vapour above
// 10 degC, several two-phase states, latent heats, and the differences of enthalpies between the
// panels' states of questions 7 to 9), it takes the reading, the tolerance unchanged.
struct Reponse {
    float attendu;
    // Where the question asks for a quantity that the readout does not show and its answer is the
    // physical value rounded to the precision the question implies, the physical value itself: a
    // closer reading is right too, and the window spans from one to the other.
    float physique = 0;
    // The same state where the panel's gauge pressure is made absolute by the course's +1.013 bar
    // rather than the diagram's +1 bar: a trainee who converts as the course teaches is right too.
    float physiqueCours = 0;
};
const std::vector<std::vector<Reponse>> reponses = {
    {{170.6f}, {185.2f}, {200}, {215.4f}, {231.2f}, {247.8f}},                     // 1: liquid
    {{415}, {420}, {423}, {426}, {425}, {426}},                                    // 2: saturated vapour
    {{418.8f}, {427.4f}, {433.6f}, {442.4f}, {449.4f}, {458.5f}, {466}, {475.3f}}, // 3: superheated
    {{181}, {219}, {254}, {289}, {319}, {348}, {373}, {393}},                      // 4: two-phase
    {{253}, {245}, {233}, {221}, {209}, {194}, {178}, {159}},                      // 5: latent heat
    // 6: specific volume
    {{.attendu = 0.12f, .physique = 0.1182f},
     {.attendu = 0.09f, .physique = 0.0892f},
     {.attendu = 0.07f, .physique = 0.0706f},
     {.attendu = 0.05f, .physique = 0.0508f},
     {.attendu = 0.05f, .physique = 0.0505f},
     {.attendu = 0.04f, .physique = 0.0392f},
     {.attendu = 0.04f, .physique = 0.0406f},
     {.attendu = 0.03f, .physique = 0.0300f},
     {.attendu = 0.02f, .physique = 0.0202f}},
    {{180}, {164}, {172}, {203}}, // 7 to 9: the difference of the panel's two states
    {{28}, {34}, {62}, {16}},
    {{195}, {204}, {211}, {215}},
    // 10: the two-phase state after the valve, at the low pressure (gauge + 1 bar, and gauge +
    // 1.013 bar) and the vapour fraction the expansion of the panel's liquid gives.
    {{.attendu = -5, .physique = -4.58f, .physiqueCours = -4.52f},
     {.attendu = -10, .physique = -9.72f, .physiqueCours = -9.65f},
     {.attendu = 5, .physique = 5.14f, .physiqueCours = 5.19f},
     {.attendu = 10, .physique = 10.07f, .physiqueCours = 10.11f},
     {.attendu = 0, .physique = 0.003f, .physiqueCours = 0.055f}},
};

// Question 6's states, shown in its text (not read off the chart: the readout shows no volume).
struct EtatVolume {
    double temperature, pression; // degC, bar absolute
};
const EtatVolume etatsVolume[] = {{-30, 2.2}, {-20, 3},  {-10, 3.9}, {0, 5.5},  {10, 5.8},
                                  {20, 7.6},  {30, 7.7}, {40, 10.5}, {50, 15.3}};

// Where the question reads a value off the chart: the readings of the pixels that the chart draws
// for its state, as the generator read them off the pictures it wrote. A trainee who reads any
// pixel of the drawn state is right: the window spans from these readings to the answer.
constexpr fluids::DrawnReading lecturesDessinees[] = {
#include "charts/lectures410a.inc"
};

constexpr const fluids::DrawnReading* lectureDessinee(int question, int numero) {
    for (const fluids::DrawnReading& l : lecturesDessinees)
        if (l.question == question && l.item == numero) return &l;
    return nullptr;
}

// Every case of the questions read off the chart (1 to 5, 7 to 9) has the readings of its drawn
// state: a table the generator wrote short would otherwise judge a case by its answer alone.
constexpr bool chaqueCasLu() {
    const int cas[] = {6, 6, 8, 8, 8, 0, 4, 4, 4};
    for (int q = 1; q <= 9; ++q)
        for (int n = 1; n <= cas[q - 1]; ++n)
            if (!lectureDessinee(q, n)) return false;
    return true;
}
static_assert(chaqueCasLu());

static_assert(std::size(fluids::saturationsQuiz410A) == 6 && std::size(fluids::vapeursQuiz410A) == 8 &&
              std::size(fluids::melanges410A) == 8 && std::size(fluids::latentesQuiz410A) == 8 &&
              std::size(etatsVolume) == 9);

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

// Whole numbers without a leading blank; decimal pressures in their shortest form with the comma.
QString entier(double v) {
    return QString::number(static_cast<int>(v));
}
QString decimal(double v) {
    return forms::StrSingle(static_cast<float>(v));
}

const Reponse& laReponse(int question, int numero) {
    if (question < 1 || question > 10) throw std::out_of_range("question R410A");
    const auto& liste = reponses[static_cast<std::size_t>(question - 1)];
    if (numero < 1 || numero > static_cast<int>(liste.size())) throw std::out_of_range("cas R410A");
    return liste[static_cast<std::size_t>(numero - 1)];
}

std::size_t indice(int numero) {
    return static_cast<std::size_t>(numero - 1);
}

} // namespace

int nombreCas410A(int question) {
    if (question >= 1 && question <= 10)
        return static_cast<int>(reponses[static_cast<std::size_t>(question - 1)].size());
    return 0;
}

QString texteQuestion410A(int question, int numero) {
    switch (question) {
    case 1:
        laReponse(1, numero);
        return blanc + "Donnez l'enthalpie du liquide à" + blanc +
               entier(fluids::saturationsQuiz410A[indice(numero)]) + "°C";
    case 2:
        laReponse(2, numero);
        return blanc + "Donnez l'enthalpie de la vapeur saturante à" + blanc +
               entier(fluids::saturationsQuiz410A[indice(numero)]) + "°C";
    case 3: {
        laReponse(3, numero);
        const fluids::SuperheatedState& v = fluids::vapeursQuiz410A[indice(numero)];
        return blanc + "Quelle est l'enthalpie de la vapeur dont sa température est de" + blanc +
               entier(v.temperatureC) + "°C" + blanc + "et sa pression" + blanc + entier(v.pressure) +
               insecable + "bar" + " abs.";
    }
    case 4: {
        laReponse(4, numero);
        const fluids::TwoPhaseState& m = fluids::melanges410A[indice(numero)];
        return blanc + "Donnez l'enthalpie de l'état bi-phasique composé de" + blanc +
               entier(std::round(100 * m.quality)) + "% de vapeur à" + blanc + entier(m.temperatureC) +
               insecable + "°C";
    }
    case 5:
        laReponse(5, numero);
        return blanc + "Donnez la chaleur latente du fluide à" + blanc +
               entier(fluids::latentesQuiz410A[indice(numero)]) + insecable + "°C";
    case 6: {
        laReponse(6, numero);
        const EtatVolume& e = etatsVolume[indice(numero)];
        // An absolute pressure says so: read as a gauge's, it would make the vapour a liquid.
        return blanc + "Quel est le volume massique de la vapeur surchauffée à" + blanc +
               entier(e.temperature) + insecable + "°C si la pression est de" + blanc + decimal(e.pression) +
               insecable + "bar" + " abs." + " ?";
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
        laReponse(10, numero);
        e = bas = haut = fractionVapeur[numero - 1];
    } else {
        const Reponse& r = laReponse(question, numero);
        e = bas = haut = r.attendu;
        for (float v : {r.physique, r.physiqueCours})
            if (v != 0) bas = std::min(bas, v), haut = std::max(haut, v);
        if (const fluids::DrawnReading* l = lectureDessinee(question, numero)) {
            bas = std::min(bas, float(l->lowest));
            haut = std::max(haut, float(l->highest));
        }
    }
    const Tolerance& t = tolerances[question - 1];
    // Single precision, as the bounds were computed.
    const float basse = bas * t.mb + t.ab;
    const float haute = haut * t.mh + t.ah;
    return {e, basse, haute};
}

bool reponseJuste410A(int question, int numero, float valeur) {
    if (question == 11) return valeur == 3;
    const Attendu410A a = attendu410A(question, numero);
    // The 0.5 % of questions 1 to 10 is a tolerance a reader takes whole: an answer on its edge
    // (201 for 200) scores, as one on the other side of the answer does (199). Question 12's two
    // units each side stay open.
    if (question == 12) return valeur > a.basse && valeur < a.haute;
    return valeur >= a.basse && valeur <= a.haute;
}

Panneau410A panneau410A(int question, int numero) {
    if (question < 7 || question > 10) throw std::out_of_range("panneau R410A");
    laReponse(question, numero);
    const fluids::PanelStates& v =
        fluids::panneauxQuiz410A[static_cast<std::size_t>(question - 7)][indice(numero)];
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
    static const fluids::DiagramScale echelle = fluids::r410aScale();
    return static_cast<float>(echelle.readingAt(9000 - Y));
}

int enthalpieCurseur410A(double X) {
    return static_cast<int>(std::floor(X / 23 + 116));
}

} // namespace refrigerants
