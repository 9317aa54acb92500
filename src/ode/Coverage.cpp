/*
 * Records which pixels of the view's image a traced curve has passed through, one byte per pixel
 * on a grid one larger than the image each way. MarkSegment turns a world segment into pixel
 * coordinates from the image's top-left corner and marks samples along it. Covered asks whether
 * any pixel in the 3x3 block around a point is marked. Clear resets every byte.
 */
#include "ode/Coverage.h"

#include <algorithm>
#include <cmath>

namespace zv {

CoverageGrid::CoverageGrid(const WorldMap& map)
    : map_(map),
      width_(map.Image().width + 1),
      height_(map.Image().height + 1),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void CoverageGrid::Clear() { std::fill(bits_.begin(), bits_.end(), 0); }

// The first test also rejects NaN coordinates, because every comparison with NaN is false. The
// second test repeats the bounds on the rounded indices.
void CoverageGrid::Mark(Real px, Real py) {
    if (!(px >= -0.5L && py >= -0.5L && px < width_ - 0.5L && py < height_ - 0.5L)) return;
    const int32_t x = RoundToInt(px), y = RoundToInt(py);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = 1;
}

// Both ends are measured in pixels from the image's top-left corner, the same frame that Mark and
// Covered index.
void CoverageGrid::MarkSegment(const WorldPoint& a, const WorldPoint& b) {
    const Real ax = map_.PixelXExact(a.x) - map_.Image().left, ay = map_.PixelYExact(a.y) - map_.Image().top;
    const Real bx = map_.PixelXExact(b.x) - map_.Image().left, by = map_.PixelYExact(b.y) - map_.Image().top;
    const Real len = std::fmax(std::fabs(bx - ax), std::fabs(by - ay));
    if (!std::isfinite(len)) return;
    // A segment far longer than the image crosses it in at most that many pixels.
    const int32_t n = static_cast<int32_t>(std::fmin(std::ceil(2 * len), 4.0L * (width_ + height_)));
    // With ceil(2*len) steps, samples lie at most half a pixel apart. For example, len 3.2 gives n
    // 7 and steps of about 0.46 px, so no pixel is skipped. When len is 0, n is 0, u stays 0 and a
    // single point is marked.
    for (int32_t k = 0; k <= n; ++k) {
        const Real u = n == 0 ? 0 : static_cast<Real>(k) / n;
        Mark(ax + u * (bx - ax), ay + u * (by - ay));
    }
}

bool CoverageGrid::Covered(const WorldPoint& p) const {
    const Real px = map_.PixelXExact(p.x) - map_.Image().left, py = map_.PixelYExact(p.y) - map_.Image().top;
    if (!(px >= -0.5L && py >= -0.5L && px < width_ - 0.5L && py < height_ - 0.5L)) return false;
    const int32_t cx = RoundToInt(px), cy = RoundToInt(py);
    // The block is clamped to the grid, so a point on the image edge checks only its neighbours
    // that exist.
    for (int32_t y = std::max(0, cy - 1); y <= std::min(height_ - 1, cy + 1); ++y)
        for (int32_t x = std::max(0, cx - 1); x <= std::min(width_ - 1, cx + 1); ++x)
            if (bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)])
                return true;
    return false;
}

}  // namespace zv
