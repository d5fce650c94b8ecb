// A question bank as data: for each question its text and, for each of its variants, the captions
// of the five boxes (top to bottom) and which boxes are right. A caption is a numbered text of the
// module or a text the window holds itself.
#pragma once

#include "installation/frame/textes.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

namespace installation {

struct Legende {
    int numero = 0;             // a numbered text, or 0
    const char* fixe = nullptr; // else the window's own text (UTF-8)
    // A built caption: the window's own beginning, then the numbered text from its second
    // character on (at most 40 characters).
    bool construite = false;
    QString texte() const {
        if (construite) return QString::fromUtf8(fixe) + Texte(numero).mid(1, 40);
        return fixe ? QString::fromUtf8(fixe) : Texte(numero);
    }
};
// A numbered text, and a window's own text.
constexpr Legende T(int n) {
    return {n, nullptr};
}
constexpr Legende F(const char* s) {
    return {0, s};
}
constexpr Legende B(const char* debut, int n) {
    return {n, debut, true};
}

struct VarianteQuestion {
    std::array<Legende, 5> cases;
    std::array<bool, 5> justes{};
    // The captions in the order given, right boxes numbered 1 to 5.
    VarianteQuestion(std::array<Legende, 5> c, std::initializer_list<int> bonnes) : cases(c) {
        for (int n : bonnes)
            justes[static_cast<std::size_t>(n - 1)] = true;
    }
    int nombreJustes() const {
        int n = 0;
        for (bool j : justes)
            n += j;
        return n;
    }
    // What the variant is worth: 10 for each right box.
    int points() const { return 10 * nombreJustes(); }
};

struct Question {
    Legende texte;
    std::vector<VarianteQuestion> variantes;
    // What the question is worth in a variant.
    int points(int v) const { return variante(v).points(); }
    const VarianteQuestion& variante(int v) const { return variantes[static_cast<std::size_t>(v - 1)]; }
};

// The captions of a variant's right boxes, top to bottom.
inline std::vector<QString> legendesJustes(const VarianteQuestion& v) {
    std::vector<QString> r;
    for (std::size_t i = 0; i < 5; ++i)
        if (v.justes[i]) r.push_back(v.cases[i].texte());
    return r;
}

} // namespace installation
