#pragma once
// Reading the coefficient files: every complaint names the file, and a value that is missing or
// not a number stops the reading (nothing is guessed in its place).
#include "thermo/error.h"
#include "thermo/helmholtz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace thermo {

// The reader keeps the file's name so that every complaint names it.
struct Reader {
    std::string file;

    [[noreturn]] void fail(const std::string& what) const {
        throw Error("fichier de coefficients " + file + " : " + what);
    }
    QJsonObject object(const QJsonObject& o, const char* key) const {
        if (!o.value(key).isObject()) fail(std::string("entrée \"") + key + "\" manquante ou invalide");
        return o.value(key).toObject();
    }
    QJsonArray array(const QJsonObject& o, const char* key) const {
        if (!o.value(key).isArray()) fail(std::string("liste \"") + key + "\" manquante ou invalide");
        return o.value(key).toArray();
    }
    QJsonDocument document() const;
    double number(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(key);
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            fail(std::string("nombre \"") + key + "\" manquant ou invalide");
        return v.toDouble();
    }
    std::vector<double> numbers(const QJsonObject& o, const char* key) const {
        std::vector<double> out;
        for (const QJsonValue& v : array(o, key)) {
            if (!v.isDouble()) fail(std::string("liste \"") + key + "\" : valeur non numérique");
            out.push_back(v.toDouble());
        }
        return out;
    }
    void sameLength(std::size_t n, std::initializer_list<std::size_t> others) const {
        for (std::size_t s : others)
            if (s != n) fail("listes de coefficients de longueurs différentes");
    }
};

// The residual terms of an equation or of a departure function ("Exponential").
std::vector<Term> readResidualTerms(const QJsonArray& list, const Reader& r);

} // namespace thermo
