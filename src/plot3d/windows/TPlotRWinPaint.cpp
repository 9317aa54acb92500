// The 3D window's base picture: the background, the fast surfaces far to
// near, the slow surfaces and the other 3D items, then the axes and the box.
#include "layers/windows/PaintAdapters.h"
#include "plot/windows/ItemPainter.h"
#include "plot3d/SceneDrawing.h"
#include "plot3d/SceneProjection.h"
#include "plot3d/SightTest.h"
#include "plot3d/SurfaceKinds.h"
#include "plot3d/windows/ScenePainter.h"
#include "plot3d/windows/TPlotRWin.h"

namespace zv {

namespace {
// The colour role of the box lines, turned into a pen index through RoleIndex.
constexpr int kBoxRole = 2;
}  // namespace

// The order matters: fast surfaces first, then the visible items in list order, and the axes, box
// and labels last, so they lie on top.
void TPlotRWin::DrawBase(platform::DC& dc) {
    // No plane axes or grid: the 3D axes come after the items.
    PaintBackground(dc);
    const PenContext& ctx = DrawContext();
    const ItemPaintColours colours = PaintColours();
    // The second value is true when printing on a printer that is not a colour printer.
    SurfaceColourContext surfaceColours{&Colours(), ctx.colour.printing && !ctx.colour.colourPrinter,
                                        ctx.resolutionFactor};
    PaintSurfaceQuads(dc, DrawSurfacesFast(scene_, Items(), Map(), surfaceColours));

    const CurveOptions options = DrawOptions();
    const StopPoll poll = KeyPoll();
    // Planarity is scaled by 1000 here, so the default of 100 gives 0.1.
    SightTester sight(scene_, Items(), Translator(),
                      SightSettings{true, scene_.avoidParametric, static_cast<Real>(scene_.planarity) / 1000});
    const ItemDrawEnv env{Translator(), Map(), options, poll, Projection(), Trajectories()};
    // Trajectories and sequences are hidden behind the surfaces too.
    const LentSight lent(*projection_, sight);
    int16_t stopped = 0;
    // The loop ends at the first drawing whose stoppedBy is nonzero.
    for (int i = 0; i < Items().Count() && !stopped; ++i) {
        const PlotItem& p = Items().Item(i);
        if (!p.visible) continue;
        CurveDrawing drawing;
        if (IsMeshedKind(p.kind)) {
            // Meshed items that are not slow-drawn are left to the fast pass above.
            if (!p.SlowDraw()) continue;
            drawing = DrawSurfaceSlow(p, Translator(), scene_, sight, Map(), options, poll);
        } else {
            drawing = Drawers().Draw(p, env);
        }
        PaintCurveDrawing(dc, drawing, colours);
        stopped = drawing.stoppedBy;
    }
    // A stopped drawing also leaves out the axes, box and labels.
    if (stopped) return;

    SceneLineOptions lineOptions;
    lineOptions.axesShown = Axes().axesShown;
    lineOptions.axisNamesShown = Axes().axisNamesShown;
    lineOptions.endLabels = scene_.axisEndLabels;
    for (std::size_t i = 0; i < 3; ++i) lineOptions.axisNames[i] = Axes().axisNames[i];
    lineOptions.decimals = Format().decimals;
    // Keys are polled only when the options ask for it; otherwise an empty StopPoll is passed.
    const SceneLines lines = DrawAxesAndBox(scene_, &sight, Map(), lineOptions, options.pollKeys ? poll : StopPoll{});
    CurveDrawing axes;
    axes.pen = {static_cast<int16_t>(RoleIndex(kAxisRole)), static_cast<int32_t>(PenWidths().axisScreen), 0};
    axes.runs = lines.axes;
    PaintCurveDrawing(dc, axes, colours);
    CurveDrawing box;
    box.pen = {static_cast<int16_t>(RoleIndex(kBoxRole)), boxPenScreen_,
               static_cast<int16_t>(scene_.boxDotted && !ctx.colour.printing ? 1 : 0)};
    box.runs = lines.box;
    PaintCurveDrawing(dc, box, colours);
    const ColourWord background = RoleColour(kBackgroundRole, false);
    PaintSceneTexts(dc, lines.axisNames, PlatformFont(kNameFontRole), background, true);
    PaintSceneTexts(dc, lines.corners, PlatformFont(kLabelFontRole), background, false);
    // Axis names and corner labels use different fonts, and only the end labels follow the
    // opaque-labels setting.
    PaintSceneTextsBeside(dc, lines.endLabels, PlatformFont(kNameFontRole), background, Axes().opaqueLabels);
}

}  // namespace zv
