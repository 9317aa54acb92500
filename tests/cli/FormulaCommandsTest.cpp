/*
 * Runs eval, diff and bench-eval through cli::Run with fresh streams and compares standard output,
 * standard error and the exit code exactly. A table holds the cases, and one parameterized test
 * runs every row. Across the table, a result that cannot be computed prints "undefined" and exits
 * 0, while a bad formula or bad option prints only to standard error and exits 2. bench-eval's
 * rates vary from run to run, so a separate test checks only the shape of its output.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace {

// One row of the table: a test name, the arguments after the program name, the exact expected
// standard output and standard error, and the expected exit code.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    const char* out;
    const char* err;
    int exitCode;
};

// In complex mode a result prints as its real and imaginary parts separated by a space, so i*i
// prints "-1 0". Options such as --set and --complex may come in any order before the formula, and
// a formula that starts with '-' is still read as the formula.
const CliCase kCases[] = {
    // eval
    {"EvalSum", {"eval", "1+2"}, "3\n", "", 0},
    {"EvalFullPrecision", {"eval", "1/3"}, "0.333333333333333333\n", "", 0},
    {"EvalLeadingMinusIsTheFormula", {"eval", "--set", "x=3", "-x^2"}, "-9\n", "", 0},
    {"EvalSetReadsAFormula", {"eval", "--set", "x=pi/2", "sin(x)"}, "1\n", "", 0},
    {"EvalLettersIgnoreCase", {"eval", "--set", "a=2", "--set", "B=3", "a*b"}, "6\n", "", 0},
    {"EvalAtSign", {"eval", "--set", "@=2", "@+1"}, "3\n", "", 0},
    {"EvalStoreStartsAtZero", {"eval", "x"}, "0\n", "", 0},
    {"EvalUndefined", {"eval", "1/0"}, "undefined\n", "", 0},
    {"EvalComplexUnit", {"eval", "--complex", "i*i"}, "-1 0\n", "", 0},
    {"EvalComplexSetsZ", {"eval", "--complex", "--set", "x=1", "--set", "y=2", "z^2"}, "-3 4\n", "", 0},
    {"EvalComplexOptionAfterSet", {"eval", "--set", "y=2", "--complex", "z"}, "0 2\n", "", 0},
    {"EvalComplexUndefined", {"eval", "--complex", "1/z"}, "undefined\n", "", 0},
    {"EvalEmpty", {"eval", ""}, "", "error 9: nada que hacer\n", 2},
    {"EvalOnlySpaces", {"eval", "   "}, "", "error 9: nada que hacer\n", 2},
    {"EvalUnbalanced", {"eval", "(x"}, "", "error 108: falta paréntesis\n", 2},
    {"EvalGrammar", {"eval", "sin+1"}, "", "error 6: datos inconsistentes\n", 2},
    {"EvalBadCharacter", {"eval", "x#2"}, "", "error 1: no entiendo\n", 2},
    {"EvalSetBadLetter", {"eval", "--set", "1=2", "x"}, "", "error 144: a ... z sólo\n", 2},
    {"EvalSetLongName", {"eval", "--set", "ab=2", "x"}, "", "error 144: a ... z sólo\n", 2},
    {"EvalSetNoEquals", {"eval", "--set", "a2", "x"}, "", "error 112: falta =\n", 2},
    {"EvalSetBadValue", {"eval", "--set", "a=(1", "x"}, "", "error 108: falta paréntesis\n", 2},
    {"EvalSetUndefinedValue", {"eval", "--set", "a=1/0", "x"}, "", "error 1: no entiendo\n", 2},
    {"EvalSetWithoutValue", {"eval", "--set", "x"}, "", "missing value after --set\n", 2},
    {"EvalUnknownOption", {"eval", "--bogus", "x"}, "", "unknown option: --bogus\n", 2},
    {"EvalNoFormula", {"eval"}, "", "missing FORMULA\n", 2},
    // diff
    {"DiffSquare", {"diff", "--set", "x=-3", "x^2"}, "-6\n", "", 0},
    {"DiffByOtherLetter", {"diff", "--var", "y", "--set", "x=2", "--set", "y=5", "x*y^2"}, "20\n", "", 0},
    {"DiffComplexByY", {"diff", "--complex", "--var", "Y", "z"}, "0 1\n", "", 0},
    {"DiffComplexByZ", {"diff", "--complex", "--var", "z", "--set", "x=1", "--set", "y=2", "z^2"}, "2 4\n", "", 0},
    {"DiffUndefinedAtJump", {"diff", "--set", "x=1", "frac(x)"}, "undefined\n", "", 0},
    {"DiffLeadingMinus", {"diff", "--set", "x=2", "-x^3"}, "-12\n", "", 0},
    {"DiffParseError", {"diff", "(x"}, "", "error 108: falta paréntesis\n", 2},
    {"DiffBadVariable", {"diff", "--var", "7", "x"}, "", "error 144: a ... z sólo\n", 2},
    {"DiffEmpty", {"diff", " "}, "", "error 9: nada que hacer\n", 2},
    {"EvalTakesNoVar", {"eval", "--var", "y", "x"}, "", "unknown option: --var\n", 2},
    // bench-eval errors
    {"BenchNoFormula", {"bench-eval"}, "", "missing FORMULA\n", 2},
    {"BenchSecondsNotPositive", {"bench-eval", "--seconds", "0", "x"}, "", "error 14: valor positivo?\n", 2},
    {"BenchSecondsNotANumber", {"bench-eval", "--seconds", "abc", "x"}, "", "error 14: valor positivo?\n", 2},
    {"BenchParseErrorBeforeTiming", {"bench-eval", "--seconds", "100", "x", "(x"}, "",
     "error 108: falta paréntesis\n", 2},
};

// GoogleTest uses this to print a parameter in failure messages; printing only the name keeps
// those messages short.
void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

class FormulaCommands : public ::testing::TestWithParam<CliCase> {};

TEST_P(FormulaCommands, PrintsAndExits) {
    const CliCase& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(zv::cli::Run(c.args, out, err), c.exitCode);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
}

// Each case's name becomes its test name, so every name in kCases must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cli, FormulaCommands, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With two formulas, bench-eval prints exactly two lines, in the order given: the formula, a tab,
// and a positive integer with no leading zero.
TEST(BenchEval, OneLinePerFormulaWithItsRate) {
    std::ostringstream out, err;
    ASSERT_EQ(zv::cli::Run({"bench-eval", "--seconds", "0.01", "x^2", "-sin(x)"}, out, err), 0) << err.str();
    const std::regex line("(x\\^2|-sin\\(x\\))\t[1-9][0-9]*");
    std::istringstream lines(out.str());
    std::string first, second, rest;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(std::regex_match(first, line)) << first;
    EXPECT_TRUE(std::regex_match(second, line)) << second;
    EXPECT_EQ(first.rfind("x^2\t", 0), 0u);
    // A third line would mean extra output.
    EXPECT_FALSE(std::getline(lines, rest));
}

}  // namespace
