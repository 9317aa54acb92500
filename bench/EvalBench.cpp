// Evaluations per second of typical formulas: our evaluator (80-bit, tree
// walk), muparser (double, byte code) on the same formulas, and the bare cost
// of the 80-bit C library calls each formula makes. After the runs a summary
// gives the geometric-mean ratio ours / muparser, overall and on the formulas
// without transcendental functions.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "formula/FormulaTranslator.h"

namespace {

// One row of the suite: the name forms the benchmark names, `ours` and `muparser` are the texts
// each parser reads, and `transcendental` decides whether the row counts in the second summary
// line.
struct Formula {
    const char* name;
    const char* ours;
    const char* muparser;
    long double (*native)(long double x);  // the same formula in plain C++ on long double
    bool transcendental;
};

// t is multiplied by x/n at each step, so after step n it is x^n/n!; for x = 2, t runs 2, 2, 4/3,
// 2/3 and so on, and s sums 1 plus eight terms, as in the TaylorSum text.
long double Taylor(long double x) {
    long double s = 1, t = 1;
    for (int n = 1; n <= 8; ++n) s += (t *= x / n);
    return s;
}
// Odd harmonics 1, 3, …, 19 with weights 1/(2k-1), the same ten terms as the FourierSum texts.
long double Fourier(long double x) {
    long double s = 0;
    for (int k = 1; k <= 10; ++k) s += sinl((2 * k - 1) * x) / (2 * k - 1);
    return s;
}

// Fourteen rows: the first seven have no transcendental function, the last seven do. Where our
// syntax differs (implied products, joinx, sum, arctan), the muparser text spells out the same
// function.
const Formula kSuite[] = {
    {"Cubic", "3x^3-2x^2+x-5", "3*x^3-2*x^2+x-5", [](long double x) { return 3 * x * x * x - 2 * x * x + x - 5; },
     false},
    {"Quintic", "x^5-4x^4+3x^3-x^2+7x-1", "x^5-4*x^4+3*x^3-x^2+7*x-1",
     [](long double x) { return x * x * x * x * x - 4 * x * x * x * x + 3 * x * x * x - x * x + 7 * x - 1; }, false},
    {"Rational", "(x^2+1)/(x^2-4x+5)", "(x^2+1)/(x^2-4*x+5)",
     [](long double x) { return (x * x + 1) / (x * x - 4 * x + 5); }, false},
    {"TwoFractions", "(2x+1)/(x-3.5)+1/(x^2+1)", "(2*x+1)/(x-3.5)+1/(x^2+1)",
     [](long double x) { return (2 * x + 1) / (x - 3.5L) + 1 / (x * x + 1); }, false},
    {"TaylorSum", "1+x+x^2/2+x^3/6+x^4/24+x^5/120+x^6/720+x^7/5040+x^8/40320",
     "1+x+x^2/2+x^3/6+x^4/24+x^5/120+x^6/720+x^7/5040+x^8/40320", Taylor, false},
    {"Join", "joinx(x^2|0,1-x|2,x/2)", "x<0 ? x^2 : (x<2 ? 1-x : x/2)",
     [](long double x) { return x < 0 ? x * x : x < 2 ? 1 - x : x / 2; }, false},
    {"MaxMin", "max(x^2,1-x)-min(x,2)", "max(x^2,1-x)-min(x,2)",
     [](long double x) { return fmaxl(x * x, 1 - x) - fminl(x, 2); }, false},
    {"Trig", "sin(x)+cos(2x)", "sin(x)+cos(2*x)", [](long double x) { return sinl(x) + cosl(2 * x); }, true},
    {"DampedWave", "exp(-x^2/2)*sin(3x)", "exp(-x^2/2)*sin(3*x)",
     [](long double x) { return expl(-x * x / 2) * sinl(3 * x); }, true},
    {"LogSqrt", "ln(x^2+1)-sqrt(abs(x))", "ln(x^2+1)-sqrt(abs(x))",
     [](long double x) { return logl(x * x + 1) - sqrtl(fabsl(x)); }, true},
    {"Nested", "sin(cos(tan(x/4)))", "sin(cos(tan(x/4)))", [](long double x) { return sinl(cosl(tanl(x / 4))); },
     true},
    {"InverseHyperbolic", "arctan(x)+tanh(x)", "atan(x)+tanh(x)",
     [](long double x) { return atanl(x) + tanhl(x); }, true},
    {"RealPower", "(x^2+1)^1.5", "(x^2+1)^1.5", [](long double x) { return powl(x * x + 1, 1.5L); }, true},
    {"FourierSum", "sum(sin((2k-1)x)/(2k-1),k,1,10)",
     "sin(x)+sin(3*x)/3+sin(5*x)/5+sin(7*x)/7+sin(9*x)/9+sin(11*x)/11+sin(13*x)/13+sin(15*x)/15+sin(17*x)/17+"
     "sin(19*x)/19",
     Fourier, true},
};

// x sweeps [-5, 5] in 1000 steps, as a curve drawer does for a window 1000 pixels wide.
constexpr int kSweep = 1000;
// k = 0 gives -5 and k = 999 gives 5, in steps of 10/999 (about 0.01).
long double SweepX(int k) { return -5.0L + 10.0L * k / (kSweep - 1); }

// The formula is parsed once, outside the timed loop, so only evaluation is timed.
void Ours(benchmark::State& state, const Formula* f) {
    zv::FormulaTranslator translator;
    zv::Tree tree;
    if (translator.ParseFormula(f->ours, tree) != 0) {
        state.SkipWithError("parse error");
        return;
    }
    // x's variable slot is its letter code's distance from kAt.
    const int slotX = zv::op::kLetterX - zv::op::kAt;
    int k = 0;
    for (auto _ : state) {
        translator.SetVariable(slotX, SweepX(k));
        // Cleared before each evaluation, so every iteration starts from the same flag state.
        translator.jumpFlag = false;
        // Both the returned value and the node's stored value are kept, so the compiler cannot
        // drop the evaluation.
        benchmark::DoNotOptimize(translator.EvaluateTree(tree.get()));
        benchmark::DoNotOptimize(tree->value);
        if (++k == kSweep) k = 0;
    }
    // Items equal iterations, so the reporter gives items_per_second, the counter Collector reads.
    state.SetItemsProcessed(state.iterations());
}

void MuParser(benchmark::State& state, const Formula* f) {
    double x = 0;
    mu::Parser parser;
    // x is bound by address, so writing x before Eval changes the input without reparsing.
    parser.DefineVar("x", &x);
    try {
        parser.SetExpr(f->muparser);
        parser.Eval();  // parses here, not in the loop
    } catch (const mu::Parser::exception_type& e) {
        state.SkipWithError(e.GetMsg().c_str());
        return;
    }
    int k = 0;
    for (auto _ : state) {
        // muparser works in double, so each sweep point is rounded from long double.
        x = static_cast<double>(SweepX(k));
        benchmark::DoNotOptimize(parser.Eval());
        if (++k == kSweep) k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The formula's own C++ function, called with no parsing, as the floor to compare against.
void Native(benchmark::State& state, const Formula* f) {
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f->native(SweepX(k)));
        if (++k == kSweep) k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Keeps the rates for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rates;
    // Runs without items_per_second are not kept, so the summary skips their formula. The runs are
    // then passed on so the console output stays as it is.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end()) rates[run.benchmark_name()] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Rows missing ours or muparser are skipped; a missing libm80 rate prints as 0. The mean is exp of
// the mean log: ratios 0.5 and 2 give logs -0.693 and 0.693, mean 0, result 1.0.
void PrintSummary(const std::map<std::string, double>& rates) {
    double logAll = 0, logPlain = 0;
    int all = 0, plain = 0;
    std::printf("\n%-18s %14s %14s %14s %8s\n", "formula", "ours/s", "muparser/s", "libm80/s", "ratio");
    for (const Formula& f : kSuite) {
        const auto ours = rates.find(std::string("Ours/") + f.name);
        const auto mu = rates.find(std::string("MuParser/") + f.name);
        const auto native = rates.find(std::string("Libm80/") + f.name);
        if (ours == rates.end() || mu == rates.end()) continue;
        const double ratio = ours->second / mu->second;
        std::printf("%-18s %14.0f %14.0f %14.0f %8.3f\n", f.name, ours->second, mu->second,
                    native == rates.end() ? 0.0 : native->second, ratio);
        logAll += std::log(ratio);
        ++all;
        if (!f.transcendental) {
            logPlain += std::log(ratio);
            ++plain;
        }
    }
    // Guards the division when no row had both rates.
    if (all) std::printf("geometric-mean ratio ours/muparser, whole suite: %.3f (goal >= 0.35)\n", std::exp(logAll / all));
    if (plain)
        std::printf("geometric-mean ratio ours/muparser, non-transcendental: %.3f (goal >= 1)\n",
                    std::exp(logPlain / plain));
}

}  // namespace

int main(int argc, char** argv) {
    // Three benchmarks per formula, 42 in all; &f points into the static kSuite, so it stays valid
    // while they run.
    for (const Formula& f : kSuite) {
        benchmark::RegisterBenchmark((std::string("Ours/") + f.name).c_str(), Ours, &f);
        benchmark::RegisterBenchmark((std::string("MuParser/") + f.name).c_str(), MuParser, &f);
        benchmark::RegisterBenchmark((std::string("Libm80/") + f.name).c_str(), Native, &f);
    }
    // Called after registration, so command-line filters apply to these names.
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintSummary(collector.rates);
    benchmark::Shutdown();
    return 0;
}
