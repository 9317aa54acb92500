/*
 * Maps world coordinates to pixels of one image rectangle and back. Make completes a master view
 * from whichever half it is given and derives pixel sizes so that the view's edges fall on the
 * first and last columns and rows. It refuses any result with a non-finite value or a too-small or
 * reversed extent. Every other method reads the fields that Make filled.
 */
#include "layers/WorldMap.h"

#include <algorithm>
#include <cmath>

#include "layers/SegmentClip.h"

namespace zv {
namespace {

bool AllFinite(std::initializer_list<Real> values) {
    return std::all_of(values.begin(), values.end(), [](Real v) { return std::isfinite(v); });
}

// The argument u is the offset in pixels from the image origin. An offset beyond n gives n + 1,
// and a negative or NaN offset gives -1; any other offset is rounded and then shifted by the
// origin.
int32_t ClampUnshifted(Real u, int32_t origin, int32_t n) {
    if (u > n) return n + 1;
    if (u < 0 || std::isnan(u)) return -1;
    return origin + RoundToInt(u);
}

}  // namespace

// The default view on the default image must pass Make, because the result is dereferenced without
// a check.
WorldMap::WorldMap() : WorldMap(*Make(ViewRect{}, ImageRect{})) {}

std::optional<WorldMap> WorldMap::Make(const ViewRect& master, const ImageRect& image) {
    if (image.width < kMinImageSide || image.height < kMinImageSide) return std::nullopt;
    const Real w = image.width;
    const Real h = image.height;
    WorldMap m{Blank{}};
    m.image_ = image;
    ViewRect& v = m.view_;
    v = master;
    if (v.cornersMode) {
        // For example, a 400 x 200 image with an x span of 20 and a y span of 10 gives aspect 400
        // * 10 / (20 * 200) = 1, meaning equal scales.
        v.aspect = w * (v.yMax - v.yMin) / ((v.xMax - v.xMin) * h);
        v.centreX = (v.xMin + v.xMax) / 2;
        v.centreY = (v.yMin + v.yMax) / 2;
        v.halfWidth = (v.xMax - v.xMin) / 2;
        v.halfHeight = (v.yMax - v.yMin) / 2;
    } else {
        v.halfHeight = h * v.aspect * v.halfWidth / w;
        v.xMin = v.centreX - v.halfWidth;
        v.xMax = v.centreX + v.halfWidth;
        v.yMin = v.centreY - v.halfHeight;
        v.yMax = v.centreY + v.halfHeight;
    }
    // x min falls on the first column and x max on the last one.
    m.pixelSizeX_ = 2 * v.halfWidth / (w - 1);
    m.pixelSizeY_ = 2 * v.halfHeight / (h - 1);
    m.scaleX_ = 1 / m.pixelSizeX_;
    m.scaleY_ = 1 / m.pixelSizeY_;

    const Real small = NumericLimits().small;
    if (!AllFinite({v.centreX, v.centreY, v.halfWidth, v.halfHeight, v.xMin, v.xMax, v.yMin, v.yMax, v.aspect,
                    m.pixelSizeX_, m.pixelSizeY_, m.scaleX_, m.scaleY_}))
        return std::nullopt;
    // The negated test also refuses NaN. It rejects reversed or equal corners, which would
    // otherwise give a negative or zero extent.
    if (!(v.halfWidth >= small && v.halfHeight >= small && v.xMax > v.xMin && v.yMax > v.yMin)) return std::nullopt;
    return m;
}

Real WorldMap::PixelXExact(Real x) const { return (x - view_.xMin) * scaleX_ + image_.left; }

// The y axis is flipped: yMax maps to the top row.
Real WorldMap::PixelYExact(Real y) const { return (view_.yMax - y) * scaleY_ + image_.top; }

int32_t WorldMap::PixelXUnshifted(Real x) const {
    return ClampUnshifted((x - view_.xMin) * scaleX_, image_.left, image_.width);
}

int32_t WorldMap::PixelYUnshifted(Real y) const {
    return ClampUnshifted((view_.yMax - y) * scaleY_, image_.top, image_.height);
}

WorldPoint WorldMap::ToWorld(Real px, Real py) const {
    return {(px - image_.left) * pixelSizeX_ + view_.xMin, view_.yMax - (py - image_.top) * pixelSizeY_};
}

PixelRect WorldMap::RectToPixels(WorldPoint a, WorldPoint b) const {
    // Each end is clamped to the image, from lo to lo + n. The corners are then ordered so that
    // the first is the smaller one.
    auto limit = [](int32_t v, int32_t lo, int32_t n) { return std::clamp(v, lo, lo + n); };
    const int32_t x1 = limit(PixelX(a.x).pixel, image_.left, image_.width);
    const int32_t x2 = limit(PixelX(b.x).pixel, image_.left, image_.width);
    const int32_t y1 = limit(PixelY(a.y).pixel, image_.top, image_.height);
    const int32_t y2 = limit(PixelY(b.y).pixel, image_.top, image_.height);
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

WorldRect WorldMap::InnerRect() const {
    // One pixel inside each edge of the view.
    return {view_.xMin + pixelSizeX_, view_.xMax - pixelSizeX_, view_.yMin + pixelSizeY_, view_.yMax - pixelSizeY_};
}

bool WorldMap::ClipForDrawing(WorldPoint& p, WorldPoint& q, bool infiniteLine) const {
    // A segment with both ends inside needs no clipping. An infinite line is always clipped, to
    // the inner rectangle.
    if (!infiniteLine && Contains(p) && Contains(q)) return true;
    return ClipSegment(p, q, InnerRect(), infiniteLine);
}

}  // namespace zv
