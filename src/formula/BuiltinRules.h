/*
 * Declares the rule functions that Builtins.cpp places in its op-code table, and two helpers the
 * rules share. Every rule has the BuiltinRule signature: it reads the already evaluated arguments
 * L and R, writes node.value, and returns false where the value is undefined. Rules that step or
 * pass a pole call NoteState on each evaluation. NoteState compares the new integer side result
 * with the one stored by the previous evaluation before it overwrites it, so the stored state
 * always belongs to the last call. SetReal lets a rule end with a single return of a real result.
 */
#pragma once
// The rule functions behind ApplyBuiltin's table, grouped by file.
#include "formula/Builtins.h"

namespace zv::rules {

using Rule = BuiltinRule;

// Writes the node's integer side result and raises the jump flag when it
// changed (and `detect` says this change counts).
inline void NoteState(ExprNode& node, int32_t state, EvalFlags& flags, bool detect = true) {
    // The flag is raised only when all of these hold: the caller counts this change, the state
    // differs from the last evaluation's, detection is on, and a flag pointer was supplied. A null
    // jumpFlag therefore turns reporting off. Example: floor moving from 2 at x = 2.9 to 3 at x =
    // 3.1 sets the flag.
    if (detect && state != node.state && flags.jumpDetection && flags.jumpFlag) *flags.jumpFlag = true;
    // The state is stored even when no jump is reported, so the next evaluation compares against
    // this one and not an older value.
    node.state = state;
}

// Stores the value with a zero imaginary part and always succeeds, so a rule can return its result
// directly.
inline bool SetReal(ExprNode& node, Real v) {
    node.value = Complex(v);
    return true;
}

// BuiltinsPower.cpp
bool Power(ExprNode&, const Complex&, const Complex&, EvalFlags&);
// Pow takes its integer exponent from L and its base from R; Power takes the base from L and the
// exponent from R.
bool Pow(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Root(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Sqrt(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Square(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Exp(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Ln(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Log(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Cis(ExprNode&, const Complex&, const Complex&, EvalFlags&);

// BuiltinsTrig.cpp
bool Sin(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Cos(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Tan(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Sec(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Csc(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Cot(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Sinh(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Cosh(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Tanh(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Sech(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Coth(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Csch(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Arcsin(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Arccos(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Arctan(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Arccot(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Argsinh(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Argcosh(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Argtanh(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Argcoth(ExprNode&, const Complex&, const Complex&, EvalFlags&);

// BuiltinsParts.cpp
bool Abs(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool AbsN(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Arg(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Arg2(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Sgn(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Re(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Im(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Conj(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Max(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Min(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Rand(ExprNode&, const Complex&, const Complex&, EvalFlags&);

// BuiltinsSteps.cpp
bool Int(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Frac(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Floor(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Ceil(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Hvs(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Mod(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Gcd(ExprNode&, const Complex&, const Complex&, EvalFlags&);

// BuiltinsSpecial.cpp
bool Gamma(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Fact(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Binom(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Erf(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Gauss(ExprNode&, const Complex&, const Complex&, EvalFlags&);
bool Zeta(ExprNode&, const Complex&, const Complex&, EvalFlags&);

}  // namespace zv::rules
