/*
 * Draws each shown equation label at its stored corner, in its own colour and font. After drawing
 * it records the far corner of the text box, so later code sees the box as last measured.
 * LabelFont decodes the binary font record kept with the label.
 */
#include "plot2d/windows/LabelPainter.h"

#include <cmath>

#include "base/BinaryIO.h"
#include "layers/FontRoles.h"
#include "layers/windows/TFontWin.h"

namespace zv {

platform::LogFont LabelFont(const EquationLabel& label) {
    BinaryReader in(label.font);
    return ToPlatformFont(ReadLogFont(in));
}

void DrawEquationLabels(platform::DC& dc, const WorldMap& map, std::vector<EquationLabel>& labels) {
    const ViewRect& v = map.View();
    dc.SetTextAlign(platform::kAlignLeft | platform::kAlignTop);
    dc.SetBkMode(platform::BkMode::Transparent);
    for (EquationLabel& l : labels) {
        if (!l.shown || l.text.empty()) continue;
        // rect[0] and rect[3] are the left x and top y relative to the view centre. rect[1] and
        // rect[2] are overwritten below.
        const Real px = map.PixelXExact(l.rect[0] + v.centreX);
        const Real py = map.PixelYExact(l.rect[3] + v.centreY);
        // A corner left of or above the picture is not drawn, as free texts.
        if (!std::isfinite(px) || !std::isfinite(py) || px < 0 || py < 0 || px > 1e6L || py > 1e6L) continue;
        const int x = static_cast<int>(std::lround(px));
        const int y = static_cast<int>(std::lround(py));
        dc.SetFont(LabelFont(l));
        dc.SetTextColor(l.rgb);
        const platform::Size extent = dc.TextExtent(l.text);
        dc.TextOut(x, y, l.text);
        // The far corner is converted from the text's pixel extent back to world units. It is
        // stored absolute, not relative to the centre.
        const WorldPoint far = map.ToWorld(x + extent.width, y + extent.height);
        l.rect[1] = far.x;
        l.rect[2] = far.y;
    }
}

}  // namespace zv
