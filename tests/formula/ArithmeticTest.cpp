/*
 * Table-driven Google Test cases pin the bounded arithmetic primitives. Real multiply and divide
 * clamp to ±BIG and flush below SMALL, while complex multiply and divide fail beyond PINF and
 * flush below EPS. Each row carries operands, whether the result is defined, and an expected value
 * that is compared only when the row is defined, because outputs after a failure are left
 * unchecked. ModeMul and IntegerPower are run in both modes to show that the mode flag picks the
 * clamping real rules or the failing complex ones. A seeded random sweep then holds RealMul and
 * RealDiv against plain reference versions of the real rules.
 */
#include "formula/Arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/RealNear.h"

namespace zv {
namespace {

using test::NearComplex;
using test::NearReal;

// Read once at static initialization; a later test checks these equal exp(5000), exp(-5000) and
// exp(42) exactly.
const Real kBig = NumericLimits().big;
const Real kSmall = NumericLimits().small;
const Real kPinf = NumericLimits().pinf;

// One case for a real binary primitive; expected is ignored when defined is false.
struct RealRow {
    const char* name;
    Real a, b;
    bool defined;
    Real expected;
};

// Both factors beyond BIG is the one undefined row, while a single factor beyond BIG clamps. The
// flush needs both magnitudes below SMALL: kSmall/2 times kSmall/4 becomes 0, but kSmall/2 times 4
// keeps its value 2*kSmall.
TEST(RealArithmetic, MultiplicationClampsAtBigAndFlushesBelowSmall) {
    const RealRow rows[] = {
        {"plain", 3, -4, true, -12},
        {"beyond BIG clamps", kBig, 2, true, kBig},
        {"beyond -BIG clamps", -kBig, 3, true, -kBig},
        {"both factors beyond BIG", 2 * kBig, 2 * kBig, false, 0},
        {"both factors below SMALL", kSmall / 2, kSmall / 4, true, 0},
        {"one tiny factor keeps the product", kSmall / 2, 4, true, 2 * kSmall},
    };
    for (const RealRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeded with a value no defined row expects, so a call that reports success without
        // writing its output fails the comparison.
        Real out = -1;
        // ASSERT ends the whole test on a wrong defined flag, since the value check below would
        // then mean nothing.
        ASSERT_EQ(RealMul(row.a, row.b, out), row.defined);
        if (row.defined) {
            EXPECT_TRUE(NearReal(out, row.expected, 1e-18L));
        }
    }
}

// The sign state is expected even from undefined calls: 1/0 reports +1 and -1/0 reports -1. 0/-5
// reports -1 although its quotient is 0, because the sign comes from comparing each operand with
// 0, not from the result.
TEST(RealArithmetic, DivisionBoundsAndSignState) {
    struct Row {
        const char* name;
        Real a, b;
        bool defined;
        Real expected;
        int sign;
    };
    // An out-of-range dividend or divisor makes the result undefined, whereas an out-of-range
    // quotient is clamped to ±BIG or flushed to 0.
    const Row rows[] = {
        {"plain", 1, 4, true, 0.25L, 1},
        {"by zero", 1, 0, false, 0, 1},
        {"by zero from below", -1, 0, false, 0, -1},
        {"divisor below SMALL", 1, kSmall / 2, false, 0, 1},
        {"dividend beyond BIG", 2 * kBig, 1, false, 0, 1},
        {"quotient beyond BIG", kBig, 0.5L, true, kBig, 1},
        {"quotient beyond -BIG", kBig, -0.5L, true, -kBig, -1},
        {"quotient below SMALL", kSmall, 4, true, 0, 1},
        {"zero over negative differs in sign", 0, -5, true, 0, -1},
        {"both negative", -1, -2, true, 0.5L, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Real out = -1;
        int sign = 0;
        ASSERT_EQ(RealDiv(row.a, row.b, out, sign), row.defined);
        EXPECT_EQ(sign, row.sign);
        if (row.defined) {
            EXPECT_TRUE(NearReal(out, row.expected, 1e-18L));
        }
    }
}

// One case for a complex binary primitive; expected is left empty for undefined rows.
struct ComplexRow {
    const char* name;
    Complex a, b;
    bool defined;
    Complex expected;
};

// 1e10 times 1e10 i has size 1e20, beyond PINF (about 1.74e18), so it fails. 1e-9 times 1e-9 i has
// size 1e-18, below EPS 1e-16, so it flushes to 0. A factor beyond PINF fails even when the
// product would be small.
TEST(ComplexArithmetic, MultiplicationBoundedByPinfAndFlushedBelowEps) {
    const ComplexRow rows[] = {
        {"plain", {1, 2}, {3, 4}, true, {-5, 10}},
        {"factor beyond PINF", {2 * kPinf, 0}, {1e-30L, 0}, false, {}},
        {"product beyond PINF", {1e10L, 0}, {0, 1e10L}, false, {}},
        {"product below EPS", {1e-9L, 0}, {0, 1e-9L}, true, {0, 0}},
    };
    for (const ComplexRow& row : rows) {
        SCOPED_TRACE(row.name);
        Complex out(-1, -1);
        ASSERT_EQ(ComplexMul(row.a, row.b, out), row.defined);
        if (row.defined) {
            EXPECT_TRUE(NearComplex(out, row.expected, 1e-18L));
        }
    }
}

// Plain row: (1+2i)/(3+4i) = (1+2i)(3-4i)/25 = (11+2i)/25 = 0.44+0.08i. A divisor of size 1e-16 is
// accepted but 1e-17 is not. 1e10/1e-8 = 1e18 stays under PINF while 1e11/1e-8 = 1e19 fails, and
// 1e-10/1e8 = 1e-18 flushes to 0.
TEST(ComplexArithmetic, DivisionBounds) {
    const ComplexRow rows[] = {
        {"plain", {1, 2}, {3, 4}, true, {0.44L, 0.08L}},
        {"by zero", {1, 0}, {0, 0}, false, {}},
        {"divisor below EPS in size", {1, 0}, {1e-17L, 0}, false, {}},
        {"dividend beyond PINF", {2 * kPinf, 0}, {1e10L, 0}, false, {}},
        {"quotient beyond PINF", {1e11L, 0}, {1e-8L, 0}, false, {}},
        // A divisor of size at least EPS is used as it is, however small its square.
        {"tiny divisor over itself", {1e-9L, 0}, {1e-9L, 0}, true, {1, 0}},
        {"one over a tiny real divisor", {1, 0}, {1e-9L, 0}, true, {1e9L, 0}},
        {"one over a tiny imaginary divisor", {1, 0}, {0, 1e-9L}, true, {0, -1e9L}},
        {"tiny divisor at EPS", {1e-17L, 0}, {1e-16L, 0}, true, {0.1L, 0}},
        {"quotient near PINF", {1e10L, 0}, {1e-8L, 0}, true, {1e18L, 0}},
        {"quotient below EPS", {1e-10L, 0}, {1e8L, 0}, true, {0, 0}},
    };
    for (const ComplexRow& row : rows) {
        SCOPED_TRACE(row.name);
        Complex out(-1, -1);
        ASSERT_EQ(ComplexDiv(row.a, row.b, out), row.defined);
        if (row.defined) {
            EXPECT_TRUE(NearComplex(out, row.expected, 1e-18L));
        }
    }
}

// With complexMode false only the real parts are multiplied, so 2*3 = 6 and the imaginary parts 5
// and 7 are dropped. 1e20 lies within BIG and succeeds there, but it exceeds PINF under the
// complex rule.
TEST(ComplexArithmetic, ModeMulInRealModeUsesRealPartsOnly) {
    Complex out;
    ASSERT_TRUE(ModeMul(false, Complex(2, 5), Complex(3, 7), out));
    EXPECT_EQ(out, Complex(6, 0));
    // The real rule clamps where the complex one would give up.
    ASSERT_TRUE(ModeMul(false, Complex(1e10L), Complex(1e10L), out));
    EXPECT_EQ(out.re, 1e20L);
    EXPECT_FALSE(ModeMul(true, Complex(1e10L), Complex(1e10L), out));
}

// 10^19 = 1e19 succeeds in real mode, where BIG bounds the result, and fails in complex mode,
// where PINF does. In complex mode (1+i)^4 = (2i)^2 = -4 and i^-1 = -i.
TEST(IntegerPowers, RepeatedSquaringWithTheModesPrimitives) {
    struct Row {
        const char* name;
        bool complexMode;
        Complex base;
        int32_t n;
        bool defined;
        Complex expected;
    };
    const Row rows[] = {
        {"zero exponent", false, {7, 0}, 0, true, {1, 0}},
        {"even", false, {2, 0}, 10, true, {1024, 0}},
        {"negative base odd", false, {-2, 0}, 3, true, {-8, 0}},
        {"negative exponent", false, {2, 0}, -2, true, {0.25L, 0}},
        {"zero to a negative power", false, {0, 0}, -1, false, {}},
        {"real mode beyond PINF is fine", false, {10, 0}, 19, true, {1e19L, 0}},
        {"complex mode beyond PINF", true, {10, 0}, 19, false, {}},
        {"complex base", true, {1, 1}, 4, true, {-4, 0}},
        {"complex reciprocal", true, {0, 1}, -1, true, {0, -1}},
        {"most negative exponent", false, {1, 0}, -2147483647, true, {1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Complex out(-1, -1);
        ASSERT_EQ(IntegerPower(row.complexMode, row.base, row.n, out), row.defined);
        if (row.defined) {
            EXPECT_TRUE(NearComplex(out, row.expected, 1e-18L));
        }
    }
}

// The real primitive gives 0.5^-3 = 8 and clamps 1e1000^3 to BIG instead of failing. Of these
// three calls, only 0^-1 is undefined.
TEST(IntegerPowers, RealPrimitivesClampInsteadOfFailing) {
    Real out = 0;
    ASSERT_TRUE(RealIntegerPower(0.5L, -3, out));
    EXPECT_EQ(out, 8);
    ASSERT_TRUE(RealIntegerPower(1e1000L, 3, out));
    EXPECT_EQ(out, kBig);
    EXPECT_FALSE(RealIntegerPower(0, -1, out));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(NumericLimits, ConstantsAreTheExtendedExponentialsExactly) {
    // The limits are written as bit patterns; they must be the values the
    // extended-precision library gives, to the last bit.
    EXPECT_EQ(NumericLimits().big, std::exp(5000.0L));
    EXPECT_EQ(NumericLimits().small, std::exp(-5000.0L));
    EXPECT_EQ(NumericLimits().pinf, std::exp(static_cast<Real>(42.0)));
    EXPECT_EQ(NumericLimits().eps, 1e-16L);
    // exp(5000) is about 10^2171.5, so these compile-time bounds hold; they need kLimits to be
    // constexpr.
    static_assert(kLimits.big > 1e2171L && kLimits.small < 1e-2171L && kLimits.pinf > 1.7e18L);
}

TEST(ComplexArithmetic, SmallDivisorsAreNotRoundedUp) {
    // Quotients by divisors between EPS and 1e-8 in size keep their full size.
    struct Row {
        Complex b;
        Complex expected;
    };
    // Worked example: 1/(3e-9+4e-9i) = (3-4i)/25 * 1e9 = 1.2e8 - 1.6e8i.
    const Row rows[] = {
        {{1e-9L, 0}, {1e9L, 0}},       {{-1e-12L, 0}, {-1e12L, 0}}, {{0, 1e-9L}, {0, -1e9L}},
        {{3e-9L, 4e-9L}, {1.2e8L, -1.6e8L}}, {{1e-16L, 0}, {1e16L, 0}},
    };
    for (const Row& row : rows) {
        Complex out;
        ASSERT_TRUE(ComplexDiv(Complex(1), row.b, out));
        // The loop has no SCOPED_TRACE, so the divisor's real part is streamed to identify a
        // failing row.
        EXPECT_TRUE(NearComplex(out, row.expected, 1e-18L)) << static_cast<double>(row.b.re);
    }
}

TEST(IntegerPowers, NegativeExponentsOfTinyBases) {
    // The inversion of the integer power is the complex division in both modes.
    for (Real x : {1e-9L, -1e-9L, 1e-12L, 3e-15L}) {
        for (int n : {-1, -2, -3}) {
            Complex out;
            ASSERT_TRUE(IntegerPower(false, Complex(x), n, out));
            EXPECT_TRUE(NearComplex(out, Complex(std::pow(x, static_cast<Real>(n))), 1e-17L)) << n;
            // Complex mode bounds the powers by PINF.
            const bool inRange = std::pow(std::fabs(x), static_cast<Real>(n)) <= kPinf;
            ASSERT_EQ(IntegerPower(true, Complex(x), n, out), inRange) << n;
            if (inRange) {
                EXPECT_TRUE(NearComplex(out, Complex(std::pow(x, static_cast<Real>(n))), 1e-17L)) << n;
            }
        }
    }
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// The real rules written the plain way, to hold the primitives' shortcuts against.
bool ReferenceMul(Real a, Real b, Real& out) {
    const Real fa = std::fabs(a), fb = std::fabs(b);
    // Undefined only when both magnitudes exceed BIG, matching the multiplication table.
    if (fa > kBig && fb > kBig) return false;
    // Two tiny factors flush to 0 before the product is formed.
    if (fa < kSmall && fb < kSmall) {
        out = 0;
        return true;
    }
    // Otherwise the raw product is clamped to [-BIG, BIG]; a tiny product from one small factor is
    // kept as it is.
    out = std::fmax(-kBig, std::fmin(kBig, a * b));
    return true;
}

bool ReferenceDiv(Real a, Real b, Real& out, int& sign) {
    // The sign is set before the bound checks, so failing calls still report it.
    sign = ((a < 0) == (b < 0)) ? 1 : -1;
    if (std::fabs(a) > kBig || std::fabs(b) < kSmall) return false;
    const Real q = a / b;
    // Operands within bounds can still give a quotient beyond BIG, which takes sign*BIG, or below
    // SMALL, which becomes 0.
    out = std::fabs(q) > kBig ? sign * kBig : (std::fabs(q) < kSmall ? 0 : q);
    return true;
}

// A fixed seed makes failures reproducible. Each operand is a scale times a factor in [0.5, 2)
// with a random sign, so values land on both sides of each bound. Results must match the reference
// exactly, with no tolerance.
TEST(RealArithmetic, PrimitivesFollowTheRulesAcrossTheBounds) {
    // Operands drawn around 0, 1, SMALL, sqrt(SMALL), BIG and sqrt(BIG), both signs.
    std::mt19937_64 rng(4242);
    std::uniform_real_distribution<double> unit(0.5, 2.0);
    // The scales include values past each bound, such as 2*kBig and kSmall*kSmall, and square
    // roots whose products land near BIG and SMALL.
    const Real scales[] = {0, 1, kSmall, std::sqrt(kSmall), kBig, std::sqrt(kBig), 2 * kBig, kSmall * kSmall, 1e-300L};
    for (int round = 0; round < 200000; ++round) {
        const Real a = scales[rng() % std::size(scales)] * static_cast<Real>(unit(rng)) * (rng() % 2 ? 1 : -1);
        const Real b = scales[rng() % std::size(scales)] * static_cast<Real>(unit(rng)) * (rng() % 2 ? 1 : -1);
        // The same -7 goes into both outputs, so when both calls fail without writing, the
        // equality check still holds.
        Real got = -7, want = -7;
        ASSERT_EQ(RealMul(a, b, got), ReferenceMul(a, b, want));
        ASSERT_EQ(got, want) << static_cast<double>(a) << " * " << static_cast<double>(b);
        int gotSign = 0, wantSign = 0;
        got = want = -7;
        ASSERT_EQ(RealDiv(a, b, got, gotSign), ReferenceDiv(a, b, want, wantSign));
        ASSERT_EQ(got, want) << static_cast<double>(a) << " / " << static_cast<double>(b);
        ASSERT_EQ(gotSign, wantSign);
    }
}

}  // namespace
}  // namespace zv
