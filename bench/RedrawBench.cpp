// A full redraw of a 2D window with ten explicit curves against the cost of
// stroking the same polylines alone, so the overhead of sampling, axes,
// grid and compositing shows as a ratio rather than a bare time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "TenCurvesWindow.h"
#include "app/WindowKinds.h"
#include "plot/windows/ItemPainter.h"
#include "plot2d/windows/TPlot2Win.h"
#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/Image.h"
#include "plot2d/PlaneDrawers.h"
#include "plot/ItemKind.h"

namespace {

using zv::bench::kHeight;
using zv::bench::kWidth;

const char* const kFormulas[] = {"sin(x)",      "cos(2x)",      "x^2/10",      "tan(x)",   "exp(-x^2)",
                                 "ln(abs(x)+1)", "sqrt(abs(x))", "x^3/50-x", "sin(x)/x", "atan(x)"};

zv::TPlot2Win& Window() {
    static zv::TPlot2Win* win = zv::bench::MakeTenCurvesWindow(kFormulas);
    return *win;
}

std::vector<zv::CurveDrawing> SampledDrawings() {
    zv::TPlot2Win& w = Window();
    zv::CurveOptions options;
    options.deviceWidthPx = w.ClientSize().width;
    std::vector<zv::CurveDrawing> out;
    for (int i = 0; i < w.Items().Count(); ++i)
        out.push_back(zv::DrawPlaneItem(w.Items().Item(i), w.Translator(), w.Map(), options));
    return out;
}

// Argument 1: smooth (antialiased) drawing, as a new window draws; 0: aliased.
void BM_FullRedraw(benchmark::State& state) {
    zv::TPlot2Win& w = Window();
    w.SetSmooth(state.range(0) != 0);
    for (auto _ : state) {
        w.InvalidateBase();
        w.Invalidate();
        w.UpdateWindow();
        benchmark::DoNotOptimize(&w.ClientImage());
    }
}
BENCHMARK(BM_FullRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The item painter over precomputed samples: pens, runs, markers.
void BM_PaintPrecomputed(benchmark::State& state) {
    zv::TPlot2Win& w = Window();
    const std::vector<zv::CurveDrawing> drawings = SampledDrawings();
    const zv::ItemPaintColours colours = w.PaintColours();
    zv::platform::Image image(kWidth, kHeight);
    for (auto _ : state) {
        zv::platform::DC dc(image);
        for (const zv::CurveDrawing& d : drawings) zv::PaintCurveDrawing(dc, d, colours);
        benchmark::DoNotOptimize(&image);
    }
}
BENCHMARK(BM_PaintPrecomputed)->Unit(benchmark::kMillisecond);

// Nothing but Polyline calls with points already in device form.
void BM_BarePolylines(benchmark::State& state) {
    std::vector<std::vector<zv::platform::Point>> lines;
    std::size_t points = 0;
    for (const zv::CurveDrawing& d : SampledDrawings())
        for (const zv::CurveRun& run : d.runs) {
            std::vector<zv::platform::Point> line;
            for (const zv::PixelPoint& p : run.pixels) line.push_back({p.x, p.y});
            points += line.size();
            lines.push_back(std::move(line));
        }
    zv::platform::Image image(kWidth, kHeight);
    for (auto _ : state) {
        zv::platform::DC dc(image);
        dc.SetPen(zv::platform::PenStyle::Solid, 1, zv::platform::Rgb(0, 0, 255));
        for (const auto& line : lines) dc.Polyline(line);
        benchmark::DoNotOptimize(&image);
    }
    state.counters["polylines"] = static_cast<double>(lines.size());
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_BarePolylines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
