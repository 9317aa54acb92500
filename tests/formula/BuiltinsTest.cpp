/*
 * Google Test cases check ApplyBuiltin, which evaluates one built-in function node on a left and a
 * right argument under EvalFlags and leaves the result in the node's value, in real and complex
 * mode. Evaluate builds a fresh node and flags for each call, so those checks see no carried
 * state. Row tables go through CheckRows, which compares values only for defined rows. Sweep
 * instead reuses one node across calls, so its state field carries over between arguments; this is
 * how jump detection is tested, through the flag that EvalFlags::jumpFlag points at. Other tests
 * cover named constants, the erf table and identities between functions.
 */
#include "formula/Builtins.h"

#include <gtest/gtest.h>

#include <cmath>

#include "formula/Constants.h"
#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearComplex;
using test::NearReal;

// Pi to full long-double precision, which a later test shows differs from kPiValue, the
// double-rounded value.
constexpr Real kPi = 3.14159265358979323846264338327950288L;

struct Outcome {
    bool defined;
    Complex value;
};

// A fresh node for each call keeps state from earlier evaluations out. node.value is returned even
// when ok is false, and callers then ignore it.
Outcome Evaluate(op::Code code, Complex L, Complex R, bool complexMode) {
    ExprNode node;
    node.op = code;
    EvalFlags flags;
    flags.complexMode = complexMode;
    const bool ok = ApplyBuiltin(node, L, R, flags);
    return {ok, node.value};
}

// For one-argument functions only R is read and L stays default. A tol of 0 demands an exact
// match.
struct Row {
    const char* name;
    op::Code code;
    Complex L;  // first argument of a two-argument function
    Complex R;  // the only or the right argument
    bool defined;
    Complex expected;
    Real tol;
};

// ASSERT on the defined flag ends the test at the first mismatch, since a value comparison would
// then be meaningless.
void CheckRows(const Row* rows, size_t count, bool complexMode) {
    for (size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const Outcome got = Evaluate(row.code, row.L, row.R, complexMode);
        ASSERT_EQ(got.defined, row.defined);
        if (row.defined) {
            EXPECT_TRUE(NearComplex(got.value, row.expected, row.tol));
        }
    }
}

// N is deduced from the array, so the row count passed on always matches the table.
template <size_t N>
void CheckReal(const Row (&rows)[N]) {
    CheckRows(rows, N, false);
}
template <size_t N>
void CheckComplex(const Row (&rows)[N]) {
    CheckRows(rows, N, true);
}

constexpr Real kTight = 1e-18L;
constexpr Real kGammaTol = 1e-13L;  // the gamma approximation's own accuracy (7e-14 at 0.5)

// The second list holds operator, variable, number and structural codes, all of which IsBuiltin
// must reject; the code is streamed to name a failing entry.
TEST(BuiltinRegistry, AcceptsTheFunctionCodesOnly) {
    for (op::Code c : {op::kPow, op::kPower, op::kSquare, op::kAbsN, op::kArg2, op::kSin, op::kZeta, op::kGcd, op::kRand})
        EXPECT_TRUE(IsBuiltin(c)) << c;
    for (op::Code c : {op::kAdd, op::kMul, op::kDiv, op::kJoin, op::kIter, op::kSum, op::kProd, op::kFallback,
                       op::kLetterX, op::kNumber, op::kFracFactor, op::kSelectLeft, op::kPeriodic, op::kJoinFirst})
        EXPECT_FALSE(IsBuiltin(c)) << c;
}

