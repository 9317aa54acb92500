/*
 * Measures and draws equation labels over a plot picture. Each label's stored font record is
 * decoded into a platform font, and its near corner is found through the plane map from an offset
 * relative to the view centre. Labels that are hidden, empty or off the picture are skipped by
 * both passes. Measuring writes the far corner back into the labels, while drawing only reads
 * them, so a copy drawn at another resolution can skip measuring.
 */
#include "plot/windows/LabelPainter.h"

#include <cmath>

#include "base/BinaryIO.h"
#include "layers/FontRoles.h"
#include "layers/windows/PaintAdapters.h"

namespace zv {

// The font is kept as serialized bytes, so each call decodes it again from the label's record.
platform::LogFont LabelFont(const EquationLabel& label) {
    BinaryReader in(label.font);
    return ToPlatformFont(ReadLogFont(in));
}

namespace {

// The label's corner on the picture; false when it lies left of or above the
// picture (such a label is not drawn, as free texts are not).
bool LabelCorner(const WorldMap& map, const EquationLabel& l, int& x, int& y) {
    // Hidden or empty labels fail here, before any mapping work.
    if (!l.shown || l.text.empty()) return false;
    const ViewRect& v = map.View();
    // rect[0] and rect[3] hold the left x and top y as offsets from the view centre. For example,
    // rect[0] = 1 with centreX = 2 maps world x = 3.
    const Real px = map.PixelXExact(l.rect[0] + v.centreX);
    const Real py = map.PixelYExact(l.rect[3] + v.centreY);
    // NaN, infinite, negative or very large pixel positions reject the label; the 1e6 cap keeps
    // the rounded value within int range.
    if (!std::isfinite(px) || !std::isfinite(py) || px < 0 || py < 0 || px > 1e6L || py > 1e6L) return false;
    x = static_cast<int>(std::lround(px));
    y = static_cast<int>(std::lround(py));
    return true;
}

}  // namespace

void MeasureEquationLabels(platform::DC& dc, const WorldMap& map, std::vector<EquationLabel>& labels) {
    for (EquationLabel& l : labels) {
        int x = 0, y = 0;
        if (!LabelCorner(map, l, x, y)) continue;
        dc.SetFont(LabelFont(l));
        const platform::Size extent = dc.TextExtent(l.text);
        // The far corner is the pixel corner plus the text extent, mapped back to world
        // coordinates. Unlike the near corner, it is stored absolute rather than relative to the
        // centre.
        const WorldPoint far = map.ToWorld(x + extent.width, y + extent.height);
        l.rect[1] = far.x;
        l.rect[2] = far.y;
    }
}

void DrawEquationLabels(platform::DC& dc, const WorldMap& map, const std::vector<EquationLabel>& labels) {
    // Alignment and background mode are set once for all labels; only the font and colour change
    // from label to label.
    dc.SetTextAlign(platform::kAlignLeft | platform::kAlignTop);
    dc.SetBkMode(platform::BkMode::Transparent);
    for (const EquationLabel& l : labels) {
        int x = 0, y = 0;
        if (!LabelCorner(map, l, x, y)) continue;
        dc.SetFont(LabelFont(l));
        dc.SetTextColor(l.rgb);
        dc.TextOut(x, y, l.text);
    }
}

}  // namespace zv
