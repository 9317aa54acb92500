#pragma once
// The two off-screen pictures behind a graph window's client area. The base
// picture holds what is expensive to draw (background, axes, grid, items);
// the composite holds the base plus what lies on top (labels, annotations,
// pictures, live marks). Painting only copies the composite; either picture
// is redrawn only after it was invalidated or the client area changed size.
#include <functional>

#include "platform/DC.h"
#include "platform/Image.h"

namespace zv {

class ImagePair {
public:
    using Drawer = std::function<void(platform::DC&)>;

    // A full redraw at the next paint (the overlays come with it).
    void InvalidateBase() { baseValid_ = false; compositeValid_ = false; }
    // The overlays only; the base picture is reused.
    void InvalidateOverlays() { compositeValid_ = false; }

    // Both pictures are drawn antialiased while this is on (the next full
    // redraw shows a change).
    void SetAntialias(bool on) { antialias_ = on; }
    bool Antialias() const { return antialias_; }

    bool BaseValid() const { return baseValid_; }
    bool CompositeValid() const { return compositeValid_; }
    const platform::Image& Base() const { return base_; }
    const platform::Image& Composite() const { return composite_; }

    // Brings the pictures up to date for a width x height client area
    // (drawBase gets a context on the base picture and must cover all of it,
    // as it holds the previous drawing; drawOverlays gets one on a copy of
    // the base) and copies the composite into dc.
    void Paint(platform::DC& dc, int width, int height, const Drawer& drawBase, const Drawer& drawOverlays);

    // Draws straight into the valid base picture (a new item on top of the
    // others) and rebuilds the composite from it; false when the base must
    // be redrawn anyway.
    bool DrawIntoBase(const Drawer& draw);

private:
    platform::Image base_;
    platform::Image composite_;
    bool baseValid_ = false;
    bool compositeValid_ = false;
    bool antialias_ = false;
};

}  // namespace zv
