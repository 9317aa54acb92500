#pragma once
// The last layer common to 2D and 3D windows. It holds nothing of its own.
#include "plot/windows/TPlot11Win.h"

namespace zv {

class TPlot111Win : public TPlot11Win {
public:
    TPlot111Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot11Win(launch, kind, parent) {}
};

}  // namespace zv