// kPower takes the exponent first: pow(3, 2) is 2^3 = 8, a non-integer first argument fails, and
// pow(-1, 0) is 0^-1. kRoot also takes the index first: root(3, -8) = -2, root(2, -4) has no real
// value, and root(-2, 4) = 4^(-1/2) = 0.5. 10^3000.5 has a log of about 6909, past 5000, so it
// fails, while 10^-3000.5 gives 0 instead.
TEST(PowersRealMode, DomainEdges) {
    const Row rows[] = {
        {"(-8)^(1/3) has no real value", op::kPow, {-8}, {1.0L / 3}, false, {}, 0},
        {"(-2)^3 as an integer power", op::kPow, {-2}, {3}, true, {-8}, kTight},
        {"2^-2", op::kPow, {2}, {-2}, true, {0.25L}, kTight},
        {"2^0.5", op::kPow, {2}, {0.5L}, true, {1.41421356237309504880168872420969808L}, kTight},
        {"exponent beyond 5000 in the log", op::kPow, {10}, {3000.5L}, false, {}, 0},
        {"exponent below -5000 in the log gives 0", op::kPow, {10}, {-3000.5L}, true, {0}, 0},
        {"0 to a fractional power", op::kPow, {0}, {0.5L}, true, {0}, kTight},
        {"pow(3, 2)", op::kPower, {3}, {2}, true, {8}, kTight},
        {"pow with a non-integer count", op::kPower, {2.5L}, {2}, false, {}, 0},
        {"pow(-1, 0) divides by 0", op::kPower, {-1}, {0}, false, {}, 0},
        {"root(3, -8)", op::kRoot, {3}, {-8}, true, {-2}, kTight},
        {"root(2, -4)", op::kRoot, {2}, {-4}, false, {}, 0},
        {"root(3, 0)", op::kRoot, {3}, {0}, true, {0}, 0},
        {"root(-2, 0)", op::kRoot, {-2}, {0}, false, {}, 0},
        {"root(0, 5)", op::kRoot, {0}, {5}, false, {}, 0},
        {"root(2.5, 4)", op::kRoot, {2.5L}, {4}, false, {}, 0},
        {"root(-2, 4)", op::kRoot, {-2}, {4}, true, {0.5L}, kTight},
        {"sqrt(-1)", op::kSqrt, {}, {-1}, false, {}, 0},
        {"sqrt(2)", op::kSqrt, {}, {2}, true, {1.41421356237309504880168872420969808L}, kTight},
        {"square(-3)", op::kSquare, {}, {-3}, true, {9}, kTight},
        {"exp(5000)", op::kExp, {}, {5000}, false, {}, 0},
        {"exp(-5000)", op::kExp, {}, {-5000}, true, {0}, 0},
        {"exp(1)", op::kExp, {}, {1}, true, {2.71828182845904523536028747135266250L}, kTight},
        {"ln(0)", op::kLn, {}, {0}, false, {}, 0},
        {"ln(1e-17)", op::kLn, {}, {1e-17L}, false, {}, 0},
        {"ln(e)", op::kLn, {}, {2.71828182845904523536028747135266250L}, true, {1}, kTight},
        {"log(1000)", op::kLog, {}, {1000}, true, {3}, kTight},
        {"cis(pi/2)", op::kCis, {}, {kPi / 2}, true, {0, 1}, kTight},
    };
    CheckReal(rows);
}

TEST(TrigRealMode, PolesGuardsAndLimits) {
    const Real halfPi = kPiValue / 2;  // as typed: pi/2
    // sin and cos fail beyond 5e18 in size. sinh and cosh fail at ±6000, past the 5000 bound,
    // while tanh, sech and csch, which tend to ±1 or 0, stay defined. halfPi is the double-rounded
    // value, not exact pi/2, yet the rows expect tan and sec to be undefined there all the same.
    // The argsinh row at -1e10 needs full precision where x + sqrt(x*x+1) would cancel to nearly
    // 0.
    const Row rows[] = {
        {"sin beyond 5e18", op::kSin, {}, {6e18L}, false, {}, 0},
        {"cos beyond 5e18", op::kCos, {}, {-6e18L}, false, {}, 0},
        {"sin(1)", op::kSin, {}, {1}, true, {0.841470984807896506652502321630298999L}, kTight},
        {"tan(pi/2)", op::kTan, {}, {halfPi}, false, {}, 0},
        {"tan(1)", op::kTan, {}, {1}, true, {1.55740772465490223050697480745836017L}, kTight},
        {"sec(0)", op::kSec, {}, {0}, true, {1}, kTight},
        {"sec(pi/2)", op::kSec, {}, {halfPi}, false, {}, 0},
        {"csc(0)", op::kCsc, {}, {0}, false, {}, 0},
        {"cot(0)", op::kCot, {}, {0}, false, {}, 0},
        {"cot(1)", op::kCot, {}, {1}, true, {0.642092615934330703006419974862160752L}, kTight},
        {"sinh(6000)", op::kSinh, {}, {6000}, false, {}, 0},
        {"cosh(-6000)", op::kCosh, {}, {-6000}, false, {}, 0},
        {"tanh(6000)", op::kTanh, {}, {6000}, true, {1}, 0},
        {"tanh(-6000)", op::kTanh, {}, {-6000}, true, {-1}, 0},
        {"sech(6000)", op::kSech, {}, {6000}, true, {0}, 0},
        {"coth(0)", op::kCoth, {}, {0}, false, {}, 0},
        {"coth(1)", op::kCoth, {}, {1}, true, {1.31303528549933130363616124693084783L}, kTight},
        {"csch(0)", op::kCsch, {}, {0}, false, {}, 0},
        {"csch(6000) is tiny, not undefined", op::kCsch, {}, {6000}, true, {0}, kTight},
        {"arcsin(1.5)", op::kArcsin, {}, {1.5L}, false, {}, 0},
        {"arccos(-1)", op::kArccos, {}, {-1}, true, {kPi}, kTight},
        {"arctan(1)", op::kArctan, {}, {1}, true, {kPi / 4}, kTight},
        {"arccot(0)", op::kArccot, {}, {0}, true, {kPi / 2}, kTight},
        {"argsinh keeps its digits far below 0", op::kArgsinh, {}, {-1e10L}, true,
         {-23.7189981105004021495996466683L}, kTight},
        {"argcosh(0.5)", op::kArgcosh, {}, {0.5L}, false, {}, 0},
        {"argcosh(1)", op::kArgcosh, {}, {1}, true, {0}, kTight},
        {"argtanh(1)", op::kArgtanh, {}, {1}, false, {}, 0},
        {"argtanh(0.5)", op::kArgtanh, {}, {0.5L}, true, {0.549306144334054845697622618461262852L}, kTight},
        {"argcoth(1)", op::kArgcoth, {}, {1}, false, {}, 0},
        {"argcoth(-2)", op::kArgcoth, {}, {-2}, true, {-0.549306144334054845697622618461262852L}, kTight},
    };
    CheckReal(rows);
}

