#pragma once
// A window layer's mouse table: for each mouse mode, what a press of the
// left and of the right button does. A layer that has a table runs it from
// its DispatchMouse; a mode without a row, or a null action, does nothing.
#include <cstdint>
#include <span>

#include "platform/Geometry.h"
#include "platform/Window.h"

namespace zv {

template <class Layer>
struct MouseRow {
    using Action = void (Layer::*)(platform::Point);
    int16_t mode;
    Action left;
    Action right;
};

// Runs the row of `mode` for the button; false when nothing answers it.
template <class Layer>
bool RunMouseRow(std::span<const MouseRow<Layer>> rows, Layer& layer, int16_t mode, platform::MouseButton button,
                 platform::Point at) {
    for (const MouseRow<Layer>& row : rows) {
        if (row.mode != mode) continue;
        const auto action = button == platform::MouseButton::Left    ? row.left
                            : button == platform::MouseButton::Right ? row.right
                                                                     : nullptr;
        if (!action) return false;
        (layer.*action)(at);
        return true;
    }
    return false;
}

}  // namespace zv
