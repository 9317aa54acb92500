#include "plot3d/windows/ScenePainter.h"

#include <array>

namespace zv {

void PaintSurfaceQuads(platform::DC& dc, const std::vector<SurfaceQuad>& quads) {
    std::array<platform::Point, 4> corners{};
    for (const SurfaceQuad& q : quads) {
        for (std::size_t i = 0; i < 4; ++i) corners[i] = {q.corners[i].x, q.corners[i].y};
        dc.SetPen(platform::PenStyle::Solid, q.width, static_cast<platform::ColorRef>(q.outline));
        dc.SetBrush(platform::BrushStyle::Solid, static_cast<platform::ColorRef>(q.fill));
        dc.Polygon(corners);
    }
}

void PaintSceneTexts(platform::DC& dc, const std::vector<SceneText>& texts, const platform::LogFont& font,
                     ColourWord background, bool opaque) {
    if (texts.empty()) return;
    dc.SetFont(font);
    dc.SetTextAlign(platform::kAlignLeft);
    dc.SetBkMode(opaque ? platform::BkMode::Opaque : platform::BkMode::Transparent);
    dc.SetBkColor(static_cast<platform::ColorRef>(background));
    for (const SceneText& t : texts) dc.TextOut(t.at.x, t.at.y - dc.GetTextMetrics().height / 2, t.text);
}

}  // namespace zv
