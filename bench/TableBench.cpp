// The table window's texts at their limits: the longest function table an
// item's rows allow, a trajectory table that fills the text, and cutting a
// full table into sections.
#include <benchmark/benchmark.h>

#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "ode/TrajectoryRecords.h"
#include "plot/CompileItem.h"
#include "text/TableText.h"
#include "text/TrajectoryRows.h"

namespace {

using namespace zv;

PlotItem Item(FormulaTranslator& ft, int16_t kind, const char* x, const char* y) {
    PlotItem p = MakeDefaultItem(kind);
    p.texts[0] = x;
    p.texts[1] = y;
    CompileItem(p, ft);
    return p;
}

WorldMap Map() {
    ViewRect v;
    v.cornersMode = true;
    v.xMin = -5, v.xMax = 5, v.yMin = -5, v.yMax = 5;
    return *WorldMap::Make(v, ImageRect{0, 0, 1001, 1001});
}

// 32 767 rows of sin(x) (about 750 000 characters).
void BM_FunctionTable(benchmark::State& state) {
    FormulaTranslator ft;
    PlotItem p = Item(ft, 201, "", "sin(x)");
    p.tableRows = 32767;
    const TableFormat format = InitialTableFormat(5);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = FunctionTable(p, ft, format);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_FunctionTable)->Unit(benchmark::kMillisecond);

// A slow drift to the right with no time limit: the table stops the
// computation when it is full.
void BM_TrajectoryTableToTheLimit(benchmark::State& state) {
    FormulaTranslator ft;
    const WorldMap map = Map();
    const TrajectoryTolerances tol = TolerancesFor({}, map.PixelSizeX() / 1000);
    PlotItem p = Item(ft, 210, "0.001", "0");
    p.attachments.push_back(MakeFieldRecord(p, {-4, 0, 0}, 0, 0, 1));
    const TableFormat format = InitialTableFormat(5);
    const TrajectoryDriver driver = PlaneTrajectoryDriver(ft, map, tol);
    std::size_t size = 0;
    for (auto _ : state) {
        const ItemTable t = BuildItemTable(p, 0, false, ft, driver, format);
        size = t.text.size();
        benchmark::DoNotOptimize(t.text.data());
    }
    state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_TrajectoryTableToTheLimit)->Unit(benchmark::kMillisecond);

void BM_SectionsOfAFullTable(benchmark::State& state) {
    std::string text;
    while (text.size() + 24 < kTableTextLimit) text += "  1.00000    2.00000  \r\n";
    for (auto _ : state) benchmark::DoNotOptimize(TableSections(text).size());
}
BENCHMARK(BM_SectionsOfAFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
