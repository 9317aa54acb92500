// zentavo-cli trajectory: a trajectory of a dx/dt system (kind 210),
// computed in the view of a new 2D window with its default tolerances and
// printed step by step.
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "cli/ImageOptions.h"
#include "cli/PlaneView.h"
#include "formula/FormulaTranslator.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"

namespace zv::cli {
namespace {

const char* const kTrajectoryUsage =
    "usage: zentavo-cli trajectory [--view XMIN,XMAX,YMIN,YMAX] [--size WxH] --from X0,Y0 [--t0 T] [--backward]\n"
    "                              [--duration D] [--time-dependent] \"F;G\"\n";

// Usage errors exit with 2, while evaluation errors go through ReportError.
int TrajectoryUsage(std::ostream& err, const std::string& why) {
    err << "trajectory: " << why << "\n" << kTrajectoryUsage;
    return 2;
}

}  // namespace

int TrajectoryCommand(const Args& args, std::ostream& out, std::ostream& err) {
    // --backward and --time-dependent are plain flags that take no value. Every other option needs
    // one.
    static const OptionSpec kTable[] = {{"--view", true},      {"--size", true},     {"--from", true},
                                        {"--t0", true},        {"--backward", false}, {"--duration", true},
                                        {"--time-dependent", false}};
    ReadWords words;
    if (const std::string why = ReadCommandWords(args, kTable, words); !why.empty()) return TrajectoryUsage(err, why);
    PlaneViewRequest request;
    // t0 defaults to the text "0". An empty durationText means no duration was given, and duration
    // then stays 0.
    std::string from, t0Text = "0", durationText;
    bool backward = false, timeDependent = false;
    for (const ReadOption& o : words.options) {
        if (o.name == "--view") {
            if (!ReadViewOption(o.value, request.view)) return TrajectoryUsage(err, "bad --view");
            request.haveView = true;
        } else if (o.name == "--size") {
            if (!ReadSizeOption(o.value, request.width, request.height)) return TrajectoryUsage(err, "bad --size");
        } else if (o.name == "--from") {
            from = o.value;
        } else if (o.name == "--t0") {
            t0Text = o.value;
        } else if (o.name == "--backward") {
            backward = true;
        } else if (o.name == "--duration") {
            durationText = o.value;
        } else if (o.name == "--time-dependent") {
            timeDependent = true;
        }
    }
    if (words.operands.size() != 1) return TrajectoryUsage(err, "one \"F;G\" is needed");
    if (from.empty()) return TrajectoryUsage(err, "--from is needed");
    const std::string& system = words.operands[0];
    // The system is split at its first semicolon into F and G. Without a semicolon the error is
    // kDatosInconsistentes, not a usage message.
    const std::size_t semicolon = system.find(';');
    if (semicolon == std::string::npos) return ReportError(err, err::kDatosInconsistentes);

    FormulaTranslator ft;
    Real x0 = 0, y0 = 0, t0 = 0, duration = 0;
    // The start point is split at its first comma, the same way solve's ReadPair does it.
    const std::size_t comma = from.find(',');
    if (comma == std::string::npos) return ReportError(err, err::kDatosInconsistentes);
    if (ErrorCode e = ft.EvaluateConstantText(from.substr(0, comma), x0)) return ReportError(err, e);
    if (ErrorCode e = ft.EvaluateConstantText(from.substr(comma + 1), y0)) return ReportError(err, e);
    if (ErrorCode e = ft.EvaluateConstantText(t0Text, t0)) return ReportError(err, e);
    if (!durationText.empty()) {
        if (ErrorCode e = ft.EvaluateConstantText(durationText, duration)) return ReportError(err, e);
        // Only a given duration is checked. The negated test refuses zero, negative values and
        // NaN, so "--duration -1" gives kValorPositivo.
        if (!(duration >= 1e-16L)) return ReportError(err, err::kValorPositivo);
    }
    PlotItem item = MakeDefaultItem(KindCode(ItemKind::VectorField));
    item.texts[0] = system.substr(0, semicolon);
    item.texts[1] = system.substr(semicolon + 1);
    // Both components must contain a character other than a space, or the command stops with
    // kNadaQueHacer.
    for (int s = 0; s < 2; ++s)
        if (item.texts[s].find_first_not_of(' ') == std::string::npos) return ReportError(err, err::kNadaQueHacer);
    // Without --time-dependent the item is marked with fieldTimeFree 1.
    item.fieldTimeFree = timeDependent ? 0 : 1;
    if (ErrorCode e = CompileItem(item, ft)) return ReportError(err, e);

    int exitCode = 0;
    const std::optional<WorldMap> map = PlaneWindowMap(request, err, exitCode);
    if (!map) return exitCode;
    // Default settings are used here, unlike solve, which sets infiniteSlopes.
    const TrajectoryTolerances tol = TolerancesFor(TrajectorySettings{}, map->PixelSizeX());
    // The start point gets z = 0. The direction is -1 with --backward and 1 otherwise.
    const ItemAttachment record = MakeFieldRecord(item, {x0, y0, 0}, t0, duration, backward ? -1 : 1);
    // Each step is printed as "t x y" with 18 significant digits.
    TraceFieldRecord(item, record, ft, *map, tol, {}, [&](Real t, const Vec3& p) {
        char line[128];
        std::snprintf(line, sizeof line, "%.18Lg %.18Lg %.18Lg\n", t, p.x, p.y);
        out << line;
    });
    return 0;
}

}  // namespace zv::cli
