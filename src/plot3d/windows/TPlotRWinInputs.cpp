// The one-line inputs of the 3D view: the rotation step, the slides of the
// z-axis spin, the checks per line of sight and the planarity tolerance.
#include <numbers>
#include <string>

#include "dialogs/InputDialogs.h"
#include "layers/NumberFormat.h"
#include "plot3d/windows/TPlotRWin.h"
#include "resources/Resources.h"

namespace zv {

namespace {

// These are resource string ids that AskInput turns into text with res::String.
constexpr int kInputCaption = 5;       // "input"
constexpr int kAnglePrompt = 1720;     // "ángulo del observador (gra)"
constexpr int kSpinCaption = 1721;     // "giro eje-z"
constexpr int kSlidesPrompt = 1722;    // "número de diapositivas"
constexpr int kIntegerPrompt = 1723;   // "escriba un entero positivo"
constexpr int kPlanarityCaption = 1724;
constexpr int kSightCaption = 1725;    // "línea de vista"
constexpr int kLineLength = 80;

// Converts degrees to radians, for example 90 * kDegree = pi/2.
constexpr Real kDegree = std::numbers::pi_v<Real> / 180;

}  // namespace

// The text arrives prefilled and is overwritten with what the user typed. The result is true only
// when the dialog returns 1 (OK).
bool TPlotRWin::AskInput(int caption, int prompt, std::string& text) {
    TInpDlg dialog(this, res::String(caption), res::String(prompt), &text, kLineLength);
    return dialog.Execute() == 1;
}

// The current value is offered as text, read as a real number and rounded, so "12.6" becomes 13
// and is stored if it lies between low and high. Cancel returns kNoSePuedeGuardar, which callers
// treat as silent. A non-finite or out-of-range number returns `outside` and leaves value
// unchanged.
ErrorCode TPlotRWin::AskWhole(int caption, int prompt, int32_t low, int32_t high, ErrorCode outside, int32_t& value) {
    std::string text = std::to_string(value);
    if (!AskInput(caption, prompt, text)) return err::kNoSePuedeGuardar;
    Real v = 0;
    if (const ErrorCode e = ReadNumber(text, v); e != err::kOk) return e;
    const int32_t n = RoundToInt(v);
    if (!std::isfinite(v) || n < low || n > high) return outside;
    value = n;
    return err::kOk;
}

// The step is shown in degrees and stored in radians. Unreadable or infinite input shows
// kNoEntiendo and keeps the old step.
void TPlotRWin::AngleCommand() {
    std::string text = zv::FormatNumber(scene_.rotationStep / kDegree, Format());
    if (!AskInput(kInputCaption, kAnglePrompt, text)) return;
    Real degrees = 0;
    if (ReadNumber(text, degrees) != err::kOk || !std::isfinite(degrees)) {
        ShowErrorCode(err::kNoEntiendo);
        return;
    }
    scene_.rotationStep = degrees * kDegree;
    MarkChanged();
}

void TPlotRWin::SlidesCommand() {
    int32_t n = scene_.slideCount;
    const ErrorCode e = AskWhole(kSpinCaption, kSlidesPrompt, kMinSpinSlides, kMaxSpinSlides, err::kFueraDeLimites, n);
    if (e == err::kNoSePuedeGuardar) return;
    if (e != err::kOk) return ShowErrorCode(e);
    scene_.slideCount = static_cast<int16_t>(n);
    MarkChanged();
}

void TPlotRWin::SightChecksCommand() {
    int32_t n = scene_.sightChecks;
    const ErrorCode e = AskWhole(kSightCaption, kIntegerPrompt, 1, kMaxSightChecks, err::kFueraDeLimites, n);
    if (e == err::kNoSePuedeGuardar) return;
    if (e != err::kOk) return ShowErrorCode(e);
    scene_.sightChecks = static_cast<int16_t>(n);
    MarkChanged();
    // The base picture is redrawn at once. The slide count, by contrast, only matters at the next
    // spin.
    InvalidateBase();
}

void TPlotRWin::PlanarityCommand() {
    int32_t n = scene_.planarity;
    // Bounds of 1 to INT16_MAX keep the cast to int16_t exact.
    const ErrorCode e = AskWhole(kPlanarityCaption, kIntegerPrompt, 1, INT16_MAX, err::kNoEntiendo, n);
    if (e == err::kNoSePuedeGuardar) return;
    // Every failure other than cancel is reported as kNoEntiendo.
    if (e != err::kOk) return ShowErrorCode(err::kNoEntiendo);
    scene_.planarity = static_cast<int16_t>(n);
    MarkChanged();
    // The value reaches drawing divided by 1000 (100 gives 0.1), and a redraw is requested only
    // while avoidParametric is set.
    if (scene_.avoidParametric) InvalidateBase();
}

}  // namespace zv
