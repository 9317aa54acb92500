/*
 * "integrate" reads the analysis options and exactly one formula. It builds an interval over
 * [from, to] with n steps and compiles the formula as an item over that interval. It then prints
 * each sum IntegrateSums computes as a "name value" line, in the order of kSumNames.
 */
#include <ostream>

#include "analysis/IntegrateSums.h"
#include "analysis/Measures.h"
#include "cli/AnalysisOptions.h"
#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "plot/CompileItem.h"

namespace zv::cli {

namespace {
const OptionSpec kIntegrateOptions[] = {{"--n", true}};
const char* const kSumNames[kSumKinds] = {"left", "midpoint", "right", "trapezoid", "parabolic", "random"};
}  // namespace

int IntegrateCommand(const Args& args, std::ostream& out, std::ostream& err) {
    AnalysisRun run;
    if (auto exit = ReadAnalysisWords(args, kIntegrateOptions,
                                      "usage: zentavo-cli integrate --from A --to B --n N FORMULA\n", 1, run, err))
        return *exit;
    // An omitted --from or --to falls back to the view's x edge, formatted as text so that
    // ReadInterval parses it just like a typed bound.
    const std::string from = run.from.empty() ? FormatValue(run.view.xMin) : run.from;
    const std::string to = run.to.empty() ? FormatValue(run.view.xMax) : run.to;
    IntervalFields interval;
    // Only the code modulo 1000 is reported. A code of 1012, for example, is reported as 12.
    if (ErrorCode e = ReadInterval(run.translator, from, to, run.n, interval)) return ReportError(err, e % 1000);
    PlotItem item;
    if (auto exit = ReadItem(run, run.operands[0], interval.lower, interval.upper, item, err, true)) return *exit;
    const IntegralSums sums = IntegrateSums(run.translator, item.trees[kTreeY].get(), op::kLetterX, interval.lower,
                                            interval.upper, interval.n, ProcessRandom());
    // kSumNames[k] names sums.sums[k], so the two arrays must keep the same order.
    for (int k = 0; k < kSumKinds; ++k) out << kSumNames[k] << " " << FormatValue(sums.sums[k]) << "\n";
    return 0;
}

}  // namespace zv::cli
