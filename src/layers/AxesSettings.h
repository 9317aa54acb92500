#pragma once
// What a graph window remembers about its axes, ticks, labels and grid. The
// window keeps one of these with its document and its defaults file; the
// tick layout and the axes plan read it, and the tick layout adjusts the
// intervals, decimals and notice in it as it must.
#include <array>
#include <cstdint>
#include <string>

#include "base/Real.h"

namespace zv {

enum class AxesKind : int16_t { None = 0, XOnly = 1, YOnly = 2, Both = 3, Polar = 4 };

namespace labelflag {
inline constexpr int16_t kNumbersOnX = 1;
inline constexpr int16_t kNumbersOnY = 2;
inline constexpr int16_t kOnFrame = 4;  // numbers along the frame instead of the axes
}  // namespace labelflag

namespace gridflag {
inline constexpr int16_t kQuadrantI = 1;
inline constexpr int16_t kQuadrantII = 2;
inline constexpr int16_t kQuadrantIII = 4;
inline constexpr int16_t kQuadrantIV = 8;
inline constexpr int16_t kRectangular = 16;
inline constexpr int16_t kPolar = 32;
inline constexpr int16_t kDotted = 64;
}  // namespace gridflag

// The notice that the window changed a tick interval by itself.
enum class NoticeState : int16_t { None = 0, ToDraw = 1, Drawn = 2 };

// One axis' ticks and labels.
struct AxisTicks {
    Real interval = 1;
    Real origin = 0;       // ticks lie at origin + k * interval
    int16_t decimals = 1;  // mod 10: decimals of the labels; 10 added when they carry the suffix
    int16_t frequency = 1; // a label every n-th tick
    bool piLabels = false;

    friend bool operator==(const AxisTicks&, const AxisTicks&) = default;
};

struct AxesSettings {
    static constexpr Real kDefaultGrowth = 10;
    static constexpr Real kDefaultShrink = 0.5L;
    static constexpr int16_t kDefaultMaxTicks = 101;

    bool axesShown = false;
    AxesKind kind = AxesKind::Both;
    bool ticksShown = true;
    bool arrows = false;
    bool solidArrows = false;
    bool gridDots = false;
    bool axisNamesShown = false;
    std::array<std::string, 3> axisNames{"x", "y", "z"};  // at most 20 characters each
    bool originMark = false;
    AxisTicks x;
    AxisTicks y;
    int16_t labelFlags = 0;
    uint8_t piChar = 112;      // "p": pi in the symbol character set
    uint8_t suffixChar = 176;  // the degree sign
    bool longMinus = false;
    uint8_t minusChar = 150;
    bool opaqueLabels = true;
    int16_t tickSize = 10;  // pixels
    int16_t tickSize07 = 7;
    int16_t arrowSize = 5;
    int16_t gridFlags = 15;
    int16_t polarSectors = 12;
    int16_t maxTicks = kDefaultMaxTicks;
    Real growth = kDefaultGrowth;
    Real shrink = kDefaultShrink;
    NoticeState notice = NoticeState::None;
    int16_t noticeColour = 5;
    int16_t axisPenScreen = 1;
    int16_t axisPenPrinter = 2;
    int16_t gridPenScreen = 1;
    int16_t gridPenPrinter = 2;
    bool rangeLimits = false;  // axes and labels only within the ranges below
    Real rangeXLo = 0;
    Real rangeXHi = 0;
    Real rangeYLo = 0;
    Real rangeYHi = 0;

    bool OnlyQuadrantI() const { return gridFlags % 32 == 17; }

    friend bool operator==(const AxesSettings&, const AxesSettings&) = default;
};

// Puts every value read from a file back into the range its dialog accepts,
// or to its built-in default, so that no later loop or division can run away.
void RepairAxesSettings(AxesSettings& s);

}  // namespace zv
