/*
 * Prints every zero of one formula between --from and --to as an "x y" line, or prints what the
 * search reported when it found none. The shared analysis helpers read the words, then the bounds,
 * then the item, in that order. Each helper returns an exit code that stops the command early.
 */
#include <ostream>

#include "analysis/ZeroSearch.h"
#include "cli/AnalysisOptions.h"
#include "cli/Commands.h"
#include "cli/ErrorMessage.h"

namespace zv::cli {

int ZerosCommand(const Args& args, std::ostream& out, std::ostream& err) {
    AnalysisRun run;
    if (auto exit = ReadAnalysisWords(args, {}, "usage: zentavo-cli zeros --from A --to B FORMULA\n", 1, run, err))
        return *exit;
    Real lower, upper;
    if (auto exit = ReadBounds(run, lower, upper, err)) return *exit;
    PlotItem item;
    if (auto exit = ReadItem(run, run.operands[0], lower, upper, item, err, true)) return *exit;
    const std::vector<FoundPoint> zeros = AllZeros(item, run.translator, run.view.halfHeight);
    // Only the first entry's code decides whether any zeros are printed.
    if (zeros.front().code != err::kOk) return PrintNothingFound(out, zeros.front().code);
    for (const FoundPoint& z : zeros) out << FormatValue(z.x) << " " << FormatValue(z.y) << "\n";
    return 0;
}

}  // namespace zv::cli
