#pragma once
// The pictures of a z-axis spin while it plays, with what the spin changed
// and puts back when it ends.
#include <string>
#include <vector>

#include "platform/Image.h"
#include "plot3d/windows/TPlotRWin.h"

namespace zv {

struct TPlotRWin::Spin {
    std::vector<platform::Image> slides;
    std::size_t shown = 0;
    int direction = 1;
    Vec3 observer;
    Real rotationStep = 0;
    std::string caption;
};

}  // namespace zv
