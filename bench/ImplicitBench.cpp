// Tracing implicit curves at 800x600: the whole search of the view (random
// attempts and the grid scan) and the drawing of the components found, for
// the curves the gnuplot comparison uses.
#include <benchmark/benchmark.h>

#include "base/Random.h"
#include "formula/FormulaTranslator.h"
#include "ode/ImplicitTracer.h"
#include "plot/CompileItem.h"

namespace {

using namespace zv;

const char* const kCurves[] = {
    "xx+yy=13",                          // circle
    "(xx+yy)^2=8(xx-yy)",                // lemniscate
    "((x-1)^2+yy)((x+1)^2+yy)=0.9",      // Cassini ovals (two of them)
    "x^3+y^3=3xy",                       // folium
    "(xx+yy)^3=4(xx-yy)^2",              // four-petal rose
};

void TraceCurve(benchmark::State& state) {
    FormulaTranslator ft;
    ViewRect v;
    v.cornersMode = true;
    v.xMin = -4, v.xMax = 4, v.yMin = -3, v.yMax = 3;
    const WorldMap map = *WorldMap::Make(v, ImageRect{0, 0, 800, 600});
    const TrajectoryTolerances tol = TolerancesFor(TrajectorySettings{}, map.PixelSizeX());
    PlotItem item = MakeDefaultItem(204);
    item.texts[4] = kCurves[state.range(0)];
    CompileItem(item, ft);
    RandomSource random(1);
    std::size_t components = 0;
    for (auto _ : state) {
        DiscardComponents(item);
        item.NeedsTracing() = 1;
        SearchImplicitCurve(item, ft, map, tol, {}, random);
        const CurveDrawing d = DrawImplicitItem(item, ft, map, tol, CurveOptions{}, {});
        benchmark::DoNotOptimize(d.runs.size());
        components = item.attachments.size();
    }
    state.SetLabel(std::string(kCurves[state.range(0)]) + ", components " + std::to_string(components));
}

BENCHMARK(TraceCurve)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