TEST(PartsRealMode, AbsArgSgnMaxMin) {
    // In real mode abs(1e-9) is exactly 0. kArg2 takes x first and y second, and by convention
    // arg(0, 0) gives pi/2. arg(-1, -1) lands at -3pi/4 and arg(0, -1) at -pi/2.
    const Row rows[] = {
        {"abs(1e-9) is 0", op::kAbs, {}, {1e-9L}, true, {0}, 0},
        {"abs(-3)", op::kAbs, {}, {-3}, true, {3}, kTight},
        {"abs(3, 4)", op::kAbsN, {3}, {4}, true, {5}, kTight},
        {"arg(0, 0)", op::kArg2, {0}, {0}, true, {kPi / 2}, kTight},
        {"arg(-1, 0)", op::kArg2, {-1}, {0}, true, {kPi}, kTight},
        {"arg(-1, -1)", op::kArg2, {-1}, {-1}, true, {-3 * kPi / 4}, kTight},
        {"arg(0, -1)", op::kArg2, {0}, {-1}, true, {-kPi / 2}, kTight},
        {"sgn(-2)", op::kSgn, {}, {-2}, true, {-1}, 0},
        {"sgn(0)", op::kSgn, {}, {0}, true, {0}, 0},
        {"max(2, 5)", op::kMax, {2}, {5}, true, {5}, 0},
        {"min(2, 5)", op::kMin, {2}, {5}, true, {2}, 0},
    };
    CheckReal(rows);
}

TEST(StepsRealMode, RoundingModAndGcd) {
    // int and frac truncate toward 0, so int(-2.3) = -2 and frac(-2.3) = -0.3, while floor and
    // ceil round down and up. mod stays non-negative for either divisor sign: mod(-1, 3) = 2 and
    // mod(5.5, -2) = 1.5. gcd of a non-integer gives 0 rather than failing, but 3e9 fails. hvs is
    // 1 at 0 and 0 just below it.
    const Row rows[] = {
        {"int(-2.3)", op::kInt, {}, {-2.3L}, true, {-2}, 0},
        {"frac(-2.3)", op::kFrac, {}, {-2.3L}, true, {-0.3L}, 1e-17L},
        {"floor(-2.3)", op::kFloor, {}, {-2.3L}, true, {-3}, 0},
        {"ceil(-2.3)", op::kCeil, {}, {-2.3L}, true, {-2}, 0},
        {"hvs(0)", op::kHvs, {}, {0}, true, {1}, 0},
        {"hvs just below 0", op::kHvs, {}, {-1e-30L}, true, {0}, 0},
        {"mod(-1, 3)", op::kMod, {-1}, {3}, true, {2}, kTight},
        {"mod(5.5, -2)", op::kMod, {5.5L}, {-2}, true, {1.5L}, kTight},
        {"mod(5, 0)", op::kMod, {5}, {0}, false, {}, 0},
        {"gcd(12, 18)", op::kGcd, {12}, {18}, true, {6}, 0},
        {"gcd(-12, 18)", op::kGcd, {-12}, {18}, true, {6}, 0},
        {"gcd(0.2, 5)", op::kGcd, {0.2L}, {5}, true, {0}, 0},
        {"gcd beyond 32 bits", op::kGcd, {3e9L}, {5}, false, {}, 0},
    };
    CheckReal(rows);
}

