#include "thermo/mixture.h"
#include "thermo/jsonreader.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <sstream>

namespace thermo {

namespace {

std::string stateText(double T, double pBar) {
    std::ostringstream o;
    o.precision(5);
    o << T - 273.15 << " °C, " << pBar << " bar";
    return o.str();
}

// The component files are named as the fluids are, whatever the case the blend's file uses.
std::string componentFile(const std::string& folder, const std::string& name) {
    const QStringList files = QDir(QString::fromStdString(folder)).entryList({"*.json"}, QDir::Files);
    for (const QString& f : files)
        if (f.compare(QString::fromStdString(name) + ".json", Qt::CaseInsensitive) == 0)
            return (folder + "/" + f.toStdString());
    throw Error("fichier de coefficients " + folder + "/" + name + ".json : introuvable");
}

std::string casOf(const std::string& path) {
    const Reader r{path};
    return r.object(r.document().object(), "INFO").value("CAS").toString().toStdString();
}

} // namespace

Mixture Mixture::load(const std::string& folder, const std::string& name) {
    Mixture m;
    m.name_ = name;
    m.followed_ = std::make_shared<Followed>();
    const Reader pre{folder + "/predefined_" + name + ".json"};
    const QJsonArray preList = pre.document().array();
    if (preList.isEmpty() || !preList.first().isObject()) pre.fail("mélange absent");
    const QJsonObject blend = preList.first().toObject();
    const QJsonArray names = pre.array(blend, "fluids");
    m.z_ = pre.numbers(blend, "mole_fractions");
    pre.sameLength(static_cast<std::size_t>(names.size()), {m.z_.size()});
    const double total = std::accumulate(m.z_.begin(), m.z_.end(), 0.0);
    if (names.size() < 2 || std::abs(total - 1) > 1e-6) pre.fail("composition invalide");

    std::vector<std::string> cas;
    for (const QJsonValue& v : names) {
        const std::string file = componentFile(folder, v.toString().toStdString());
        m.pure_.push_back(HelmholtzFluid::load(file));
        cas.push_back(casOf(file));
    }
    m.R_ = 0;
    for (std::size_t i = 0; i < m.size(); ++i)
        m.R_ += m.z_[i] * m.pure_[i].gasConstant();

    const Reader dep{folder + "/departure_functions_" + name + ".json"};
    std::vector<std::pair<std::string, std::vector<Term>>> functions;
    for (const QJsonValue& v : dep.document().array()) {
        const QJsonObject o = v.toObject();
        functions.emplace_back(o.value("Name").toString().toStdString(),
                               readResidualTerms(QJsonArray{o}, dep));
    }
    const Reader bin{folder + "/binary_pairs_" + name + ".json"};
    for (const QJsonValue& v : bin.document().array()) {
        const QJsonObject o = v.toObject();
        const auto a = std::find(cas.begin(), cas.end(), o.value("CAS1").toString().toStdString());
        const auto b = std::find(cas.begin(), cas.end(), o.value("CAS2").toString().toStdString());
        if (a == cas.end() || b == cas.end()) bin.fail("paire d'un fluide absent du mélange");
        Pair p;
        p.i = a - cas.begin(), p.j = b - cas.begin();
        p.F = bin.number(o, "F");
        const HelmholtzFluid &fi = m.pure_[p.i], &fj = m.pure_[p.j];
        if (o.contains("xi")) {
            // Lemmon and Jacobsen's form, Tr = sum x Tc + sum x_i x_j xi_ij (and so for volume),
            // is the GERG form with beta = 1 and these gammas.
            const double vi = 1 / fi.reducingRho(), vj = 1 / fj.reducingRho();
            p.gammaT = (fi.reducingT() + fj.reducingT() + bin.number(o, "xi")) /
                       (2 * std::sqrt(fi.reducingT() * fj.reducingT()));
            p.gammaV =
                (vi + vj + bin.number(o, "zeta")) / (0.25 * std::pow(std::cbrt(vi) + std::cbrt(vj), 3));
        } else {
            p.betaT = bin.number(o, "betaT"), p.gammaT = bin.number(o, "gammaT");
            p.betaV = bin.number(o, "betaV"), p.gammaV = bin.number(o, "gammaV");
        }
        if (p.F != 0) {
            const std::string fn = o.value("function").toString().toStdString();
            const auto f =
                std::find_if(functions.begin(), functions.end(), [&](auto& e) { return e.first == fn; });
            if (f == functions.end()) dep.fail("fonction de départ \"" + fn + "\" absente");
            p.departure = f->second;
        }
        m.pairs_.push_back(p);
    }
    const Point zero = m.bubbleT(273.15);
    m.dh_ = 200 - zero.state.h;
    m.ds_ = 1 - zero.state.s;
    return m;
}

double Mixture::molarMass() const {
    double M = 0;
    for (std::size_t i = 0; i < size(); ++i)
        M += z_[i] * pure_[i].molarMass();
    return M;
}

void Mixture::reducing(const std::vector<double>& x, double& Tr, double& rhor) const {
    double T = 0, v = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        T += x[i] * x[i] * pure_[i].reducingT();
        v += x[i] * x[i] / pure_[i].reducingRho();
    }
    for (const Pair& p : pairs_) {
        const double xi = x[p.i], xj = x[p.j];
        if (xi + xj <= 0) continue;
        const HelmholtzFluid &fi = pure_[p.i], &fj = pure_[p.j];
        const double vi = 1 / fi.reducingRho(), vj = 1 / fj.reducingRho();
        T += 2 * xi * xj * p.betaT * p.gammaT * (xi + xj) / (p.betaT * p.betaT * xi + xj) *
             std::sqrt(fi.reducingT() * fj.reducingT());
        v += 2 * xi * xj * p.betaV * p.gammaV * (xi + xj) / (p.betaV * p.betaV * xi + xj) *
             std::pow(std::cbrt(vi) + std::cbrt(vj), 3) / 8;
    }
    Tr = T, rhor = 1 / v;
}

