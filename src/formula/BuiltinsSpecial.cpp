// Gamma, factorial, binomial coefficient, error function, normal density, zeta.
#include <algorithm>
#include <cmath>

#include "formula/BuiltinRules.h"
#include "formula/Constants.h"
#include "formula/SpecialFunctions.h"

namespace zv::rules {

namespace {

// Gamma's poles are at 0, -1, -2, ...; with the state the floor of the
// argument, a change of state crosses one of them exactly when the smaller
// state is negative, whichever way the curve is swept.
inline bool CrossesPole(int32_t before, int32_t after) { return std::min(before, after) < 0; }

void NotePoleState(ExprNode& node, int32_t state, EvalFlags& flags) {
    NoteState(node, state, flags, CrossesPole(node.state, state));
}

}  // namespace

bool Gamma(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    if (flags.complexMode) {
        Complex v;
        if (!GammaComplex(R, v)) return false;
        node.value = v;
        return true;
    }
    NotePoleState(node, RoundToInt(std::floor(R.re)), flags);
    Real v = 0;
    if (!GammaReal(R.re, v)) return false;
    return SetReal(node, v);
}

bool Fact(ExprNode& node, const Complex&, const Complex& R, EvalFlags& flags) {
    const Real x = R.re;
    const int32_t state = RoundToInt(std::floor(x + 1));
    if (flags.complexMode) node.state = state;
    else NotePoleState(node, state, flags);
    if (std::fabs(x) > 32767) return false;
    Real v = 0;
    if (!GammaReal(x + 1, v)) return false;
    return SetReal(node, v);
}

bool Binom(ExprNode& node, const Complex& L, const Complex& R, EvalFlags&) {
    const IntegerTest r = IsInteger(R);
    if (!r.ok) return false;
    if (r.n <= 0) return SetReal(node, 1);
    const Real n = L.re;
    const Real pinf = NumericLimits().pinf;
    Real v = 1;
    // Once a factor n - i is 0 the product stays 0; stopping there keeps
    // binom(5, 2000000000) from running two billion steps.
    for (int32_t i = 0; i < r.n && v != 0; ++i) {
        v = v * (n - i) / (r.n - i);
        if (std::fabs(v) > pinf) return false;
    }
    return SetReal(node, v);
}

bool Erf(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) { return SetReal(node, ErfValue(R.re)); }

bool Gauss(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) {
    const Real x = R.re;
    if (std::fabs(x) > 10) return SetReal(node, 0);
    return SetReal(node, std::exp(-x * x / 2) * kInvSqrtTwoPi);
}

bool Zeta(ExprNode& node, const Complex&, const Complex& R, EvalFlags&) {
    Real v = 0;
    if (!ZetaReal(R.re, v)) return false;
    return SetReal(node, v);
}

}  // namespace zv::rules
