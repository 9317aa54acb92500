// zentavo-cli solve: a dy/dx solution of a slope field (kind 211), computed
// in the view of a new 2D window, printed point by point.
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "cli/ImageOptions.h"
#include "cli/PlaneView.h"
#include "formula/FormulaTranslator.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"

namespace zv::cli {
namespace {

// Printed after the reason on every usage error, so the reason and the full syntax always appear
// together.
const char* const kSolveUsage =
    "usage: zentavo-cli solve [--view XMIN,XMAX,YMIN,YMAX] [--size WxH] --method euler|meuler|rk\n"
    "                         --step H --steps N --from X0,Y0 FORMULA\n";

// Usage errors exit with 2. Errors found while evaluating the texts go through ReportError
// instead.
int SolveUsage(std::ostream& err, const std::string& why) {
    err << "solve: " << why << "\n" << kSolveUsage;
    return 2;
}

// "X,Y" with each part a formula ("pi/2,-1").
ErrorCode ReadPair(FormulaTranslator& ft, const std::string& text, Real& a, Real& b) {
    // Only the first comma splits the text. "1,2,3" gives "1" for a and "2,3" for b, and b then
    // goes to the evaluator as one whole text. With no comma, nothing is evaluated. If b fails, a
    // has already been set.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return err::kDatosInconsistentes;
    if (ErrorCode e = ft.EvaluateConstantText(text.substr(0, comma), a)) return e;
    return ft.EvaluateConstantText(text.substr(comma + 1), b);
}

}  // namespace

int SolveCommand(const Args& args, std::ostream& out, std::ostream& err) {
    // Every option here takes a value. ReadCommandWords returns a non-empty reason when the
    // arguments don't fit this table.
    static const OptionSpec kTable[] = {{"--view", true},  {"--size", true},  {"--method", true},
                                        {"--step", true},  {"--steps", true}, {"--from", true}};
    ReadWords words;
    if (const std::string why = ReadCommandWords(args, kTable, words); !why.empty()) return SolveUsage(err, why);
    PlaneViewRequest request;
    std::string method, step, steps, from;
    // Options are taken in the order given, so a repeated option keeps its last value. Only --view
    // and --size are checked here. The other options stay as text until the translator can
    // evaluate them.
    for (const ReadOption& o : words.options) {
        if (o.name == "--view") {
            if (!ReadViewOption(o.value, request.view)) return SolveUsage(err, "bad --view");
            request.haveView = true;
        } else if (o.name == "--size") {
            if (!ReadSizeOption(o.value, request.width, request.height)) return SolveUsage(err, "bad --size");
        } else if (o.name == "--method") {
            method = o.value;
        } else if (o.name == "--step") {
            step = o.value;
        } else if (o.name == "--steps") {
            steps = o.value;
        } else if (o.name == "--from") {
            from = o.value;
        }
    }
    if (words.operands.size() != 1) return SolveUsage(err, "one FORMULA is needed");
    if (method.empty() || step.empty() || steps.empty() || from.empty())
        return SolveUsage(err, "--method, --step, --steps and --from are needed");
    // Only these three names are accepted, and any other name is a usage error. The numeric texts
    // are evaluated only after this check.
    SlopeMethod m;
    if (method == "euler") m = SlopeMethod::Euler;
    else if (method == "meuler") m = SlopeMethod::ModifiedEuler;
    else if (method == "rk") m = SlopeMethod::RungeKutta;
    else return SolveUsage(err, "unknown --method " + method);

    FormulaTranslator ft;
    Real h = 0, x0 = 0, y0 = 0;
    int32_t n = 0;
    if (ErrorCode e = ft.EvaluateConstantText(step, h)) return ReportError(err, e);
    // A step too small to move x is refused, as the dialog refuses it.
    if (!(std::fabs(h) >= 1e-13L)) return ReportError(err, err::kFueraDeLimites);
    // Negative counts pass this range check.
    if (ErrorCode e = ft.EvaluateBoundedInteger(steps, -2147483647, 2147483647, n)) return ReportError(err, e);
    if (ErrorCode e = ReadPair(ft, from, x0, y0)) return ReportError(err, e);
    // The formula goes in texts[2] of a default slope-field item. A blank or all-space formula
    // stops with kNadaQueHacer before it is compiled.
    PlotItem item = MakeDefaultItem(KindCode(ItemKind::SlopeField));
    item.texts[2] = words.operands[0];
    if (words.operands[0].find_first_not_of(' ') == std::string::npos) return ReportError(err, err::kNadaQueHacer);
    if (ErrorCode e = CompileItem(item, ft)) return ReportError(err, e);

    int exitCode = 0;
    // The view and size come from the window this request would open. When that fails,
    // PlaneWindowMap has set exitCode, and that code is returned.
    const std::optional<WorldMap> map = PlaneWindowMap(request, err, exitCode);
    if (!map) return exitCode;
    TrajectorySettings settings;
    settings.infiniteSlopes = true;
    // The tolerances are scaled to the width of one pixel in world units. infiniteSlopes is the
    // only setting changed from its default.
    const TrajectoryTolerances tol = TolerancesFor(settings, map->PixelSizeX());
    const ItemAttachment record = MakeSlopeRecord(item, x0, y0, h, n, m);
    // Each point is printed as "x y" with 18 significant digits. The callback ignores its third
    // argument, and the solver's outcome does not change the exit code.
    SolveSlopeRecord(item, record, ft, *map, tol, {}, [&](Real x, Real y, bool) {
        char line[96];
        std::snprintf(line, sizeof line, "%.18Lg %.18Lg\n", x, y);
        out << line;
    });
    return 0;
}

}  // namespace zv::cli
