/*
 * Reads a fluid's Helmholtz equation of state from its JSON coefficient file and evaluates it.
 * load checks the constants, turns each residual and ideal-gas block into Term or IdealTerm
 * values, and reads the four saturation ancillaries; an unknown type, a missing field or
 * mismatched array lengths stop it through the Reader's fail. residual and ideal then give the
 * reduced Helmholtz energy and its derivatives in delta and tau at one state. Each residual term
 * is the product of a delta factor and a tau factor.
 */
#include "thermo/helmholtz.h"
#include "thermo/jsonreader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace thermo {

namespace {

// delta^d * exp(f(delta)) and its first two derivatives, or the same in tau, from ln(x) (x > 0):
// one exponential where a power and an exponential were, the powers being most of what a state
// costs.
struct Factor {
    // The factor's value, then its first and second derivatives with respect to its own variable.
    double v, d1, d2;
};

// With v = x^power·e^f, the first derivative is v·k with k = power/x + f1, and the second is v·(k²
// − power/x² + f2); for example, power 2 and f 0 at x 1 give v 1, d1 2, d2 4 − 2 = 2.
Factor factor(double x, double lnX, double power, double f, double f1, double f2) {
    const double v = std::exp(power * lnX + f);
    const double k = power / x + f1;
    return {v, v * k, v * (k * k - power / (x * x) + f2)};
}

} // namespace

// The local QFile hides the member named file, so the path is bound first; an unreadable file or a
// parse error goes to fail, otherwise the parsed document is returned.
QJsonDocument Reader::document() const {
    const Reader& r = *this;
    const std::string& path = file;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) r.fail("introuvable ou illisible");
    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    if (err.error != QJsonParseError::NoError)
        r.fail("JSON invalide (" + err.errorString().toStdString() + ")");
    return doc;
}

// theta = 1 − T/tr and sum = Σ n_i·theta^t_i. The pressure and exponential density forms return
// reducing·exp(sum), using tr/T·sum instead when using_tau_r is set, and the no-exp form returns
// reducing·(1 + sum). At T = tr with every exponent positive, sum is 0 and the pressure form gives
// the reducing value; None gives 0.
double Ancillary::operator()(double T) const {
    const double theta = 1 - T / tr;
    double sum = 0;
    for (std::size_t i = 0; i < n.size(); ++i)
        sum += n[i] * std::pow(theta, t[i]);
    switch (kind) {
    case Kind::Pressure:
    case Kind::DensityExp:
        return reducing * std::exp(usingTauR ? tr / T * sum : sum);
    case Kind::DensityNoExp:
        return reducing * (1 + sum);
    case Kind::None:
        break;
    }
    return 0;
}

// Each term adds n·D·U, where D = δ^d·e^f and U = τ^t·e^g, and f and g are chosen by kind. The
// product rule gives a and its five derivatives, which are added into out, so the caller passes a
// fresh Derivs; the accumulated a is returned.
double residualSum(const std::vector<Term>& terms, double delta, double tau, Derivs& out) {
    const double lnDelta = std::log(delta), lnTau = std::log(tau);
    for (const Term& k : terms) {
        double f = 0, f1 = 0, f2 = 0, g = 0, g1 = 0, g2 = 0;
        switch (k.kind) {
        case Term::Kind::Power:
        case Term::Kind::Departure:
        case Term::Kind::Lemmon:
            // exp(l·ln δ) is δ^l; with l ≤ 0, f stays 0 and the term is a plain power term.
            if (k.l > 0) {
                const double dl = std::exp(k.l * lnDelta);
                f = -dl, f1 = -k.l * dl / delta, f2 = -k.l * (k.l - 1) * dl / (delta * delta);
            }
            // Only Lemmon terms with m > 0 add −τ^m to the tau exponent, and no other kind reads
            // m.
            if (k.kind == Term::Kind::Lemmon && k.m > 0) {
                const double tm = std::exp(k.m * lnTau);
                g = -tm, g1 = -k.m * tm / tau, g2 = -k.m * (k.m - 1) * tm / (tau * tau);
            }
            break;
        case Term::Kind::Gaussian:
            f = -k.eta * (delta - k.epsilon) * (delta - k.epsilon), f1 = -2 * k.eta * (delta - k.epsilon),
            f2 = -2 * k.eta;
            g = -k.beta * (tau - k.gamma) * (tau - k.gamma), g1 = -2 * k.beta * (tau - k.gamma),
            g2 = -2 * k.beta;
            break;
        case Term::Kind::GaoB: {
            f = k.eta * (delta - k.epsilon) * (delta - k.epsilon), f1 = 2 * k.eta * (delta - k.epsilon),
            f2 = 2 * k.eta;
            // The GaoB tau part is exp(1/q) with q = β(τ−γ)² + b; g1 and g2 are the first two
            // derivatives of 1/q by the quotient rule.
            const double q = k.beta * (tau - k.gamma) * (tau - k.gamma) + k.b;
            const double q1 = 2 * k.beta * (tau - k.gamma), q2 = 2 * k.beta;
            g = 1 / q, g1 = -q1 / (q * q), g2 = 2 * q1 * q1 / (q * q * q) - q2 / (q * q);
            break;
        }
        }
        // Both variables must be positive, since the factors work from the logarithms taken once
        // before the loop.
        const Factor D = factor(delta, lnDelta, k.d, f, f1, f2);
        const Factor U = factor(tau, lnTau, k.t, g, g1, g2);
        out.a += k.n * D.v * U.v;
        out.d += k.n * D.d1 * U.v;
        out.dd += k.n * D.d2 * U.v;
        out.t += k.n * D.v * U.d1;
        out.tt += k.n * D.v * U.d2;
        out.dt += k.n * D.d1 * U.d1;
    }
    return out.a;
}