Derivs Mixture::residual(double delta, double tau, const std::vector<double>& x) const {
    Derivs out;
    for (std::size_t i = 0; i < size(); ++i) {
        const Derivs r = pure_[i].residual(delta, tau);
        out.a += x[i] * r.a, out.d += x[i] * r.d, out.t += x[i] * r.t;
        out.dd += x[i] * r.dd, out.tt += x[i] * r.tt, out.dt += x[i] * r.dt;
    }
    for (const Pair& p : pairs_) {
        if (p.departure.empty()) continue;
        Derivs r;
        residualSum(p.departure, delta, tau, r);
        const double w = x[p.i] * x[p.j] * p.F;
        out.a += w * r.a, out.d += w * r.d, out.t += w * r.t;
        out.dd += w * r.dd, out.tt += w * r.tt, out.dt += w * r.dt;
    }
    return out;
}

double Mixture::density(double T, double p, const std::vector<double>& x, bool liquid, bool nearTop) const {
    double Tr, rr;
    reducing(x, Tr, rr);
    const double tau = Tr / T;
    auto eval = [&](double rho) {
        const double d = rho / rr;
        const Derivs r = residual(d, tau, x);
        return std::pair{rho * R_ * T * (1 + d * r.d), R_ * T * (1 + 2 * d * r.d + d * d * r.dd)};
    };
    double rho = liquid ? 3.0 * rr : p / (R_ * T);
    for (int it = 0; it < 200; ++it) {
        const auto [pr, dp] = eval(rho);
        const double f = pr - p;
        if (std::abs(f) < 1e-10 * p) {
            if (dp > 0) return rho;
            break;
        }
        double step = dp > 0 ? f / dp : (liquid ? -0.05 * rho : 0.05 * rho);
        // Keep to the branch: a liquid never thins below the reducing density, a vapour never
        // thickens above it; big steps are shortened.
        if (std::abs(step) > 0.2 * rho) step = std::copysign(0.2 * rho, step);
        rho -= step;
        if (liquid && rho < rr) rho = rr * 1.01;
        if (!liquid && rho > rr) rho = rr * 0.99;
    }
    // Near the critical point a phase's root may lie across the reducing density: walk the
    // isotherm from the branch's own end (dense for a liquid, thin for a vapour) to the first
    // crossing of p, then close in on it by bisection. Elsewhere a root the branch does not reach
    // is a fault of the equation, never worked around.
    if (!nearTop) throw NoConvergence(name_ + " : masse volumique introuvable à " + stateText(T, p / 1e5));
    const int n = 400;
    const double lo = 1e-6 * rr, hi = 4 * rr;
    double prev = liquid ? hi : lo;
    double fPrev = eval(prev).first - p;
    for (int i = 1; i <= n; ++i) {
        const double r = liquid ? hi - (hi - lo) * i / n : lo + (hi - lo) * i / n;
        const double f = eval(r).first - p;
        if ((f > 0) != (fPrev > 0)) {
            double a = prev, b = r, fa = fPrev;
            for (int k = 0; k < 100; ++k) {
                const double m = 0.5 * (a + b), fm = eval(m).first - p;
                if ((fm > 0) == (fa > 0))
                    a = m, fa = fm;
                else
                    b = m;
            }
            const double root = 0.5 * (a + b);
            if (eval(root).second > 0) return root;
            break;
        }
        prev = r, fPrev = f;
    }
    throw NoConvergence(name_ + " : masse volumique introuvable à " + stateText(T, p / 1e5));
}

