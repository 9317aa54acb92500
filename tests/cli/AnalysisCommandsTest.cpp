// The analysis sub-commands: the numbers they print, their messages for
// nothing found and their errors.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace {

// rows holds the numbers of each expected output line. tolerance is relative for expected values
// larger than 1 in size and absolute below that.
struct NumbersCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::vector<long double>> rows;  // the numbers of each line, words skipped
    long double tolerance;
};

const long double kPi = 3.14159265358979323846L;

const NumbersCase kNumbers[] = {
    {"ZerosAlternateLeftToRight", {"zeros", "--from", "-3", "--to", "3", "x^2-2"},
     {{-1.41421356237309505L, 0}, {1.41421356237309505L, 0}}, 1e-14L},
    {"ZerosTouchingTheAxis", {"zeros", "--from", "-1", "--to", "1", "x^2"}, {{0, 0}}, 1e-14L},
    {"ZerosFromABoundaryOfARisingFunction", {"zeros", "--from", "0", "--to", "pi+1", "sin(x)"},
     {{0, 0}, {kPi, 0}}, 1e-14L},
    {"ZerosBoundsAreFormulas", {"zeros", "--from", "pi/2", "--to", "3pi/2", "cos(x)"}, {{kPi / 2, 0}}, 1e-14L},
    {"ExtremesOfACubic", {"extremes", "--from", "-3", "--to", "3", "x^3-3x"}, {{-1, 2}, {1, -2}}, 1e-14L},
    {"IntersectionAtARightAngle", {"intersect", "--from", "-1", "--to", "1.5", "x", "-x"}, {{0, 0, kPi / 2}},
     1e-12L},
    {"IntegrateSixSums", {"integrate", "--from", "0", "--to", "1", "--n", "1", "x^2"},
     {{0}, {0.25L}, {1}, {0.5L}, {1.0L / 3}}, 1e-17L},
    {"MeasureArcLength", {"measure", "arclength", "--from", "0", "--to", "1", "--n", "10", "x"},
     {{1.41421356237309505L}}, 1e-15L},
    {"MeasureSectorClockwise", {"measure", "sector", "--from", "0", "--to", "2pi", "--n", "100", "x=cos(t);y=-sin(t)"},
     {{kPi}}, 1e-9L},
    {"MeasurePolarSector", {"measure", "sector", "--from", "0", "--to", "2pi", "--n", "100", "r=1"}, {{kPi}}, 1e-9L},
    {"MeasureVolumeAboutTheXAxis", {"measure", "volume", "--from", "0", "--to", "1", "--n", "10", "1"}, {{kPi}},
     1e-15L},
    {"MeasureVolumeAboutTwoY", {"measure", "volume", "--from", "0", "--to", "1", "--n", "10", "--axis", "0,2,0", "1"},
     {{kPi}}, 1e-15L},
    {"MeasureSurfaceAboutTwoY",
     {"measure", "surface", "--from", "0", "--to", "1", "--n", "10", "--axis", "0,2,0", "1"}, {{2 * kPi}}, 1e-15L},
};

// Keeps only the words strtold reads to their end, so words of text drop out. A line with no
// numbers still adds an empty row, which keeps the line count comparable.
std::vector<std::vector<long double>> Numbers(const std::string& text) {
    std::vector<std::vector<long double>> rows;
    std::istringstream lines(text);
    std::string line, word;
    while (std::getline(lines, line)) {
        std::vector<long double> row;
        std::istringstream words(line);
        while (words >> word) {
            char* end = nullptr;
            const long double v = std::strtold(word.c_str(), &end);
            if (*end == 0) row.push_back(v);
        }
        rows.push_back(row);
    }
    return rows;
}

class AnalysisNumbers : public ::testing::TestWithParam<NumbersCase> {};

