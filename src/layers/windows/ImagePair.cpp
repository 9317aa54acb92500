#include "layers/windows/ImagePair.h"

#include <algorithm>

namespace zv {

void ImagePair::Paint(platform::DC& dc, int width, int height, const Drawer& drawBase, const Drawer& drawOverlays) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The pictures have as many pixels per unit as the context they are shown
    // on: a window on a high-density screen draws them sharp, not blown up.
    const int scale = dc.Scale();
    const bool sized = base_.Width() == width * scale && base_.Height() == height * scale && base_.Scale() == scale;
    if (!sized) InvalidateBase();
    if (!baseValid_) {
        // The base keeps its memory from one redraw to the next; drawBase
        // paints all of it, starting with the background.
        if (!sized) {
            base_.Create(width * scale, height * scale);
            base_.SetScale(scale);
        }
        // The old composite may share the base's pixels; drawing the base
        // would copy them first.
        composite_ = platform::Image();
        platform::DC baseDc(base_);
        baseDc.SetAntialias(antialias_);
        if (drawBase) drawBase(baseDc);
        baseValid_ = true;
        compositeValid_ = false;
    }
    if (!compositeValid_) {
        // Shared until an overlay draws: without overlays nothing is copied.
        composite_ = base_;
        platform::DC overlayDc(composite_);
        overlayDc.SetAntialias(antialias_);
        if (drawOverlays) drawOverlays(overlayDc);
        compositeValid_ = true;
    }
    dc.BitBlt(0, 0, width, height, composite_, 0, 0);
}

bool ImagePair::DrawIntoBase(const Drawer& draw) {
    if (!baseValid_) return false;
    composite_ = platform::Image();  // rebuilt at the next paint; sharing it would copy the base
    {
        platform::DC baseDc(base_);
        baseDc.SetAntialias(antialias_);
        draw(baseDc);
    }
    compositeValid_ = false;
    return true;
}

}  // namespace zv
