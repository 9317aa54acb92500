#pragma once
// The inventory and document layer: the inventory dialog, reading and
// writing plot documents, lists and time windows.
#include "plot2d/windows/TPlot1Win.h"

namespace zv {

class TPlot11Win : public TPlot1Win {
public:
    TPlot11Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr)
        : TPlot1Win(launch, kind, parent) {}
};

}  // namespace zv