std::vector<double> Mixture::lnPhi(double T, double rho, const std::vector<double>& x) const {
    // d(n alpha_r)/dn_i at constant T and V, by central differences on the mole numbers.
    auto nAlpha = [&](const std::vector<double>& n) {
        const double nt = std::accumulate(n.begin(), n.end(), 0.0);
        std::vector<double> y(n.size());
        for (std::size_t i = 0; i < n.size(); ++i)
            y[i] = n[i] / nt;
        double Tr, rr;
        reducing(y, Tr, rr);
        return nt * residual(nt * rho / rr, Tr / T, y).a; // V = 1 / rho for one mole
    };
    double Tr, rr;
    reducing(x, Tr, rr);
    const double Z = 1 + rho / rr * residual(rho / rr, Tr / T, x).d;
    std::vector<double> out(size());
    const double h = 1e-5;
    for (std::size_t i = 0; i < size(); ++i) {
        std::vector<double> up = x, down = x;
        up[i] += h, down[i] -= h;
        out[i] = (nAlpha(up) - nAlpha(down)) / (2 * h) - std::log(Z);
    }
    return out;
}

State Mixture::state(double T, double rho, const std::vector<double>& x) const {
    double Tr, rr;
    reducing(x, Tr, rr);
    const double delta = rho / rr, tau = Tr / T;
    const Derivs r = residual(delta, tau, x);
    double h = R_ * T * (tau * r.t + delta * r.d), s = R_ * (tau * r.t - r.a), M = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        if (x[i] <= 0) continue;
        const double ti = pure_[i].reducingT() / T;
        const Derivs o = pure_[i].ideal(rho / pure_[i].reducingRho(), ti);
        h += x[i] * R_ * T * (1 + ti * o.t);
        s += x[i] * R_ * (ti * o.t - o.a - std::log(x[i]));
        M += x[i] * pure_[i].molarMass();
    }
    State st;
    st.T = T;
    st.rho = rho * M;
    st.p = rho * R_ * T * (1 + delta * r.d) / 1e5;
    st.h = h / M / 1000 + dh_;
    st.s = s / M / 1000 + ds_;
    return st;
}

