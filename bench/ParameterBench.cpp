// What moving a parameter costs in a 2D window holding ten explicit curves,
// one of which uses A: a letter no item uses should cost next to nothing,
// a used one a whole redraw (as one frame of an animation does).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "TenCurvesWindow.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "plot/ItemKind.h"
#include "plot2d/windows/TPlot2Win.h"

namespace {

const char* const kFormulas[] = {"A*sin(x)",     "cos(2x)",      "x^2/10",   "tan(x)",   "exp(-x^2)",
                                 "ln(abs(x)+1)", "sqrt(abs(x))", "x^3/50-x", "sin(x)/x", "atan(x)"};

zv::TPlot2Win& Window() {
    static zv::TPlot2Win* win = zv::bench::MakeTenCurvesWindow(kFormulas);
    return *win;
}

void SetLetter(benchmark::State& state, int letter) {
    zv::TPlot2Win& w = Window();
    long double v = 0;
    for (auto _ : state) {
        v = v > 5 ? -5 : v + 0.1L;
        w.SetParameter(letter, zv::Complex{v, 0});
    }
    state.counters["redraws"] = w.ParameterRedraws();
}

void BM_UnusedLetter(benchmark::State& state) { SetLetter(state, 2); }
BENCHMARK(BM_UnusedLetter)->Unit(benchmark::kMicrosecond);

void BM_UsedLetter(benchmark::State& state) { SetLetter(state, 1); }
BENCHMARK(BM_UsedLetter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
