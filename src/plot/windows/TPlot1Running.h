#pragma once
// What the parameter layer keeps while an animation runs; shared by the
// layer's two source files and nobody else.
#include <optional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "plot/windows/TPlot1Win.h"

namespace zv {

struct TPlot1Win::Running {
    AnimationRequest request;
    TParamWin* from = nullptr;   // hidden while the animation runs
    bool fromWasShown = false;
    std::string caption;
    std::optional<LiveAnimation> live;
    std::optional<ClockAnimation> clock;
    // Slides: the values, the pictures drawn so far, then the player.
    std::vector<Real> slideValues;
    std::vector<platform::Image> slides;
    std::optional<SlidePlayer> player;
};

}  // namespace zv
