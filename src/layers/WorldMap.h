#pragma once
// The one mapping between the world plane and the pixels of a graph window.
// A WorldMap is a value: it holds the view rectangle in both descriptions
// (centre and half sizes, corners), the image rectangle it is drawn into and
// the sizes derived from them. It is only ever built through Make, so every
// map in existence has finite, positive pixel sizes.
#include <cstdint>
#include <optional>

#include "base/Real.h"

namespace zv {

// Where the view is drawn: the client area on the screen, the target area
// when printing or exporting.
struct ImageRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 2;
    int32_t height = 2;
};

struct WorldPoint {
    Real x = 0;
    Real y = 0;
};

// A clamped pixel coordinate and whether the world value lay inside the image.
struct PixelCoord {
    int32_t pixel = 0;
    bool inside = false;
};

struct PixelPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool visible = false;  // both coordinates inside
};

struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// The view in both descriptions. In corners mode the corners are the master
// and the axes have independent scales; in centre mode the centre and the half
// width are the master and the height follows from the aspect factor.
struct ViewRect {
    Real centreX = 0;
    Real centreY = 0;
    Real halfWidth = 5;
    Real halfHeight = 5;
    Real xMin = -5;
    Real xMax = 5;
    Real yMin = -5;
    Real yMax = 5;
    bool cornersMode = false;
    Real aspect = 1;  // vertical units per pixel over horizontal units per pixel
};

// An axis-parallel rectangle of the world, used by the segment clipper.
struct WorldRect {
    Real xLo = 0;
    Real xHi = 0;
    Real yLo = 0;
    Real yHi = 0;
};

class WorldMap {
public:
    // Smallest image the view is computed for; smaller client areas keep the
    // last map, because the pixel sizes divide by width - 1 and height - 1.
    static constexpr int32_t kMinImageSide = 2;

    // The map of a new window on a minimal image; the first resize gives it
    // its real size.
    WorldMap();

    // Derives the other description and the pixel sizes from the master one
    // (the corners in corners mode, else centre, half width and aspect).
    // Empty when the image is smaller than 2x2 or the result has a
    // non-finite value or a half size below SMALL.
    static std::optional<WorldMap> Make(const ViewRect& master, const ImageRect& image);

    // The same view drawn into another image (printing, export).
    std::optional<WorldMap> WithImage(const ImageRect& image) const { return Make(view_, image); }

    const ViewRect& View() const { return view_; }
    const ImageRect& Image() const { return image_; }
    Real PixelSizeX() const { return pixelSizeX_; }
    Real PixelSizeY() const { return pixelSizeY_; }
    Real ScaleX() const { return scaleX_; }
    Real ScaleY() const { return scaleY_; }

    // Unclamped pixel position as an extended value.
    Real PixelXExact(Real x) const;
    Real PixelYExact(Real y) const;

    // Clamped to one pixel beyond the image: left - 1 and left + width + 1
    // (top likewise) stand for "before" and "beyond".
    PixelCoord PixelX(Real x) const { return Clamp((x - view_.xMin) * scaleX_, image_.left, image_.width); }
    PixelCoord PixelY(Real y) const { return Clamp((view_.yMax - y) * scaleY_, image_.top, image_.height); }
    // The variant whose out-of-image values are -1 and width + 1 (height + 1)
    // without the image offset.
    int32_t PixelXUnshifted(Real x) const;
    int32_t PixelYUnshifted(Real y) const;

    // Always inline, and the point by reference: a curve converts every
    // sample, and a call returning the packed pixel point, or copying a
    // just-computed extended point into an argument, stalls on reading back
    // what it has just written.
    [[gnu::always_inline]] PixelPoint ToPixel(const WorldPoint& p) const {
        const PixelCoord x = PixelX(p.x);
        const PixelCoord y = PixelY(p.y);
        return {x.pixel, y.pixel, x.inside && y.inside};
    }
    WorldPoint ToWorld(Real px, Real py) const;

    // Bounds included.
    bool Contains(const WorldPoint& p) const {
        return view_.xMin <= p.x && p.x <= view_.xMax && view_.yMin <= p.y && p.y <= view_.yMax;
    }

    // A world rectangle given by two opposite corners, in pixels limited to
    // the image (right and bottom may reach left + width and top + height,
    // the excluded edge of a device rectangle).
    PixelRect RectToPixels(WorldPoint a, WorldPoint b) const;

    // The view shrunk by one pixel on every side: what drawn segments are
    // clipped to, so that a clipped end never lands on the border pixel.
    WorldRect InnerRect() const;

    // Clips the segment p-q for drawing: kept as it is when both ends lie in
    // the view, else clipped to the inner rectangle. False when nothing of it
    // is visible. With infiniteLine the line through p and q becomes its
    // visible chord.
    bool ClipForDrawing(WorldPoint& p, WorldPoint& q, bool infiniteLine = false) const;

private:
    struct Blank {};
    // Clamped conversion of an offset u (in pixels from the image's first
    // column or row) of an image side of n pixels starting at origin. Inline
    // with its callers because a curve converts every sample: passing the
    // extended values through memory cost more than the arithmetic.
    static PixelCoord Clamp(Real u, int32_t origin, int32_t n) {
        if (u > n) return {origin + n + 1, false};
        if (!(u >= 0)) return {origin - 1, false};  // NaN counts as before the image
        return {origin + RoundToInt(u), true};
    }

    explicit WorldMap(Blank) {}

    ViewRect view_;
    ImageRect image_;
    Real pixelSizeX_ = 0;
    Real pixelSizeY_ = 0;
    Real scaleX_ = 0;
    Real scaleY_ = 0;
};

}  // namespace zv
