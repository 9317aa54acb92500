#pragma once
// The shaded regions of the 2D window as geometry, without a window: the
// curves that bound a region and their values at an x, the linked x bounds,
// and the dots and polygons that shade the regions on a picture of the
// window's map. The window paints what PlanShading gives; other writers
// (PiCTeX) ask RegionCurves for the same boundaries.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "layers/WorldMap.h"
#include "plot/DocumentRecords.h"
#include "plot/ItemArray.h"

namespace zv {

inline constexpr int kShadePatterns = 9;
inline constexpr int kShadeDotSpacing = 3;

// The fill modes: the raster operation colour fills are drawn with.
inline constexpr int16_t kFillOpaque = 891;
inline constexpr int16_t kFillNotXor = 892;
inline constexpr int16_t kFillXor = 893;

// A region's code: pattern 0..8 plus 9 L plus 225 R, L and R the letters
// (1..23 for A..W, 0 none) the x bounds are linked to.
int16_t RegionCode(int pattern, int leftLink, int rightLink);
int RegionPattern(int16_t code);
int RegionLeftLink(int16_t code);   // 0 when not linked
int RegionRightLink(int16_t code);  // 0 when not linked

// The column and row phase of a pattern's dot lattice in a 3 x 3 cell.
struct LatticePhase {
    int column = 0;
    int row = 0;
};
LatticePhase PatternPhase(int pattern);

// Linked x bounds take the current values of their parameters.
void UpdateLinkedBounds(std::span<ShadedRegion> regions, const FormulaTranslator& ft);

// The curves that bound a region, evaluated at an x.
class RegionCurves {
public:
    // False when a curve the region names is not a compiled explicit item.
    static bool Make(const ShadedRegion& region, const ItemArray& items, RegionCurves& out);

    // The lower and upper boundary at x: with `clamp` limited to the view's
    // [ymin, ymax] as drawing wants them, else the open side is ymin or ymax
    // and "between" gives min and max of the two curves. False where a curve
    // is undefined. The slot of x is written (callers restore it).
    // `order`, when given, is f1 - f2 for "between" (its sign says which
    // curve is on top, so a change of sign is a crossing), else upper - lower.
    bool Bounds(FormulaTranslator& ft, Real x, Real ymin, Real ymax, bool clamp, Real& lower, Real& upper,
                Real* order = nullptr) const;

private:
    ExprNode* first_ = nullptr;
    ExprNode* second_ = nullptr;
    int16_t relation_ = -1;
};

// The x range a region shades in: its interval, or the view's x range.
struct ShadeRange {
    Real left = 0;
    Real right = 0;
};
ShadeRange RegionRange(const ShadedRegion& region, const ViewRect& view);

struct ShadePoint {
    int x = 0;
    int y = 0;
};

// What one region (or the common part) puts on the picture, in its colour.
struct ShadeShape {
    int16_t colour = 0;
    std::vector<ShadePoint> dots;                   // dotted drawing
    std::vector<std::vector<ShadePoint>> polygons;  // filled drawing
};

struct ShadeOptions {
    bool fill = false;          // "Llena las desigualdades explícitas"
    bool intersection = false;  // only the common part of all regions
    int dotSpacing = kShadeDotSpacing;
    int fillStep = 4;           // pixels between the columns of a fill
    std::function<int16_t()> stopKey;  // non-zero ends the drawing
};

// The shapes of all regions in drawing order (newest region first). The
// regions must already have their linked bounds updated. The slot of x is
// left as it was.
std::vector<ShadeShape> PlanShading(std::span<const ShadedRegion> regions, const ItemArray& items,
                                    FormulaTranslator& ft, const WorldMap& map, const ShadeOptions& options);

}  // namespace zv
