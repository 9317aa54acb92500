#pragma once
// The window the drawing benchmarks measure: a headless 2D window whose
// client area is exactly 1000 x 700 pixels, holding one explicit item per
// formula, made once per run (making a window is not what is measured).
#include <cstdlib>
#include <span>
#include <string_view>

#include "layers/windows/LaunchValues.h"
#include "platform/Application.h"
#include "plot/ItemKind.h"
#include "plot2d/windows/TPlot2Win.h"

namespace zv::bench {

inline constexpr int kWidth = 1000;
inline constexpr int kHeight = 700;

inline TPlot2Win* MakeTenCurvesWindow(std::span<const char* const> formulas) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::EnsureApplication();
    LaunchValues launch;
    launch.title = "bench";
    auto* w = new TPlot2Win(launch);
    if (!w->Create()) std::abort();
    // The frame takes its share of the outer size; size it so the client is exact.
    w->MoveWindow(0, 0, kWidth, kHeight);
    const platform::Size first = w->ClientSize();
    w->MoveWindow(0, 0, 2 * kWidth - first.width, 2 * kHeight - first.height);
    w->Show();
    const platform::Size client = w->ClientSize();
    if (client.width != kWidth || client.height != kHeight) std::abort();
    for (const char* f : formulas) {
        const std::string_view texts[] = {"", f};
        int index = -1;
        if (w->AddFormulaItem(KindCode(ItemKind::Explicit), texts, index)) std::abort();
    }
    w->Invalidate();
    w->UpdateWindow();
    return w;
}

}  // namespace zv::bench
