/*
 * Collects the extent of finite points and fits the view to it. FitViewToBox passes the box's
 * centre and its half sizes, enlarged by 3 %, to SetCornerView in centre mode, which widens the
 * view until the height fits.
 */
#include "layers/ViewFit.h"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {
constexpr Real kMargin = 1.03L;
}  // namespace

void WorldBox::Add(WorldPoint p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (empty_) {
        xLo_ = xHi_ = p.x;
        yLo_ = yHi_ = p.y;
        empty_ = false;
        return;
    }
    xLo_ = std::min(xLo_, p.x);
    xHi_ = std::max(xHi_, p.x);
    yLo_ = std::min(yLo_, p.y);
    yHi_ = std::max(yHi_, p.y);
}

ErrorCode FitViewToBox(ViewModel& view, const WorldBox& box) {
    if (box.Empty()) return err::kNadaQueHacer;
    Real hx = (box.XHi() - box.XLo()) / 2;
    Real hy = (box.YHi() - box.YLo()) / 2;
    // A box whose width and height are both below kCoordEps, such as one made from a single point,
    // gets the default half size instead.
    if (hx + hy < kCoordEps) hx = hy = ViewModel::kDefaultHalfSize;
    return view.SetCornerView((box.XLo() + box.XHi()) / 2, (box.YLo() + box.YHi()) / 2, hx * kMargin, hy * kMargin,
                              false);
}

}  // namespace zv