TEST(SpecialRealMode, CombinatoricsGammaErfGaussZeta) {
    // binom(-1, 3) = (-1)(-2)(-3)/3! = -1. binom(5, 2e9) must return 0 at the first zero factor
    // instead of running about two billion steps. binom(100, 50), about 1e29, exceeds PINF and
    // fails even in real mode. fact(0.5) = gamma(1.5) = sqrt(pi)/2. Next to zeta's pole, 1/(s-1) =
    // 2^33 dominates the expected value. Negative even integers give exact 0, and zeta(-3001)
    // fails beyond BIG.
    const Row rows[] = {
        {"binom(5, 2)", op::kBinom, {5}, {2}, true, {10}, kTight},
        {"binom(5.5, 0)", op::kBinom, {5.5L}, {0}, true, {1}, 0},
        {"binom(5, 2.5)", op::kBinom, {5}, {2.5L}, false, {}, 0},
        {"binom(5, 7)", op::kBinom, {5}, {7}, true, {0}, 0},
        {"binom(-1, 3)", op::kBinom, {-1}, {3}, true, {-1}, kTight},
        {"binom(5, 2e9) stops at the first zero factor", op::kBinom, {5}, {2e9L}, true, {0}, 0},
        {"binom(100, 50) beyond PINF", op::kBinom, {100}, {50}, false, {}, 0},
        {"fact(5)", op::kFact, {}, {5}, true, {120}, kGammaTol},
        {"fact(0.5)", op::kFact, {}, {0.5L}, true, {kSqrtPi / 2}, kGammaTol},
        {"fact(-1)", op::kFact, {}, {-1}, false, {}, 0},
        {"fact(40000)", op::kFact, {}, {40000}, false, {}, 0},
        {"gamma(0)", op::kGamma, {}, {0}, false, {}, 0},
        {"gamma(-2)", op::kGamma, {}, {-2}, false, {}, 0},
        {"gamma(0.5)", op::kGamma, {}, {0.5L}, true, {kSqrtPi}, kGammaTol},
        {"gamma(5.3)", op::kGamma, {}, {5.3L}, true, {38.0779764499523485588607381587L}, kGammaTol},
        {"gamma(-1.5)", op::kGamma, {}, {-1.5L}, true, {2.36327180120735470306422331112L}, kGammaTol},
        {"gamma(-2.7)", op::kGamma, {}, {-2.7L}, true, {-0.931082784838963965458595939287L}, kGammaTol},
        {"gamma beyond e^5000", op::kGamma, {}, {1800}, false, {}, 0},
        {"erf(6.5)", op::kErf, {}, {6.5L}, true, {1}, 0},
        {"erf(-6.5)", op::kErf, {}, {-6.5L}, true, {-1}, 0},
        {"erf(0.123)", op::kErf, {}, {0.123L}, true, {0.138093881690388618806870755184L}, 1e-18L},
        {"erf(-0.5)", op::kErf, {}, {-0.5L}, true, {-0.520499877813046537682746653892L}, 1e-18L},
        {"erf(2.345)", op::kErf, {}, {2.345L}, true, {0.999087922032164721114453496498L}, 1e-18L},
        {"erf(5.5)", op::kErf, {}, {5.5L}, true, {0.999999999999992642152082025602L}, 1e-18L},
        {"gauss(11)", op::kGauss, {}, {11}, true, {0}, 0},
        {"gauss(0)", op::kGauss, {}, {0}, true, {kInvSqrtTwoPi}, kTight},
        {"zeta(1)", op::kZeta, {}, {1}, false, {}, 0},
        {"zeta next to the pole", op::kZeta, {}, {1 + 0x1p-33L}, true, {8589934592.57721566491000974069L}, 1e-18L},
        {"zeta(2)", op::kZeta, {}, {2}, true, {kPi * kPi / 6}, kTight},
        {"zeta(3)", op::kZeta, {}, {3}, true, {1.20205690315959428539973816151L}, kTight},
        {"zeta(0.5)", op::kZeta, {}, {0.5L}, true, {-1.46035450880958681288949915252L}, kTight},
        {"zeta(1 - 2^-7)", op::kZeta, {}, {0.9921875L}, true, {-127.423353504454138929908870858L}, 1e-18L},
        {"zeta(0)", op::kZeta, {}, {0}, true, {-0.5L}, kTight},
        {"zeta(-1)", op::kZeta, {}, {-1}, true, {-1.0L / 12}, kTight},
        {"zeta(-2) is a trivial zero", op::kZeta, {}, {-2}, true, {0}, 0},
        {"zeta(-3)", op::kZeta, {}, {-3}, true, {1.0L / 120}, 1e-17L},
        {"zeta(-2.5)", op::kZeta, {}, {-2.5L}, true, {0.00851692877785033054235856702834L}, 1e-17L},
        {"zeta(-10.5)", op::kZeta, {}, {-10.5L}, true, {0.0111461224739428141361386754701L}, 1e-17L},
        {"zeta(-51)", op::kZeta, {}, {-51}, true, {9689957887463594065649794.28946L}, 1e-16L},
        {"zeta(-1001)", op::kZeta, {}, {-1001}, true, {-1.34859082429314439984784437035e+1771L}, 1e-15L},
        {"zeta(-3001) beyond BIG", op::kZeta, {}, {-3001}, false, {}, 0},
    };
    CheckReal(rows);
}

