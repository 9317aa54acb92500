#pragma once
// The view of a graph window and the commands that change it: zoom, pan,
// equal scales, reset, the way back through earlier views, and the values
// read from the view, zoom-factor and pan dialogs. The window owns one
// ViewModel and forwards to it; the model tells by its return values whether
// the view changed, and the window then marks its document changed and
// redraws.
#include <cstddef>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "layers/WorldMap.h"

namespace zv {

// One saved view: the corners in corners mode, else centre x, centre y,
// half width and half height.
struct SavedView {
    Real a = 0;
    Real b = 0;
    Real c = 0;
    Real d = 0;
    bool cornersMode = false;
    Real aspect = 1;
};

// What the view dialog shows.
struct ViewDialogFields {
    Real left = 0;
    Real right = 0;
    Real bottom = 0;
    Real top = 0;
    Real centreX = 0;
    Real centreY = 0;
    Real width = 0;  // full width
    bool cornersMode = false;
};

enum class PanDirection { Left, Right, Down, Up };

class ViewModel {
public:
    static constexpr Real kDefaultZoomFactor = 1.01L;
    static constexpr Real kDefaultPanFraction = 0.01L;
    static constexpr Real kDefaultHalfSize = 5;

    ViewModel() = default;

    const WorldMap& Map() const { return map_; }
    const ViewRect& View() const { return map_.View(); }
    Real ZoomFactor() const { return zoomFactor_; }
    Real PanFraction() const { return panFraction_; }
    bool CanGoBack() const { return !previous_.empty(); }
    std::size_t SavedCount() const { return previous_.size(); }
    bool CanSquare() const { return View().cornersMode; }

    // Recomputes the view for a new client area (left and top 0). False, and
    // nothing recomputed, while the area is smaller than 2x2 pixels or the
    // view cannot be expressed on it.
    bool Resize(int32_t width, int32_t height);

    // The view operations below return kOk when the view changed (the
    // earlier view is then saved for PreviousView) and kFueraDeLimites, with
    // nothing changed, when the new view would have a non-finite value or a
    // half size below SMALL.

    // Equal scales around the given centre.
    ErrorCode SetCentreView(Real x, Real y, Real halfWidth);
    // With corners: the rectangle centre +- half sizes. Without: the centre
    // and half width, widened until the half height is at least halfHeight.
    ErrorCode SetCornerView(Real x, Real y, Real halfWidth, Real halfHeight, bool corners);
    // The centre stays; the half sizes grow (out) or shrink by the zoom factor.
    ErrorCode Zoom(bool out);
    // Moves the centre by the given fractions of the full width and height.
    ErrorCode Pan(Real fractionOfWidth, Real fractionOfHeight);
    // One arrow key: the pan fraction in the given direction.
    ErrorCode PanStep(PanDirection direction);
    // Equal scales keeping the whole view visible; only in corners mode
    // (kNadaQueHacer otherwise).
    ErrorCode Square();
    // Back to the last saved view; false when none is left.
    bool PreviousView();
    // The view of a new window; the saved views are forgotten.
    void Reset();

    // The dialogs' values. kValorPositivo for a value below 1e-16 (or not
    // finite); the old value then stays.
    ErrorCode SetZoomFactor(Real factor);
    ErrorCode SetPanPercent(Real percent);
    // The pan fraction as the percentage its dialog shows.
    std::string PanPercentText() const;

    ViewDialogFields DialogFields() const;
    // "aplicar" of the view dialog with the numbers already read. kOk with
    // changed = false when every value equals the current one.
    struct DialogResult {
        ErrorCode code = err::kOk;
        bool changed = false;
    };
    DialogResult ApplyCornersDialog(Real left, Real right, Real bottom, Real top);
    DialogResult ApplyCentreDialog(Real centreX, Real centreY, Real width);

    // A view, zoom factor and pan fraction read from a document or a
    // defaults file. Unusable values take the built-in defaults; the saved
    // views are forgotten.
    void Restore(const ViewRect& stored, Real zoomFactor, Real panFraction);

private:
    ErrorCode Change(const ViewRect& master);
    SavedView Save() const;

    WorldMap map_;
    Real zoomFactor_ = kDefaultZoomFactor;
    Real panFraction_ = kDefaultPanFraction;
    std::vector<SavedView> previous_;  // unbounded, newest last
};

}  // namespace zv
