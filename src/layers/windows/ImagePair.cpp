#include "layers/windows/ImagePair.h"

#include <algorithm>

namespace zv {

void ImagePair::Paint(platform::DC& dc, int width, int height, const Drawer& drawBase, const Drawer& drawOverlays) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (base_.Width() != width || base_.Height() != height) InvalidateBase();
    if (!baseValid_) {
        // The base keeps its memory from one redraw to the next; drawBase
        // paints all of it, starting with the background.
        if (base_.Width() != width || base_.Height() != height) base_.Create(width, height);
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
