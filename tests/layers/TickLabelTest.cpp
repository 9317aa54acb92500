/*
 * Tests TickLabelText, which turns an axis value into its label text, and NearestPiFraction, which
 * finds the fraction p/q of pi nearest a value. In pi labels a numerator of 1 and a denominator of
 * 1 are left out, the minus sign comes first, and the pi character is chosen by the style. Other
 * labels use the style's decimals count: values past ten add a suffix, and forDrawing chooses
 * between the long and plain minus. The output must use a decimal point whatever the C locale
 * says.
 */
#include "layers/TickLabel.h"

#include <gtest/gtest.h>

#include <clocale>
#include <numbers>
#include <string>

namespace {

using zv::LabelStyle;
using zv::Real;

constexpr Real kPi = std::numbers::pi_v<Real>;

// A style with pi labels on and every other field at its default.
LabelStyle Pi() {
    LabelStyle s;
    s.piLabels = true;
    return s;
}

LabelStyle Decimals(int16_t d) {
    LabelStyle s;
    s.decimals = d;
    return s;
}

TEST(TickLabelText, WritesFractionsOfPi) {
    struct Row {
        const char* name;
        Real v;
        const char* text;
    };
    // 112 is "p", pi in the symbol character set.
    const Row rows[] = {
        {"quarter", kPi / 4, "p/4"},
        {"half", kPi / 2, "p/2"},
        {"three quarters", 3 * kPi / 4, "3p/4"},
        {"pi alone", kPi, "p"},
        {"five quarters", 5 * kPi / 4, "5p/4"},
        {"three halves", 3 * kPi / 2, "3p/2"},
        {"two pi", 2 * kPi, "2p"},
        {"minus pi", -kPi, "-p"},
        {"minus half", -kPi / 2, "-p/2"},
        {"minus seven thirds", -7 * kPi / 3, "-7p/3"},
        {"a step of pi/4 summed eight times", kPi / 4 * 8, "2p"},
        {"zero is a multiple too", 0, "0p"},
    };
    for (const Row& r : rows) EXPECT_EQ(zv::TickLabelText(r.v, Pi()), r.text) << r.name;
}

TEST(TickLabelText, DecimalsSuffixAndMinus) {
    struct Row {
        const char* name;
        Real v;
        LabelStyle style;
        bool forDrawing;
        std::string text;
    };
    LabelStyle degrees = Decimals(12);
    LabelStyle longMinus = Decimals(1);
    longMinus.longMinus = true;
    LabelStyle piLong = Pi();
    piLong.longMinus = true;
    LabelStyle piChar = Pi();
    piChar.piChar = 'P';
    const Row rows[] = {
        {"one decimal", 4, Decimals(1), true, "4.0"},
        {"negative", -2.25L, Decimals(2), true, "-2.25"},
        {"halves round to even as printf does", 0.125L, Decimals(2), true, "0.12"},
        {"no decimals truncate toward zero", -3.9L, Decimals(0), true, "-3"},
        {"no decimals of a huge value saturate", 1e30L, Decimals(0), true, "2147483647"},
        {"a rounding crumb is not negative", -5.5e-17L, Decimals(1), true, "0.0"},
        {"two decimals and the degree sign", 1.5L, degrees, true, "1.50\xB0"},
        {"long minus when drawn", -1, longMinus, true, "\x96" "1.0"},
        {"plain minus in files", -1, longMinus, false, "-1.0"},
        {"long minus in pi labels", -kPi, piLong, true, "\x96p"},
        {"own pi character", kPi / 3, piChar, true, "P/3"},
    };
    for (const Row& r : rows) EXPECT_EQ(zv::TickLabelText(r.v, r.style, r.forDrawing), r.text) << r.name;
}

TEST(TickLabelText, IgnoresTheLocaleDecimalComma) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "es_ES.UTF-8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string text = zv::TickLabelText(2.5L, Decimals(2));
    // The locale is restored before the check, so a failing comparison cannot leave it changed for
    // later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "2.50");
}

TEST(NearestPiFraction, PrefersTheSmallestDenominatorAndFallsBackToHundredths) {
    struct Row {
        const char* name;
        Real v;
        int32_t p;
        int32_t q;
    };
    const Row rows[] = {
        {"close enough to a half", kPi * 0.501L, 1, 2},
        {"one ninety-seventh", kPi / 97, 1, 97},
        {"a near fraction with a large denominator", kPi * 0.123456L, 10, 81},
        {"no fraction fits: nearest hundredth", kPi * 0.006L, 1, 100},
        {"not a number", std::numeric_limits<Real>::quiet_NaN(), 0, 1},
    };
    for (const Row& r : rows) {
        const zv::PiFraction f = zv::NearestPiFraction(r.v);
        EXPECT_EQ(f.p, r.p) << r.name;
        EXPECT_EQ(f.q, r.q) << r.name;
    }
}

}  // namespace
