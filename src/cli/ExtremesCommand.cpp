/*
 * Prints the extremes of y of one explicit formula between the --from and --to bounds, one "X Y"
 * line each.
 */
#include <ostream>

#include "analysis/ExtremeSearch.h"
#include "cli/AnalysisOptions.h"
#include "cli/Commands.h"

namespace zv::cli {

int ExtremesCommand(const Args& args, std::ostream& out, std::ostream& err) {
    AnalysisRun run;
    if (auto exit = ReadAnalysisWords(args, {}, "usage: zentavo-cli extremes --from A --to B FORMULA\n", 1, run, err))
        return *exit;
    Real lower, upper;
    if (auto exit = ReadBounds(run, lower, upper, err)) return *exit;
    PlotItem item;
    // The final true is explicitOnly, asking ReadItem for an explicit item only.
    if (auto exit = ReadItem(run, run.operands[0], lower, upper, item, err, true)) return *exit;
    const std::vector<Extreme> extremes = AllExtremes(item, run.translator, ExtremeOf::Y);
    // The first entry's code tells whether anything was found; if not, the tool's message goes to
    // out and the command still succeeds.
    if (extremes.front().code != err::kOk) return PrintNothingFound(out, extremes.front().code);
    for (const Extreme& e : extremes) out << FormatValue(e.x) << " " << FormatValue(e.y) << "\n";
    return 0;
}

}  // namespace zv::cli
