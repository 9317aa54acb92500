/*
 * "intersect" reads two formulas and the bounds, then compiles both over those bounds. It searches
 * the view rectangle for every point where they meet. Each point prints as x, y and the angle, or
 * as "indefinido" when the angle is undefined.
 */
#include <ostream>

#include "analysis/IntersectionSearch.h"
#include "cli/AnalysisOptions.h"
#include "cli/Commands.h"
#include "resources/Resources.h"

namespace zv::cli {

int IntersectCommand(const Args& args, std::ostream& out, std::ostream& err) {
    AnalysisRun run;
    if (auto exit = ReadAnalysisWords(args, {}, "usage: zentavo-cli intersect --from A --to B F G\n", 2, run, err))
        return *exit;
    Real lower, upper;
    if (auto exit = ReadBounds(run, lower, upper, err)) return *exit;
    PlotItem f, g;
    if (auto exit = ReadItem(run, run.operands[0], lower, upper, f, err, true)) return *exit;
    if (auto exit = ReadItem(run, run.operands[1], lower, upper, g, err, true)) return *exit;
    const SearchView view{run.view.xMin, run.view.xMax, run.view.yMin, run.view.yMax};
    const std::vector<Intersection> found = AllIntersections(f, g, run.translator, view);
    // The first entry carries the search's result code. When that code is not kOk, only
    // PrintNothingFound's report is written, and that call's return value is the exit code.
    if (found.front().code != err::kOk) return PrintNothingFound(out, found.front().code);
    for (const Intersection& p : found)
        out << FormatValue(p.x) << " " << FormatValue(p.y) << " "
            << (p.angleDefined ? FormatValue(p.angle) : std::string("indefinido")) << "\n";
    return 0;
}

}  // namespace zv::cli
