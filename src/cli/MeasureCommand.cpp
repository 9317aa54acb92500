/*
 * "measure" takes the measure's name as its first operand and the formula as its second. It reads
 * an optional "--axis A,B,C" as three constants and builds the interval as "integrate" does. It
 * prints the single value from MeasureCurve. Errors from the axis, the interval or the measure go
 * through ReportError.
 */
#include <cstdio>
#include <ostream>
#include <string_view>

#include "analysis/Measures.h"
#include "cli/AnalysisOptions.h"
#include "cli/Commands.h"
#include "cli/ErrorMessage.h"

namespace zv::cli {

namespace {

const OptionSpec kMeasureOptions[] = {{"--n", true}, {"--axis", true}};
const char* const kMeasureUsage =
    "usage: zentavo-cli measure arclength|sector|volume|surface --from A --to B --n N [--axis A,B,C] FORMULA\n";

struct MeasureName {
    std::string_view name;
    MeasureKind kind;
};
constexpr MeasureName kMeasures[] = {{"arclength", MeasureKind::ArcLength},
                                     {"sector", MeasureKind::Sector},
                                     {"volume", MeasureKind::Volume},
                                     {"surface", MeasureKind::Surface}};

// "A,B,C", each a formula without commas.
bool ReadAxis(FormulaTranslator& ft, const std::string& text, Axis& axis, ErrorCode& code) {
    // c2 is npos when the text has no first or no second comma, and a third comma is refused too,
    // so the text must hold exactly two. For "1,2,3": c1 = 1 and c2 = 3, which gives the parts
    // "1", "2" and "3".
    const std::size_t c1 = text.find(','), c2 = c1 == std::string::npos ? c1 : text.find(',', c1 + 1);
    if (c2 == std::string::npos || text.find(',', c2 + 1) != std::string::npos) return false;
    const std::string_view t(text);
    code = ft.EvaluateConstantText(t.substr(0, c1), axis.a);
    // Each part is evaluated only if the one before it succeeded, so code holds the first failure.
    // The result is true even after a failed evaluation; false means only a wrong shape, which the
    // caller reports as usage exit code 2.
    if (!code) code = ft.EvaluateConstantText(t.substr(c1 + 1, c2 - c1 - 1), axis.b);
    if (!code) code = ft.EvaluateConstantText(t.substr(c2 + 1), axis.c);
    return true;
}

}  // namespace

int MeasureCommand(const Args& args, std::ostream& out, std::ostream& err) {
    AnalysisRun run;
    if (auto exit = ReadAnalysisWords(args, kMeasureOptions, kMeasureUsage, 2, run, err)) return *exit;
    const MeasureName* measure = nullptr;
    for (const MeasureName& m : kMeasures)
        if (run.operands[0] == m.name) measure = &m;
    if (!measure) {
        err << "unknown measure " << run.operands[0] << "\n" << kMeasureUsage;
        return 2;
    }
    Axis axis;
    if (!run.axis.empty()) {
        ErrorCode code = err::kOk;
        if (!ReadAxis(run.translator, run.axis, axis, code)) {
            err << "bad --axis\n" << kMeasureUsage;
            return 2;
        }
        if (code) return ReportError(err, code);
    }
    const std::string from = run.from.empty() ? FormatValue(run.view.xMin) : run.from;
    const std::string to = run.to.empty() ? FormatValue(run.view.xMax) : run.to;
    IntervalFields interval;
    if (ErrorCode e = ReadInterval(run.translator, from, to, run.n, interval)) return ReportError(err, e % 1000);
    PlotItem item;
    // Unlike in "integrate" and "intersect", ReadItem is called here without the trailing true
    // argument.
    if (auto exit = ReadItem(run, run.operands[1], interval.lower, interval.upper, item, err)) return *exit;
    const MeasureResult m = MeasureCurve(measure->kind, item, run.translator, interval.lower, interval.upper,
                                         interval.n, axis, ProcessRandom());
    if (m.code) return ReportError(err, m.code);
    out << FormatValue(m.value) << "\n";
    return 0;
}

}  // namespace zv::cli
