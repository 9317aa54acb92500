#pragma once
// Paints what the 3D window's helpers produced: the fast surfaces' quads in
// their order, and texts at pixels.
#include <vector>

#include "platform/DC.h"
#include "plot3d/SceneDrawing.h"

namespace zv {

void PaintSurfaceQuads(platform::DC& dc, const std::vector<SurfaceQuad>& quads);
void PaintSceneTexts(platform::DC& dc, const std::vector<SceneText>& texts, const platform::LogFont& font,
                     ColourWord background, bool opaque);
// Texts beside the pixels they name: offset right and down by half the
// height of the letter "A" in the font.
void PaintSceneTextsBeside(platform::DC& dc, const std::vector<SceneText>& texts, const platform::LogFont& font,
                           ColourWord background, bool opaque);

}  // namespace zv
