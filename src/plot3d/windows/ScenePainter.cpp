/*
 * Turns projected scene pieces into device-context calls. Surface quads become one batched call of
 * outlined, filled polygons, kept in the order given. Texts share one setup of font, alignment and
 * background, then are drawn either vertically centred on their pixel or set beside it.
 */
#include "plot3d/windows/ScenePainter.h"

namespace zv {

void PaintSurfaceQuads(platform::DC& dc, const std::vector<SurfaceQuad>& quads) {
    // All quads' points live in this one buffer, sized once before the loop, so the spans stored
    // in the polygons keep pointing at valid memory until Polygons runs.
    std::vector<platform::Point> corners(quads.size() * 4);
    std::vector<platform::DC::ShadedPolygon> polygons(quads.size());
    for (std::size_t k = 0; k < quads.size(); ++k) {
        const SurfaceQuad& q = quads[k];
        for (std::size_t i = 0; i < 4; ++i) corners[4 * k + i] = {q.corners[i].x, q.corners[i].y};
        polygons[k] = {std::span<const platform::Point>(corners.data() + 4 * k, 4), q.width,
                       static_cast<platform::ColorRef>(q.outline), static_cast<platform::ColorRef>(q.fill)};
    }
    // One call paints every polygon, in the same order as the quads.
    dc.Polygons(polygons);
}

namespace {

// Font, left alignment, background mode and colour are set before any text is drawn, so the
// metrics and extents read afterwards come from this font.
void PrepareTexts(platform::DC& dc, const platform::LogFont& font, ColourWord background, bool opaque) {
    dc.SetFont(font);
    dc.SetTextAlign(platform::kAlignLeft);
    dc.SetBkMode(opaque ? platform::BkMode::Opaque : platform::BkMode::Transparent);
    dc.SetBkColor(static_cast<platform::ColorRef>(background));
}

}  // namespace

void PaintSceneTexts(platform::DC& dc, const std::vector<SceneText>& texts, const platform::LogFont& font,
                     ColourWord background, bool opaque) {
    // With no texts, the device context is left untouched.
    if (texts.empty()) return;
    PrepareTexts(dc, font, background, opaque);
    // Raising y by half the text height centres the line on the point: with height 16, the top of
    // the text is drawn 8 pixels above the point.
    for (const SceneText& t : texts) dc.TextOut(t.at.x, t.at.y - dc.GetTextMetrics().height / 2, t.text);
}

void PaintSceneTextsBeside(platform::DC& dc, const std::vector<SceneText>& texts, const platform::LogFont& font,
                           ColourWord background, bool opaque) {
    if (texts.empty()) return;
    PrepareTexts(dc, font, background, opaque);
    // The offset is computed once for all texts: if "A" is 14 high, each text starts 7 pixels
    // right of and 7 below its point.
    const int offset = dc.TextExtent("A").height / 2;
    for (const SceneText& t : texts) dc.TextOut(t.at.x + offset, t.at.y + offset, t.text);
}

}  // namespace zv
