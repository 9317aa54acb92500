#pragma once
// What the analysis sub-commands share: --from/--to (formulas) and --n,
// the items made from their formulas, the view of a new 2D window, and how
// they print values and "nothing found".
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/CommandOptions.h"
#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "plot/PlotItem.h"

namespace zv::cli {

struct AnalysisRun {
    FormulaTranslator translator;
    ViewRect view;  // a new 2D window's view
    std::string from, to, n = "100", axis;
    std::vector<std::string> operands;
};

// Reads the words; `extra` adds the command's own options (--n, --axis).
// Returns the exit code when the words are wrong (after the usage on err).
std::optional<int> ReadAnalysisWords(const Args& args, std::span<const OptionSpec> extra, const char* usage,
                                     std::size_t operandCount, AnalysisRun& run, std::ostream& err);

// The bounds: --from and --to as formulas, the view's x range when not
// given. A reading error is reported on err (exit code returned).
std::optional<int> ReadBounds(AnalysisRun& run, Real& lower, Real& upper, std::ostream& err);

// The compiled item of a formula over [lower, upper]; a parse error is
// reported on err (exit code returned).
std::optional<int> ReadItem(AnalysisRun& run, const std::string& formula, Real lower, Real upper, PlotItem& item,
                            std::ostream& err, bool explicitOnly = false);

// One value as %.18Lg.
std::string FormatValue(Real v);
// A tool that found nothing prints the dialog's message and succeeds.
int PrintNothingFound(std::ostream& out, ErrorCode code);

}  // namespace zv::cli
