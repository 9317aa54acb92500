#include "plot3d/windows/TPlotSWin.h"

#include <algorithm>

#include "resources/Resources.h"

namespace zv {
namespace {

constexpr std::string_view kMenuName = "PLOT3MENU";
constexpr std::string_view kAnimationMenu = "A&nim";

}  // namespace

TPlotSWin::TPlotSWin(const LaunchValues& launch, platform::Window* parent, std::function<void()> gone)
    : TPlotRWin(launch, WindowKind::Plot3, parent), gone_(std::move(gone)) {}

void TPlotSWin::SetupWindow() {
    TPlotRWin::SetupWindow();
    const res::MenuResource* menu = res::FindMenu(kMenuName);
    if (!menu) return;
    res::MenuResource own = *menu;
    std::erase_if(own.bar, [](const res::MenuEntry& e) { return e.text == kAnimationMenu; });
    SetMenu(own, res::FindAccelerators(kMenuName));
}

void TPlotSWin::OnDestroy() {
    TPlotRWin::OnDestroy();
    if (gone_) gone_();
}

}  // namespace zv
