// The 3D window turning a 60 x 60 explicit surface (x^2 - y^2 over
// [-2, 2]^2) at 1000 x 700: the arrow key's whole answer (observer step and
// full repaint), and its parts, against one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "plot/ItemKind.h"
#include "plot3d/SceneDrawing.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/SurfaceMesh.h"
#include "plot3d/windows/TPlot3Win.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

zv::TPlot3Win& Window() {
    static zv::TPlot3Win* win = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        zv::platform::EnsureApplication();
        zv::LaunchValues launch;
        launch.title = "bench.zv3";
        auto* w = new zv::TPlot3Win(launch);
        if (!w->Create()) std::abort();
        w->DefaultsFlags().saveFile = false;
        w->MoveWindow(0, 0, kWidth, kHeight);
        const zv::platform::Size first = w->ClientSize();
        w->MoveWindow(0, 0, 2 * kWidth - first.width, 2 * kHeight - first.height);
        w->Show();
        if (w->ClientSize().width != kWidth || w->ClientSize().height != kHeight) std::abort();
        int index = -1;
        auto edit = [](zv::PlotItem& p) {
            p.texts[2] = "x^2-y^2";
            p.lower = p.lower2 = -2;
            p.upper = p.upper2 = 2;
            p.GridCount1() = p.GridCount2() = 60;
        };
        if (w->AddSurface(zv::kExplicitSurface, edit, index) != zv::err::kOk) std::abort();
        w->Invalidate();
        w->UpdateWindow();
        return w;
    }();
    return *win;
}

void Repaint(zv::TPlot3Win& w) {
    w.Invalidate();
    w.UpdateWindow();
    benchmark::DoNotOptimize(&w.ClientImage());
}

// What the Right arrow does: one rotation step, then the whole picture again.
void RotateAndRepaint(benchmark::State& state, bool smooth, bool slow) {
    zv::TPlot3Win& w = Window();
    w.SetSmooth(smooth);
    w.Items().Item(0).SlowDraw() = slow ? 1 : 0;
    for (auto _ : state) {
        w.Command(zv::TPlotRWin::kCmdRotateRight);
        Repaint(w);
    }
    w.Items().Item(0).SlowDraw() = 0;
}

void BM_RotateFastSmooth(benchmark::State& s) { RotateAndRepaint(s, true, false); }
void BM_RotateFastAliased(benchmark::State& s) { RotateAndRepaint(s, false, false); }
void BM_RotateSlowSmooth(benchmark::State& s) { RotateAndRepaint(s, true, true); }
BENCHMARK(BM_RotateFastSmooth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateFastAliased)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateSlowSmooth)->Unit(benchmark::kMillisecond);

// The windowless part of a fast paint: nodes projected, quads sorted.
void BM_FastQuads(benchmark::State& state) {
    zv::TPlot3Win& w = Window();
    for (auto _ : state) benchmark::DoNotOptimize(zv::DrawSurfacesFast(w.Scene(), w.Items(), w.Map(), {}));
}
BENCHMARK(BM_FastQuads)->Unit(benchmark::kMillisecond);

// The 61 x 61 nodes evaluated over the flat program.
void BM_BuildMesh(benchmark::State& state) {
    zv::TPlot3Win& w = Window();
    for (auto _ : state) benchmark::DoNotOptimize(zv::BuildMesh(w.Items().Item(0), w.Translator()));
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