// kPiValue and kDegValue are double values widened to Real, so kPiValue differs from the
// long-double kPi. phi must satisfy phi^2 = phi + 1, and NinfValue is the negation of PinfValue.
TEST(NamedConstants, PiAndDegAreTheDoubleValues) {
    EXPECT_EQ(kPiValue, static_cast<Real>(3.141592653589793));
    EXPECT_NE(kPiValue, kPi);
    EXPECT_EQ(kDegValue, static_cast<Real>(0.017453292519943295));
    EXPECT_TRUE(NearReal(kPhiValue * kPhiValue, kPhiValue + 1, kTight));
    EXPECT_TRUE(NearReal(PinfValue(), 1.7392749415205010474e18L, 1e-18L));
    EXPECT_EQ(NinfValue(), -PinfValue());
}

TEST(ErfTableEntries, MatchKnownValues) {
    struct Entry {
        int k;
        Real value;
    };
    // Index k holds erf(k/100): entry 50 is erf(0.5), the negation of the erf(-0.5) row above, and
    // entry 100 is erf(1).
    const Entry entries[] = {
        {0, 0},
        {1, 0.0112834155558496169159095235481L},
        {50, 0.520499877813046537682746653892L},
        {100, 0.842700792949714869341220635083L},
        {150, 0.966105146475310727066976261646L},
        {200, 0.995322265018952734162069256367L},
        {300, 0.99997790950300141455862722387L},
        {640, 0.999999999999999999858291965233L},
    };
    const Real* table = ErfTable();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.k);
        EXPECT_TRUE(NearReal(table[e.k], e.value, 2e-19L));
    }
}

// rand(3) must lie in [-3, 3), with an exclusive upper bound, checked over 200 calls.
TEST(RandomRule, StaysWithinPlusMinusTheArgument) {
    for (int i = 0; i < 200; ++i) {
        const Outcome got = Evaluate(op::kRand, {}, {3}, false);
        ASSERT_TRUE(got.defined);
        EXPECT_GE(got.value.re, -3);
        EXPECT_LT(got.value.re, 3);
    }
}

