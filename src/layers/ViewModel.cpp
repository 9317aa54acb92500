/*
 * Keeps a graph window's view as a WorldMap and changes it through Change. Change builds the new
 * map from a master ViewRect on the current image and, only when that succeeds, saves the old view
 * to the history before replacing the map. Every view command ends in SetCentreView or
 * SetCornerView, and so in Change. PreviousView, Reset and Restore build the map directly:
 * PreviousView leaves the history as it is, while Reset and Restore clear it. A master is given
 * either by its corners or by its centre, half width and aspect, and WorldMap::Make derives the
 * other half.
 */
#include "layers/ViewModel.h"

#include <cmath>

#include "layers/NumberFormat.h"

namespace zv {
namespace {

// Aspect 1 means equal scales. The half height is left for WorldMap::Make to derive from the
// image's shape.
ViewRect CentreMaster(Real x, Real y, Real halfWidth, Real aspect) {
    ViewRect v;
    v.centreX = x;
    v.centreY = y;
    v.halfWidth = halfWidth;
    v.cornersMode = false;
    v.aspect = aspect;
    return v;
}

// Only the corners are set; WorldMap::Make works out the centre, the half sizes and the aspect.
ViewRect CornersMaster(Real x, Real y, Real halfWidth, Real halfHeight) {
    ViewRect v;
    v.xMin = x - halfWidth;
    v.xMax = x + halfWidth;
    v.yMin = y - halfHeight;
    v.yMax = y + halfHeight;
    v.cornersMode = true;
    return v;
}

// The kEps tolerance keeps a value read back from a dialog's text from counting as a change.
bool DiffersFrom(Real a, Real b) { return std::fabs(a - b) > kEps; }

// Below the general zero test, or no number at all.
bool NotPositive(Real v) { return !(v >= kEps) || !std::isfinite(v); }

}  // namespace

// Only the image changes here, so nothing is saved to the history.
bool ViewModel::Resize(int32_t width, int32_t height) {
    const auto m = WorldMap::Make(map_.View(), ImageRect{0, 0, width, height});
    if (!m) return false;
    map_ = *m;
    return true;
}

ErrorCode ViewModel::Change(const ViewRect& master) {
    const auto m = WorldMap::Make(master, map_.Image());
    if (!m) return err::kFueraDeLimites;
    // The old view is saved only after Make has succeeded, so a refused view leaves no history
    // entry behind.
    previous_.push_back(Save());
    map_ = *m;
    return err::kOk;
}

SavedView ViewModel::Save() const {
    const ViewRect& v = map_.View();
    // The same four fields are filled back in the same order by PreviousView.
    if (v.cornersMode) return {v.xMin, v.xMax, v.yMin, v.yMax, true, v.aspect};
    return {v.centreX, v.centreY, v.halfWidth, v.halfHeight, false, v.aspect};
}

ErrorCode ViewModel::SetCentreView(Real x, Real y, Real halfWidth) {
    return Change(CentreMaster(x, y, halfWidth, 1));
}

ErrorCode ViewModel::SetCornerView(Real x, Real y, Real halfWidth, Real halfHeight, bool corners) {
    if (corners) return Change(CornersMaster(x, y, halfWidth, halfHeight));
    // A view given by its centre has equal scales, whatever the corners before it had.
    ViewRect master = CentreMaster(x, y, halfWidth, 1);
    const auto first = WorldMap::Make(master, map_.Image());
    if (!first) return err::kFueraDeLimites;
    // Grow until the requested height fits.
    if (halfHeight > first->View().halfHeight) master.halfWidth = halfHeight * halfWidth / first->View().halfHeight;
    return Change(master);
}

ErrorCode ViewModel::Zoom(bool out) {
    const ViewRect& v = map_.View();
    // Zooming out multiplies the half sizes by the factor; zooming in divides them by it.
    const Real f = out ? zoomFactor_ : 1 / zoomFactor_;
    if (v.cornersMode) return SetCornerView(v.centreX, v.centreY, v.halfWidth * f, v.halfHeight * f, true);
    return SetCentreView(v.centreX, v.centreY, v.halfWidth * f);
}

ErrorCode ViewModel::Pan(Real fractionOfWidth, Real fractionOfHeight) {
    const ViewRect& v = map_.View();
    // The fractions are of the full width, which is twice the half width: a fraction of 0.01 with
    // half width 10 moves the centre by 0.2.
    const Real x = v.centreX + 2 * fractionOfWidth * v.halfWidth;
    const Real y = v.centreY + 2 * fractionOfHeight * v.halfHeight;
    if (v.cornersMode) return SetCornerView(x, y, v.halfWidth, v.halfHeight, true);
    return SetCentreView(x, y, v.halfWidth);
}

ErrorCode ViewModel::PanStep(PanDirection direction) {
    struct Step {
        PanDirection direction;
        Real a;
        Real b;
    };
    static constexpr Step kSteps[] = {
        {PanDirection::Left, -1, 0}, {PanDirection::Right, 1, 0}, {PanDirection::Down, 0, -1}, {PanDirection::Up, 0, 1}};
    for (const Step& s : kSteps)
        if (s.direction == direction) return Pan(s.a * panFraction_, s.b * panFraction_);
    // Reached only for a direction missing from the table.
    return err::kNadaQueHacer;
}

ErrorCode ViewModel::Square() {
    if (!CanSquare()) return err::kNadaQueHacer;
    // The coarser axis keeps its extent; the other one grows to match it.
    const Real k = map_.PixelSizeX() <= map_.PixelSizeY() ? map_.PixelSizeY() / map_.PixelSizeX() : 1;
    const ViewRect& v = map_.View();
    return SetCentreView(v.centreX, v.centreY, v.halfWidth * k);
}

bool ViewModel::PreviousView() {
    // Going back saves nothing, so repeated calls walk down the history.
    if (previous_.empty()) return false;
    const SavedView s = previous_.back();
    previous_.pop_back();
    ViewRect master;
    master.cornersMode = s.cornersMode;
    master.aspect = s.aspect;
    if (s.cornersMode) {
        master.xMin = s.a;
        master.xMax = s.b;
        master.yMin = s.c;
        master.yMax = s.d;
    } else {
        master.centreX = s.a;
        master.centreY = s.b;
        master.halfWidth = s.c;
        master.halfHeight = s.d;
    }
    // When the saved view no longer fits the image, the entry is still used up and true is
    // returned with the view unchanged.
    if (const auto m = WorldMap::Make(master, map_.Image())) map_ = *m;
    return true;
}

void ViewModel::Reset() {
    previous_.clear();
    // The default view; if it cannot be made on this image, the current map stays.
    if (const auto m = WorldMap::Make(ViewRect{}, map_.Image())) map_ = *m;
}

ErrorCode ViewModel::SetZoomFactor(Real factor) {
    if (NotPositive(factor)) return err::kValorPositivo;
    zoomFactor_ = factor;
    return err::kOk;
}

ErrorCode ViewModel::SetPanPercent(Real percent) {
    if (NotPositive(percent)) return err::kValorPositivo;
    // The percentage is stored as a fraction: 5 becomes 0.05.
    panFraction_ = percent * 0.01L;
    return err::kOk;
}

std::string ViewModel::PanPercentText() const { return FormatFixed(100 * panFraction_, 4, 2); }

ViewDialogFields ViewModel::DialogFields() const {
    const ViewRect& v = map_.View();
    // The dialog shows the full width, which is twice the half width.
    return {v.xMin, v.xMax, v.yMin, v.yMax, v.centreX, v.centreY, 2 * v.halfWidth, v.cornersMode};
}

ViewModel::DialogResult ViewModel::ApplyCornersDialog(Real left, Real right, Real bottom, Real top) {
    // The negated comparisons also refuse NaN input. Right must exceed left, and top must exceed
    // bottom, by at least kEps.
    if (!(right >= left + kEps) || !(top >= bottom + kEps)) return {err::kDatosInconsistentes, false};
    const ViewRect& v = map_.View();
    // A centre-mode view counts as changed even when its corners match, so applying this dialog
    // switches the view to corners mode.
    const bool changed = DiffersFrom(left, v.xMin) || DiffersFrom(right, v.xMax) || DiffersFrom(bottom, v.yMin) ||
                         DiffersFrom(top, v.yMax) || !v.cornersMode;
    if (!changed) return {err::kOk, false};
    const ErrorCode code =
        SetCornerView((left + right) / 2, (bottom + top) / 2, (right - left) / 2, (top - bottom) / 2, true);
    // Changed is reported only when the new view was accepted.
    return {code, code == err::kOk};
}

ViewModel::DialogResult ViewModel::ApplyCentreDialog(Real centreX, Real centreY, Real width) {
    if (NotPositive(width)) return {err::kValorPositivo, false};
    const ViewRect& v = map_.View();
    const bool changed = DiffersFrom(centreX, v.centreX) || DiffersFrom(centreY, v.centreY) ||
                         DiffersFrom(width / 2, v.halfWidth) || v.cornersMode;
    if (!changed) return {err::kOk, false};
    const ErrorCode code = SetCentreView(centreX, centreY, width / 2);
    return {code, code == err::kOk};
}

void ViewModel::Restore(const ViewRect& stored, Real zoomFactor, Real panFraction) {
    previous_.clear();
    zoomFactor_ = NotPositive(zoomFactor) ? kDefaultZoomFactor : zoomFactor;
    panFraction_ = NotPositive(panFraction) ? kDefaultPanFraction : panFraction;
    // The stored view is tried first, then the default view; if neither fits the image, the
    // current map stays.
    if (const auto m = WorldMap::Make(stored, map_.Image())) {
        map_ = *m;
    } else if (const auto d = WorldMap::Make(ViewRect{}, map_.Image())) {
        map_ = *d;
    }
}

}  // namespace zv
