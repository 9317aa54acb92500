/*
 * Helpers the analysis sub-commands call in order: ReadAnalysisWords splits the words into an
 * AnalysisRun, ReadBounds turns --from and --to into reals through the run's translator, and
 * ReadItem compiles a formula over those bounds. Each returns an exit code only on failure, after
 * writing the reason to err, so the caller can return it at once.
 */
#include "cli/AnalysisOptions.h"

#include <cstdio>
#include <ostream>

#include "analysis/FormulaItem.h"
#include "cli/ErrorMessage.h"

namespace zv::cli {

std::optional<int> ReadAnalysisWords(const Args& args, std::span<const OptionSpec> extra, const char* usage,
                                     std::size_t operandCount, AnalysisRun& run, std::ostream& err) {
    // --from and --to are always known; the command's own options are appended, so
    // ReadCommandWords refuses any option outside this table.
    std::vector<OptionSpec> table{{"--from", true}, {"--to", true}};
    table.insert(table.end(), extra.begin(), extra.end());
    ReadWords words;
    std::string why = ReadCommandWords(args, table, words);
    // The operand count must match exactly: with operandCount 2, one operand gives "missing
    // formula" and three give "too many operands".
    if (why.empty() && words.operands.size() != operandCount)
        why = words.operands.size() < operandCount ? "missing formula" : "too many operands";
    if (!why.empty()) {
        err << why << "\n" << usage;
        return 2;
    }
    // A repeated option overwrites the earlier value, so the last one given counts.
    for (const ReadOption& o : words.options) {
        if (o.name == "--from") run.from = o.value;
        if (o.name == "--to") run.to = o.value;
        if (o.name == "--n") run.n = o.value;
        if (o.name == "--axis") run.axis = o.value;
    }
    run.operands = std::move(words.operands);
    return std::nullopt;
}

std::optional<int> ReadBounds(AnalysisRun& run, Real& lower, Real& upper, std::ostream& err) {
    lower = run.view.xMin, upper = run.view.xMax;
    if (!run.from.empty())
        if (ErrorCode e = run.translator.EvaluateConstantText(run.from, lower)) return ReportError(err, e);
    if (!run.to.empty())
        if (ErrorCode e = run.translator.EvaluateConstantText(run.to, upper)) return ReportError(err, e);
    return std::nullopt;
}

std::optional<int> ReadItem(AnalysisRun& run, const std::string& formula, Real lower, Real upper, PlotItem& item,
                            std::ostream& err, bool explicitOnly) {
    if (ErrorCode e = MakeFormulaItem(formula, run.translator, lower, upper, item, explicitOnly))
        return ReportError(err, e % 1000);
    return std::nullopt;
}

std::string FormatValue(Real v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.18Lg", v);
    return text;
}

int PrintNothingFound(std::ostream& out, ErrorCode code) {
    out << ErrorMessage(code) << "\n";
    return 0;
}

}  // namespace zv::cli