// exp(i pi) = -1, and exp fails for an imaginary part of 2e18 because its size exceeds PINF.
// Principal values: ln(-1) = i pi, sqrt(-4) = 2i, and (-8)^(1/3) = 1 + i sqrt(3) rather than the
// real-mode -2, the same value root(3, -8) gives here. i^i = e^(-pi/2) and cis(i) = e^-1 are real.
// gamma(15) = 14! succeeds, but gamma(25) = 24!, about 6.2e23, exceeds PINF.
TEST(ComplexMode, ElementaryFunctions) {
    const Complex z(1, 2);
    const Row rows[] = {
        {"exp(i pi)", op::kExp, {}, {0, kPi}, true, {-1, 0}, kTight},
        {"exp beyond PINF in size", op::kExp, {}, {0, 2e18L}, false, {}, 0},
        {"ln(-1)", op::kLn, {}, {-1, 0}, true, {0, kPi}, kTight},
        {"ln(-2 + i)", op::kLn, {}, {-2, 1}, true, {0.804718956217050187300379666613L, 2.67794504458898712224838715182L}, kTight},
        {"ln(0)", op::kLn, {}, {0, 0}, false, {}, 0},
        {"sqrt(-1)", op::kSqrt, {}, {-1, 0}, true, {0, 1}, kTight},
        {"sqrt(-4)", op::kSqrt, {}, {-4, 0}, true, {0, 2}, kTight},
        {"(-8)^(1/3) principal", op::kPow, {-8, 0}, {1.0L / 3}, true, {1, 1.73205080756887729352744634150587237L}, 1e-17L},
        {"(1 + i)^2", op::kPow, {1, 1}, {2}, true, {0, 2}, kTight},
        {"i^i", op::kPow, {0, 1}, {0, 1}, true, {0.207879576350761908546955531004655447L, 0}, kTight},
        {"root(3, -8) principal", op::kRoot, {3}, {-8, 0}, true, {1, 1.73205080756887729352744634150587237L}, 1e-17L},
        {"root(-2, 0) has no value", op::kRoot, {-2}, {0, 0}, false, {}, 0},
        {"sin(1 + 2i)", op::kSin, {}, z, true, {3.16577851321616814674073461719L, 1.95960104142160589707035204999L}, 1e-17L},
        {"cos(1 + 2i)", op::kCos, {}, z, true, {2.0327230070196655294363434485L, -3.0518977991518000575121156869L}, 1e-17L},
        {"tan(0.5 + 0.5i)", op::kTan, {}, {0.5L, 0.5L}, true,
         {0.403896455316025739869773562251L, 0.564083141267498498301363604407L}, 1e-17L},
        {"cis(i)", op::kCis, {}, {0, 1}, true, {0.367879441171442321595523770161460867L, 0}, kTight},
        {"sgn(3 + 4i)", op::kSgn, {}, {3, 4}, true, {0.6L, 0.8L}, kTight},
        {"abs(3 + 4i)", op::kAbs, {}, {3, 4}, true, {5}, kTight},
        {"arg(-1 - i)", op::kArg, {}, {-1, -1}, true, {-3 * kPi / 4}, kTight},
        {"re", op::kRe, {}, z, true, {1, 0}, 0},
        {"im", op::kIm, {}, z, true, {2, 0}, 0},
        {"conj", op::kConj, {}, z, true, {1, -2}, 0},
        {"gamma(0.5 + i)", op::kGamma, {}, {0.5L, 1}, true,
         {0.300694617260655816217389463835L, -0.424967879433123812609849640257L}, kGammaTol},
        {"gamma(-1.5 + 0.5i) by reflection", op::kGamma, {}, {-1.5L, 0.5L}, true,
         {0.937916662787885050967336979631L, 0.34920566814780486859408038374L}, kGammaTol},
        {"gamma(0.5)", op::kGamma, {}, {0.5L, 0}, true, {kSqrtPi, 0}, kGammaTol},
        {"gamma at the pole -2", op::kGamma, {}, {-2, 0}, false, {}, 0},
        {"gamma(15) = 14!", op::kGamma, {}, {15, 0}, true, {87178291200.0L, 0}, kGammaTol},
        {"gamma(14.5 + 3i)", op::kGamma, {}, {14.5L, 3}, true,
         {-1449435620.61269664342183268873L, 16724526377.9293780862746490548L}, kGammaTol},
        {"gamma beyond PINF", op::kGamma, {}, {25, 0}, false, {}, 0},
    };
    CheckComplex(rows);
}

TEST(ComplexMode, InverseFunctionsTakePrincipalValues) {
    const Complex z(0.25L, -0.75L);
    const Complex w(-0.25L, 0.75L);
    // w = -z, so arccos(w) = pi - arccos(z): 1.3709... + 1.7707... = pi. The argcosh pair follows
    // the same principal branch on both sides of the axis.
    const Row rows[] = {
        {"arcsin", op::kArcsin, {}, z, true, {0.199866919173272542810979989471L, -0.705289448779167108479156269339L}, kTight},
        {"arccos below the axis", op::kArccos, {}, z, true, {1.37092940762162407642034170217L, 0.705289448779167108479156269339L}, kTight},
        {"arccos above the axis", op::kArccos, {}, w, true, {1.77066324596816916204230168111L, -0.705289448779167108479156269339L}, kTight},
        {"arctan", op::kArctan, {}, z, true, {0.463647609000806116214256231461L, -0.804718956217050187300379666613L}, kTight},
        {"argsinh", op::kArgsinh, {}, z, true, {0.346573590279972654708616060729L, -0.78539816339744830961566084582L}, kTight},
        {"argcosh below the axis", op::kArgcosh, {}, z, true, {0.705289448779167108479156269339L, -1.37092940762162407642034170217L}, kTight},
        {"argcosh above the axis", op::kArgcosh, {}, w, true, {0.705289448779167108479156269339L, 1.77066324596816916204230168111L}, kTight},
        {"argtanh", op::kArgtanh, {}, z, true, {0.158997191679999174364761036007L, -0.662908831834016232529619605214L}, kTight},
        {"argcoth", op::kArgcoth, {}, z, true, {0.158997191679999174364761036007L, 0.907887494960880386701702086426L}, kTight},
    };
    CheckComplex(rows);
}

// arccos is smooth across the real segment (-1, 1): values just above and just below agree.
TEST(ComplexMode, ArccosHasNoCutInsideTheUnitSegment) {
    // Points lie 1e-12 either side of 0.3. Only real parts are compared, because the two imaginary
    // parts are tiny and of opposite sign.
    const Outcome above = Evaluate(op::kArccos, {}, {0.3L, 1e-12L}, true);
    const Outcome below = Evaluate(op::kArccos, {}, {0.3L, -1e-12L}, true);
    ASSERT_TRUE(above.defined && below.defined);
    EXPECT_TRUE(NearReal(above.value.re, below.value.re, 1e-11L));
}

