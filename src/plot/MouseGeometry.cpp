/*
 * Pure helpers for the mouse modes: repairing a stored mode, ordering a drag box, the read-out's
 * text and position, and zooming about a point. None of them touches a window or keeps state.
 */
#include "plot/MouseGeometry.h"

#include <algorithm>
#include <cmath>

namespace zv {

int16_t OpenedMouseMode(int16_t stored) {
    // Values outside 120..129 and the two dialog-bound modes all open as coordinates mode.
    if (stored < mouse::kFirst || stored > mouse::kLast) return mouse::kCoordinates;
    if (stored == mouse::kTrajectory || stored == mouse::kPolynomial) return mouse::kCoordinates;
    return stored;
}

int16_t RememberedMouseMode(int16_t mode) { return mode == mouse::kTrajectory ? mouse::kCoordinates : mode; }

Real RepairedRecentreFactor(Real stored) {
    return std::isfinite(stored) && stored > 0 ? stored : mouse::kDefaultRecentreFactor;
}

std::optional<PixelBox> OrderedBox(int ax, int ay, int bx, int by) {
    // A zero-width or zero-height drag gives no box, so a plain click never becomes a zoom.
    if (ax == bx || ay == by) return std::nullopt;
    return PixelBox{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

std::string ReadoutText(Real x, Real y, const NumberFormat& format, bool complexMode) {
    if (!complexMode) return "(" + FormatNumber(x, format) + "," + FormatNumber(y, format) + ")";
    std::string text = FormatNumber(x, format);
    text += y >= 0 ? " + " : " - ";
    text += FormatNumber(std::fabs(y), format);
    text += "i";
    return text;
}

ReadoutCorner PlaceReadout(int px, int py, int w, int h, int clientWidth) {
    constexpr int kMargin = 4;
    int x0 = px - w / 2;
    // Moves the read-out left when the centred box would pass the right edge, then keeps it off
    // the left edge. With clientWidth 100, w 40 and px 90, x0 goes from 70 to 56.
    if (x0 + w > clientWidth) x0 = clientWidth - w - kMargin;
    if (x0 < 0) x0 = kMargin;
    const int line = 3 * h / 2;
    // Near the top edge the corner drops below the cursor by a line and a half. With h 12 the line
    // is 18, so py 10 (below 22) puts the corner at 28.
    const int y0 = py < line + kMargin ? py + line : py;
    return {x0, y0};
}

ZoomAboutResult ZoomAbout(const ViewRect& view, WorldPoint fixed, Real factor) {
    ZoomAboutResult r;
    // Each offset from the fixed point is scaled by factor, which keeps that point still on
    // screen. With factor 0.5, a centre of 10 and a fixed point at 4, the new centre is 7.
    r.centreX = fixed.x + (view.centreX - fixed.x) * factor;
    r.centreY = fixed.y + (view.centreY - fixed.y) * factor;
    r.halfWidth = view.halfWidth * factor;
    r.halfHeight = view.halfHeight * factor;
    return r;
}

}  // namespace zv