Mixture::Point Mixture::equilibrium(double T, bool dew, const std::vector<double>* start, double pStart,
                                    int iterations, bool nearTop) const {
    // Successive substitution on the K-factors at fixed temperature, from Raoult's law with the
    // components' ancillary vapour pressures (a component above its critical point is given a
    // pressure extrapolated from its ancillary in 1/T, good enough as a start).
    const std::size_t n = size();
    std::vector<double> psat(n), other(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Ancillary& a = pure_[i].pSatVapour();
        const double tc = a.tr;
        if (T < 0.99 * tc) {
            psat[i] = a(T);
        } else {
            const double t1 = 0.97 * tc, t2 = 0.99 * tc;
            const double k = std::log(a(t2) / a(t1)) / (1 / t2 - 1 / t1);
            psat[i] = a(t2) * std::exp(k * (1 / T - 1 / t2));
        }
    }
    double p = 0;
    if (dew) {
        double inv = 0;
        for (std::size_t i = 0; i < n; ++i)
            inv += z_[i] / psat[i];
        p = 1 / inv;
        for (std::size_t i = 0; i < n; ++i)
            other[i] = z_[i] * p / psat[i];
    } else {
        for (std::size_t i = 0; i < n; ++i)
            p += z_[i] * psat[i];
        for (std::size_t i = 0; i < n; ++i)
            other[i] = z_[i] * psat[i] / p;
    }
    if (start) other = *start;
    if (pStart > 0) p = pStart * 1e5;
    double rhoL = 0, rhoV = 0;
    for (int it = 0; it < iterations; ++it) {
        const std::vector<double>& x = dew ? other : z_;
        const std::vector<double>& y = dew ? z_ : other;
        rhoL = density(T, p, x, true, nearTop), rhoV = density(T, p, y, false, nearTop);
        const std::vector<double> fl = lnPhi(T, rhoL, x), fv = lnPhi(T, rhoV, y);
        double sum = 0;
        std::vector<double> next(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double K = std::exp(fl[i] - fv[i]); // y / x
            next[i] = dew ? z_[i] / K : z_[i] * K;
            sum += next[i];
        }
        double change = std::abs(sum - 1);
        for (std::size_t i = 0; i < n; ++i) {
            change = std::max(change, std::abs(next[i] / sum - other[i]));
            other[i] = next[i] / sum;
        }
        p = dew ? p / sum : p * sum;
        if (change < 1e-9) { // the finite differences of lnPhi are good to about 1e-10
            Point out;
            out.T = T;
            out.p = p / 1e5;
            out.state = dew ? state(T, rhoV, z_) : state(T, rhoL, z_);
            out.incipient = other;
            if (std::abs(rhoL - rhoV) < 1e-3 * rhoL)
                throw Error(name_ + " : équilibre trivial à " + stateText(T, out.p));
            return out;
        }
    }
    throw NoConvergence(name_ + " : équilibre liquide-vapeur non convergé à " + stateText(T, p / 1e5));
}

struct Mixture::Followed {
    std::mutex lock;
    std::vector<Point> branch[2]; // bubble, dew
    bool done[2] = {false, false};
};

