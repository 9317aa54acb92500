#pragma once
// Plain geometry and colour values shared by windows, dialogs and device
// contexts. Rectangles follow the screen convention: right and bottom lie just
// outside the rectangle.
#include <cstdint>

namespace zv::platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour word: red in the lowest byte, then green, then blue, then a zero
// byte. Documents store colours in this form.
using ColorRef = uint32_t;

constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xff); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xff); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xff); }

// Key modifiers and mouse button state, as bits.
enum ModifierBits : unsigned {
    kShift = 1u,
    kCtrl = 2u,
    kAlt = 4u,
    kLeftButton = 8u,
    kRightButton = 16u,
    kMiddleButton = 32u,
};

}  // namespace zv::platform