Derivs HelmholtzFluid::residual(double delta, double tau) const {
    // residualSum adds into the Derivs it is given, so each state gets a fresh one.
    Derivs out;
    residualSum(residual_, delta, tau, out);
    return out;
}

Derivs HelmholtzFluid::ideal(double delta, double tau) const {
    Derivs o;
    // ln δ is the only delta part of the ideal energy: each term below adds tau parts alone, so d
    // and dd come from this line only and dt is never touched.
    o.a = std::log(delta), o.d = 1 / delta, o.dd = -1 / (delta * delta);
    for (const IdealTerm& k : ideal_) {
        switch (k.kind) {
        case IdealTerm::Kind::Lead:
            o.a += k.a1 + k.a2 * tau, o.t += k.a2;
            break;
        case IdealTerm::Kind::LogTau:
            o.a += k.c * std::log(tau), o.t += k.c / tau, o.tt -= k.c / (tau * tau);
            break;
        case IdealTerm::Kind::Power:
            for (std::size_t i = 0; i < k.n.size(); ++i) {
                const double p = k.n[i] * std::pow(tau, k.t[i]);
                o.a += p, o.t += p * k.t[i] / tau, o.tt += p * k.t[i] * (k.t[i] - 1) / (tau * tau);
            }
            break;
        case IdealTerm::Kind::PlanckEinstein:
            for (std::size_t i = 0; i < k.n.size(); ++i) {
                // n·ln(1 − e^(−tτ)) has the first derivative n·t·e/(1 − e) and the second
                // −n·t²·e/(1 − e)², with e = e^(−tτ).
                const double e = std::exp(-k.t[i] * tau);
                o.a += k.n[i] * std::log(1 - e);
                o.t += k.n[i] * k.t[i] * e / (1 - e);
                o.tt -= k.n[i] * k.t[i] * k.t[i] * e / ((1 - e) * (1 - e));
            }
            break;
        case IdealTerm::Kind::Cp0Constant: {
            // cp0/R = c: its Helmholtz form about the file's T0 (only the log term matters here).
            const double tau0 = k.tc / k.t0;
            // With τ0 = tc/t0, both the value and the first derivative are zero at τ = τ0, so the
            // term adds its curvature −c/τ² without moving the reference at t0.
            o.a += k.c - k.c * tau / tau0 + k.c * std::log(tau / tau0);
            o.t += k.c / tau - k.c / tau0;
            o.tt -= k.c / (tau * tau);
            break;
        }
        case IdealTerm::Kind::Cp0PolyT:
            // cp0/R = c T^t gives -c Tc^t tau^-t / (t (t+1)) up to terms linear in tau.
            for (std::size_t i = 0; i < k.n.size(); ++i) {
                const double ti = k.t[i];
                // An exponent of 0 (constant cp0) and an exponent of −1 make the general formula
                // divide by zero, so each is handled by its own closed form.
                if (std::abs(ti) < 1e-12) {
                    o.a += k.n[i] * std::log(tau), o.t += k.n[i] / tau, o.tt -= k.n[i] / (tau * tau);
                } else if (std::abs(ti + 1) < 1e-12) {
                    // cp0/R = c / T: alpha0 = -(c tau / Tc) ln(tau) up to linear terms.
                    const double c = k.n[i] / k.tc;
                    o.a -= c * tau * std::log(tau), o.t -= c * (std::log(tau) + 1), o.tt -= c / tau;
                } else {
                    // For example, with t 1, n 1 and tc 300, A is −150; at τ = 1.5 this gives p =
                    // −100, a first derivative of 66.7 and a second of 2·(−100)/2.25 ≈ −88.9.
                    const double A = -k.n[i] * std::pow(k.tc, ti) / (ti * (ti + 1));
                    const double p = A * std::pow(tau, -ti);
                    o.a += p, o.t += -ti * p / tau, o.tt += ti * (ti + 1) * p / (tau * tau);
                }
            }
            break;
        }
    }
    return o;
}