TEST_P(AnalysisNumbers, PrintsOneResultPerLine) {
    const NumbersCase& c = GetParam();
    std::ostringstream out, err;
    ASSERT_EQ(zv::cli::Run(c.args, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    auto rows = Numbers(out.str());
    // integrate prints six lines and the last is a random sum that cannot be compared, so it is
    // removed before matching.
    if (c.args[0] == "integrate") {
        ASSERT_EQ(rows.size(), 6u);
        rows.pop_back();  // the random sum
    }
    ASSERT_EQ(rows.size(), c.rows.size()) << out.str();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), c.rows[i].size()) << out.str();
        // The allowed error is tolerance times max(1, |expected|). For example, 1e-14 against sqrt
        // 2 allows about 1.4e-14, and against 0 it allows 1e-14. The comparison is made in double.
        for (std::size_t k = 0; k < rows[i].size(); ++k)
            EXPECT_NEAR(static_cast<double>(rows[i][k]), static_cast<double>(c.rows[i][k]),
                        static_cast<double>(c.tolerance * std::max<long double>(1, std::fabs(c.rows[i][k]))))
                << "line " << i << " value " << k << ":\n" << out.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, AnalysisNumbers, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    std::vector<std::string> args;
    const char* out;
    const char* err;
    int exitCode;
};

// Nothing found or too many zeros is normal output on stdout with exit code 0. Bad input goes to
// stderr as an error line with exit code 2. The constant 0 is zero everywhere and gives demasiado,
// while the sign change at the pole of 1/x is not reported as a zero.
const TextCase kTexts[] = {
    {"ZerosNoneFound", {"zeros", "--from", "-1", "--to", "1", "x^2+0.0000000001"}, "no se encontró\n", "", 0},
    {"ZerosPoleRejected", {"zeros", "--from", "-1", "--to", "1", "1/x"}, "no se encontró\n", "", 0},
    {"ZerosOfZeroAreTooMany", {"zeros", "--from", "0", "--to", "1", "0"}, "demasiado\n", "", 0},
    {"IntersectDisjointBounds", {"intersect", "--from", "-2", "--to", "-1", "x", "x+1"}, "no se encontró\n", "", 0},
    {"IntegrateEqualLimits", {"integrate", "--from", "1", "--to", "1", "--n", "4", "x"}, "",
     "error 6: datos inconsistentes\n", 2},
    {"IntegrateNoSubintervals", {"integrate", "--from", "0", "--to", "1", "--n", "0", "x"}, "",
     "error 17: fuera de límites\n", 2},
    {"ZerosBadFormula", {"zeros", "--from", "0", "--to", "1", "(x"}, "", "error 108: falta paréntesis\n", 2},
    {"ZerosBadBound", {"zeros", "--from", "(0", "--to", "1", "x"}, "", "error 108: falta paréntesis\n", 2},
    {"MeasureAxisWithoutDirection", {"measure", "volume", "--from", "0", "--to", "1", "--axis", "0,0,1", "x"}, "",
     "error 6: datos inconsistentes\n", 2},
};

class AnalysisTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(AnalysisTexts, PrintsAndExits) {
    const TextCase& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(zv::cli::Run(c.args, out, err), c.exitCode);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
}

INSTANTIATE_TEST_SUITE_P(Cli, AnalysisTexts, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalysisUsage, WrongWordsExitTwo) {
    const std::vector<std::vector<std::string>> wrong = {
        {"zeros", "--from", "0"},                      // no formula
        {"intersect", "x"},                             // one formula
        {"measure", "weight", "x"},                     // no such measure
        {"measure", "volume", "--axis", "1,2", "x"},    // two numbers
        {"integrate", "--bogus", "x"},
    };
    // Usage errors only need exit code 2 and some text on stderr; the exact wording is not
    // checked.
    for (const auto& args : wrong) {
        std::ostringstream out, err;
        EXPECT_EQ(zv::cli::Run(args, out, err), 2) << args[0];
        EXPECT_FALSE(err.str().empty());
    }
}

}  // namespace
