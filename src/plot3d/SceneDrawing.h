#pragma once
// What the 3D window draws, as plain values for one painter: the fast
// surfaces as filled quadrilaterals in painting order (far to near), the
// slow surfaces as grid lines sampled point by point with the line-of-sight
// test, the axes and the box with their hidden pieces left out, and the
// texts written at them. Nothing here touches a device context.
#include <array>
#include <string>
#include <vector>

#include "layers/ColourTable.h"
#include "layers/WorldMap.h"
#include "plot/CurveDrawing.h"
#include "plot/ItemArray.h"
#include "plot3d/SceneView.h"
#include "plot3d/SightTest.h"

namespace zv {

// A device pixel of a projected point, unclamped (far outside the image a
// polygon corner still keeps its direction), limited to +-2^20.
PixelPoint DevicePixel(const WorldMap& map, const WorldPoint& w);

// ---- fast drawing ----
struct SurfaceQuad {
    std::array<PixelPoint, 4> corners;  // N00, N01, N11, N10
    ColourWord fill = 0;
    ColourWord outline = 0;
    int32_t width = 1;
    int16_t item = 0;
    Real depth = 0;  // squared distance of the centroid from the eye
};

struct SurfaceColourContext {
    const ColourTable* table = nullptr;
    bool greyPrinter = false;     // printing without colour
    int32_t widthFactor = 1;      // "Máxima resolución" copies scale widths
};

// Every shown meshed item whose slow flag is off, its quads sorted from the
// farthest to the nearest. A quad with a dropped corner (outside a box it
// is not capped at, or a missing node) is left out.
std::vector<SurfaceQuad> DrawSurfacesFast(const SceneView& view, const ItemArray& items, const WorldMap& map,
                                          const SurfaceColourContext& colours);
// The fill of a quad with spectrum colouring: the pen colour times
// 0.4 + 0.6 (z - zmin)/(zmax - zmin), clamped to [0.4, 1].
ColourWord SpectrumColour(ColourWord pen, Real z, Real zMin, Real zMax);

// ---- slow drawing, segments, axes and box ----
// The visible pieces of the projected segment P-Q appended to `runs`. With
// the checks skipped or "Ocultar segmentos" off it is one clipped stroke;
// else n + 1 samples, each drawn when it lies in the view and is not hidden.
// Returns the stop key (0 when complete).
int16_t DrawSegment3(const SceneView& view, SightTester* sight, const WorldMap& map, const Vec3& p, const Vec3& q,
                     int checks, bool skipChecks, const StopPoll& poll, std::vector<CurveRun>& runs);

// The grid lines of one slow surface, point by point: a point is drawn when
// it has a value, projects into the view, lies in the scene box and is not
// hidden. The pen is the item's.
CurveDrawing DrawSurfaceSlow(const PlotItem& item, FormulaTranslator& ft, const SceneView& view, SightTester& sight,
                             const WorldMap& map, const CurveOptions& options, const StopPoll& poll);

struct SceneText {
    PixelPoint at;
    std::string text;
};

struct SceneLines {
    std::vector<CurveRun> axes;
    std::vector<CurveRun> box;
    std::vector<SceneText> axisNames;   // beyond the positive ends
    std::vector<SceneText> endLabels;   // at the positive ends ("Mostrar etiquetas")
    std::vector<SceneText> corners;     // the box's corner coordinates
    int16_t stoppedBy = 0;
};

struct SceneLineOptions {
    bool axesShown = false;
    bool axisNamesShown = false;
    bool endLabels = false;
    std::array<std::string, 3> axisNames{"x", "y", "z"};
    int decimals = 2;  // of the corner coordinates
};

// The axes (x, y, z from the negative to the positive end through the
// origin) with their names beyond the positive ends and, with the end
// labels, the names at the ends' pixels (the painter sets them beside);
// then, when shown, the box's twelve edges; an edge is drawn without
// checks where the eye lies beyond one of its two faces.
SceneLines DrawAxesAndBox(const SceneView& view, SightTester* sight, const WorldMap& map,
                          const SceneLineOptions& options, const StopPoll& poll);

}  // namespace zv
