#pragma once
// Where a dialog appears when it opens: beside its owner window if there is
// room on the screen, else below or above it, else just inside it, always with
// a small random jitter so that stacked dialogs do not hide each other
// exactly. A dialog that the user already moved reopens where it was left.
#include <cstdint>

#include "base/Random.h"

namespace zv {

// Left and top in screen pixels, kept by the dialog's caller across openings.
// A negative value means "not placed yet".
struct DialogPosition {
    int32_t left = -1;
    int32_t top = -1;
    bool Placed() const { return left >= 0 && top >= 0; }
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct PlacementInput {
    ScreenRect owner;                  // the owner's window rectangle
    int screenWidth = 0;
    int screenHeight = 0;
    int width = 0;                     // the dialog's own size
    int height = 0;
    int menuHeight = 0;                // of the owner's menu bar
    int captionHeight = 0;             // of a window caption
    const DialogPosition* memory = nullptr;
};

struct PlacementPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PlacementPoint&, const PlacementPoint&) = default;
};

// The top-left corner for the dialog. Draws from `random` only when the
// position is computed (never for a remembered position).
PlacementPoint PlaceDialog(const PlacementInput& in, RandomSource& random);

}  // namespace zv