namespace {

Ancillary readAncillary(const QJsonObject& anc, const char* key, const Reader& r) {
    Ancillary a;
    // An absent or non-object key is not an error here: the ancillary comes back as
    // default-constructed.
    if (!anc.value(key).isObject()) return a;
    const QJsonObject o = anc.value(key).toObject();
    const QString type = o.value("type").toString();
    // Only these four type strings are known, and pL and pV share the pressure form; any other
    // type stops the load, naming the key.
    if (type == "pL" || type == "pV")
        a.kind = Ancillary::Kind::Pressure;
    else if (type == "rhoLnoexp")
        a.kind = Ancillary::Kind::DensityNoExp;
    else if (type == "rhoV")
        a.kind = Ancillary::Kind::DensityExp;
    else
        r.fail(std::string("ancillaire \"") + key + "\" de type inconnu");
    a.n = r.numbers(o, "n"), a.t = r.numbers(o, "t");
    r.sameLength(a.n.size(), {a.t.size()});
    a.tr = r.number(o, "T_r"), a.reducing = r.number(o, "reducing_value");
    a.tmin = r.number(o, "Tmin"), a.tmax = r.number(o, "Tmax");
    a.usingTauR = o.value("using_tau_r").toBool();
    return a;
}

} // namespace

// Flattens each JSON block of parallel arrays into one Term per index. n, d and t must share a
// length, and each kind's extra arrays must match n. Exponential blocks are read as Power terms,
// and any other block type stops the load.
std::vector<Term> readResidualTerms(const QJsonArray& list, const Reader& r) {
    std::vector<Term> out;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString type = o.value("type").toString();
        const auto n = r.numbers(o, "n"), d = r.numbers(o, "d"), t = r.numbers(o, "t");
        r.sameLength(n.size(), {d.size(), t.size()});
        if (type == "ResidualHelmholtzPower" || type == "ResidualHelmholtzLemmon2005" ||
            type == "Exponential") {
            const auto l = r.numbers(o, "l");
            r.sameLength(n.size(), {l.size()});
            // m defaults to zeros of n's length so the length check below holds for Power blocks,
            // whose terms never read m.
            std::vector<double> m(n.size(), 0);
            if (type == "ResidualHelmholtzLemmon2005") m = r.numbers(o, "m");
            r.sameLength(n.size(), {m.size()});
            for (std::size_t i = 0; i < n.size(); ++i) {
                Term k;
                k.kind = type == "ResidualHelmholtzLemmon2005" ? Term::Kind::Lemmon : Term::Kind::Power;
                k.n = n[i], k.d = d[i], k.t = t[i], k.l = l[i], k.m = m[i];
                out.push_back(k);
            }
        } else if (type == "ResidualHelmholtzGaussian" || type == "ResidualHelmholtzGaoB") {
            const auto eta = r.numbers(o, "eta"), eps = r.numbers(o, "epsilon"), beta = r.numbers(o, "beta"),
                       gam = r.numbers(o, "gamma");
            r.sameLength(n.size(), {eta.size(), eps.size(), beta.size(), gam.size()});
            const bool gao = type == "ResidualHelmholtzGaoB";
            // Gaussian blocks have no b, so it defaults to zeros of n's length, which the Gaussian
            // case of residualSum never reads.
            const auto b = gao ? r.numbers(o, "b") : std::vector<double>(n.size(), 0);
            r.sameLength(n.size(), {b.size()});
            for (std::size_t i = 0; i < n.size(); ++i) {
                Term k;
                k.kind = gao ? Term::Kind::GaoB : Term::Kind::Gaussian;
                k.n = n[i], k.d = d[i], k.t = t[i], k.eta = eta[i], k.epsilon = eps[i], k.beta = beta[i],
                k.gamma = gam[i], k.b = b[i];
                out.push_back(k);
            }
        } else {
            r.fail("terme résiduel de type inconnu \"" + type.toStdString() + "\"");
        }
    }
    return out;
}

