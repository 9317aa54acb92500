/*
 * A 2D window of kind Plot2 with the plane look. Its menu is a copy of PLOT2MENU without the
 * animation entry. On destruction it calls the owner's callback.
 */
#include "plot2d/windows/TPlotDWin.h"

#include <algorithm>

#include "plot2d/windows/PlaneLook.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr std::string_view kMenuName = "PLOT2MENU";
constexpr std::string_view kAnimationMenu = "A&nim";

}  // namespace

TPlotDWin::TPlotDWin(const LaunchValues& launch, platform::Window* parent, std::function<void()> gone)
    : TPlotCWin(launch, WindowKind::Plot2, parent), gone_(std::move(gone)) {
    GivePlaneLook(*this);
}

void TPlotDWin::SetupWindow() {
    TPlotCWin::SetupWindow();
    const res::MenuResource* menu = res::FindMenu(kMenuName);
    if (!menu) return;
    res::MenuResource own = *menu;
    // The copy is edited, so the shared menu resource stays unchanged.
    std::erase_if(own.bar, [](const res::MenuEntry& e) { return e.text == kAnimationMenu; });
    SetMenu(own, res::FindAccelerators(kMenuName));
}

void TPlotDWin::OnDestroy() {
    TPlotCWin::OnDestroy();
    if (gone_) gone_();
}

}  // namespace zv
