// The cost of shading against the cost of drawing the curve that bounds
// it: the dot lattice, the fill and the common part of two regions on a
// 1000 x 700 picture, next to sampling sin(x) once as the curve drawer does.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/CompileItem.h"
#include "plot/ItemArray.h"
#include "plot2d/PlaneDrawers.h"
#include "plot2d/Shading.h"

namespace {

using namespace zv;

struct Scene {
    FormulaTranslator ft;
    ItemArray items;
    WorldMap map;
    Scene() {
        ViewRect v;
        v.halfWidth = 5;
        map = *WorldMap::Make(v, ImageRect{0, 0, 1000, 700});
        for (std::string_view f : {"sin(x)", "x/2"}) {
            int index = -1;
            const std::string_view texts[] = {"", f};
            items.AddItem(201, -5, 5, texts, index);
            CompileItem(items.Item(index), ft);
        }
    }
};

Scene& TheScene() {
    static Scene s;
    return s;
}

ShadedRegion Region(int16_t first, int16_t relation) {
    ShadedRegion r;
    r.first = first;
    r.relation = relation;
    return r;
}

void BM_CurveSample(benchmark::State& state) {
    Scene& s = TheScene();
    CurveOptions options;
    options.deviceWidthPx = 1000;
    for (auto _ : state) benchmark::DoNotOptimize(DrawPlaneItem(s.items.Item(0), s.ft, s.map, options));
}

void Shade(benchmark::State& state, std::vector<ShadedRegion> regions, bool fill, bool intersection) {
    Scene& s = TheScene();
    ShadeOptions o;
    o.fill = fill;
    o.intersection = intersection;
    for (auto _ : state) benchmark::DoNotOptimize(PlanShading(regions, s.items, s.ft, s.map, o));
}

void BM_DotsBelowSine(benchmark::State& state) { Shade(state, {Region(0, -2)}, false, false); }
void BM_FillBetweenCurves(benchmark::State& state) { Shade(state, {Region(0, 1)}, true, false); }
void BM_CommonPartDots(benchmark::State& state) { Shade(state, {Region(0, -2), Region(1, -1)}, false, true); }

BENCHMARK(BM_CurveSample);
BENCHMARK(BM_DotsBelowSine);
BENCHMARK(BM_FillBetweenCurves);
BENCHMARK(BM_CommonPartDots);

}  // namespace

BENCHMARK_MAIN();