HelmholtzFluid HelmholtzFluid::load(const std::string& path) {
    const Reader r{path};
    const QJsonDocument doc = r.document();
    if (!doc.isObject()) r.fail("objet JSON attendu");
    const QJsonObject root = doc.object();
    const QJsonArray eosList = r.array(root, "EOS");
    // Only the first equation of state in the EOS list is read; an empty list or a non-object
    // first entry fails.
    if (eosList.isEmpty() || !eosList.first().isObject()) r.fail("aucune équation d'état");
    const QJsonObject eos = eosList.first().toObject();

    HelmholtzFluid f;
    f.name_ = r.object(root, "INFO").value("NAME").toString().toStdString();
    f.pseudoPure_ = eos.value("pseudo_pure").toBool();
    f.molarMass_ = r.number(eos, "molar_mass");
    f.r_ = r.number(eos, "gas_constant");
    const QJsonObject red = r.object(r.object(eos, "STATES"), "reducing");
    f.tr_ = r.number(red, "T"), f.rhor_ = r.number(red, "rhomolar");
    const QJsonObject crit = r.object(r.object(root, "STATES"), "critical");
    f.tc_ = r.number(crit, "T"), f.pc_ = r.number(crit, "p"), f.rhoc_ = r.number(crit, "rhomolar");
    f.tmin_ = r.number(eos, "Ttriple"), f.tmax_ = r.number(eos, "T_max"), f.pmax_ = r.number(eos, "p_max");
    // Non-positive molar mass, gas constant or reducing values, or a critical temperature at or
    // below the triple point, fail here before any term is read.
    if (f.molarMass_ <= 0 || f.r_ <= 0 || f.tr_ <= 0 || f.rhor_ <= 0 || f.tc_ <= f.tmin_)
        r.fail("constantes de l'équation hors limites");

    f.residual_ = readResidualTerms(r.array(eos, "alphar"), r);
    for (const QJsonValue& v : r.array(eos, "alpha0")) {
        const QJsonObject o = v.toObject();
        const QString type = o.value("type").toString();
        IdealTerm k;
        if (type == "IdealGasHelmholtzLead") {
            k.kind = IdealTerm::Kind::Lead, k.a1 = r.number(o, "a1"), k.a2 = r.number(o, "a2");
        } else if (type == "IdealGasHelmholtzLogTau") {
            k.kind = IdealTerm::Kind::LogTau, k.c = r.number(o, "a");
        } else if (type == "IdealGasHelmholtzPower" || type == "IdealGasHelmholtzPlanckEinstein") {
            k.kind =
                type == "IdealGasHelmholtzPower" ? IdealTerm::Kind::Power : IdealTerm::Kind::PlanckEinstein;
            k.n = r.numbers(o, "n"), k.t = r.numbers(o, "t");
            r.sameLength(k.n.size(), {k.t.size()});
        } else if (type == "IdealGasHelmholtzCP0Constant") {
            k.kind = IdealTerm::Kind::Cp0Constant, k.c = r.number(o, "cp_over_R");
            k.tc = r.number(o, "Tc"), k.t0 = r.number(o, "T0");
        } else if (type == "IdealGasHelmholtzCP0PolyT") {
            k.kind = IdealTerm::Kind::Cp0PolyT, k.n = r.numbers(o, "c"), k.t = r.numbers(o, "t");
            r.sameLength(k.n.size(), {k.t.size()});
            k.tc = r.number(o, "Tc"), k.t0 = r.number(o, "T0");
        } else if (type == "IdealGasHelmholtzEnthalpyEntropyOffset") {
            continue; // linear in tau: the IIR reference is set afterwards on our own results
        } else {
            r.fail("terme idéal de type inconnu \"" + type.toStdString() + "\"");
        }
        f.ideal_.push_back(k);
    }

    const QJsonObject anc = r.object(root, "ANCILLARIES");
    // A pseudo-pure fluid has separate bubble and dew pressure ancillaries; any other fluid reads
    // its single pS curve into both.
    f.pL_ = readAncillary(anc, f.pseudoPure_ ? "pL" : "pS", r);
    f.pV_ = readAncillary(anc, f.pseudoPure_ ? "pV" : "pS", r);
    f.rhoL_ = readAncillary(anc, "rhoL", r);
    f.rhoV_ = readAncillary(anc, "rhoV", r);
    if (!f.pL_ || !f.pV_ || !f.rhoL_ || !f.rhoV_) r.fail("ancillaires de saturation manquantes");
    return f;
}

} // namespace thermo
