#pragma once
// The arithmetic of the mouse modes, without a window: which modes exist,
// how a stored mode is repaired, the box a drag spans, where the coordinate
// read-out goes and what it says, and the view a wheel turn gives.
#include <cstdint>
#include <optional>
#include <string>

#include "base/Real.h"
#include "layers/NumberFormat.h"
#include "layers/WorldMap.h"

namespace zv {

// The mouse modes, by the command number that selects each.
namespace mouse {
inline constexpr int16_t kNone = 120;
inline constexpr int16_t kBox = 121;          // box zoom, right button zooms in about the point
inline constexpr int16_t kTrajectory = 122;
inline constexpr int16_t kText = 123;
inline constexpr int16_t kPaste = 124;
inline constexpr int16_t kCoordinates = 125;  // read-out and point collection, right button recentres
inline constexpr int16_t kPolynomial = 126;
inline constexpr int16_t kDraw = 127;
inline constexpr int16_t kCursor = 128;
inline constexpr int16_t kEvaluatedText = 129;
inline constexpr int16_t kFirst = kNone;
inline constexpr int16_t kLast = kEvaluatedText;
inline constexpr Real kDefaultRecentreFactor = 0.1L;
}  // namespace mouse

// A mode read from a document: the trajectory and polynomial modes need an
// open dialog or an edited polynomial, so they and unknown values open as 125.
int16_t OpenedMouseMode(int16_t stored);
// The mode a defaults file records: 122 is written as 125.
int16_t RememberedMouseMode(int16_t mode);
// A recentre factor read from a file: not a positive finite number gives the default.
Real RepairedRecentreFactor(Real stored);

// The corners of a drag put in order (left < right, top < bottom); nothing
// when the box has no width or no height.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
std::optional<PixelBox> OrderedBox(int ax, int ay, int bx, int by);

// The text of the read-out: "(x,y)" in a real window, "x + yi" / "x - yi"
// in a complex one, each number in the window's format.
std::string ReadoutText(Real x, Real y, const NumberFormat& format, bool complexMode);

// The bottom-left corner of a read-out of w x h pixels pressed at (px, py):
// centred above the cursor, kept 4 pixels inside the sides, below the
// cursor near the top edge.
struct ReadoutCorner {
    int x = 0;
    int y = 0;
};
ReadoutCorner PlaceReadout(int px, int py, int w, int h, int clientWidth);

// The view a zoom about a fixed world point gives: the point stays where it
// is on the screen and the half sizes are multiplied by `factor`.
struct ZoomAboutResult {
    Real centreX = 0;
    Real centreY = 0;
    Real halfWidth = 0;
    Real halfHeight = 0;
};
ZoomAboutResult ZoomAbout(const ViewRect& view, WorldPoint fixed, Real factor);

}  // namespace zv
