/*
 * Builds the dependent 3D window on top of TPlotRWin. Its menu is a copy of the PLOT3MENU resource
 * without the "A&nim" bar entry, and it keeps only the mouse modes from mouse::kText to
 * mouse::kCoordinates. Mouse dispatch, a loaded document's mode and the mode commands all pass
 * through OwnMode, so a mode outside that range never acts here. The gone_ callback runs after the
 * base OnDestroy has finished.
 */
#include "plot3d/windows/TPlotSWin.h"

#include <algorithm>

#include "platform/CommandTable.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr std::string_view kMenuName = "PLOT3MENU";
constexpr std::string_view kAnimationMenu = "A&nim";

// The range is inclusive, so this relies on the order of the mouse constants between kText and
// kCoordinates.
bool OwnMode(int mode) { return mode >= mouse::kText && mode <= mouse::kCoordinates; }

}  // namespace

TPlotSWin::TPlotSWin(const LaunchValues& launch, platform::Window* parent, std::function<void()> gone)
    : TPlotRWin(launch, WindowKind::Plot3, parent), gone_(std::move(gone)) {}

void TPlotSWin::SetupWindow() {
    TPlotRWin::SetupWindow();
    const res::MenuResource* menu = res::FindMenu(kMenuName);
    if (!menu) return;
    res::MenuResource own = *menu;
    // Only the copy is edited, so the shared menu resource keeps its animation menu. If the
    // resource is missing, the menu set by TPlotRWin::SetupWindow stays.
    std::erase_if(own.bar, [](const res::MenuEntry& e) { return e.text == kAnimationMenu; });
    SetMenu(own, res::FindAccelerators(kMenuName));
}

void TPlotSWin::OnDestroy() {
    TPlotRWin::OnDestroy();
    if (gone_) gone_();
}

bool TPlotSWin::DispatchMouse(platform::MouseButton button, platform::Point at) {
    return OwnMode(MouseMode()) && TPlotRWin::DispatchMouse(button, at);
}

void TPlotSWin::AfterDocumentLoaded() {
    TPlotRWin::AfterDocumentLoaded();
    if (!OwnMode(MouseMode())) SetMouseMode(mouse::kText);
}

const platform::CommandTable& TPlotSWin::ClassCommands() {
    using W = TPlotSWin;
    // The modes of the parent's menu this window lacks are shown disabled.
    static const platform::LayerCommands<W> table("TPlotSWin", &TPlotRWin::ClassCommands(), {
        {{mouse::kFirst, mouse::kLast},
         [](W& w, int id) {
             // A mode outside the range does nothing here, and the enabler below returns false for
             // it, so it is shown disabled.
             if (OwnMode(id)) TPlotRWin::ClassCommands().Run(w, id);
         },
         [](const W&, int id) { return OwnMode(id); }, nullptr, platform::RowKind::Overrides},
    });
    return table;
}

}  // namespace zv
