/*
 * Times the formula evaluator. Each formula is parsed once, then evaluated in repeated sweeps of x
 * across a fixed interval until the requested seconds have passed, and the measured rate is
 * printed per formula. Only a leading --seconds is an option; every later word is a formula.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "formula/FormulaTranslator.h"

namespace zv::cli {

namespace {

// One sweep is what a curve drawer does for a window 1000 pixels wide:
// x runs over [-5, 5], the jump flag is cleared before each point.
constexpr int kSweepPoints = 1000;
constexpr Real kSweepLow = -5, kSweepHigh = 5;

double EvaluationsPerSecond(FormulaTranslator& translator, ExprNode* tree, double seconds) {
    using Clock = std::chrono::steady_clock;
    const int slotX = op::kLetterX - op::kAt;
    // 1000 points over [-5, 5] give a step of 10/999, so k = 0 gives -5 and k = 999 gives 5.
    const Real step = (kSweepHigh - kSweepLow) / (kSweepPoints - 1);
    const auto start = Clock::now();
    long long evaluations = 0;
    double elapsed = 0;
    // Storing each result in a volatile keeps the evaluation calls from being optimised away.
    volatile bool sink = false;
    do {
        for (int k = 0; k < kSweepPoints; ++k) {
            translator.SetVariable(slotX, kSweepLow + k * step);
            translator.jumpFlag = false;
            sink = translator.EvaluateTree(tree);
        }
        evaluations += kSweepPoints;
        // The clock is read only after a whole sweep, so a run can exceed the requested time by up
        // to one sweep; the rate divides by the true elapsed time.
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    (void)sink;
    return evaluations / elapsed;
}

}  // namespace

int BenchEvalCommand(const Args& args, std::ostream& out, std::ostream& err) {
    double seconds = 1;
    size_t first = 0;
    if (!args.empty() && args[0] == "--seconds") {
        if (args.size() < 2) {
            err << "missing value after --seconds\n";
            return 2;
        }
        char* end = nullptr;
        seconds = std::strtod(args[1].c_str(), &end);
        // Rejects an empty number, trailing characters, zero, negatives, NaN (through the !(> 0)
        // test) and more than a million seconds.
        if (end == args[1].c_str() || *end != '\0' || !(seconds > 0) || seconds > 1e6)
            return ReportError(err, err::kValorPositivo);
        first = 2;
    }
    if (first >= args.size()) {
        err << "missing FORMULA\n";
        return 2;
    }
    // Every formula is read before any is timed, so a typing error costs no wait.
    FormulaTranslator translator;
    std::vector<Tree> trees(args.size() - first);
    for (size_t i = first; i < args.size(); ++i)
        if (ErrorCode code = translator.ParseFormula(args[i], trees[i - first])) return ReportError(err, code);
    for (size_t i = first; i < args.size(); ++i) {
        char rate[64];
        std::snprintf(rate, sizeof rate, "%.0f", EvaluationsPerSecond(translator, trees[i - first].get(), seconds));
        out << args[i] << '\t' << rate << "\n";
    }
    return 0;
}

}  // namespace zv::cli