// On the real axis where the real function is defined, complex mode must give its value.
TEST(ComplexMode, AgreesWithRealModeOnTheRealAxis) {
    struct Point {
        op::Code code;
        Real x;
    };
    // The points include negative arguments for odd functions and both sides of argcoth's domain.
    // gamma is checked with the looser kGammaTol.
    const Point points[] = {
        {op::kSin, 0.7L},     {op::kCos, 0.7L},      {op::kTan, 0.7L},      {op::kSec, 0.7L},    {op::kCsc, 0.7L},
        {op::kCot, 0.7L},     {op::kSinh, 0.7L},     {op::kCosh, -0.7L},    {op::kTanh, 0.7L},   {op::kSech, 0.7L},
        {op::kCoth, -0.7L},   {op::kCsch, 0.7L},     {op::kArcsin, 0.4L},   {op::kArccos, -0.4L}, {op::kArctan, 3},
        {op::kArccot, -3},    {op::kArgsinh, -2},    {op::kArgcosh, 2},     {op::kArgtanh, -0.4L}, {op::kArgcoth, 2},
        {op::kArgcoth, -3},   {op::kExp, 1.5L},      {op::kLn, 2.5L},       {op::kLog, 50},      {op::kSqrt, 3},
        {op::kGamma, 3.7L},   {op::kGamma, -0.3L},   {op::kAbs, -2},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(::testing::Message() << "op " << p.code << " at " << static_cast<double>(p.x));
        const Outcome real = Evaluate(p.code, {}, {p.x}, false);
        const Outcome complex = Evaluate(p.code, {}, {p.x, 0}, true);
        ASSERT_TRUE(real.defined);
        ASSERT_TRUE(complex.defined);
        EXPECT_TRUE(NearComplex(complex.value, real.value, p.code == op::kGamma ? kGammaTol : 1e-17L));
    }
}

TEST(ComplexMode, PythagoreanIdentities) {
    const Complex points[] = {{0.3L, 0.4L}, {-1.2L, 0.9L}, {2, -1.5L}};
    for (const Complex& z : points) {
        const Outcome s = Evaluate(op::kSin, {}, z, true);
        const Outcome c = Evaluate(op::kCos, {}, z, true);
        const Outcome sh = Evaluate(op::kSinh, {}, z, true);
        const Outcome ch = Evaluate(op::kCosh, {}, z, true);
        ASSERT_TRUE(s.defined && c.defined && sh.defined && ch.defined);
        // Squares are expanded by hand as (a+bi)^2 = a^2 - b^2 + 2abi, checking sin^2 + cos^2 = 1
        // and cosh^2 - sinh^2 = 1.
        const Complex s2(s.value.re * s.value.re - s.value.im * s.value.im, 2 * s.value.re * s.value.im);
        const Complex c2(c.value.re * c.value.re - c.value.im * c.value.im, 2 * c.value.re * c.value.im);
        EXPECT_TRUE(NearComplex({s2.re + c2.re, s2.im + c2.im}, {1, 0}, 1e-17L));
        const Complex sh2(sh.value.re * sh.value.re - sh.value.im * sh.value.im, 2 * sh.value.re * sh.value.im);
        const Complex ch2(ch.value.re * ch.value.re - ch.value.im * ch.value.im, 2 * ch.value.re * ch.value.im);
        EXPECT_TRUE(NearComplex({ch2.re - sh2.re, ch2.im - sh2.im}, {1, 0}, 1e-17L));
    }
}

// Evaluates the same node at a sequence of arguments, as a curve sweep does,
// and reports where the jump flag was raised.
struct Sweep {
    // The node outlives each At call, so the state kept from the previous argument is there for
    // comparison with the next one.
    ExprNode node;
    EvalFlags flags;
    bool jump = false;

    Sweep(op::Code code, bool complexMode = false, bool detection = true) {
        node.op = code;
        flags.complexMode = complexMode;
        flags.jumpDetection = detection;
        // flags keeps the address of this object's jump, so a copy of a Sweep would still raise
        // the original's flag.
        flags.jumpFlag = &jump;
    }
    bool At(Complex L, Complex R) {
        // Cleared before each call so At reports only this call's flag; the defined result of
        // ApplyBuiltin is not used.
        jump = false;
        ApplyBuiltin(node, L, R, flags);
        return jump;
    }
    bool At(Real x) { return At({}, {x}); }
};

