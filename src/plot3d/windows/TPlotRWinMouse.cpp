// The 3D window's mouse: its table follows the "Btns" menu of the window
// (texts, pictures, evaluated texts, the right-button recentre and the
// trajectory clicks), and the wheel zooms the picture as "Zoom" does.
#include <algorithm>

#include "plot/windows/MouseTable.h"
#include "plot3d/windows/TPlotRWin.h"

namespace zv {

bool TPlotRWin::DispatchMouse(platform::MouseButton button, platform::Point at) {
    using W = TPlotRWin;
    static constexpr MouseRow<W> kRows[] = {
        {mouse::kTrajectory, &W::WatchedTrajectoryAt, &W::DrawnTrajectoryAt},
        {mouse::kText, &W::DragAt, &W::TextAt},
        {mouse::kPaste, &W::DragAt, &W::PictureAt},
        {mouse::kCoordinates, nullptr, &W::RecentreAt},
        {mouse::kEvaluatedText, &W::DragAt, &W::EvaluatedTextAt},
    };
    return RunMouseRow<W>(kRows, *this, MouseMode(), button, at);
}

void TPlotRWin::WatchedTrajectoryAt(platform::Point at) {
    TrajectoryFromClick(UnprojectPoint(scene_, PixelToWorld(at.x, at.y)), true);
}

void TPlotRWin::DrawnTrajectoryAt(platform::Point at) {
    TrajectoryFromClick(UnprojectPoint(scene_, PixelToWorld(at.x, at.y)), false);
}

void TPlotRWin::OnMouseWheel(const platform::MouseEvent&, int steps) {
    // Away from the user zooms in, one zoom step per notch (a burst of
    // notches is cut short rather than zooming out of sight).
    constexpr int kMostNotches = 10;
    const int command = steps > 0 ? kCmdZoomIn : kCmdZoomOut;
    const int notches = std::min(steps > 0 ? steps : -steps, kMostNotches);
    for (int i = 0; i < notches; ++i) Command(command);
}

}  // namespace zv