Mixture::Point Mixture::followed(double T, bool dew) const {
    std::lock_guard<std::mutex> hold(followed_->lock);
    std::vector<Point>& branch = followed_->branch[dew];
    if (!followed_->done[dew]) {
        // From a temperature the plain start solves, a few kelvins under the first it failed at,
        // up in steps that shrink where a state is not found; each state starts from the straight
        // line through the two below it. Where the substitution would take thousands of rounds
        // (the last tenths of a kelvin) the branch ends.
        double t0 = T - 4;
        for (;; t0 -= 2) {
            try {
                branch = {equilibrium(t0 - 1, dew, nullptr), equilibrium(t0, dew, nullptr)};
                break;
            } catch (const Error&) {
                if (t0 < 250) throw;
            }
        }
        double step = 0.5;
        while (step > 0.1) {
            const Point &a = branch[branch.size() - 2], &b = branch.back();
            const double t = b.T + step, f = (t - b.T) / (b.T - a.T);
            std::vector<double> start(b.incipient.size());
            for (std::size_t i = 0; i < start.size(); ++i)
                start[i] = b.incipient[i] + f * (b.incipient[i] - a.incipient[i]);
            const double pStart = b.p + f * (b.p - a.p);
            try {
                Point next = equilibrium(t, dew, &start, pStart, 600, true);
                if (std::abs(next.p - pStart) > 0.05 * pStart) throw Error("saut");
                branch.push_back(std::move(next));
            } catch (const Error&) {
                step /= 2;
            }
        }
        followed_->done[dew] = true;
    }
    if (T > branch.back().T + 1e-9)
        throw NoConvergence(name_ + " : deux phases introuvables à " + stateText(T, branch.back().p));
    const auto above =
        std::lower_bound(branch.begin(), branch.end(), T, [](const Point& pt, double t) { return pt.T < t; });
    if (above == branch.begin()) throw NoConvergence(name_ + " : hors de la branche suivie");
    if (std::abs(above->T - T) < 1e-9) return *above;
    const Point &a = *(above - 1), &b = *above;
    const double f = (T - a.T) / (b.T - a.T);
    std::vector<double> start(a.incipient.size());
    for (std::size_t i = 0; i < start.size(); ++i)
        start[i] = a.incipient[i] + f * (b.incipient[i] - a.incipient[i]);
    return equilibrium(T, dew, &start, a.p + f * (b.p - a.p), 2000, true);
}

// Above the lowest critical temperature of its components the start from their vapour pressures
// is extrapolated, and may find no two phases where the blend has them; below it, a failure is the
// equation's.
bool Mixture::nearTop(double T) const {
    double lowest = 1e9;
    for (const HelmholtzFluid& f : pure_)
        lowest = std::min(lowest, f.pSatVapour().tr);
    return T > 0.99 * lowest;
}

Mixture::Point Mixture::bubbleT(double T) const {
    try {
        return equilibrium(T, false, nullptr);
    } catch (const Error&) {
        if (!nearTop(T)) throw;
        return followed(T, false);
    }
}
Mixture::Point Mixture::dewT(double T) const {
    try {
        return equilibrium(T, true, nullptr);
    } catch (const Error&) {
        if (!nearTop(T)) throw;
        return followed(T, true);
    }
}

namespace {

template <class F> double temperatureAt(F pressureAt, double pBar, const std::string& name) {
    // ln p is nearly straight in 1/T: a line through two temperatures of the refrigerating range
    // gives the start, then the secant, kept inside the range where the blend has two phases.
    const double lo = 200, hi = 350;
    double T0 = 250, T1 = 300;
    double f0 = std::log(pressureAt(T0) / pBar), f1 = std::log(pressureAt(T1) / pBar);
    // ln p is good to about 1e-10 (the equilibrium's own convergence): ask no more of it.
    for (int it = 0; it < 60 && std::abs(f1) > 1e-9 && f1 != f0; ++it) {
        const double x2 = 1 / T1 - f1 * (1 / T1 - 1 / T0) / (f1 - f0);
        T0 = T1, f0 = f1;
        T1 = std::clamp(1 / x2, lo, hi);
        f1 = std::log(pressureAt(T1) / pBar);
    }
    if (!(std::abs(f1) <= 1e-7))
        throw NoConvergence(name + " : pas de saturation trouvée à " + std::to_string(pBar) + " bar");
    return T1;
}

} // namespace

Mixture::Point Mixture::dewP(double pBar) const {
    return dewT(temperatureAt([&](double T) { return dewT(T).p; }, pBar, name_));
}

Mixture::Point Mixture::bubbleP(double pBar) const {
    return bubbleT(temperatureAt([&](double T) { return bubbleT(T).p; }, pBar, name_));
}

State Mixture::atPT(double pBar, double T, bool liquid) const {
    return state(T, density(T, pBar * 1e5, z_, liquid), z_);
}

} // namespace thermo