// Each case evaluates at from and then at to on one node, and only the second call's flag counts.
// tan and sgn raise nothing in complex mode, yet int still does. gamma jumps across its poles at 0
// and -1 and fact across -1 and -2, one step to the left, but neither jumps across 1 or 0, in
// either direction.
TEST(JumpDetection, StatesFlipWhereTheFunctionJumps) {
    struct Case {
        const char* name;
        op::Code code;
        bool complexMode;
        Real from, to;
        bool jump;
    };
    const Case cases[] = {
        {"tan across its pole", op::kTan, false, kPi / 2 - 0.01L, kPi / 2 + 0.01L, true},
        {"tan within a branch", op::kTan, false, 0.1L, 0.2L, false},
        {"tan in complex mode keeps no state", op::kTan, true, kPi / 2 - 0.01L, kPi / 2 + 0.01L, false},
        {"sec across its pole", op::kSec, false, kPi / 2 - 0.01L, kPi / 2 + 0.01L, true},
        {"csc across its pole", op::kCsc, false, -0.01L, 0.01L, true},
        {"cot across its pole", op::kCot, false, kPi - 0.01L, kPi + 0.01L, true},
        {"coth across 0", op::kCoth, false, -0.01L, 0.01L, true},
        {"csch across 0", op::kCsch, false, -0.01L, 0.01L, true},
        {"sgn across 0", op::kSgn, false, -0.01L, 0.01L, true},
        {"sgn in complex mode", op::kSgn, true, -0.01L, 0.01L, false},
        {"int at a step", op::kInt, false, 0.9L, 1.1L, true},
        {"int at a step in complex mode", op::kInt, true, 0.9L, 1.1L, true},
        {"frac at a step", op::kFrac, false, 1.9L, 2.1L, true},
        {"floor between steps", op::kFloor, false, 1.1L, 1.9L, false},
        {"ceil at a step", op::kCeil, false, 1.9L, 2.1L, true},
        {"hvs at 0", op::kHvs, false, -0.1L, 0.1L, true},
        {"gamma across its pole at 0", op::kGamma, false, -0.5L, 0.5L, true},
        {"gamma across its pole at -1", op::kGamma, false, -1.5L, -0.5L, true},
        {"gamma across 1, no pole", op::kGamma, false, 0.5L, 1.5L, false},
        {"gamma across 1 right to left", op::kGamma, false, 1.5L, 0.5L, false},
        {"fact across its pole at -1", op::kFact, false, -1.5L, -0.5L, true},
        {"fact across its pole at -2", op::kFact, false, -2.5L, -1.5L, true},
        {"fact across 0, no pole", op::kFact, false, -0.5L, 0.5L, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sweep sweep(c.code, c.complexMode);
        sweep.At(c.from);
        EXPECT_EQ(sweep.At(c.to), c.jump);
    }
}

TEST(JumpDetection, TwoArgumentStepsAndDetectionOff) {
    // mod(x, 3) wraps between 2.9 and 3.1, raising the flag, but not between 3.1 and 4.
    Sweep mod(op::kMod);
    mod.At({2.9L}, {3});
    EXPECT_TRUE(mod.At({3.1L}, {3}));
    EXPECT_FALSE(mod.At({4}, {3}));

    // gcd(12, 18) = 6, then gcd(12, 16) = 4 raises the flag, and the node's state holds that last
    // result, 4.
    Sweep gcd(op::kGcd);
    gcd.At({12}, {18});
    EXPECT_TRUE(gcd.At({12}, {16}));
    EXPECT_EQ(gcd.node.state, 4);

    // The third argument turns jumpDetection off.
    Sweep off(op::kTan, false, false);
    off.At(kPi / 2 - 0.01L);
    EXPECT_FALSE(off.At(kPi / 2 + 0.01L));
    EXPECT_EQ(off.node.state, -1);  // the state is still kept, only the flag stays down
}

TEST(FoldedChains, AbsMaxMinAndGcdOverSeveralArguments) {
    // abs(1, 2, 2) = 3 as abs(abs(1, 2), 2).
    const Outcome inner = Evaluate(op::kAbsN, {1}, {2}, false);
    EXPECT_TRUE(NearReal(Evaluate(op::kAbsN, inner.value, {2}, false).value.re, 3, kTight));
    // gcd(12, 18) = 6 is folded on: gcd(6, 8) = 2.
    const Outcome g = Evaluate(op::kGcd, {12}, {18}, false);
    EXPECT_EQ(Evaluate(op::kGcd, g.value, {8}, false).value.re, 2);
    // In complex mode max of 1+9i and -2+5i gives 1+0i, so the imaginary part of the result is
    // dropped.
    const Outcome m = Evaluate(op::kMax, {1, 9}, {-2, 5}, true);
    EXPECT_EQ(m.value, Complex(1, 0));
}

}  // namespace
}  // namespace zv
