/*
 * Maps op codes to rule functions through a 256-entry table that is built at compile time. RuleOf
 * does a bounds-checked read of that table, and ApplyBuiltin dispatches a node to the rule of its
 * op code. A code with no entry yields a null rule, and ApplyBuiltin reports such a node as
 * undefined without calling anything.
 */
#include "formula/Builtins.h"

#include <array>

#include "formula/BuiltinRules.h"

namespace zv {

namespace {

using rules::Rule;

// Codes at or above this size fall outside the table, and RuleOf answers null for them instead of
// reading past the end.
constexpr size_t kTableSize = 256;

constexpr std::array<Rule, kTableSize> BuildTable() {
    // The braces value-initialise every slot to null, so any code that is not assigned below has
    // no rule.
    std::array<Rule, kTableSize> t{};
    // rules::Power is stored under op::kPow and rules::Pow under op::kPower; this mapping decides
    // which argument is the base.
    t[op::kPow] = rules::Power;
    t[op::kPower] = rules::Pow;
    t[op::kRoot] = rules::Root;
    t[op::kSqrt] = rules::Sqrt;
    t[op::kSquare] = rules::Square;
    t[op::kExp] = rules::Exp;
    t[op::kLn] = rules::Ln;
    t[op::kLog] = rules::Log;
    t[op::kCis] = rules::Cis;

    t[op::kSin] = rules::Sin;
    t[op::kCos] = rules::Cos;
    t[op::kTan] = rules::Tan;
    t[op::kSec] = rules::Sec;
    t[op::kCsc] = rules::Csc;
    t[op::kCot] = rules::Cot;
    t[op::kSinh] = rules::Sinh;
    t[op::kCosh] = rules::Cosh;
    t[op::kTanh] = rules::Tanh;
    t[op::kSech] = rules::Sech;
    t[op::kCoth] = rules::Coth;
    t[op::kCsch] = rules::Csch;
    t[op::kArcsin] = rules::Arcsin;
    t[op::kArccos] = rules::Arccos;
    t[op::kArctan] = rules::Arctan;
    t[op::kArccot] = rules::Arccot;
    t[op::kArgsinh] = rules::Argsinh;
    t[op::kArgcosh] = rules::Argcosh;
    t[op::kArgtanh] = rules::Argtanh;
    t[op::kArgcoth] = rules::Argcoth;

    t[op::kAbs] = rules::Abs;
    t[op::kAbsN] = rules::AbsN;
    t[op::kArg] = rules::Arg;
    t[op::kArg2] = rules::Arg2;
    t[op::kSgn] = rules::Sgn;
    t[op::kRe] = rules::Re;
    t[op::kIm] = rules::Im;
    t[op::kConj] = rules::Conj;
    t[op::kMax] = rules::Max;
    t[op::kMin] = rules::Min;
    t[op::kRand] = rules::Rand;

    t[op::kInt] = rules::Int;
    t[op::kFrac] = rules::Frac;
    t[op::kFloor] = rules::Floor;
    t[op::kCeil] = rules::Ceil;
    t[op::kHvs] = rules::Hvs;
    t[op::kMod] = rules::Mod;
    t[op::kGcd] = rules::Gcd;

    t[op::kGamma] = rules::Gamma;
    t[op::kFact] = rules::Fact;
    t[op::kBinom] = rules::Binom;
    t[op::kErf] = rules::Erf;
    t[op::kGauss] = rules::Gauss;
    t[op::kZeta] = rules::Zeta;
    return t;
}

// Because the table is constexpr, it is fixed before any code runs and has no start-up ordering to
// respect.
constexpr std::array<Rule, kTableSize> kRules = BuildTable();

}  // namespace

BuiltinRule RuleOf(op::Code code) { return code < kTableSize ? kRules[code] : nullptr; }

bool ApplyBuiltin(ExprNode& node, const Complex& L, const Complex& R, EvalFlags& flags) {
    const BuiltinRule rule = RuleOf(node.op);
    // A null rule short-circuits to false, the same answer as an undefined value.
    return rule && rule(node, L, R, flags);
}

}  // namespace zv
