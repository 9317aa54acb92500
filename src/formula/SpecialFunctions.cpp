#include "formula/SpecialFunctions.h"

#include <array>
#include <cmath>

#include "formula/Arithmetic.h"
#include "formula/Builtins.h"
#include "formula/ComplexMath.h"
#include "formula/Constants.h"

namespace zv {

namespace {

constexpr Real kC1 = 0.7125185551707076L;
constexpr Real kC2 = 5.450392255494851L;
constexpr Real kC3 = 0.3310636497758604L;
constexpr Real kC4 = 2.9914210678640645L;
constexpr Real kC5 = 0.21542756221506607L;

constexpr int kErfSteps = 641;

std::array<Real, kErfSteps> BuildErfTable() {
    std::array<Real, kErfSteps> table{};
    // The C library's extended erf is within an ulp or two over [0, 6.4].
    for (int k = 0; k < kErfSteps; ++k) table[static_cast<size_t>(k)] = std::erf(0.01L * k);
    return table;
}

}  // namespace

const Real* ErfTable() {
    static const std::array<Real, kErfSteps> table = BuildErfTable();
    return table.data();
}

bool GammaReal(Real x, Real& out) {
    if (std::fabs(x) < kEps) return false;
    bool reflected = false;
    Real f = 0;
    if (x < 0) {
        const Real s = std::sin(kPiExact * x);
        if (std::fabs(s) < kEps || x - std::floor(x) < 1e-13L) return false;
        f = kPiExact * (1 - x) / s;
        x = 2 - x;
        reflected = true;
    }
    const Real p = x * (x + 1) * (x + 2) * (x + 3) * (x + 4) * (x + 5);
    const Real t = x + 5.5L;
    const Real l = t * std::log(t) - t;
    if (std::fabs(l) >= 5000) return false;
    const Real k = 1 / (kC1 * t + 1 / (kC2 * t + 1 / (kC3 * t + 1 / (kC4 * t + 1 / (kC5 * t)))));
    const Real fc = 1 + 1 / (24 * t - 0.5L + k);
    const Real g = kSqrtTwoPi * std::exp(l) / (p * fc);
    out = reflected ? f / g : g;
    return true;
}

namespace {

inline Complex Scale(Real a, const Complex& z) { return Complex(a * z.re, a * z.im); }
inline Complex Plus(const Complex& z, Real a) { return Complex(z.re + a, z.im); }

// c t + 1/inner, the step of the correction's continued fraction.
bool FractionStep(Real c, const Complex& t, const Complex& inner, Complex& out) {
    Complex q;
    if (!ComplexDiv(Complex(1), inner, q)) return false;
    const Complex ct = Scale(c, t);
    out = Complex(ct.re + q.re, ct.im + q.im);
    return true;
}

}  // namespace

bool GammaComplex(const Complex& z0, Complex& out) {
    Complex z = z0;
    const Real nearest = std::nearbyint(z.re);
    if (nearest < 1 && std::fabs(z.re - nearest) + std::fabs(z.im) < kEps) return false;
    bool reflected = false;
    Complex f;
    if (z.re < 0) {
        Complex s;
        if (!CSin(Scale(kPiExact, z), s)) return false;
        if (std::fabs(s.re) + std::fabs(s.im) < kEps) return false;
        if (!ComplexDiv(Scale(kPiExact, Complex(1 - z.re, -z.im)), s, f)) return false;
        z = Complex(2 - z.re, -z.im);
        reflected = true;
    }
    Complex p = z;
    for (int i = 1; i <= 5; ++i) {
        if (!ComplexMul(p, Plus(z, i), p)) return false;
    }
    const Complex t = Plus(z, 5.5L);
    Complex lnT, tLnT;
    if (!CLn(t, lnT) || !ComplexMul(t, lnT, tLnT)) return false;
    const Complex l(tLnT.re - t.re, tLnT.im - t.im);
    if (std::fabs(l.re) >= 5000) return false;
    Complex k = Scale(kC5, t);
    if (!FractionStep(kC4, t, k, k) || !FractionStep(kC3, t, k, k) || !FractionStep(kC2, t, k, k) ||
        !FractionStep(kC1, t, k, k) || !ComplexDiv(Complex(1), k, k))
        return false;
    Complex fc;
    if (!ComplexDiv(Complex(1), Complex(24 * t.re - 0.5L + k.re, 24 * t.im + k.im), fc)) return false;
    fc = Plus(fc, 1);
    // sqrt(2 pi) e^l / (P F) taken through logarithms: e^l alone passes PINF
    // from Re z = 14.5 on, where gamma itself is still an ordinary number.
    Complex pf, lnPf, g;
    if (!ComplexMul(p, fc, pf) || !CLn(pf, lnPf)) return false;
    if (!CExp(Complex(l.re + kLnSqrtTwoPi - lnPf.re, l.im - lnPf.im), g)) return false;
    if (std::fabs(g.re) + std::fabs(g.im) > NumericLimits().pinf) return false;
    if (!reflected) {
        out = g;
        return true;
    }
    return ComplexDiv(f, g, out);
}

Real ErfValue(Real x) {
    const Real a = std::fabs(x);
    if (a > 6.409999L) return x < 0 ? -1 : 1;
    const int k = static_cast<int>(std::floor(100 * a));
    const Real t0 = 0.01L * k;
    const Real h = (a - t0) / 20;
    Real s = 0;
    for (int i = 0; i <= 20; ++i) {
        const Real w = (i == 0 || i == 20) ? 1 : (i % 2 == 1 ? 4 : 2);
        const Real ti = t0 + i * h;
        s += w * std::exp(-ti * ti);
    }
    const Real v = ErfTable()[k] + kTwoOverSqrtPi * (h / 3) * s;
    return x < 0 ? -v : v;
}

namespace {

// Borwein's acceleration of the alternating series eta(s) = sum (-1)^k/(k+1)^s:
// with these weights the error stays below 1e-23 for the arguments we use it on.
constexpr int kEtaTerms = 32;

struct EtaWeights {
    std::array<Real, kEtaTerms + 1> d{};
    std::array<Real, kEtaTerms> logs{};  // ln(k + 1): e^(-s ln(k+1)) is cheaper than pow
};

EtaWeights BuildEtaWeights() {
    EtaWeights w;
    const int n = kEtaTerms;
    Real term = 1.0L / n;  // (n + i - 1)! 4^i / ((n - i)! (2i)!) at i = 0, divided by n!/n
    Real sum = term;
    w.d[0] = n * sum;
    for (int i = 1; i <= n; ++i) {
        term *= static_cast<Real>(n + i - 1) * (n - i + 1) * 4 / (static_cast<Real>(2 * i - 1) * (2 * i));
        sum += term;
        w.d[static_cast<size_t>(i)] = n * sum;
    }
    for (int k = 0; k < n; ++k) w.logs[static_cast<size_t>(k)] = std::log(static_cast<Real>(k + 1));
    return w;
}

Real Eta(Real s) {
    static const EtaWeights w = BuildEtaWeights();
    const Real dn = w.d[kEtaTerms];
    Real acc = 0;
    for (int k = 0; k < kEtaTerms; ++k) {
        const size_t i = static_cast<size_t>(k);
        const Real term = (w.d[i] - dn) * std::exp(-s * w.logs[i]);
        acc += (k % 2 == 0) ? term : -term;
    }
    return -acc / dn;
}

// zeta(s) for s >= -1 (s != 1): eta(s) / (1 - 2^(1 - s)), the divisor by expm1
// so that it keeps its digits next to the pole.
Real ZetaByEta(Real s) { return Eta(s) / -std::expm1((1 - s) * kLn2); }

}  // namespace

bool ZetaReal(Real x, Real& out) {
    if (std::fabs(1 - x) < kEps) return false;
    if (x >= -1) {
        out = ZetaByEta(x);
        return true;
    }
    // The functional equation: zeta(x) = 2^x pi^(x-1) sin(pi x/2) Gamma(1-x) zeta(1-x),
    // in logarithms because Gamma(1-x) leaves the extended range long before zeta does.
    const Real r = std::fmod(x, 4.0L);  // exact, keeps sin(pi x/2) accurate for large |x|
    const Real sinPart = std::sin(kPiExact * r / 2);
    if (x == std::floor(x) && std::fmod(x, 2.0L) == 0) {
        out = 0;  // the trivial zeros
        return true;
    }
    const Real logSize =
        x * kLn2 + (x - 1) * std::log(kPiExact) + std::lgamma(1 - x) + std::log(ZetaByEta(1 - x)) + std::log(std::fabs(sinPart));
    if (!(logSize < 5000)) return false;  // also when the logarithms overflow into inf - inf
    const Real v = std::exp(logSize);
    out = sinPart < 0 ? -v : v;
    return true;
}

}  // namespace zv
